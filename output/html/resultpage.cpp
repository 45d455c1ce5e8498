#include "output/html/resultpage.h"

#include "core/timetext/timetext.h"

namespace html {

namespace {

const char* const maker = "Quirlbahn";
const char* const makerMail = "info@quirlbahn.example";
const char* const makerWeb = "http://www.quirlbahn.example";
const char* const associationWeb = "http://www.motorsportverband.example";

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString cell(int width, const QString& text, bool bold) {
    const QString content = bold ? "<b>" + text + "</b>" : text;
    return QStringLiteral("<td width=\"%1\"><p><font face=\"Arial\" size=\"-1\">%2</font></p></td>")
        .arg(width)
        .arg(content);
}

void addHead(QStringList& lines, const EventTexts& texts) {
    lines << "      <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"
          << "<html>"
          << "<head>"
          << "<title>" + QString(maker) + " Ergebnis</title>"
          << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
          << "<meta name=\"keywords\" content=\"" + QString(maker) + ", Ergebnis, " + escaped(texts.veranstalter) +
                 "\">"
          << "<meta name=\"author\" content=\"" + QString(maker) + "\">"
          << "<meta name=\"publisher\" content=\"" + QString(maker) + "\">"
          << "<meta name=\"DC.Date\" content=\"2004-01-051T08:00+01:00\">"
          << "<!-- Datum der Erstellung der Vorlage -->"
          << "<meta name=\"DC.Language\" content=\"de\">"
          << "</head>";
}

void addHeader(QStringList& lines, const EventTexts& texts) {
    lines << "<body bgcolor=\"#FFFFFF\" background=\"img/bg.jpg\" class=\"sb\">"
          << "<div style=\"position:absolute; left:0px; top:0px\">"
          << "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
          << "<tr>"
          << "<td><a href=\"../index.html\"><img src=\"img/ecke.jpg\" border=\"0\" alt=\"\"></a></td>"
          << "<td><a href=\"../index.html\">home</a> &nbsp; <a href=\"" + escaped(texts.vaweb) + "\">" +
                 escaped(texts.veranstalter) + "</a></td>"
          << "</tr>"
          << "</table>";
}

void addNavigation(QStringList& lines, const EventTexts& texts) {
    lines << "<table border=\"0\" cellpadding=\"4\" cellspacing=\"0\">"
          << "<tr>"
          << "<td width=\"160\" valign=\"top\">"
          << "<ul>"
          << "<li><a href=\"gesamt.html\">Ergebn. Gesamt</a></li>";
    for (int k = 1; k <= 6; ++k)
        lines << QStringLiteral("<li><a href=\"klas%1.html\">Ergebn. Klasse %1</a></li>").arg(k);
    lines << "<li><a href=\"mailto:" + escaped(texts.vamail) + "\">Kontakt</a></li>"
          << "</ul>"
          << "<p><a href=\"" + QString(associationWeb) +
                 "\"><img src=\"img/logo_verband.jpg\" border=\"0\" alt=\"Motorsportverband\"></a></p>"
          << "<p><a href=\"" + QString(makerWeb) + "\"><img src=\"img/logo_quirlbahn.jpg\" border=\"0\" alt=\"" +
                 QString(maker) + "\"></a></p>"
          << "</td>";
}

QStringList rowLines(const ResultRow& row, QString place, bool overall) {
    QString total = zeitstring(row.gesamt) + timetext::penaltySumSuffix(row.straf1, row.straf2);
    if (row.gesamt > 9980) {
        place = "--";
        total = "nicht gew";
    }
    QStringList cells{cell(22, place, true), cell(34, QString::number(row.startnr), false),
                      cell(155, escaped(row.name + " " + row.vorname), true), cell(155, escaped(row.clubname), true)};
    if (overall) cells << cell(70, "P " + QString::number(row.klasse), true);
    cells << cell(80, timetext::timeWithPenalty(row.training, row.straftr), false)
          << cell(80, timetext::timeWithPenalty(row.zeit1, row.straf1), false)
          << cell(80, timetext::timeWithPenalty(row.zeit2, row.straf2), false) << cell(80, total, true);
    return QStringList{"<tr>"} + cells + QStringList{"</tr>"};
}

void addResults(QStringList& lines, int klasse, const std::vector<ResultRow>& rows) {
    lines << "<table id=\"Tabelle1\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\">";
    // Places follow the total the rows are ordered by.
    timetext::SharedPlaces places;
    int block = 0;
    for (const ResultRow& row : rows) {
        lines << rowLines(row, QString::number(places.place(row.gesamt)), klasse == overallPage);
        if (++block == 5) {
            block = 0;
            lines << "<tr>" + QString("<td>&nbsp;</td>").repeated(9) + "</tr>";
        }
    }
    lines << "</table>";
}

void addTextColumn(QStringList& lines, const EventTexts& texts, int klasse, const std::vector<ResultRow>& rows) {
    lines << "<td width=\"700\" valign=\"top\">"
          << "<p><b>" + escaped(texts.title + " am " + texts.date) + "</b></p>"
          << "<p>" + (klasse == overallPage ? QString("Gesamtwertung") : "Klasse " + QString::number(klasse)) + "</p>";
    addResults(lines, klasse, rows);
    lines << "</td>"
          << "</tr>"
          << "</table>";
}

void addFooter(QStringList& lines) {
    lines << "<table border=\"0\" cellpadding=\"4\" cellspacing=\"0\">"
          << "<tr><td><font face=\"Arial\" size=\"-2\">Erstellt mit " + QString(maker) +
                 " Zeitnahme Kart-Slalom"
                 " --- <a href=\"mailto:" +
                 QString(makerMail) + "\">" + QString(makerMail) + "</a></font></td></tr>"
          << "</table>"
          << "</div>"
          << "</body>"
          << "</html>";
}

}  // namespace

QString pageName(int klasse) {
    return klasse == overallPage ? QStringLiteral("gesamt.html") : QStringLiteral("klas%1.html").arg(klasse);
}

QStringList resultPageLines(const EventTexts& texts, int klasse, const std::vector<ResultRow>& rows) {
    QStringList lines;
    addHead(lines, texts);
    addHeader(lines, texts);
    addNavigation(lines, texts);
    addTextColumn(lines, texts, klasse, rows);
    addFooter(lines);
    return lines;
}

}  // namespace html

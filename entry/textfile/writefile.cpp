#include "entry/textfile/driverclubfile.h"

#include "core/exportfile/exportvalues.h"
#include "platform/dbase/database.h"

namespace textfile {

namespace {

QString number(dbase::TQuery& q, const char* field) {
    const dbase::TField f = q.FieldByName(QLatin1String(field));
    return f.IsNull() ? QString() : QString::number(f.AsInteger());
}

// Control characters another program stored in a field would split the
// line; they are written as blanks.
QString text(dbase::TQuery& q, const char* field) {
    return exportfile::blankControls(q.FieldByName(QLatin1String(field)).AsString());
}

// Each value is followed by "#", and all but the last "#" by a blank.
QString record(const QString& kind, const QStringList& values) {
    return kind + values.join(QStringLiteral("# ")) + QLatin1Char('#');
}

void appendRows(dbase::TQuery& q, const QString& sql, const std::function<QString(dbase::TQuery&)>& line,
                QStringList& lines) {
    dbase::setSql(q, sql);
    q.Open();
    for (; !q.Eof(); q.Next()) lines.append(line(q));
    q.Close();
}

QString driverLine(dbase::TQuery& q) {
    return record(QStringLiteral("F$"), {number(q, "pnmr"), number(q, "clnr"), text(q, "sex"), text(q, "name"),
                                         text(q, "vorname"), text(q, "strasse"), text(q, "plz"), text(q, "ort"),
                                         text(q, "club"), text(q, "lizenz"), text(q, "nat"), number(q, "region")});
}

QString clubLine(dbase::TQuery& q) {
    return record(QStringLiteral("C$"), {number(q, "clubnummer"), text(q, "clubname"), number(q, "region")});
}

}  // namespace

QStringList driverClubLines(dbase::TQuery& query) {
    QStringList lines;
    appendRows(query, QStringLiteral("select * from fahrer order by pnmr"), driverLine, lines);
    appendRows(query, QStringLiteral("select * from clubs order by clubnummer"), clubLine, lines);
    return lines;
}

// A "#" inside a value shifts every later field when the file is read back;
// the line then holds more separators than its kind has fields.
QStringList linesWithSeparatorInAValue(const QStringList& lines) {
    QStringList found;
    for (const QString& line : lines) {
        const int fields = line.startsWith(QLatin1String("F$")) ? 12 : 3;
        if (line.count(QLatin1Char('#')) > fields) found.append(line);
    }
    return found;
}

QString separatorWarning(const QStringList& found) {
    return QStringLiteral(
               "Achtung! Diese Einträge enthalten das Zeichen # und werden beim Einlesen "
               "nicht richtig gelesen:\n") +
           found.join(QLatin1Char('\n'));
}

}  // namespace textfile

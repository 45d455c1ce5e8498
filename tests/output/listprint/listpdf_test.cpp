// The sheets on the real printer into a PDF, read back with poppler.
#include "output/listprint/participantsheets.h"
#include "output/listprint/rankingprint.h"
#include "platform/print/qtprinter.h"
#include "tests/output/listprint/printfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// Same call as pdfWords' tool but for the whole file. The output is split on form feeds with empty
// pieces dropped, so size() is the page count.
QStringList pdfPages(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) throw std::runtime_error("pdftotext failed");
    return QString::fromUtf8(process.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
}

// The words of the first page with their left and right edges (points).
struct Word {
    QString text;
    // left and right are a word's xMin and xMax and top is its yMin; the regex matches yMax
    // without capturing it.
    double left, right, top;
};
std::vector<Word> pdfWords(const QString& path) {
    QProcess process;
    // -bbox with -f 1 -l 1 limits the output to page 1 and lists each word as a <word> element
    // with its box.
    process.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) throw std::runtime_error("pdftotext failed");
    // Static, so the pattern is compiled once. It captures 1 = xMin, 2 = yMin, 3 = xMax and 4 =
    // the text as it stands in the output, with no unescaping.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    // The braces follow Word's field order: text, left, right, top.
    for (const auto& m : word.globalMatch(QString::fromUtf8(process.readAllStandardOutput())))
        words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    return words;
}

class ListPdf : public PrintTest {
  protected:
    // Every print in this fixture accepts its dialog at once, so no test stops for input.
    ListPdf() {
        pdf.setDialogRunner([](QPrinter&) { return true; });
    }

    // The sheet functions take no printer argument, so they reach the PDF through the
    // ScopedPrinter installed here. That scope ends when printTo returns, before the caller reads
    // the file at the returned path.
    QString printTo(const QString& name, const std::function<void(print::Printer&)>& print) {
        const QString path = dir.filePath(name);
        pdf.setPdfOutput(path);
        const print::ScopedPrinter usePdf(pdf);
        print(pdf);
        return path;
    }

    QTemporaryDir dir;
    print::QtPrinter pdf;
};

TEST_F(ListPdf, StarterAndErrorListsOfTwentySixParticipants) {
    // Twenty-six participants of class 2 with start numbers 1 to 26. The first is renamed so that
    // an umlaut must survive into the PDF text.
    auto day = classOf(26, 2, 1);
    day[0].name = "Müller";
    enter(day);
    const auto starter = pdfPages(printTo("starter.pdf", [&](print::Printer&) { druckeStarterliste(query, 2); }));
    ASSERT_EQ(starter.size(), 1);
    EXPECT_TRUE(starter[0].contains("Starterliste Klasse: 2"));
    EXPECT_TRUE(starter[0].contains("Müller Max"));
    EXPECT_TRUE(starter[0].contains("am Start: 26 Teilnehmer:"));

    const auto errors = pdfPages(printTo("fehler.pdf", [&](print::Printer&) { druckeFehlerliste(query, 2); }));
    // The error list holds 25 rows a page, so the 26th participant and the closing line move to a
    // second page.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("Training") && errors[0].contains("Lauf 2"));
    EXPECT_TRUE(errors[0].contains("Fahrer25 Max") && !errors[0].contains("Fahrer26"));
    EXPECT_TRUE(errors[1].contains("Fahrer26 Max"));
    EXPECT_TRUE(errors[1].contains("am Start: 26 Teilnehmer:"));
    // The title and the post field repeat on each page of the error list.
    for (const QString& page : errors)
        EXPECT_TRUE(page.contains("Fehlerliste Klasse: 2") && page.contains("Posten-Nr.:"));
}

TEST_F(ListPdf, OverallAndLadiesRankingOnOnePage) {
    std::vector<Participant> day;
    // Classes cycle through 1 to 6, and odd numbers are ladies, giving 20 of them. Totals rise
    // with n, so the ladies in order are 1, 3, …, 39 and the twentieth is Fahrer39.
    for (int n = 1; n <= 40; ++n) {
        Participant p{.startnr = n,
                      .klasse = 1 + n % 6,
                      .name = QString("Fahrer%1").arg(n),
                      .vorname = "Kim",
                      .sex = n % 2 ? "w" : "m"};
        p.zeit1 = p.lauf_1 = 30 + n * 0.1;
        p.zeit2 = p.lauf_2 = 31 + n * 0.1;
        p.gesamt = p.lauf_1 + p.lauf_2;
        p.zeitgleich = p.lauf_1;
        day.push_back(p);
    }
    enter(day);
    const auto pages =
        pdfPages(printTo("gesamt.pdf", [&](print::Printer&) { druckeGesamtUndDamenwertung(query, false); }));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Gesamtwertung"));
    EXPECT_TRUE(pages[0].contains("40 Teilnehmer gestartet und gewertet."));
    EXPECT_TRUE(pages[0].contains("Damenwertung"));
    EXPECT_TRUE(pages[0].contains("Fahrer39 Kim"));  // the twentieth lady
    // The 30-lady remark is printed even though only 20 ladies started.
    EXPECT_TRUE(pages[0].contains("es werden maximal die ersten 30 Teilnehmerinnen gedruckt..."));
}

// The ranking print keeps its failures to the error log, but a PDF file
// that could not be written reaches the operator.
TEST_F(ListPdf, ARankingPdfThatCannotBeWrittenIsReported) {
    enter(classOf(3));
    // The subfolder fehlt is never created in the temporary folder, so the PDF cannot be opened
    // for writing.
    const QString path = dir.filePath("fehlt/gesamt.pdf");
    try {
        printTo("fehlt/gesamt.pdf", [&](print::Printer&) { druckeGesamtUndDamenwertung(query, false); });
        // Reached only when printTo returns normally, that is when no FileError came through.
        ADD_FAILURE() << "the failed file was not reported";
    } catch (const print::FileError& e) {
        // The message must name the full path, followed by the German text.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path + " konnte nicht geschrieben werden")) << e.what();
    }
    // A failed job must leave no file behind at that path.
    EXPECT_FALSE(QFile::exists(path));
}

// A 30-character name, a long licence and a long club on the starter list,
// in the real fonts: each ends before the next column begins.
TEST_F(ListPdf, LongTextsOfTheStarterListStayInTheirColumns) {
    // One participant of class 3, start number 1. The two updates below have no where clause, so
    // they change every driver's licence and every club's name.
    auto day = classOf(1, 3);
    day[0].name = "Hohenzollern-Sigmaringen";
    day[0].vorname = "Maxim";
    enter(day);
    run("update fahrer set lizenz = 'DMSB-Nr. 123456789'");
    run("update clubs set clubname = 'Motorsportclub Oberes Musterstadttal e.V. im ADAC'");
    const auto words = pdfWords(printTo("starter.pdf", [&](print::Printer&) { druckeStarterliste(query, 3); }));
    const auto first = [&](const QString& start) {
        for (const Word& w : words)
            if (w.text.startsWith(start)) return w;
        throw std::runtime_error(("no word " + start).toStdString());
    };
    const Word name = first("Hohenzollern");
    const Word maxim = first("Maxim");
    const Word licence = first("DMSB");
    const Word club = first("Motorsportclub");
    // Takes the first word beginning with "o", which the checks treat as the left edge of the
    // column that follows the club.
    const Word circle = first("o");
    // Name and first name must share a line, since the later loops select the line's words by
    // exact equality with name.top.
    ASSERT_DOUBLE_EQ(maxim.top, name.top);
    EXPECT_LT(maxim.right, licence.left);
    // Every word on the name line that starts inside the licence column must end before the club
    // column begins.
    for (const Word& w : words)
        if (w.top == name.top && w.left >= licence.left && w.left < club.left) {
            EXPECT_LT(w.right, club.left) << w.text.toStdString();
        }
    // Likewise, every word of the club must end before the "o" column begins.
    for (const Word& w : words)
        if (w.top == name.top && w.left >= club.left && w.left < circle.left) {
            EXPECT_LT(w.right, circle.left) << w.text.toStdString();
        }
}

}  // namespace

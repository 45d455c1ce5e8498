/*
 * Tests the class data export. classExportLines builds one line per total in ranking order,
 * holding the name and first name, licence, club and points, separated by semicolons. datenexport
 * asks for a file through the ChosenFile chooser, then writes those lines with CRLF endings in the
 * Windows code page. An existing file is replaced only after a yes and is moved to the trash.
 * Semicolons in values become commas and are reported, while control characters become blanks.
 */
#include "output/resultprint/classexport.h"
#include "platform/text/cp1252.h"
#include "tests/output/resultprint/resultfixture.h"
#include "tests/support/exportcolumns.h"
#include "windows/exportdialogs/exportquestions.h"

#include <QDir>
#include <QFile>

using namespace resultprint;
using resulttest::finisher;

namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT returns only from this helper, not from the calling test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ClassExport : public resulttest::ResultTest {
  protected:
    QString target() const { return dir.path() + "/Datenexport_Klasse_1.txt"; }
    // Records the title and suggested name it is asked with and returns path. Left unset, as in
    // ACancelledDialogWritesNothing, nothing is written.
    resulttest::ChosenFile chooser;
};

}  // namespace

TEST_F(ClassExport, OneLinePerTotalInRankingOrderWithTheDefaultPoints) {
    auto withoutClub = finisher(4, 9999.99);
    withoutClub.clubnummer = 9;
    // Participant 2 with total 0 gets no line. Totals of 9998 and 9999.99 still get lines, after
    // the scored ones, and participant 6 does not appear in class 1.
    openDay({finisher(1, 62), finisher(2, 0), finisher(3, 60), withoutClub, finisher(5, 9998), finisher(6, 50, 2)});
    setDriverText(3, "name", "Müller");
    setDriverText(3, "lizenz", "A-1234");
    // Deleting club 9 leaves Name4's club field empty between its semicolons.
    dbase::setSql(*query, "delete from clubs where clubnummer = 9");
    dbase::execute(*query);
    pub_punktemodus = 4;  // the event's variant does not change the file
    EXPECT_EQ(classExportLines(*query, 1).lines(), (QStringList{
                                                       "Müller Vor3;A-1234;MSC 1;8,50",
                                                       "Name1 Vor1;-;MSC 1;6,00",
                                                       "Name5 Vor5;-;MSC 1;3,50",
                                                       "Name4 Vor4;-;;1,00",
                                                   }));
}

TEST_F(ClassExport, ThreeTotalsGiveTheirPointsAndNoneGiveAnEmptyFile) {
    openDay({finisher(1, 60), finisher(2, 61), finisher(3, 62), finisher(4, 0, 2)});
    // Class 1 has three scored totals. Class 2 holds only a total of 0 and class 5 has nobody, yet
    // both still produce an existing, empty file.
    const struct {
        int klasse;
        QByteArray bytes;
    } cases[] = {
        {1, "Name1 Vor1;-;MSC 1;7,67\r\nName2 Vor2;-;MSC 1;4,33\r\nName3 Vor3;-;MSC 1;1,00\r\n"},
        {2, ""},
        {5, ""},
    };
    for (const auto& c : cases) {
        chooser.path = dir.path() + QString("/klasse%1.txt").arg(c.klasse);
        datenexport(*query, c.klasse);
        EXPECT_EQ(chooser.title, "Datenexport zur Punkteübernahme");
        EXPECT_EQ(chooser.fileName, QString("Datenexport_Klasse_%1").arg(c.klasse));
        EXPECT_TRUE(QFile::exists(chooser.path)) << c.klasse;
        EXPECT_EQ(readBytes(chooser.path), c.bytes) << c.klasse;
    }
    // No message box appears when no value had to be changed.
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(ClassExport, TextIsWrittenInTheWindowsCodePage) {
    openDay({finisher(1, 60)});
    setDriverText(1, "name", "Weiß");
    chooser.path = target();
    datenexport(*query, 1);
    // The name is encoded in Windows-1252, so ß is written as one byte.
    EXPECT_EQ(readBytes(target()), cp1252::encode("Weiß Vor1;-;MSC 1;1,00") + "\r\n");
}

TEST_F(ClassExport, ACancelledDialogWritesNothing) {
    openDay({finisher(1, 60)});
    // chooser.path is left empty here, and no .txt file appears in the folder.
    datenexport(*query, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.txt"}).isEmpty());
}

TEST_F(ClassExport, AnExistingFileIsReplacedOnlyAfterYesAndGoesToTheTrash) {
    openDay({finisher(1, 60)});
    chooser.path = target();
    const QByteArray old = "alte Punkte\r\n";
    const QByteArray fresh = "Name1 Vor1;-;MSC 1;1,00\r\n";
    const struct {
        ui::Answer answer;
        QByteArray content;
        QStringList texts;
    } cases[] = {
        {ui::Answer::No, old, {"Achtung! Datei vorhanden! Überschreiben??? "}},
        {ui::Answer::Yes,
         fresh,
         {"Achtung! Datei vorhanden! Überschreiben??? ", "Vorhandene Datei wurde in Papierkorb verschoben..."}},
    };
    // Each round rewrites the old file first. After No it must keep its content; after Yes it
    // holds the new line, and a second message tells that the old file was moved to the trash.
    for (const auto& c : cases) {
        writeBytes(target(), old);
        dialogs.clear();
        dialogs.answerNext(c.answer);
        datenexport(*query, 1);
        EXPECT_EQ(readBytes(target()), c.content);
        EXPECT_EQ(dialogs.texts(), c.texts);
    }
    // Only the Yes round moves a file, so the trash in the isolated home holds exactly one.
    const QStringList trashed = QDir(home.home() + "/.local/share/Trash/files").entryList(QDir::Files);
    EXPECT_EQ(trashed.size(), 1);
}

TEST_F(ClassExport, AFileThatCannotBeWrittenIsAnError) {
    openDay({finisher(1, 60)});
    chooser.path = dir.path() + "/fehlt/Datenexport_Klasse_1.txt";
    // The folder fehlt does not exist, so the write fails and datenexport throws
    // std::runtime_error.
    EXPECT_THROW(datenexport(*query, 1), std::runtime_error);
}

// A ";" in a name, licence or club would shift every later column in the
// program that reads the file: it is written as ",", and the operator is
// told which entries. Control characters other programs stored in a field
// stay in the table and are written as blanks, so a line stays one line.
TEST_F(ClassExport, SemicolonsAndLineEndsInValuesKeepEveryColumnInPlace) {
    auto third = finisher(3, 62);
    third.clubnummer = 2;
    openDay({finisher(1, 60), finisher(2, 61), third});
    setDriverText(1, "name", "Mül;ler");
    setDriverText(1, "lizenz", "L;5");
    // CR and LF each become a blank, giving "Kurz  Zeile" with two blanks.
    setDriverText(2, "name", "Kurz\r\nZeile");
    // The literal is split because a \x escape takes every following hex digit, and "7" would
    // otherwise join the \x01. Tab and \x01 become the two blanks in "A  7".
    setDriverText(2, "lizenz",
                  "A\t\x01"
                  "7");
    dbase::setSql(*query, "update clubs set clubname = 'AC;Süd' where clubnummer = 2");
    dbase::execute(*query);
    chooser.path = target();
    datenexport(*query, 1);
    EXPECT_EQ(testenv::semicolonColumns(target()), (QList<QStringList>{
                                                       {"Mül,ler Vor1", "L,5", "MSC 1", "7,67"},
                                                       {"Kurz  Zeile Vor2", "A  7", "MSC 1", "4,33"},
                                                       {"Name3 Vor3", "-", "AC,Süd", "1,00"},
                                                   }));
    // Only the semicolon replacements are listed, each with its line number, old value and new
    // value. The control-character blanks are not reported.
    EXPECT_EQ(dialogs.texts(), QStringList{"Achtung! Das Zeichen ; trennt in dieser Datei die Spalten. In diesen "
                                           "Einträgen wurde es durch , ersetzt:\n"
                                           "Zeile 1: „Mül;ler Vor1“ → „Mül,ler Vor1“\n"
                                           "Zeile 1: „L;5“ → „L,5“\n"
                                           "Zeile 3: „AC;Süd“ → „AC,Süd“"});
    // The table still holds the licence as stored, with its control characters.
    dbase::setSql(*query, "select lizenz from fahrer where pnmr = 1002");
    query->Open();
    EXPECT_EQ(query->FieldByName("lizenz").AsString(),
              "A\t\x01"
              "7");
    query->Close();
}

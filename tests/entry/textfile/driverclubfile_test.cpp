// The driver and club text file: its bytes, reading it back, and the
// questions around an existing file.

#include "entry/textfile/driverclubfile.h"
#include "platform/ui/filechooser.h"
#include "windows/driverclubfile/driverclubfiledialogs.h"

#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/core/data/dbffixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The expected line for driver 7: "F$", then each field followed by "# ", with nat after the
// licence, unlike the table's order, and the line ends in "#\r\n". The literal is split after \xdf
// so that the "e" is not read as part of that hex escape. Letters outside ASCII are written as
// single bytes.
const QByteArray driverSeven =
    "F$7# 3# m# Lang# Max# Hauptstra\xdf"
    "e 5# 12345# Musterstadt# MSC M\xe4nnerberg# L-123# D# 0#\r\n";

class DriverClubFileTest : public ::testing::Test {
  protected:
    // Drivers and clubs are written out of number order (8 before 7, 4 before 3), and the
    // participant table is empty, so reading is allowed.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fixture::writeTable(dir.path(), coredata::fahrerLayout(),
                            "[{'pnmr': 8, 'clnr': 3, 'sex': 'w', 'name': 'Klein', 'vorname': 'Eva', 'nat': 'D'},"
                            " {'pnmr': 7, 'clnr': 3, 'sex': 'm', 'name': 'Lang', 'vorname': 'Max',"
                            "  'strasse': 'Hauptstraße 5', 'plz': '12345', 'ort': 'Musterstadt',"
                            "  'club': 'MSC Männerberg', 'lizenz': 'L-123', 'nat': 'D', 'region': 0}]");
        fixture::writeTable(dir.path(), coredata::clubsLayout(),
                            "[{'clubnummer': 4, 'clubname': 'RG Süd', 'region': 2},"
                            " {'clubnummer': 3, 'clubname': 'MSC Männerberg', 'region': 0}]");
        fixture::writeTable(dir.path(), coredata::teilnehmerLayout(), "[]");
        db.OpenFolder(dir.path());
    }

    QString path(const char* name) const { return dir.path() + "/" + name; }
    QByteArray bytesOf(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList rows(const char* table) { return fixture::readTable(path(table) + ".dbf").rows; }

    testenv::IsolatedHome home;
    QTemporaryDir dir;
    dbase::TDatabase db;
    dbase::TQuery q{db};
    // boxes collects the texts of the messages and questions the code shows, and answerNext sets
    // the reply to the next question.
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs scoped{boxes};
    int waits = 0;
    // Counts calls, so a test can tell whether an import went through: 1 after a good read, 0
    // after a refused one.
    std::function<void()> wait = [this] { ++waits; };
};

TEST_F(DriverClubFileTest, DriversInNumberOrderThenClubsByteForByte) {
    ASSERT_TRUE(textfile::writeDriverClubFile(q, path("Fahrer-DB.txt")));
    // Drivers come out sorted by number, then the clubs sorted by number. Driver 8's blank fields,
    // his region included, are written as empty values. The club literal is split after \xfc for
    // the same hex-escape reason.
    EXPECT_EQ(bytesOf(path("Fahrer-DB.txt")), driverSeven +
                                                  "F$8# 3# w# Klein# Eva# # # # # # D# #\r\n"
                                                  "C$3# MSC M\xe4nnerberg# 0#\r\n"
                                                  "C$4# RG S\xfc"
                                                  "d# 2#\r\n");
    EXPECT_TRUE(boxes.texts().isEmpty());
    // Writing leaves the query closed.
    EXPECT_FALSE(q.Active());
}

TEST_F(DriverClubFileTest, ReadingBackGivesTheSameRows) {
    const QStringList drivers = rows("fahrer"), clubs = rows("clubs");
    textfile::writeDriverClubFile(q, path("f.txt"));
    textfile::readDriverClubFile(db, path("f.txt"), wait);

    // After reading, the tables are in number order, so the expected rows are the fixture rows
    // swapped.
    QStringList expectedDrivers{drivers[1], drivers[0]};
    expectedDrivers[1].replace(QRegularExpression("None$"), "0");  // an empty region reads as 0
    EXPECT_EQ(rows("fahrer"), expectedDrivers);
    EXPECT_EQ(rows("clubs"), (QStringList{clubs[1], clubs[0]}));
    EXPECT_EQ(waits, 1);
}

TEST_F(DriverClubFileTest, OnlyDriverAndClubLinesCountAndLfAloneEndsALine) {
    writeBytes(path("f.txt"), "\r\nKommentar# 1#\r\nf$9# 1# m# x# y# # # # # # D# 0#\r\n" + driverSeven +
                                  "C$ 5 #  AC Mitte  # #\nC$6# Ohne Schluss# 1");
    textfile::readDriverClubFile(db, path("f.txt"), wait);
    // Reading replaces both tables: drivers 8 and clubs 3 and 4 are gone.
    EXPECT_EQ(rows("fahrer"), QStringList{"7|3|m|Lang|Max|Hauptstraße 5|D|12345|Musterstadt|MSC Männerberg|L-123|0"});
    EXPECT_EQ(rows("clubs"), (QStringList{"5|AC Mitte|0", "6|Ohne Schluss|1"}));
}

TEST_F(DriverClubFileTest, ALineWithoutANumberLeavesBothTablesAsTheyWere) {
    const QStringList drivers = rows("fahrer"), clubs = rows("clubs");
    writeBytes(path("f.txt"), driverSeven + "F$x# 3# m# Kaputt# # # # # # # D# 0#\r\nC$9# Neu# 0#\r\n");
    try {
        textfile::readDriverClubFile(db, path("f.txt"), wait);
        FAIL() << "a bad line must stop the import";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            QString::fromStdString(e.what()),
            QStringLiteral("Zeile 2 der Fahrer-Datei: \"x\" ist keine Zahl. Die Datenbank wurde nicht verändert."));
    }
    EXPECT_EQ(rows("fahrer"), drivers);
    EXPECT_EQ(rows("clubs"), clubs);
    // wait is not called, so the whole file is checked before anything is written.
    EXPECT_EQ(waits, 0);
}

// All or nothing: the second line's region does not fit its N(4) field, so
// neither table changes, although the first line and the club were fine.
TEST_F(DriverClubFileTest, AValueThatDoesNotFitItsFieldLeavesBothTablesAsTheyWere) {
    const QStringList drivers = rows("fahrer"), clubs = rows("clubs");
    writeBytes(path("f.txt"), driverSeven +
                                  "F$9# 3# w# Breit# Ida# # # # # # D# 12345#\r\n"
                                  "F$10# 3# m# Kurz# Tom# # # # # # D# 0#\r\nC$9# Neu# 0#\r\n");
    try {
        textfile::readDriverClubFile(db, path("f.txt"), wait);
        FAIL() << "a value too wide must stop the import";
    } catch (const std::runtime_error& e) {
        const QString message = QString::fromStdString(e.what());
        EXPECT_TRUE(message.startsWith("Zeile 2 der Fahrer-Datei: ")) << e.what();
        EXPECT_TRUE(message.contains("„REGION“")) << e.what();
        EXPECT_TRUE(message.endsWith("Die Datenbank wurde nicht verändert.")) << e.what();
    }
    EXPECT_EQ(rows("fahrer"), drivers);
    EXPECT_EQ(rows("clubs"), clubs);
    EXPECT_EQ(waits, 0);
}

TEST_F(DriverClubFileTest, AFileWithoutDriverLinesIsRefused) {
    const QStringList drivers = rows("fahrer"), clubs = rows("clubs");
    // An empty file, a file of blank lines and a file with only club lines all get the same
    // refusal, and the tables stay as they were.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n \r\n"), QByteArray("C$9# Neu# 0#\r\n")}) {
        writeBytes(path("f.txt"), bytes);
        try {
            textfile::readDriverClubFile(db, path("f.txt"), wait);
            ADD_FAILURE() << "read a file without drivers: " << bytes.constData();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), "Die Datei " + path("f.txt") +
                                                            " enthält keine Fahrer-Zeilen (F$). Die Datenbank wurde "
                                                            "nicht verändert.");
        }
        EXPECT_EQ(rows("fahrer"), drivers);
        EXPECT_EQ(rows("clubs"), clubs);
    }
}

TEST_F(DriverClubFileTest, ExistingFileIsReplacedOnlyAfterYesAndGoesToTheTrash) {
    writeBytes(path("f.txt"), "alt\r\n");
    boxes.answerNext(ui::Answer::No);
    // Answering No returns false and leaves the old file as it was.
    EXPECT_FALSE(textfile::writeDriverClubFile(q, path("f.txt")));
    EXPECT_EQ(bytesOf(path("f.txt")), QByteArray("alt\r\n"));
    EXPECT_EQ(boxes.texts(), QStringList{"Achtung! Datei vorhanden! Überschreiben??? "});

    boxes.clear();
    boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(textfile::writeDriverClubFile(q, path("f.txt")));
    EXPECT_TRUE(bytesOf(path("f.txt")).startsWith(driverSeven));
    // After Yes, the old content lies in the trash under XDG_DATA_HOME, following the freedesktop
    // trash layout of Trash/files.
    EXPECT_EQ(bytesOf(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Trash/files/f.txt"), QByteArray("alt\r\n"));
    EXPECT_EQ(boxes.texts(), (QStringList{"Achtung! Datei vorhanden! Überschreiben??? ",
                                          "Vorhandene Datei wurde in Papierkorb verschoben..."}));
}

TEST_F(DriverClubFileTest, AFileTheTrashRefusesIsNotOverwritten) {
    writeBytes(path("f.txt"), "alt\r\n");
    writeBytes(path("kein-ordner"), "");
    qputenv("XDG_DATA_HOME", path("kein-ordner").toLocal8Bit());  // a file: no trash can be made there
    boxes.answerNext(ui::Answer::Yes);
    // The old file cannot be moved to the trash, so the write throws and the old content stays. No
    // confirmation is shown.
    EXPECT_THROW(textfile::writeDriverClubFile(q, path("f.txt")), std::runtime_error);
    EXPECT_EQ(bytesOf(path("f.txt")), QByteArray("alt\r\n"));
    EXPECT_EQ(boxes.texts(), QStringList{"Achtung! Datei vorhanden! Überschreiben??? "});
}

TEST_F(DriverClubFileTest, AValueWithTheSeparatorIsWrittenAsItIsAndTheOperatorWarned) {
    dbase::setSql(q, "update clubs set clubname = 'Team #1' where clubnummer = 4");
    dbase::execute(q);
    ASSERT_TRUE(textfile::writeDriverClubFile(q, path("f.txt")));
    // A club name holding '#' is written unchanged, even though reading would split it there.
    EXPECT_TRUE(bytesOf(path("f.txt")).endsWith("C$4# Team #1# 2#\r\n"));
    // The warning lists each affected line without its "\r\n".
    EXPECT_EQ(boxes.texts(), QStringList{"Achtung! Diese Einträge enthalten das Zeichen # und werden beim Einlesen "
                                         "nicht richtig gelesen:\nC$4# Team #1# 2#"});
}

// Records each dialog as "title|fileName" and returns answer. An empty answer stands for a
// cancelled dialog. openFile goes through saveFile, so both kinds of question land in one list.
class RecordingChooser : public ui::FileChooser {
  public:
    QString saveFile(const QString& title, const QString& fileName, const QString& = {}) override {
        asked << title + "|" + fileName;
        return answer;
    }
    QString openFile(const QString& title, const QString& fileName, const QString& = {}) override {
        return saveFile(title, fileName);
    }
    QString answer;
    QStringList asked;
};

TEST_F(DriverClubFileTest, MenuProceduresAskForTheFileAndDoNothingWhenCancelled) {
    RecordingChooser chooser;
    ui::setFileChooser(&chooser);
    // With an empty answer both procedures stop after asking: the tables keep their two drivers
    // and wait is never called.
    textfile::schreibeFahrerDatei(q);
    textfile::leseFahrerDatei(db, q, wait);
    EXPECT_EQ(chooser.asked,
              (QStringList{"Fahrer und Clubs speichern|Fahrer-DB", "Fahrer und Clubs einlesen|Fahrer-DB"}));
    EXPECT_EQ(rows("fahrer").size(), 2);
    EXPECT_EQ(waits, 0);

    chooser.answer = path("Fahrer-DB.txt");
    textfile::schreibeFahrerDatei(q);
    // With a path, the file is written and then read back, so the table still holds the same two
    // drivers and wait runs once.
    textfile::leseFahrerDatei(db, q, wait);
    // Reset before the local chooser is destroyed at the end of the test.
    ui::setFileChooser(nullptr);
    EXPECT_TRUE(QFile::exists(chooser.answer));
    EXPECT_EQ(rows("fahrer").size(), 2);
    EXPECT_EQ(waits, 1);
}

// Reading replaces both tables: it asks first, and it is refused while
// participants are entered, whose driver numbers would then name others.
TEST_F(DriverClubFileTest, ReadingAsksFirstAndIsRefusedWhileParticipantsAreEntered) {
    writeBytes(path("f.txt"), driverSeven + "C$9# Neu# 0#\r\n");
    const QStringList drivers = rows("fahrer"), clubs = rows("clubs");
    RecordingChooser chooser;
    chooser.answer = path("f.txt");
    ui::setFileChooser(&chooser);
    boxes.answerNext(ui::Answer::No);
    // The question counts the driver and club lines of the file. Answering No leaves both tables
    // as they were.
    textfile::leseFahrerDatei(db, q, wait);
    EXPECT_EQ(boxes.texts(), QStringList{"Achtung! Alle Fahrer und Clubs der Datenbank werden durch die 1 Fahrer und "
                                         "1 Clubs der Datei ersetzt!! "});
    EXPECT_EQ(rows("fahrer"), drivers);
    EXPECT_EQ(rows("clubs"), clubs);

    dbase::setSql(q, "insert into teilnehmer (pnmr, startnr, klasse) values (7, 1, 1)");
    dbase::execute(q);
    boxes.clear();
    chooser.asked.clear();
    // With a participant entered, reading is refused before any file is asked for, so the chooser
    // records nothing.
    textfile::leseFahrerDatei(db, q, wait);
    ui::setFileChooser(nullptr);
    EXPECT_EQ(boxes.texts(), QStringList{"Einlesen nicht möglich, solange Fahrer zur Tageswertung erfasst sind"});
    EXPECT_TRUE(chooser.asked.isEmpty());
    EXPECT_EQ(rows("fahrer"), drivers);
    EXPECT_EQ(waits, 0);
}

}  // namespace

// Control characters another program stored in a field (a line end in a
// street, a tab in a name) would split a record over two lines: they are
// written as blanks, so every record stays on its line and reads back.
TEST_F(DriverClubFileTest, ControlCharactersInValuesAreWrittenAsBlanks) {
    // The doubled backslashes reach the fixture writer as escapes, so the stored values hold a
    // real tab, a real CR LF and a real \x01.
    fixture::writeTable(dir.path(), coredata::fahrerLayout(),
                        "[{'pnmr': 7, 'clnr': 3, 'sex': 'm', 'name': 'Lang\\tMax', 'vorname': 'Max',"
                        "  'strasse': 'Haupt\\r\\nstra\\u00dfe 5', 'nat': 'D', 'region': 0}]");
    fixture::writeTable(dir.path(), coredata::clubsLayout(),
                        "[{'clubnummer': 3, 'clubname': 'RG\\x01S\\u00fcd', 'region': 0}]");
    // The tables were rewritten after the folder was opened, so the database must see them anew.
    db.refreshTables();
    ASSERT_TRUE(textfile::writeDriverClubFile(q, path("f.txt")));
    // Each control character becomes one blank: the tab gives "Lang Max", CR LF gives two blanks
    // and \x01 gives one.
    EXPECT_EQ(bytesOf(path("f.txt")), QByteArray("F$7# 3# m# Lang Max# Max# Haupt  stra\xdf"
                                                 "e 5# # # # # D# 0#\r\n"
                                                 "C$3# RG S\xfc"
                                                 "d# 0#\r\n"));
    // The file is parsed into content, and the driver table still holds the original street, as
    // the query below shows.
    const textfile::DriverClubContent content = textfile::loadDriverClubFile(db, path("f.txt"));
    ASSERT_EQ(content.drivers.size(), 1u);
    EXPECT_EQ(content.drivers[0].values["strasse"].toString(), QString::fromUtf8("Haupt  straße 5"));
    dbase::setSql(q, "select strasse from fahrer");
    q.Open();
    EXPECT_EQ(q.FieldByName("strasse").AsString(), QString::fromUtf8("Haupt\r\nstraße 5"));  // stored as it was
    q.Close();
}

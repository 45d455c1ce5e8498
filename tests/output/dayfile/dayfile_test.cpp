/*
 * Tests writing the teilnehmer table into a day file of hash-terminated, decimal-comma fields, and
 * reading such a file back to replace the table. The fixture creates the event's tables in a
 * folder below an isolated home and opens the database there. Helpers insert DayRows through
 * parameters, read them back as DayRows, or read every field as a map. A save must replace the
 * file wholly and leave no temporary file. A read must either replace the whole table or leave
 * every field unchanged, on a bad line, an oversized value, a full disk or a process killed
 * mid-import.
 */
#include "output/dayfile/dayfile.h"

#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "platform/text/cp1252.h"
#include "tests/core/data/dbffixture.h"
#include "tests/core/wholefile/filesizelimit.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

using dayfile::DayRow;

// Fields 1 to 16 in file order.
const DayRow participant17{17, 23, 2, 61.5, 0, 61.5, 62.45, 2, 64.45, 60.1, 0, 60.1, 0, 124.55, 60.1, 5};
// Fields 4 to 6 are zero, not null, and the total 9998 is written through as a plain number.
const DayRow participant4{4, 8, 1, 0, 0, 0, 70, 0, 70, 0, 0, 0, 0, 9998, 0, 12};

class DayFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = home.home() + "/event";
        QDir().mkpath(folder);
        coredata::createMissingTables(folder);
        db.OpenFolder(folder);
    }

    // The DayRow fields bind to :a1 to :a16 in file order; an empty optional binds a null
    // QVariant, so blank fields stay null in the table.
    void insert(const std::vector<DayRow>& rows) {
        dbase::TQuery q(db);
        dbase::setSql(q,
                      "insert into teilnehmer (pnmr, startnr, klasse, training, straftr, traing, zeit1, straf1, "
                      "lauf_1, zeit2, straf2, lauf_2, geszeit, gesamt, zeitgleich, mannum) values (:a1, :a2, "
                      ":a3, :a4, :a5, :a6, :a7, :a8, :a9, :a10, :a11, :a12, :a13, :a14, :a15, :a16)");
        for (const DayRow& row : rows) {
            for (int i = 0; i < 16; ++i)
                q.ParamByName(QString("a%1").arg(i + 1)).setValue(row[i] ? QVariant(*row[i]) : QVariant());
            q.ExecSQL();
        }
    }

    std::vector<DayRow> rows() {
        dbase::TQuery q(db);
        dbase::setSql(q, "select * from teilnehmer");
        q.Open();
        std::vector<DayRow> result;
        for (; !q.Eof(); q.Next()) {
            DayRow row{};
            // Null fields stay empty optionals, so two reads compare equal only if their nulls
            // match as well.
            for (int i = 0; i < 16; ++i)
                if (!q.FieldByName(dayfile::fieldNames[i]).IsNull())
                    row[i] = q.FieldByName(dayfile::fieldNames[i]).AsFloat();
            result.push_back(row);
        }
        return result;
    }

    // Every field of every row, as the table holds them.
    std::vector<QVariantMap> allRows() {
        dbase::TQuery q(db);
        dbase::setSql(q, "select * from teilnehmer");
        q.Open();
        std::vector<QVariantMap> result;
        for (; !q.Eof(); q.Next()) {
            QVariantMap row;
            // Keys are lowercased so that lookups such as value("region") work whatever case
            // FieldNames returns.
            for (const QString& field : q.FieldNames()) row.insert(field.toLower(), q.FieldByName(field).Value());
            result.push_back(row);
        }
        return result;
    }

    // Rows that carry fields the day file does not hold.
    void insertWithFieldsOutsideTheDayFile(int count) {
        std::vector<DayRow> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back(DayRow{1000.0 + i, double(i), 1, 50, 0, 50, 60, 0, 60, 61, 2, 63, 0, 113, 0, 3});
        insert(rows);
        dbase::TQuery q(db);
        // gestraf, t_start and region are not among the sixteen day-file fields, so these values
        // survive only if the table is left untouched.
        dbase::setSql(q, "update teilnehmer set gestraf = 2, t_start = 12.5, region = 4");
        dbase::execute(q);
    }

    QString writeFile(const QByteArray& content) {
        const QString name = home.home() + "/in.txt";
        QFile file(name);
        // The QFile closes when it goes out of scope, which flushes the content before the name is
        // used.
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return name;
    }

    static QByteArray readFile(const QString& name) {
        QFile file(name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    testenv::IsolatedHome home;
    QString folder;
    dbase::TDatabase db;
};

TEST_F(DayFile, EveryRowIsOneLineOfSeventeenHashTerminatedFieldsInTableOrder) {
    insert({participant17, participant4});
    // The name is given without an extension; saving adds .txt exactly once, as the .txt.txt check
    // below confirms. Each line ends in '##' because every one of the sixteen fields closes with a
    // hash, followed by an empty seventeenth field.
    dayfile::speichereTageswertung(db, home.home() + "/QBWertung_MSC_12-06-2004");
    EXPECT_EQ(readFile(home.home() + "/QBWertung_MSC_12-06-2004.txt"),
              "17#23#2#61,5#0#61,5#62,45#2#64,45#60,1#0#60,1#0#124,55#60,1#5##\r\n"
              "4#8#1#0#0#0#70#0#70#0#0#0#0#9998#0#12##\r\n");
    EXPECT_FALSE(QFile::exists(home.home() + "/QBWertung_MSC_12-06-2004.txt.txt"));
}

TEST_F(DayFile, SavingReplacesAnExistingFileWholly) {
    const QString name = home.home() + "/tag";
    writeFile("");
    // Copying the empty in.txt creates an existing day file, so after saving the folder must hold
    // exactly in.txt and tag.txt.
    QFile::copy(home.home() + "/in.txt", name + ".txt");
    insert({participant4});
    dayfile::speichereTageswertung(db, name);
    EXPECT_EQ(readFile(name + ".txt"), "4#8#1#0#0#0#70#0#70#0#0#0#0#9998#0#12##\r\n");
    EXPECT_EQ(QDir(home.home()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";
}

TEST_F(DayFile, SavingIntoAFolderThatDoesNotExistFails) {
    EXPECT_THROW(dayfile::speichereTageswertung(db, home.home() + "/missing/tag"), dayfile::DayFileError);
}

TEST_F(DayFile, ReadingReplacesTheTableAndRestoresAllSixteenFields) {
    insert({participant17, participant4});
    const QString name = home.home() + "/saved";
    dayfile::speichereTageswertung(db, name);
    // Three more copies of participant4 make the table differ from the file, so the read must drop
    // rows rather than append them.
    insert({participant4, participant4, participant4});

    dayfile::leseTageswertung(db, name + ".txt");

    const std::vector<DayRow> expected{participant17, participant4};
    EXPECT_EQ(rows(), expected);
}

TEST_F(DayFile, PenaltiesWithDecimalsAndLineFeedOnlyFilesAreRead) {
    // Field 8 carries 2,5, and the file uses bare LF line ends with a trailing blank line that is
    // skipped.
    const QString name = writeFile("1#2#3#0#0#0#10#2,5#12,5#0#0#0#0#0#0#4#\n\n");
    dayfile::leseTageswertung(db, name);
    ASSERT_EQ(rows().size(), 1u);
    // Index 7 is the eighth field, the decimal penalty.
    EXPECT_DOUBLE_EQ(rows()[0][7].value_or(0), 2.5);
}

TEST_F(DayFile, AFileWithALineThatCannotBeConvertedLeavesTheTableUnchanged) {
    const QByteArray good = "17#23#2#61,5#0#61,5#62,45#2#64,45#60,1#0#60,1#0#124,55#60,1#5##\r\n";
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"17#23#2#61,5#0#61,5#62.45#2#64,45#60,1#0#60,1#0#124,55#60,1#5##\r\n", "Feld 7"},  // point separator
        {"17#23,5#2#0#0#0#0#0#0#0#0#0#0#0#0#5##\r\n", "Feld 2"},                            // decimal start number
        {"17#23#2#0#0#0#0#0#0#0#0#0#0#0#0#2023a#\r\n", "Feld 16"},                          // not a number
        {"17#23#2#0#0#0#\r\n", "Feld 7"},                                                   // line too short
    };
    // The one row here is what every failing case must leave behind.
    insert({participant4});
    for (const auto& [bad, field] : cases) {
        const QString name = writeFile(good + bad);
        try {
            dayfile::leseTageswertung(db, name);
            ADD_FAILURE() << bad.constData();
        } catch (const dayfile::DayFileError& e) {
            const QString message = QString::fromStdString(e.what());
            // The message names the line and field that failed, and says that the table is
            // unchanged.
            EXPECT_TRUE(message.contains("Zeile 2, " + field)) << message.toStdString();
            EXPECT_TRUE(message.contains("unverändert")) << message.toStdString();
        }
        EXPECT_EQ(rows(), std::vector<DayRow>{participant4}) << bad.constData();
    }
}

// A row that does not fit, a full disk: the table stays as it was, every
// field of every row, also those the day file does not hold.
TEST_F(DayFile, AnImportThatFailsLeavesEveryFieldOfTheTable) {
    insertWithFieldsOutsideTheDayFile(3);
    const std::vector<QVariantMap> before = allRows();
    ASSERT_EQ(before.at(0).value("region").toInt(), 4);
    QByteArray many;
    for (int i = 1; i <= 2000; ++i)
        many += QByteArray::number(i) + "#" + QByteArray::number(i) + "#1#0#0#0#0#0#0#0#0#0#0#0#0#4#\r\n";
    // The second line converts but its driver number does not fit the table's field.
    const QString tooWide = writeFile(
        "1#2#3#0#0#0#0#0#0#0#0#0#0#0#0#4#\r\n"
        "123456789012#2#3#0#0#0#0#0#0#0#0#0#0#0#0#4#\r\n");
    EXPECT_THROW(dayfile::leseTageswertung(db, tooWide), dayfile::DayFileError);
    EXPECT_EQ(allRows(), before);

    const QString large = writeFile(many);
    try {
        // Writing is capped at the table's current size plus 1000 bytes, which is too little for
        // 2000 rows, so the import fails part way through.
        FileSizeLimit fullDisk(QFileInfo(folder + "/teilnehmer.dbf").size() + 1000);
        dayfile::leseTageswertung(db, large);
        ADD_FAILURE() << "imported past a full disk";
    } catch (const dayfile::DayFileError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains("unverändert")) << e.what();
    }
    EXPECT_EQ(allRows(), before);
    // Only teilnehmer.dbf may match, so no temporary or partial copy of the table is left.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).filter("teilnehmer"), QStringList{"teilnehmer.dbf"})
        << "nothing half-written is left beside the table";
}

// The import killed at random points: the table afterwards is either the
// old one, every field of it, or the new one, never a mixture.
TEST_F(DayFile, AnImportKilledHalfWayLeavesTheOldTableOrTheNewOne) {
    insertWithFieldsOutsideTheDayFile(300);
    const std::vector<QVariantMap> before = allRows();
    QByteArray content;
    for (int i = 1; i <= 20000; ++i)
        content += QByteArray::number(i) + "#" + QByteArray::number(i) + "#2#51,5#0#51,5#0#0#0#0#0#0#0#51,5#0#7#\r\n";
    const QString file = writeFile(content);
    // The parent closes its database, so each forked child opens the folder with its own handle.
    db.Close();

    const auto import = [&] {
        dbase::TDatabase child;
        child.OpenFolder(folder);
        dayfile::leseTageswertung(child, file);
        child.Close();
    };
    const auto startImport = [&] {
        const pid_t pid = fork();
        // In the child, an exception exits with status 2 and success with 0. _exit skips the
        // cleanup the child inherited from the parent.
        if (pid == 0) {
            try {
                import();
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        return pid;
    };
    // How long a whole import takes here, to kill within it.
    QElapsedTimer timer;
    timer.start();
    {
        // A first import that is never killed measures the whole duration and produces the new
        // table to compare against.
        const pid_t pid = startImport();
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Nanoseconds divided by 1000 gives microseconds, the unit of the sleep below.
    const qint64 whole = timer.nsecsElapsed() / 1000;
    db.OpenFolder(folder);
    const std::vector<QVariantMap> after = allRows();
    ASSERT_EQ(after.size(), 20000u);
    db.Close();

    // The fixed seed makes the kill times repeatable from run to run.
    std::mt19937 random(14);
    int sawOld = 0, sawNew = 0;
    for (int kill = 0; kill < 20; ++kill) {
        // Back to the old table for each kill.
        db.OpenFolder(folder);
        {
            std::vector<QVariantMap> rows = before;
            // Restores the old 300 rows, extra fields included, before each kill.
            dbase::replaceTableRows(db, "teilnehmer", rows);
        }
        db.Close();
        const pid_t pid = startImport();
        // The sleep is drawn from 0 to the whole duration, so a kill can land anywhere from before
        // the child opens the table to after it has finished.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, whole)(random)));
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        db.OpenFolder(folder);
        const std::vector<QVariantMap> left = allRows();
        db.Close();
        // The row count shows which table is left: 300 means the old one and 20000 the new one.
        // Any other count fails the comparison with after.
        if (left.size() == before.size()) {
            EXPECT_EQ(left, before) << "kill " << kill;
            ++sawOld;
        } else {
            EXPECT_EQ(left.size(), after.size()) << "kill " << kill;
            EXPECT_TRUE(left == after) << "kill " << kill;
            ++sawNew;
        }
    }
    EXPECT_GT(sawOld, 0) << "every kill came too late to test anything";
    // Reopened so the fixture ends with an open database, as SetUp left it.
    db.OpenFolder(folder);
}

TEST_F(DayFile, AMissingFileLeavesTheTableUnchanged) {
    insert({participant4});
    EXPECT_THROW(dayfile::leseTageswertung(db, home.home() + "/none.txt"), dayfile::DayFileError);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(DayFile, AFileWithoutParticipantLinesIsRefusedAndTheTableKept) {
    insert({participant4});
    // An empty file and a file of only whitespace lines both count as having no participant line.
    for (const QByteArray& empty : {QByteArray(""), QByteArray("\r\n \r\n\t\n")}) {
        try {
            dayfile::leseTageswertung(db, writeFile(empty));
            ADD_FAILURE() << "read: " << empty.constData();
        } catch (const dayfile::DayFileError& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains("keine Teilnehmerzeile")) << e.what();
        }
        EXPECT_EQ(rows(), std::vector<DayRow>{participant4});
    }
}

// Rows with blank number fields, as another dBase program leaves them, go
// through the program's own day file unchanged.
TEST_F(DayFile, ATableWithBlankNumberFieldsReadsBackIntoTheSameRows) {
    db.Close();
    // The table is written straight from the fixture with fields left out, so they are blank
    // rather than zero; the fourth row has no fields at all.
    fixture::writeTable(folder, coredata::teilnehmerLayout(),
                        "[{'pnmr': 1, 'startnr': 7, 'klasse': 1},"
                        " {'pnmr': 2, 'startnr': 8, 'klasse': 2, 'zeit1': 62.45, 'straf1': 2},"
                        " {'startnr': 9, 'training': 51.5, 'mannum': 3},"
                        " {}]");
    db.OpenFolder(folder);
    const std::vector<DayRow> written = rows();
    ASSERT_EQ(written.size(), 4u);
    ASSERT_FALSE(written[0][3].has_value()) << "the fixture leaves training blank";
    const QString name = home.home() + "/blank";
    dayfile::speichereTageswertung(db, name);
    // Blank fields are written as empty text, which gives adjacent hashes after klasse.
    EXPECT_TRUE(readFile(name + ".txt").startsWith("1#7#1####"));
    // An extra row that the read must drop.
    insert({participant4});

    dayfile::leseTageswertung(db, name + ".txt");

    EXPECT_EQ(rows(), written);
}

TEST_F(DayFile, TheFileIsWindows1252) {
    // The Ü in the unused seventeenth field is a single Windows-1252 byte and must not stop the
    // line from parsing.
    EXPECT_EQ(dayfile::parseDayFile(cp1252::encode("1#2#3#0#0#0#0#0#0#0#0#0#0#0#0#4#Ü\r\n")).size(), 1u);
}

}  // namespace

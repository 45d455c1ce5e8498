// The empty event tables: what they are created with, and that they hold
// every value the race day writes.

#include "core/data/tables.h"
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Hashes the whole file so the test can tell whether an existing table was rewritten. A file that
// cannot be opened gives an empty array, which never equals the 32-byte hash of a readable file.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

// Only a clubs table is written, and its file name's case differs from the lowercase name the
// other tables get. Creation must skip it, leave its bytes alone, and a second run must create
// nothing.
TEST(EventTables, OnlyMissingTablesAreCreatedWhateverTheCaseOfExistingFiles) {
    QTemporaryDir dir;
    fixture::writeTable(dir.path(), coredata::clubsLayout(), "[{'clubnummer': 3, 'clubname': 'RG Nord'}]");
    // The mixed-case name forces every lookup to ignore case. The test stops here if the rename
    // fails, because the later checks would prove nothing.
    ASSERT_TRUE(QFile::rename(dir.filePath("clubs.dbf"), dir.filePath("Clubs.DBF")));
    const QByteArray before = fileHash(dir.filePath("Clubs.DBF"));

    // The result names only the tables actually created, in this order. "clubs" is absent because
    // a file for it already exists under another case.
    EXPECT_EQ(coredata::createMissingTables(dir.path()), (QStringList{"teilnehmer", "fahrer", "manns"}));
    EXPECT_EQ(fileHash(dir.filePath("Clubs.DBF")), before);
    // No second clubs table was written beside the existing one under the lowercase name.
    EXPECT_FALSE(QFile::exists(dir.filePath("clubs.dbf")));
    EXPECT_EQ(coredata::findTableFile(dir.path(), "clubs"), dir.filePath("Clubs.DBF"));
    // A folder that already has all four tables gets nothing new, so repeated calls are harmless.
    EXPECT_TRUE(coredata::createMissingTables(dir.path()).isEmpty());
}

TEST(EventTables, MissingFolderRaises) {
    QTemporaryDir dir;
    // The subfolder "fehlt" is never made. A folder that does not exist raises EDatabaseError and
    // is not created.
    EXPECT_THROW(coredata::createMissingTables(dir.filePath("fehlt")), dbase::EDatabaseError);
}

// A layout's table as another program wrote it, without some fields.
coredata::TableLayout without(coredata::TableLayout layout, const QStringList& dropped) {
    // The layout arrives by value, so the caller's layout is untouched. Names are matched exactly,
    // so "training" drops only a field spelled the same way in the layout.
    std::erase_if(layout.fields, [&](const dbase::FieldDef& f) { return dropped.contains(f.name); });
    return layout;
}

// Each case writes one incomplete table into a fresh folder. The remaining tables are then created
// complete, so only the damaged table can cause the refusal.
TEST(EventTables, ATableWithoutAFieldOfItsLayoutIsRefusedNamingTableAndFields) {
    struct Case {
        coredata::TableLayout table;
        const char* message;  // "" when the folder is fine
    };
    // The first case is a control: a complete teilnehmer table must pass. One missing field reads
    // "fehlt das Feld", two read "fehlen die Felder", with the names joined by ", ".
    const Case cases[] = {
        {coredata::teilnehmerLayout(), ""},
        {without(coredata::teilnehmerLayout(), {"training"}),
         "Der Tabelle „teilnehmer.dbf“ fehlt das Feld „training“."},
        {without(coredata::fahrerLayout(), {"lizenz", "region"}),
         "Der Tabelle „fahrer.dbf“ fehlen die Felder „lizenz“, „region“."},
        {without(coredata::mannsLayout(), {"allpunk"}), "Der Tabelle „manns.dbf“ fehlt das Feld „allpunk“."},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        fixture::writeTable(dir.path(), c.table, "[]");
        // The table written above is kept as it is, as the first test shows, so its gap survives
        // into the check.
        coredata::createMissingTables(dir.path());
        dbase::TDatabase db;
        db.OpenFolder(dir.path());
        QString message;
        try {
            // When nothing is thrown, message stays empty and the control case passes.
            coredata::requireLayoutFields(db);
        } catch (const dbase::EDatabaseError& e) {
            message = e.message();
        }
        // startsWith lets the message go on after the named fields. An empty expected text demands
        // that no error was raised at all.
        EXPECT_TRUE(QString::fromUtf8(c.message).isEmpty() ? message.isEmpty()
                                                           : message.startsWith(QString::fromUtf8(c.message)))
            << c.table.name.toStdString() << ": " << message.toStdString();
    }
}

TEST(EventTables, ATableWhoseHeaderIsRefusedIsNamedWithItsReasonAndAMissingOptionalTableIsLeftAlone) {
    QTemporaryDir dir;
    coredata::createMissingTables(dir.path());
    // manns is removed after creation, so the folder lacks it. The error that follows must still
    // be about fahrer, not about the removed table.
    ASSERT_TRUE(QFile::remove(dir.filePath("manns.dbf")));
    QFile fahrer(dir.filePath("fahrer.dbf"));
    ASSERT_TRUE(fahrer.open(QIODevice::ReadWrite));
    // In the dBASE layout a 32-byte file header is followed by one 32-byte descriptor per field.
    // Offset 16 of the first descriptor holds that field's length.
    fahrer.seek(32 + 16);  // the length of the first field, pnmr
    // A length of 0 makes the header unreadable before any field is compared with the layout.
    fahrer.putChar(0);
    fahrer.close();
    dbase::TDatabase db;
    db.OpenFolder(dir.path());
    try {
        coredata::requireLayoutFields(db);
        // Reaching this line means requireLayoutFields returned normally, which the test counts as
        // a failure.
        FAIL() << "no error for a field of length 0";
    } catch (const dbase::EDatabaseError& e) {
        // The message names the table, then gives the reason after a colon. The field appears as
        // stored in the header, in upper case and with its type letter.
        EXPECT_TRUE(
            e.message().startsWith(QString::fromUtf8("Die Tabelle „fahrer.dbf“ kann nicht geöffnet werden: "
                                                     "das Feld „PNMR“ (Typ N) hat die Länge 0")))
            << e.message().toStdString();
    }
}

// Values at the edges of what the program writes: hundredths, the scoring codes,
// "no fastest run yet", a penalty with a decimal comma, long names with
// umlauts and ß, and the longest team driver text.
TEST(EventTables, HoldEveryValueTheRaceDayWrites) {
    QTemporaryDir dir;
    coredata::createMissingTables(dir.path());
    dbase::TDatabase db;
    db.OpenFolder(dir.path());
    dbase::TQuery q(db);
    // The 25-character name is padded with ä up to 40 characters. Every character after the
    // hyphen-free ASCII part is an umlaut or ß, so the field's width is tested with non-ASCII
    // text.
    const QString longName = QString("Weißenbäumer-Größlingbach").leftJustified(40, QChar(u'ä'));
    // traing is training plus the penalty: 5999.99 + 2.5 = 6002.49. zeitgleich gets 36000, the
    // value checked against noFastestRun below.
    q.SQL << "insert into teilnehmer (pnmr, startnr, klasse, training, straftr, traing, gesamt, zeitgleich) "
             "values (999999, 999, 6, 5999.99, 2.5, 6002.49, 9999.99, 36000)";
    q.ExecSQL();
    // SQL accumulates what is streamed into it, so it must be cleared before each new statement.
    q.SQL.clear();
    q.SQL << "insert into fahrer (pnmr, name, vorname, club) values (1, :name, :name, :name)";
    // The one :name parameter fills all three columns.
    q.ParamByName("name").setAsString(longName);
    q.ExecSQL();
    q.SQL.clear();
    q.SQL << "insert into manns (clubnr, fanam1, punk1, allpunk) values (1, :text, 10.99, 32.97)";
    // Two padded names and a blank make 81 characters, the longest team driver text.
    q.ParamByName("text").setAsString(longName + " " + longName);
    q.ExecSQL();

    q.SQL.clear();
    // Each table holds exactly one row, so the join without a condition yields that single row.
    q.SQL << "select t.pnmr, t.training, t.straftr, t.traing, t.gesamt, t.zeitgleich, f.name, f.vorname, f.club, "
             "m.fanam1, m.allpunk from teilnehmer t, fahrer f, manns m";
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("pnmr").AsInteger(), 999999);
    // Exact equality requires the stored value to read back as the very same double as the
    // literal, hundredths included.
    EXPECT_EQ(q.FieldByName("training").AsFloat(), 5999.99);
    EXPECT_EQ(q.FieldByName("straftr").AsFloat(), 2.5);
    EXPECT_EQ(q.FieldByName("traing").AsFloat(), 6002.49);
    EXPECT_EQ(q.FieldByName("gesamt").AsFloat(), 9999.99);
    EXPECT_GT(q.FieldByName("gesamt").AsFloat(), 9998);
    EXPECT_EQ(q.FieldByName("zeitgleich").AsFloat(), coredata::noFastestRun);
    for (const char* field : {"name", "vorname", "club"}) EXPECT_EQ(q.FieldByName(field).AsString(), longName);
    EXPECT_EQ(q.FieldByName("fanam1").AsString(), longName + " " + longName);
    EXPECT_EQ(q.FieldByName("allpunk").AsFloat(), 32.97);
}

// Every global listed here is first set away from its start value, so the reset must overwrite
// each one. pub_version is not touched and must still be non-empty afterwards.
TEST(MainState, ResetGivesTheStartValues) {
    pub_klasse = 4;
    pub_lauf = "trg";
    pub_sortfeld = "traing";
    pub_listtitel = "Trainingsergebnis:";
    pub_bestzeit = 38.5;
    pub_backlist = QStringList{"01:23,45"};
    pub_listenzeit = 1;
    pub_vatitel_druck = "Pokal";
    pub_punktemodus = 2;
    coredata::resetMainState();
    EXPECT_EQ(pub_klasse, 1);
    EXPECT_EQ(pub_lauf, "lf2");
    EXPECT_EQ(pub_sortfeld, "gesamt");
    EXPECT_EQ(pub_listtitel, "vorläufiges Gesamtergebnis");
    EXPECT_EQ(pub_bestzeit, 36000.0);
    EXPECT_TRUE(pub_backlist.isEmpty());
    EXPECT_EQ(pub_listenzeit, 0);
    EXPECT_TRUE(pub_vatitel_druck.isEmpty());
    EXPECT_EQ(pub_punktemodus, 9);
    EXPECT_FALSE(pub_version.isEmpty());
}

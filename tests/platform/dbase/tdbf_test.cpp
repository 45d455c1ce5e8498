// Tables Free Pascal's TDbf wrote (levels 4 and 7) are read, changed and
// written by us so that TDbf reads back what we stored.

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <QJsonObject>

using dbtest::Folder;

TEST(TdbfTables, Level4TableIsReadUpdatedAndReadBackByTdbf) {
    Folder folder;
    // The row "*Weg" is created as deleted, and "||||" is a row with every field blank.
    dbtest::tdbf({"create", folder.path("fahrer.dbf"), "4", "NAME:C:12,ZEIT:N:8:2,NR:N:5,GEB:D:8,AKTIV:L:1",
                  QString::fromUtf8("Müller|12.5|1|2010-05-01|T"), "*Weg|1|2||F", "||||"});
    auto& db = folder.db();
    // The deleted row is skipped, and the blank nr sorts first as null, so the zeit column reads
    // blank and then 12,5 with a decimal comma.
    EXPECT_EQ(dbtest::column(db, "select name, zeit from fahrer order by nr", "zeit"), QString("|12,5"));
    EXPECT_EQ(dbtest::column(db, "select name from fahrer where nr = 1", "name"), QString::fromUtf8("Müller"));
    // Only the blank row matches nr is null; its GEB stays blank and TDbf reads it as null.
    dbtest::exec(db, "update fahrer set zeit = 61.25, nr = 7, name = 'Jörg' where nr is null");
    dbtest::exec(db, "insert into fahrer (name, zeit, nr, geb, aktiv) values ('Neu', 0, 8, '2011-02-03', 0)");

    // TDbf's dump lists deleted records with a _deleted flag, so record 1 is "Weg", record 2 is
    // the updated one and record 3 is our insert.
    QJsonArray rows = dbtest::dumpWithTdbf(folder.path("fahrer.dbf"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[1].toObject()["_deleted"].toBool());
    QJsonObject updated = rows[2].toObject();
    EXPECT_FALSE(updated["_deleted"].toBool());
    EXPECT_EQ(updated["NAME"].toString(), QString::fromUtf8("Jörg"));
    EXPECT_DOUBLE_EQ(updated["ZEIT"].toDouble(), 61.25);
    EXPECT_EQ(updated["NR"].toInt(), 7);
    EXPECT_TRUE(updated["GEB"].isNull());
    QJsonObject added = rows[3].toObject();
    EXPECT_EQ(added["GEB"].toString(), "2011-02-03");
    EXPECT_FALSE(added["AKTIV"].toBool());
    // A zero we write is stored as the number 0, not as a blank field.
    EXPECT_EQ(added["ZEIT"].toDouble(), 0.0);
}

TEST(TdbfTables, Level7DoubleAutoincrementAndTimestampAreReadWrittenAndReadBackByTdbf) {
    Folder folder;
    const QString file = folder.path("laeufe.dbf");
    // Level 7 with an autoincrement, a double, a timestamp and an integer field. TDbf numbers NR
    // from 0, so the rows get 0, 1, 2 (deleted) and 3.
    dbtest::tdbf({"create", file, "7", "NR:+:4,ZEIT:O:8,AM:@:8,NAME:C:10,PUNKTE:I:4",
                  "|61.25|2024-05-06T10:20:30.500|Eins|3", "|0|||", "*|-1.5|2024-05-07T00:00:00|Weg|", "||||"});
    auto& db = folder.db();
    // A double of 0.0 is a number 0, a blank one is NULL: neither is > 0.
    EXPECT_EQ(dbtest::column(db, "select name from laeufe where zeit > 0", "name"), "Eins");
    EXPECT_EQ(dbtest::column(db, "select nr from laeufe where zeit = 0", "nr"), "1");
    EXPECT_EQ(dbtest::column(db, "select nr from laeufe where zeit is null", "nr"), "3");
    // The timestamp reads as text with a space between date and time and the milliseconds kept.
    EXPECT_EQ(dbtest::column(db, "select am from laeufe where nr = 0", "am"), "2024-05-06 10:20:30.500");
    // Of the visible rows, nr 1 and nr 3 have a blank AM; the deleted row is not counted.
    EXPECT_EQ(dbtest::column(db, "select count(*) as n from laeufe where am is null", "n"), "2");

    dbtest::exec(db, "update laeufe set zeit = -2.75, am = '2025-01-02 03:04:05', punkte = 7 where nr = 1");
    // A date given without a time is stored as midnight, as the check on record 4 shows.
    dbtest::exec(db, "insert into laeufe (zeit, am, name) values (1e-3, '2026-12-31', 'Neu')");
    dbtest::exec(db, "insert into laeufe (name) values ('Leer')");
    // NR is not given, so our inserts continue the counter with 4 and 5; the deleted number 2 is
    // not reused.
    EXPECT_EQ(dbtest::column(db, "select nr from laeufe order by nr", "nr"), "0|1|3|4|5");

    QJsonArray rows = dbtest::dumpWithTdbf(file);
    ASSERT_EQ(rows.size(), 6);
    QJsonObject changed = rows[1].toObject();
    EXPECT_DOUBLE_EQ(changed["ZEIT"].toDouble(), -2.75);
    EXPECT_EQ(changed["AM"].toString(), "2025-01-02T03:04:05.000");
    EXPECT_EQ(changed["PUNKTE"].toInt(), 7);
    EXPECT_TRUE(rows[2].toObject()["_deleted"].toBool());
    QJsonObject added = rows[4].toObject();
    EXPECT_EQ(added["NR"].toInt(), 4);
    EXPECT_DOUBLE_EQ(added["ZEIT"].toDouble(), 0.001);
    EXPECT_EQ(added["AM"].toString(), "2026-12-31T00:00:00.000");
    QJsonObject blank = rows[5].toObject();
    EXPECT_EQ(blank["NR"].toInt(), 5);
    // A row inserted with only a name leaves the double, timestamp and integer fields blank, which
    // TDbf reads as null rather than zero.
    for (const char* f : {"ZEIT", "AM", "PUNKTE"}) EXPECT_TRUE(blank[f].isNull()) << f;
    // TDbf goes on numbering where we left off.
    dbtest::tdbf({"append", file, "|1|||"});
    // TDbf's own append gets NR 6, so the counter stored in the file was moved on by our two
    // inserts.
    EXPECT_EQ(dbtest::dumpWithTdbf(file)[6].toObject()["NR"].toInt(), 6);
}

TEST(TdbfTables, AutoincrementCannotBeSetAndATableWithAFieldTypeWeCannotWriteIsReadOnly) {
    Folder folder;
    dbtest::tdbf({"create", folder.path("laeufe.dbf"), "7", "NR:+:4,NAME:C:10", "|Eins"});
    dbtest::tdbf({"create", folder.path("bytes.dbf"), "4", "NAME:C:10,WERT:N:5", "Eins|1"});
    QByteArray bytes = dbtest::readBytes(folder.path("bytes.dbf"));
    // A 32-byte header is followed by 32-byte field descriptors, and byte 11 of a descriptor is
    // the field type; this patches the second descriptor, which is WERT's.
    bytes[32 + 32 + 11] = 'Y';  // WERT becomes a type the layer does not know
    dbtest::writeBytes(folder.path("bytes.dbf"), bytes);
    auto& db = folder.db();
    // Setting the autoincrement field, by update or by insert, is refused with an EFieldValueError
    // that names the quoted table and the field NR.
    for (const char* sql : {"update laeufe set nr = 9", "insert into laeufe (nr, name) values (9, 'Neu')"}) {
        try {
            dbtest::exec(db, sql);
            ADD_FAILURE() << sql;
        } catch (const dbase::EFieldValueError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("„laeufe.dbf“"))) << e.message().toStdString();
            EXPECT_EQ(e.field(), "NR");
        }
    }
    // A table with an unknown field type can still be read.
    EXPECT_EQ(dbtest::column(db, "select name from bytes", "name"), "Eins");
    // Every kind of write to it is refused with an EDatabaseError that names the table, the field
    // and its type.
    for (const char* sql :
         {"update bytes set name = 'Zwei'", "insert into bytes (name) values ('Drei')", "delete from bytes"}) {
        try {
            dbtest::exec(db, sql);
            ADD_FAILURE() << sql;
        } catch (const dbase::EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(
                QString::fromUtf8("Die Tabelle „bytes.dbf“ kann nur gelesen werden: das Feld „WERT“ hat den Typ Y")))
                << e.message().toStdString();
        }
    }
    // The refused writes must leave the patched bytes as they were.
    EXPECT_EQ(dbtest::readBytes(folder.path("bytes.dbf")), bytes);
}

TEST(TdbfTables, TextTheFieldWouldStoreOtherwiseIsRefusedBeforeTheRowIsWritten) {
    Folder folder;
    const QString file = folder.path("fahrer.dbf");
    dbtest::tdbf({"create", file, "4", "NAME:C:6,ZEIT:N:8:2", "Eins|1"});
    auto& db = folder.db();
    struct Case {
        const char* sql;
        const char* reason;
    } cases[] = {
        {"insert into fahrer (name) values ('Łukasz')", "Zeichen, die die Tabelle nicht speichern kann: Ł"},
        {"update fahrer set name = 'Siebenx'", "ist 7 Zeichen lang, das Feld fasst 6"},
        {"insert into fahrer (name) values ('€uro')", nullptr},  // in Windows-1252
    };
    // A case with a null reason must go through; a case with a reason must throw, naming NAME and
    // that reason.
    for (const Case& c : cases) {
        try {
            dbtest::exec(db, QString::fromUtf8(c.sql));
            EXPECT_EQ(c.reason, nullptr) << c.sql;
        } catch (const dbase::EFieldValueError& e) {
            ASSERT_NE(c.reason, nullptr) << e.message().toStdString();
            EXPECT_EQ(e.field(), "NAME");
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("Tabelle „fahrer.dbf“, Feld „NAME“")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
        }
    }
    // The live edit of a result goes the same way.
    dbase::TQuery q(db);
    q.RequestLive = true;
    q.SQL << "select * from fahrer where zeit = 1";
    q.Open();
    q.Edit();
    q.FieldByName("name").setAsString(QString::fromUtf8("Ärger über alles"));
    // Post is where the value is checked: the 16-character text cannot fit the 6-wide NAME, so
    // nothing is written.
    EXPECT_THROW(q.Post(), dbase::EFieldValueError);
    // After all refusals only two records exist: the original "Eins", which the too-long update
    // did not change, and the row with the euro sign.
    QJsonArray rows = dbtest::dumpWithTdbf(file);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()["NAME"].toString(), "Eins");
    EXPECT_EQ(rows[1].toObject()["NAME"].toString(), QString::fromUtf8("€uro"));
}

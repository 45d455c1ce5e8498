// Tables other programs wrote are read right, and what we write other
// programs read (python3-dbf writes, python3-dbfread reads).

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <QJsonObject>

using dbtest::Folder;

namespace {

// Three drivers, the second deleted; umlauts and blank fields.
void writeDriversWithPython(const Folder& folder) {
    dbtest::python(folder.path(), R"(
t = dbf.Table('Fahrer.DBF', 'pnmr N(5,0); name C(20); vorname C(15); zeit N(8,2); f1 F(10,3); aktiv L; geb D', dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append((1, 'Müller', 'Jörg', 12.5, 1.25, True, dbf.Date(2010, 5, 1)))
t.append((2, 'Gelöscht', 'X', 1, 1, False, None))
t.append((3, 'Straße', None, None, None, None, None))
dbf.delete(t[1])
t.close()
)");
}

class PythonWritten : public ::testing::TestWithParam<char> {};

}  // namespace

TEST_P(PythonWritten, TablesAreReadWithTheirTypesUmlautsBlanksAndWithoutDeletedRows) {
    Folder folder;
    writeDriversWithPython(folder);
    QByteArray bytes = dbtest::readBytes(folder.path("Fahrer.DBF"));
    // Only byte 0 is rewritten, so each instance reads identical field data under a different
    // version byte.
    bytes[0] = GetParam();  // the same layout under each level's version byte
    dbtest::writeBytes(folder.path("Fahrer.DBF"), bytes);

    dbase::TQuery q(folder.db());
    q.SQL << "select * from fahrer.dbf";
    q.Open();
    // Python's deleted second row is skipped, so only drivers 1 and 3 are seen.
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("pnmr").Value(), QVariant(qint64(1)));
    EXPECT_EQ(q.FieldByName("NAME").AsString(), QString::fromUtf8("Müller"));
    EXPECT_EQ(q.FieldByName("vorname").AsString(), QString::fromUtf8("Jörg"));
    EXPECT_DOUBLE_EQ(q.FieldByName("zeit").AsFloat(), 12.5);
    // AsString formats the number with a decimal comma.
    EXPECT_EQ(q.FieldByName("zeit").AsString(), "12,5");
    EXPECT_DOUBLE_EQ(q.FieldByName("f1").AsFloat(), 1.25);
    EXPECT_EQ(q.FieldByName("aktiv").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("geb").Value(), QVariant(QDate(2010, 5, 1)));
    q.Next();
    EXPECT_EQ(q.FieldByName("pnmr").AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("name").AsString(), QString::fromUtf8("Straße"));
    // Python wrote None for these fields; each must come back as null whatever its type.
    for (const char* blank : {"vorname", "zeit", "f1", "aktiv", "geb"})
        EXPECT_TRUE(q.FieldByName(blank).IsNull()) << blank;
    // Null fields still convert, to an empty string and to 0.0.
    EXPECT_EQ(q.FieldByName("vorname").AsString(), "");
    EXPECT_EQ(q.FieldByName("zeit").AsFloat(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Levels, PythonWritten, ::testing::Values(char(0x03), char(0x83), char(0x8B)));

TEST(Interop, TablesWrittenByUsAreReadByDbfread) {
    Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    dbtest::exec(
        folder.db(),
        "insert into teilnehmer (pnmr, startnr, name, gesamt, aktiv, datum) values (7, 1, 'Jürgen Groß', 62.456, 1, '2024-05-01')");
    dbtest::exec(folder.db(), "insert into teilnehmer (pnmr, startnr) values (8, 2)");

    // Row 2 gives only pnmr and startnr, so its other columns must reach dbfread as blank or null.
    QJsonArray rows = dbtest::readWithDbfread(folder.path("teilnehmer.dbf"));
    ASSERT_EQ(rows.size(), 2);
    QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first["PNMR"].toInt(), 7);
    EXPECT_EQ(first["NAME"].toString(), QString::fromUtf8("Jürgen Groß"));
    // 62.456 comes back as 62.46, so the value was rounded when written, not cut.
    EXPECT_DOUBLE_EQ(first["GESAMT"].toDouble(), 62.46);
    EXPECT_EQ(first["AKTIV"].toBool(), true);
    EXPECT_EQ(first["DATUM"].toString(), "2024-05-01");
    QJsonObject second = rows[1].toObject();
    EXPECT_TRUE(second["NAME"].isNull() || second["NAME"].toString().isEmpty());
    EXPECT_TRUE(second["GESAMT"].isNull());
    EXPECT_TRUE(second["AKTIV"].isNull());
}

TEST(Interop, UpdateInsertDeleteAndPackAreSeenByDbfread) {
    Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    auto& db = folder.db();
    for (int i = 1; i <= 4; ++i)
        dbtest::exec(db, QString("insert into teilnehmer (pnmr, startnr, gesamt) values (%1, %1, 0)").arg(i));
    dbtest::exec(db, "update teilnehmer set gesamt = 61.5 where startnr = 2");
    dbtest::exec(db, "delete from teilnehmer.dbf where startnr = 3");

    auto startnrs = [&] {
        QStringList s;
        for (const QJsonValue& r : dbtest::readWithDbfread(folder.path("teilnehmer.dbf")))
            s << QString::number(r.toObject()["STARTNR"].toInt()) + "=" +
                     QString::number(r.toObject()["GESAMT"].toDouble());
        return s.join(' ');
    };
    // Before the pack, dbfread already skips the deleted start number 3 and sees the update to 2.
    EXPECT_EQ(startnrs(), "1=0 2=61.5 4=0");
    const qint64 sizeBefore = dbtest::readBytes(folder.path("teilnehmer.dbf")).size();

    dbase::TTable table(db);
    table.setTableName("teilnehmer.DBF");
    table.setExclusive(true);
    table.Open();
    table.Pack();
    table.Close();
    EXPECT_EQ(startnrs(), "1=0 2=61.5 4=0");
    // The pack must shrink the file while dbfread still sees the same rows, and our own reader
    // keeps them in order.
    EXPECT_LT(dbtest::readBytes(folder.path("teilnehmer.dbf")).size(), sizeBefore);
    EXPECT_EQ(dbtest::column(db, "select startnr from teilnehmer", "startnr"), "1|2|4");
    // An insert after the pack must land after the packed rows.
    dbtest::exec(db, "insert into teilnehmer (pnmr, startnr) values (5, 5)");
    EXPECT_EQ(startnrs(), "1=0 2=61.5 4=0 5=0");
}

TEST(Interop, Level7TablesAreReadAndKeepTheirLevelWhenWritten) {
    Folder folder;
    dbtest::writeLevel7(folder.path("manns.dbf"), {{1, "Eins", 1.5}, {-2, "Zwei", 2.25, true}, {300, "Drei", 3}});
    auto& db = folder.db();
    // The second row was written deleted, so only 300 and 1 remain.
    EXPECT_EQ(dbtest::column(db, "select nr from manns order by nr desc", "nr"), "300|1");
    dbtest::exec(db, "update manns set zeit = 9.999, nr = -5 where name = 'Eins'");
    dbtest::exec(db, "insert into manns (nr, name, zeit) values (70000, 'Vier', 4)");
    // -5 and 70000 both round-trip through the 4-byte long. The update's 9.999 reads back as 10.
    EXPECT_EQ(dbtest::column(db, "select nr, zeit from manns", "zeit"), "10|3|4");
    EXPECT_EQ(dbtest::column(db, "select nr from manns", "nr"), "-5|300|70000");
    QByteArray bytes = dbtest::readBytes(folder.path("manns.dbf"));
    // Writing keeps the table at the level it was found.
    EXPECT_EQ(bytes[0], char(0x04));
    // Four records are in the file: the three written, the deleted one among them, plus the
    // insert. With the header, one descriptor per field and both end marks, this size leaves no
    // room for anything else.
    EXPECT_EQ(bytes.size(), 68 + 48 * 3 + 1 + 4 * 22 + 1);
}

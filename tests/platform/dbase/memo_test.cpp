// Memo fields: their texts are read from the memo file other programs
// wrote beside the table; a pointer the memo file does not hold reads as
// blank and is reported once, never as the pointer's own digits.

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <QDir>

using dbtest::Folder;

namespace {

// Record 3 carries this text, and no bad-pointer case below damages record 3, so this text must
// still come back whole after each damage to record 1.
const QString kLong = QString(600, 'x');  // longer than a block of the memo file
const QString kUmlauts = QString::fromUtf8("Grüße aus Köln");

// NAME C(10), NOTIZ M, ZEIT N(8,2) with the rows Eins, Zwei (blank memo)
// and Drei, written by TDbf ("3", "4", "7") or python3-dbf ("py3").
void writeMemoTable(const QString& file, const QString& writer) {
    // The python3-dbf branch builds a dBase III table with codepage cp1252. The script gets only
    // the file name, and the folder is passed separately to dbtest::python.
    if (writer == "py3") {
        dbtest::python(QFileInfo(file).path(),
                       QString("t = dbf.Table('%1', 'name C(10); notiz M; zeit N(8,2)', dbf_type='db3', "
                               "codepage='cp1252')\n"
                               "t.open(dbf.READ_WRITE)\n"
                               "t.append(('Eins', '%2', 1.5))\n"
                               "t.append(('Zwei', '', 2.5))\n"
                               "t.append(('Drei', '%3', 3.5))\n"
                               "t.close()")
                           .arg(QFileInfo(file).fileName(), kUmlauts, kLong));
        // Returns here so that TDbf does not also write the same table.
        return;
    }
    // Any other writer code goes to TDbf as a create command with a field list and one
    // "NAME|NOTIZ|ZEIT" argument per row. The empty middle of "Zwei||2.5" is the blank memo.
    dbtest::tdbf({"create", file, writer, "NAME:C:10,NOTIZ:M:10,ZEIT:N:8:2", "Eins|" + kUmlauts + "|1.5", "Zwei||2.5",
                  "Drei|" + kLong + "|3.5"});
}

// Reads two bytes as a little-endian unsigned value, the way the dBase header stores its lengths;
// for example, bytes 0x41 0x01 give 0x0141 = 321.
int u16(const QByteArray& b, int pos) { return quint8(b[pos]) | (quint8(b[pos + 1]) << 8); }

// Where the memo pointer of a record lies in the table file.
int pointerPos(const QByteArray& table, int recno) { return u16(table, 8) + (recno - 1) * u16(table, 10) + 11; }

// Each row as "name=notiz", NULL shown as "NULL".
QString memos(dbase::TDatabase& db, const QString& table) {
    // No ORDER BY is given, so the expected strings rely on the rows coming back in the order they
    // were written: Eins, Zwei, Drei.
    dbase::TQuery q(db);
    q.SQL << "select name, notiz from " + table;
    q.Open();
    QStringList rows;
    // IsNull is tested before AsString because AsString reads NULL as empty, which would hide
    // whether a memo is NULL or holds an empty text.
    for (; !q.Eof(); q.Next())
        rows << q.FieldByName("name").AsString() + "=" +
                    (q.FieldByName("notiz").IsNull() ? QString("NULL") : q.FieldByName("notiz").AsString());
    return rows.join('|');
}

// Each writer code in the instantiation below runs every test of this suite once, against a table
// written by that writer.
class MemoWriters : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(MemoWriters, TextsAreReadFromTheMemoFileAndABlankMemoIsNull) {
    Folder folder;
    writeMemoTable(folder.path("notizen.dbf"), GetParam());
    auto& db = folder.db();
    EXPECT_EQ(memos(db, "notizen"), "Eins=" + kUmlauts + "|Zwei=NULL|Drei=" + kLong);
    // ZEIT 1.5 reads back as "1,5", so the string form of a number uses a comma as its decimal
    // separator.
    EXPECT_EQ(dbtest::column(db, "select zeit from notizen where notiz like 'Gr%'", "zeit"), "1,5");
}

// The name generator uses the writer code as the test's suffix, so a failure names the writer that
// produced the table.
INSTANTIATE_TEST_SUITE_P(Writers, MemoWriters, ::testing::Values("3", "4", "7", "py3"),
                         [](const auto& info) { return std::string(info.param); });

namespace {

// Describes one way to damage a freshly written table: which writer makes it, how its bytes are
// changed, and the phrase the German report must contain for it.
struct BadPointer {
    const char* name;
    const char* writer;
    // Receives the table path and the memo file path and changes bytes in place, through patch.
    std::function<void(const QString& table, const QString& memo)> damage;
    const char* what;  // as the report names it
};

// gtest prints a parameter through this overload, so failures show the case name instead of the
// struct's raw bytes.
void PrintTo(const BadPointer& bad, std::ostream* out) { *out << bad.name; }

// Overwrites bytes.size() bytes at pos by reading and writing the whole file. The replaced span is
// as long as the new bytes, so the file keeps its length.
void patch(const QString& file, int pos, const QByteArray& bytes) {
    QByteArray b = dbtest::readBytes(file);
    b.replace(pos, bytes.size(), bytes);
    dbtest::writeBytes(file, b);
}

class BadMemoPointers : public ::testing::TestWithParam<BadPointer> {};

}  // namespace

TEST_P(BadMemoPointers, ReadBlankAreReportedOnceAndChangeNoFile) {
    const BadPointer& bad = GetParam();
    QStringList reported;
    // The reporter is installed before the first read, so every report lands in reported. It is
    // reset at the end of the test, which EXPECT failures still reach.
    dbase::setValueProblemReporter([&](const QString& text) { reported << text; });
    Folder folder;
    const QString table = folder.path("notizen.dbf");
    writeMemoTable(table, bad.writer);
    bad.damage(table, folder.path("notizen.dbt"));
    // The snapshot is taken after the damage and before any read. Comparing against it at the end
    // shows that reading rewrites neither the table nor the memo file.
    const auto before = dbtest::allFiles(folder.path());
    auto& db = folder.db();

    // The damaged pointer of record 1 reads as NULL, just like Zwei's blank memo, while Drei's
    // long text must still be intact.
    const QString expected = "Eins=NULL|Zwei=NULL|Drei=" + kLong;
    EXPECT_EQ(memos(db, "notizen"), expected);
    // The table is read again here. The second read must give the same rows but add no second
    // report, which the one-element list below checks.
    folder.reconnect();  // reads the table anew
    EXPECT_EQ(memos(db, "notizen"), expected);
    EXPECT_EQ(reported, QStringList{QString::fromUtf8("Die Tabelle „notizen.dbf“ enthält im Datensatz 1 im Feld "
                                                      "„NOTIZ“ %1; das Feld wird als leer gelesen.")
                                        .arg(QString::fromUtf8(bad.what))});
    EXPECT_EQ(dbtest::allFiles(folder.path()), before);
    dbase::setValueProblemReporter(nullptr);
}

// Each patch writes exactly ten characters, the width of the NOTIZ pointer field, over record 1's
// pointer. "       834" is a number pointing past the memo file's end. "   12x    " is not a
// number; the report quotes it trimmed, as "12x". The other two cases change the memo file itself
// from offset 512, where block 1 starts. One sets the text's stated length so that it runs past
// the file's end. The other blanks the start of the block, so no memo text begins there.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMemoPointers,
    ::testing::Values(
        BadPointer{
            "BeyondTheMemoFile", "py3",
            [](const QString& t, const QString&) { patch(t, pointerPos(dbtest::readBytes(t), 1), "       834"); },
            "einen Verweis auf Block 834, der hinter dem Ende der Memodatei liegt"},
        BadPointer{
            "NoNumber", "4",
            [](const QString& t, const QString&) { patch(t, pointerPos(dbtest::readBytes(t), 1), "   12x    "); },
            "keinen Verweis auf die Memodatei („12x“)"},
        BadPointer{"LengthBeyondTheMemoFile", "7",
                   [](const QString&, const QString& m) { patch(m, 512 + 4, QByteArray("\xff\xff\x00\x00", 4)); },
                   "einen Memotext in Block 1, der über das Ende der Memodatei hinausreicht"},
        BadPointer{"BlockWithoutText", "4", [](const QString&, const QString& m) { patch(m, 512, QByteArray(8, ' ')); },
                   "einen Verweis auf Block 1, an dem kein Memotext beginnt"}),
    [](const auto& info) { return std::string(info.param.name); });

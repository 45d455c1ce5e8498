// Bad table files: each gives one German message naming the table and the
// reason, the other tables stay usable, and no file is changed.

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <functional>

using dbtest::Folder;

namespace {

// Two fields in the form tdbf's create takes them: NAME, a character field of 10 bytes, and ZEIT,
// a numeric field of 8 with 2 decimals. The byte counts below are derived from it.
const char* const kSpec = "NAME:C:10,ZEIT:N:8:2";
const QStringList kRows = {"Eins|1.5", "Zwei|2.5", "Drei|3.5"};
// 97 bytes: a 32-byte file header, one 32-byte descriptor per field and the single terminator
// byte.
constexpr int kHeader = 32 + 2 * 32 + 1;  // level 4, two fields
// 19 bytes per record: the deletion flag, NAME's 10 and ZEIT's 8. So record n (counting from 1)
// starts at 97 + 19 × (n − 1).
constexpr int kRecord = 1 + 10 + 8;

void writeTable(const QString& file, const char* level = "4", const char* spec = kSpec) {
    dbtest::tdbf(QStringList{"create", file, level, spec} + kRows);
}

// Reads the whole file, lets change patch the bytes in memory and writes them all back, so each
// case damages a correct TDbf file in one place.
void edit(const QString& file, const std::function<void(QByteArray&)>& change) {
    QByteArray b = dbtest::readBytes(file);
    change(b);
    dbtest::writeBytes(file, b);
}

// Stores n little-endian in header bytes 4 to 7, the record count; 5 becomes 05 00 00 00.
void setCount(QByteArray& b, quint32 n) {
    for (int i = 0; i < 4; ++i) b[4 + i] = char((n >> (8 * i)) & 0xFF);
}

// Returns the message of the database error the statement raises, or an empty string when it
// succeeds, which then fails the contains checks in the test. Other exception types are not
// caught.
QString errorOf(dbase::TDatabase& db, const QString& sql) {
    try {
        dbtest::exec(db, sql);
    } catch (const dbase::EDatabaseError& e) {
        return e.message();
    }
    return {};
}

// One damaged-table case: make builds the file at the given path, and reason is the text each
// resulting error message must contain.
struct BadFile {
    std::string name;
    std::function<void(const QString& file)> make;
    std::string reason;
    bool readable;  // opens for reading; only writes are refused
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class BadFiles : public ::testing::TestWithParam<BadFile> {};

// A field descriptor of a table written by TDbf: where its bytes are.
struct Descriptor {
    // Start of the descriptor, where the field name begins.
    int pos;
    int length;  // position of the length byte; the decimals follow
};

// Level 7 has a 68-byte header and 48-byte descriptors with the length byte at 33; the others use
// 32 and 32 with it at 16. For index 1 that gives 116 and 149 at level 7, and 64 and 80 at level
// 4.
Descriptor descriptor(const char* level, int index) {
    return QByteArray(level) == "7" ? Descriptor{68 + 48 * index, 68 + 48 * index + 33}
                                    : Descriptor{32 + 32 * index, 32 + 32 * index + 16};
}

// The record length is the 16-bit little-endian value at bytes 10 and 11; 274 is stored as 0x12,
// 0x01.
void setRecordLength(QByteArray& b, int length) {
    b[10] = char(length & 0xFF);
    b[11] = char(length >> 8);
}

int recordLength(const QByteArray& b) { return quint8(b[10]) | (quint8(b[11]) << 8); }

// A table of three fields, X in the middle, written by TDbf and then
// patched: the ways a damaged header describes its fields.
std::vector<BadFile> layoutCases() {
    struct Type {
        const char* level;
        const char* spec;  // of field X
    };
    const Type types[] = {{"4", "X:C:10"}, {"4", "X:N:8:2"}, {"4", "X:F:8:2"}, {"4", "X:L:1"}, {"4", "X:D:8"},
                          {"4", "X:M:10"}, {"7", "X:I:4"},   {"7", "X:O:8"},   {"7", "X:+:4"}, {"7", "X:@:8"}};
    auto make = [](const char* level, const char* spec, std::function<void(QByteArray&)> patch) {
        return [=](const QString& f) {
            dbtest::tdbf({"create", f, level, QString("NAME:C:10,%1,ZEIT:N:8:2").arg(spec), "Eins||1.5", "Zwei||2.5",
                          "Drei||3.5"});
            edit(f, patch);
        };
    };
    std::vector<BadFile> cases;
    for (const Type& t : types) {
        // The type letter is the third character of spec, after "X:".
        const char type = t.spec[2];
        for (int length : {0, 255}) {
            if (type == 'C' && length == 255) continue;  // a character field may have 255 bytes
            // The record length follows, so that the lengths still add up.
            const Descriptor x = descriptor(t.level, 1);
            // gtest allows only letters, digits and underscores in test names, so the types + and
            // @ are given words.
            std::string typeName = type == '+' ? "AutoInc" : type == '@' ? "Timestamp" : std::string(1, type);
            cases.push_back({"Level" + std::string(t.level) + typeName + "Length" + std::to_string(length),
                             make(t.level, t.spec,
                                  [x, length](QByteArray& b) {
                                      // Keeps the header's record length equal to the sum of the
                                      // field lengths, so only the bad length is reported. For
                                      // X:N:8:2 the record is 27 bytes; setting X to 0 makes it
                                      // 19, and to 255 makes it 274.
                                      setRecordLength(b, recordLength(b) - quint8(b[x.length]) + length);
                                      b[x.length] = char(length);
                                  }),
                             "das Feld „X“ (Typ " + std::string(1, type) + ") hat die Länge " + std::to_string(length),
                             false});
        }
    }
    // Descriptors of the middle field X at both levels, for the single patches below.
    const Descriptor x4 = descriptor("4", 1), x7 = descriptor("7", 1);
    // The byte after the length holds the decimals: here 9 decimals in an 8-byte field.
    cases.push_back({"DecimalsAboveTheLength", make("4", "X:N:8:2", [x4](QByteArray& b) { b[x4.length + 1] = 9; }),
                     "das Feld „X“ (Typ N, Länge 8) hat 9 Dezimalstellen", false});
    // At level 7, decimals equal to the length are refused as well.
    cases.push_back({"DecimalsAsManyAsTheLengthLevel7",
                     make("7", "X:F:8:2", [x7](QByteArray& b) { b[x7.length + 1] = 8; }),
                     "das Feld „X“ (Typ F, Länge 8) hat 8 Dezimalstellen", false});
    // Flag 1 + NAME 10 + X 8 + ZEIT 8 make 27; the header is lowered to 26 while the fields stay,
    // so the sums disagree.
    cases.push_back({"LengthsExceedTheRecordLength",
                     make("4", "X:N:8:2", [](QByteArray& b) { setRecordLength(b, recordLength(b) - 1); }),
                     "die Längen der Felder bis „ZEIT“ ergeben 27 Bytes je Datensatz, ihr Kopf nennt 26", false});
    cases.push_back({"LengthsFallShortOfTheRecordLengthLevel7",
                     make("7", "X:N:8:2", [](QByteArray& b) { setRecordLength(b, recordLength(b) + 1); }),
                     "die Längen der Felder bis „ZEIT“ ergeben 27 Bytes je Datensatz, ihr Kopf nennt 28", false});
    // Writes NAME over X's name, so the first and second fields share a name.
    cases.push_back({"FieldNameTwiceLevel7",
                     make("7", "X:N:8:2", [x7](QByteArray& b) { b.replace(x7.pos, 4, "NAME"); }),
                     "der Feldname „NAME“ kommt zweimal vor", false});
    // A zero first byte leaves the second field's name empty.
    cases.push_back({"FieldWithoutName", make("4", "X:N:8:2", [x4](QByteArray& b) { b[x4.pos] = 0; }),
                     "das 2. Feld hat keinen Namen", false});
    // As the damage was found: the driver number's length set to 0 in a
    // participants table another program wrote, nothing else changed.
    cases.push_back({"ParticipantsDriverNumberLengthZero",
                     [](const QString& f) {
                         // The Python dbf module writes a dBase III table of 200 participants into
                         // the test folder, as kaputt.dbf.
                         dbtest::python(QFileInfo(f).path(),
                                        "t = dbf.Table('kaputt.dbf', 'pnmr N(6,0); startnr N(6,0); gesamt N(10,2)', "
                                        "dbf_type='db3')\n"
                                        "t.open(dbf.READ_WRITE)\n"
                                        "for n in range(1, 201): t.append((1000 + n, n, 0))\n"
                                        "t.close()");
                         // Byte 48 is the length byte of the first descriptor, PNMR. Unlike the
                         // generated cases, the record length is left as it was.
                         edit(f, [](QByteArray& b) { b[32 + 16] = 0; });
                     },
                     "das Feld „PNMR“ (Typ N) hat die Länge 0", false});
    return cases;
}

}  // namespace

// Each case runs in a folder that also holds a sound table, gut.dbf, so the damage must stay
// confined to kaputt.
TEST_P(BadFiles, GiveTheirReasonInGermanAndChangeNoFile) {
    const BadFile& bad = GetParam();
    Folder folder;
    writeTable(folder.path("gut.dbf"));
    bad.make(folder.path("kaputt.dbf"));
    // The snapshot is taken before the connection opens, so anything written while the damage is
    // reported shows up as a difference at the end.
    const auto before = dbtest::allFiles(folder.path());
    auto& db = folder.db();

    const QString insert = errorOf(db, "insert into kaputt (name) values ('Neu')");
    const QString update = errorOf(db, "update kaputt set zeit = 9");
    const QString reason = QString::fromStdString(bad.reason);
    QStringList messages{insert, update};
    // A readable table must still refuse both writes, but its select succeeds, so that is not
    // checked here.
    if (!bad.readable) messages << errorOf(db, "select * from kaputt");
    for (const QString& message : messages) {
        EXPECT_TRUE(message.contains(QString::fromUtf8("„kaputt.dbf“"))) << message.toStdString();
        EXPECT_TRUE(message.contains(reason)) << message.toStdString();
        // No message may contain the text "vtable".
        EXPECT_FALSE(message.contains("vtable")) << message.toStdString();
    }
    if (bad.readable) {
        // A readable damaged table is listed exactly once among the damaged tables, with the same
        // reason.
        ASSERT_EQ(db.damagedTables().size(), 1u);
        EXPECT_TRUE(db.damagedTables()[0].message.contains(reason));
    }
    // The sound table still reads all three rows after the failures.
    EXPECT_EQ(dbtest::column(db, "select name from gut", "name"), "Eins|Zwei|Drei");
    // Compares every file's name and bytes, so neither table may have changed and no file may have
    // been added.
    EXPECT_EQ(dbtest::allFiles(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(BadFile{"HeaderCut",
                              [](const QString& f) {
                                  writeTable(f);
                                  // 50 bytes end inside the 97-byte header.
                                  edit(f, [](QByteArray& b) { b.truncate(50); });
                              },
                              "kürzer als ihr Kopf", false},
                      BadFile{"CutMidRecord",
                              [](const QString& f) {
                                  writeTable(f);
                                  // 97 + 2 × 19 + 7 = 142 bytes: two whole records and 7 bytes of
                                  // the third, while the header still says 3.
                                  edit(f, [](QByteArray& b) { b.truncate(kHeader + 2 * kRecord + 7); });
                              },
                              "nennt 3 Datensätze, die Datei enthält aber nur 2 vollständige", true},
                      BadFile{"CountTooHigh",
                              [](const QString& f) {
                                  writeTable(f);
                                  edit(f, [](QByteArray& b) { setCount(b, 5); });
                              },
                              "nennt 5 Datensätze, die Datei enthält aber nur 3 vollständige", true},
                      BadFile{"CountTooLow",
                              [](const QString& f) {
                                  writeTable(f);
                                  // All three records stay in the file, but the header counts only
                                  // one.
                                  edit(f, [](QByteArray& b) { setCount(b, 1); });
                              },
                              "nennt 1 Datensätze, die Datei enthält aber 3", true},
                      BadFile{"CountHuge",
                              [](const QString& f) {
                                  writeTable(f);
                                  // The count times 19 bytes far exceeds 32 bits, so only the end
                                  // of the message is checked.
                                  edit(f, [](QByteArray& b) { setCount(b, 0xFFFFFF00u); });
                              },
                              "enthält aber nur 3 vollständige", true},
                      BadFile{"UnknownLevel",
                              [](const QString& f) {
                                  writeTable(f);
                                  edit(f, [](QByteArray& b) { b[0] = 0x05; });
                              },
                              "unbekannte dBase-Version 0x05", false},
                      BadFile{"FieldNameTwice",
                              [](const QString& f) {
                                  writeTable(f, "3", "NAME:C:10,ZEIT:N:8:2");
                                  // At level 3 the second descriptor starts at 64, so ZEIT becomes
                                  // NAME with the same four bytes.
                                  edit(f, [](QByteArray& b) { b.replace(64, 4, "NAME"); });
                              },
                              "der Feldname „NAME“ kommt zweimal vor", false},
                      BadFile{"MemoFileMissing",
                              [](const QString& f) {
                                  dbtest::tdbf({"create", f, "4", "NAME:C:10,ZEIT:N:8:2,NOTIZ:M:10", "Eins|1.5|"});
                                  QDir dir = QFileInfo(f).dir();
                                  // Removes every kaputt file except the table itself, whatever
                                  // extension its memo file has.
                                  for (const QString& memo : dir.entryList({"kaputt.*"}, QDir::Files))
                                      if (!memo.endsWith(".dbf")) QFile::remove(dir.filePath(memo));
                              },
                              "die Memodatei kaputt.dbt zum Feld „NOTIZ“ fehlt", false}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(FieldLayout, BadFiles, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return info.param.name; });

// A record here is 1 + 10 + 255 + 8 = 274 bytes, more than one byte can hold, so the record length
// needs both header bytes.
TEST(BadFiles, ACharacterFieldOf255BytesIsReadAndWrittenInItsOwnRecord) {
    Folder folder;
    const QString file = folder.path("lang.dbf");
    const QString text = QString(255, 'y');
    dbtest::tdbf(
        {"create", file, "4", "NAME:C:10,LANG:C:255,ZEIT:N:8:2", "Eins|x|1.5", "Zwei|" + text + "|2.5", "Drei|z|3.5"});
    auto& db = folder.db();
    EXPECT_EQ(dbtest::column(db, "select lang from lang where zeit = 2.5", "lang"), text);
    dbtest::exec(db, "update lang set zeit = 12.34 where name = 'Zwei'");
    const QJsonArray rows = dbtest::dumpWithTdbf(file);
    ASSERT_EQ(rows.size(), 3);
    const double zeit[] = {1.5, 12.34, 3.5};
    // Only the middle record's ZEIT changes while the other two keep theirs, so the update landed
    // in its own 274-byte record and not a neighbouring one.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(rows[i].toObject()["ZEIT"].toDouble(), zeit[i]) << i;
    EXPECT_EQ(rows[1].toObject()["LANG"].toString(), text);
}

TEST(BadFiles, GarbageInANumberFieldIsReportedOnceReadsBlankAndStaysAsItIsWhenAnotherFieldChanges) {
    QStringList reported;
    dbase::setValueProblemReporter([&](const QString& text) { reported << text; });
    Folder folder;
    writeTable(folder.path("zeiten.dbf"));
    // Offset 97 + 19 + 11 = 127 is ZEIT of record 2, after its deletion flag and 10-byte NAME; the
    // eight new bytes are not a number.
    edit(folder.path("zeiten.dbf"), [](QByteArray& b) { b.replace(kHeader + kRecord + 11, 8, "1x3#    "); });
    auto& db = folder.db();
    EXPECT_EQ(dbtest::column(db, "select name from zeiten where zeit is null", "name"), "Zwei");
    dbtest::exec(db, "update zeiten set name = 'Neu' where name = 'Zwei'");
    EXPECT_EQ(dbtest::column(db, "select name from zeiten order by name", "name"), "Drei|Eins|Neu");
    // Changing NAME rewrites the record, yet ZEIT's original bytes must still be there.
    EXPECT_EQ(dbtest::readBytes(folder.path("zeiten.dbf")).mid(kHeader + kRecord + 11, 8), QByteArray("1x3#    "));
    // Reported exactly once, although three statements read the record.
    EXPECT_EQ(reported, QStringList{QString::fromUtf8(
                            "Die Tabelle „zeiten.dbf“ enthält im Datensatz 2 im Feld „ZEIT“ keine Zahl („1x3#“); "
                            "das Feld wird als leer gelesen.")});
    // Clears the reporter so its lambda, which refers to this test's local list, is not called by
    // later tests.
    dbase::setValueProblemReporter(nullptr);
}

TEST(BadFiles, RepairSetsTheCountToTheWholeRecordsAndTdbfReadsThemAll) {
    Folder folder;
    const QString file = folder.path("teilnehmer.dbf");
    writeTable(file);
    edit(file, [](QByteArray& b) {
        setCount(b, 1);
        // The file was 155 bytes (97 + 3 × 19 + 1) and is now 149: two whole records and 14 bytes
        // of the third, while the header counts 1.
        b.truncate(b.size() - 1 - 5);  // the last record cut, no end mark
    });
    auto& db = folder.db();
    // Before the repair only the one counted record reads.
    EXPECT_EQ(dbtest::column(db, "select name from teilnehmer", "name"), "Eins");
    db.repairTable("teilnehmer.dbf");
    EXPECT_TRUE(db.damagedTables().empty());
    // The repair counts the two whole records; the partial third is left out.
    EXPECT_EQ(dbtest::column(db, "select name from teilnehmer", "name"), "Eins|Zwei");
    dbtest::exec(db, "insert into teilnehmer (name, zeit) values ('Neu', 4)");
    QJsonArray rows = dbtest::dumpWithTdbf(file);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].toObject()["NAME"].toString(), "Neu");
    // 155 bytes again: the new record took the place of the partial one, and the end mark is back.
    EXPECT_EQ(dbtest::readBytes(file).size(), kHeader + 3 * kRecord + 1);
}

namespace {

// A small tmpfs of its own (the tests run as root); unmounted at the end.
class SmallDisk {
  public:
    // mounted_ records whether the mount call succeeded; the test asserts on it.
    SmallDisk() {
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        // This runs before dir_'s destructor, so the mount is detached before the temporary folder
        // is removed.
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path(const QString& file) const { return dir_.path() + "/" + file; }
    QString folder() const { return dir_.path(); }
    // Remounts in place as read-only, keeping the 64 KiB size option.
    bool remountReadOnly() {
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       "size=64k") == 0;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Writes 4 KiB blocks until a write comes up short or a flush fails, leaving no free space on the
// small disk.
void fillUp(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {}
}

}  // namespace

// Each pass gets a fresh disk: the first is filled up, the second remounted read-only.
TEST(BadFiles, FullDiskAndReadOnlyDiskRefuseTheWriteWithTheirCauseAndKeepTheTable) {
    for (bool readOnly : {false, true}) {
        SmallDisk disk;
        ASSERT_TRUE(disk.mounted()) << "mount -t tmpfs needs root";
        writeTable(disk.path("teilnehmer.dbf"));
        if (readOnly)
            ASSERT_TRUE(disk.remountReadOnly());
        else
            fillUp(disk.path("fueller"));
        const QByteArray before = dbtest::readBytes(disk.path("teilnehmer.dbf"));
        {
            // The connection lives in its own block, so it goes out of scope before the files are
            // compared and before the disk is unmounted.
            dbase::TDatabase db;
            db.OpenFolder(disk.folder());
            QString message;
            // Early inserts may still fit into the table's partly used last page, so it tries up
            // to 300 times until one fails.
            for (int i = 0; i < 300 && message.isEmpty(); ++i)  // tmpfs hands out whole pages
                message = errorOf(db, "insert into teilnehmer (name, zeit) values ('Neu', 1)");
            EXPECT_TRUE(message.contains(QString::fromUtf8("„teilnehmer.dbf“"))) << message.toStdString();
            EXPECT_TRUE(message.contains(readOnly ? QString::fromUtf8("schreibgeschützt")
                                                  : QString::fromUtf8("Kein Platz mehr auf dem Gerät")))
                << message.toStdString();
            // A refused write must not mark the table as damaged, and its rows must still read.
            EXPECT_TRUE(db.damagedTables().empty());
            EXPECT_FALSE(dbtest::column(db, "select name from teilnehmer", "name").isEmpty());
        }
        // Only the read-only pass compares bytes, because on the full disk an insert before the
        // failing one may have succeeded and grown the file.
        if (readOnly) {
            EXPECT_EQ(dbtest::readBytes(disk.path("teilnehmer.dbf")), before);
        }
    }
}

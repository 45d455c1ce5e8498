/*
 * Helpers for the dBase tests. Folder pairs a temporary folder with a connection that opens on
 * first use. HoldingChild keeps a forked process holding a table open until the object is
 * destroyed. python and tdbf run the outside tools through testenv and fail the test on a non-zero
 * exit. writeLevel7 builds a level-7 table by hand, while the byte, folder and SQL helpers read,
 * write and compare files and run statements on a given connection.
 */
#include "dbasetestutil.h"

#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace dbtest {

Folder::Folder() = default;

// An empty name gives the folder itself; any other name is joined to it with '/'.
QString Folder::path(const QString& file) const { return file.isEmpty() ? dir_.path() : dir_.path() + "/" + file; }

dbase::TDatabase& Folder::db() {
    // Opens the folder only once; later calls reuse the same connection until reconnect closes and
    // reopens it.
    if (!db_.Connected()) db_.OpenFolder(dir_.path());
    return db_;
}

void Folder::reconnect() {
    db_.Close();
    db_.OpenFolder(dir_.path());
}

// Two pipes order the processes. The child writes one byte on ready once its table is open, then
// waits on release. The parent's read blocks until that byte arrives, so the constructor returns
// only while the table is held.
HoldingChild::HoldingChild(const QString& folderPath, bool exclusive) {
    int ready[2], release[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(release), 0);
    pid_ = fork();
    if (pid_ == 0) {
        dbase::TDatabase db;
        db.OpenFolder(folderPath);
        dbase::TTable t(db);
        t.setTableName("TEILNEHMER.DBF");
        t.setExclusive(exclusive);
        t.Open();
        char c = 1;
        (void)!write(ready[1], &c, 1);
        (void)!read(release[0], &c, 1);
        // _exit ends the child without unwinding, so the destructors of db and t never run there.
        _exit(0);
    }
    char c;
    EXPECT_EQ(read(ready[0], &c, 1), 1);
    release_ = release[1];
    close(ready[0]);
    close(ready[1]);
    // The parent keeps only the write end of release, in release_, for the destructor.
    close(release[0]);
}

HoldingChild::~HoldingChild() {
    char c = 1;
    (void)!write(release_, &c, 1);
    close(release_);
    // Waiting for the child means it has exited before the destructor returns.
    waitpid(pid_, nullptr, 0);
}

QString python(const QString& cwd, const QString& body) {
    // cwd is inserted as a raw triple-quoted Python string, and the body runs after the chdir.
    QString script = "import os, json, dbf, dbfread\nos.chdir(" + QString("r'''%1'''").arg(cwd) + ")\n" + body + "\n";
    QString out;
    int rc = testenv::runPython(script, &out);
    EXPECT_EQ(rc, 0) << script.toStdString();
    return out;
}

QJsonArray readWithDbfread(const QString& file) {
    QString out = python(".", QString("t = dbfread.DBF(r'''%1''', encoding='cp1252')\n"
                                      "print(json.dumps([dict(r) for r in t], default=str))")
                                  .arg(file));
    return QJsonDocument::fromJson(out.toUtf8()).array();
}

QString tdbf(const QStringList& args) {
    QString out, err;
    int rc = testenv::runTdbfTool(args, &out, &err);
    EXPECT_EQ(rc, 0) << args.join(' ').toStdString() << ": " << err.toStdString();
    return out;
}

QJsonArray dumpWithTdbf(const QString& file) {
    QJsonArray rows;
    for (const QString& line : tdbf({"dump", file}).split('\n', Qt::SkipEmptyParts))
        rows.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return rows;
}

void createParticipants(const QString& file) {
    dbase::createTable(file, {{"PNMR", 'N', 5, 0},
                              {"STARTNR", 'N', 4, 0},
                              {"NAME", 'C', 20, 0},
                              {"GESAMT", 'N', 8, 2},
                              {"AKTIV", 'L', 1, 0},
                              {"DATUM", 'D', 8, 0}});
}

namespace {

void put32(QByteArray& b, int pos, quint32 v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = char((v >> (8 * i)) & 0xFF);
}

}  // namespace

void writeLevel7(const QString& file, const std::vector<Level7Row>& rows) {
    // The header is 68 + 48 × 3 + 1 = 213 bytes and a record 1 + 4 + 10 + 7 = 22, which fits byte
    // 10 alone, so byte 11 stays zero.
    const int fields = 3, headerLength = 68 + 48 * fields + 1, recordLength = 1 + 4 + 10 + 7;
    QByteArray b(headerLength, '\0');
    b[0] = 0x04;
    b[1] = 124;
    b[2] = 1;
    b[3] = 1;
    put32(b, 4, quint32(rows.size()));
    b[8] = char(headerLength & 0xFF);
    b[9] = char(headerLength >> 8);
    b[10] = char(recordLength);
    b[29] = 0x57;
    struct F {
        const char* name;
        char type;
        int len;
        int dec;
    } defs[] = {{"NR", 'I', 4, 0}, {"NAME", 'C', 10, 0}, {"ZEIT", 'N', 7, 2}};
    for (int i = 0; i < fields; ++i) {
        int pos = 68 + 48 * i;
        memcpy(b.data() + pos, defs[i].name, strlen(defs[i].name));
        b[pos + 32] = defs[i].type;
        b[pos + 33] = char(defs[i].len);
        b[pos + 34] = char(defs[i].dec);
    }
    b[headerLength - 1] = 0x0D;
    for (const Level7Row& r : rows) {
        QByteArray rec(recordLength, ' ');
        rec[0] = r.deleted ? '*' : ' ';
        // The integer is stored big-endian with its sign bit flipped: 1 becomes 80 00 00 01 and -1
        // becomes 7F FF FF FF.
        quint32 raw = quint32(r.nr) ^ 0x80000000u;
        for (int i = 0; i < 4; ++i) rec[1 + i] = char((raw >> (8 * (3 - i))) & 0xFF);
        QByteArray name = QByteArray(r.name).leftJustified(10, ' ');
        rec.replace(5, 10, name);
        // ZEIT is right-justified in 7 bytes with 2 decimals: 12.5 gives "  12.50".
        rec.replace(15, 7, QByteArray::number(r.zeit, 'f', 2).rightJustified(7, ' '));
        b += rec;
    }
    // The end-of-file mark follows the last record.
    b += char(0x1A);
    writeBytes(file, b);
}

QByteArray readBytes(const QString& file) {
    QFile f(file);
    // A file that won't open fails the test and yields an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

QMap<QString, QByteArray> allFiles(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Only plain files directly in the folder are read, keyed by name, so two snapshots compare by
    // names and contents.
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        files.insert(QFileInfo(path).fileName(), readBytes(path));
    }
    return files;
}

void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    // On a failed open the assertion returns before anything is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    f.write(bytes);
}

void exec(dbase::TDatabase& db, const QString& sql) {
    dbase::TQuery q(db);
    q.SQL << sql;
    q.ExecSQL();
}

QString column(dbase::TDatabase& db, const QString& sql, const QString& field) {
    dbase::TQuery q(db);
    q.SQL << sql;
    q.Open();
    QStringList values;
    // An empty result gives an empty string.
    for (; !q.Eof(); q.Next()) values << q.FieldByName(field).AsString();
    return values.join('|');
}

}  // namespace dbtest

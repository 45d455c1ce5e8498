#pragma once
// Table folders for the database tests, and the bridge to the Python dBase
// modules that stand in for "another program".

#include "platform/dbase/database.h"

#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace dbtest {

// A fresh data folder and a connection to it.
class Folder {
  public:
    Folder();
    QString path(const QString& file = QString()) const;
    dbase::TDatabase& db();  // connects on first use
    void reconnect();

  private:
    QTemporaryDir dir_;
    dbase::TDatabase db_;
};

// A child process that connects to the folder (and so holds every table
// shared) and opens teilnehmer through a table component, until the object goes.
class HoldingChild {
  public:
    HoldingChild(const QString& folderPath, bool exclusive);
    ~HoldingChild();
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;

  private:
    int pid_ = -1;
    int release_ = -1;
};

// Runs python3 with the dbf module imported and `cwd` as working folder;
// fails the test on a non-zero exit.
QString python(const QString& cwd, const QString& body);
// The live records of a table as python3-dbfread reads them (cp1252),
// as a JSON array of objects with upper-case field names.
QJsonArray readWithDbfread(const QString& file);

// Runs tdbftool (Free Pascal's TDbf) and fails the test on a non-zero exit;
// returns its output.
QString tdbf(const QStringList& args);
// Every record of a table as TDbf reads it, deleted ones too: objects with
// "_recno", "_deleted" and the fields by their stored names.
QJsonArray dumpWithTdbf(const QString& file);

// A small participants table with N(5,0), N(8,2), C, L, D fields.
void createParticipants(const QString& file);

// A level-7 table written byte by byte (no other tool writes them).
// Fields: NR I, NAME C(10), ZEIT N(7,2); records (nr, name, zeit), "" name = blank.
struct Level7Row {
    int nr;
    const char* name;
    double zeit;
    bool deleted = false;
};
void writeLevel7(const QString& file, const std::vector<Level7Row>& rows);

QByteArray readBytes(const QString& file);
// Every file of the folder by name, with its bytes (to see that nothing changed).
QMap<QString, QByteArray> allFiles(const QString& folder);
void writeBytes(const QString& file, const QByteArray& bytes);

// Runs one statement (ExecSQL) on the folder's connection.
void exec(dbase::TDatabase& db, const QString& sql);
// The first column of every row, as text, joined by '|'.
QString column(dbase::TDatabase& db, const QString& sql, const QString& field);

}  // namespace dbtest

#pragma once
// The database layer: SQL (SQLite) over dBase tables that stay files in the
// alias folder. The classes mirror the database components the program's
// procedures are written against: a connection, a query with named
// parameters and a live (editable) result, and a table component for
// exclusive opening and packing.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace dbase {

class TableLocks;
class StatementCache;

// Every failure of the layer; what() is a German text for the operator.
class EDatabaseError : public std::runtime_error {
  public:
    explicit EDatabaseError(const QString& message);
    QString message() const;
};

// A value that does not fit its field (width, number, date, characters outside Windows-1252).
class EFieldValueError : public EDatabaseError {
  public:
    EFieldValueError(const QString& message, int row, const QString& field);
    int row() const;        // 1-based position among the rows handed over, 0 when not known
    QString field() const;  // the field's name as the table has it

  private:
    int row_;
    QString field_;
};

// One column of a dBase table.
struct FieldDef {
    QString name;  // at most 10 characters, stored upper case
    char type;     // 'C', 'N', 'F', 'L', 'D' (and 'I' in level-7 tables)
    int length;
    int decimals;
};

// Creates an empty level-IV dBase table. Throws when the file exists.
void createTable(const QString& path, const std::vector<FieldDef>& fields);

// Folder configured for an alias in $XDG_CONFIG_HOME/quirlbahn/aliases.ini
// ([alias] PATH=folder). Throws EDatabaseError naming alias and folder when
// the alias is missing or its folder does not exist.
QString aliasFolder(const QString& alias);
// Whether the alias has an entry at all (its folder may still be empty).
bool aliasDefined(const QString& alias);
// Writes (or replaces) the alias entry.
void writeAlias(const QString& alias, const QString& folder);

class TDatabase {
  public:
    TDatabase();
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Connects to the folder of the alias; every .dbf file in it is a table.
    void Open(const QString& alias);
    // Connects to a folder directly (tests, set-up).
    void OpenFolder(const QString& folder);
    void Close();
    bool Connected() const;
    QString folder() const;
    sqlite3* handle() const;
    // Makes tables created after connecting known; statements that name an
    // unknown table do this by themselves.
    void refreshTables();
    // Why a table file of the folder could not be opened ("" when it could).
    QString tableProblem(const QString& table) const;
    // The names of a table's fields as its header has them (dBase stores
    // them upper case); throws EDatabaseError naming the table when it is
    // not there or cannot be opened.
    QStringList fieldNames(const QString& table) const;
    // Tables whose header's record count disagrees with their file size,
    // with the German reason naming the table. Nothing is written to them
    // until they are repaired.
    struct Damage {
        QString table;  // file name as in the folder
        QString message;
    };
    std::vector<Damage> damagedTables() const;
    // Sets the table's record count to the whole records present (cutting
    // a record the file ends within), as dBase repair tools do.
    void repairTable(const QString& table);
    // The shared locks held on the folder's tables while connected.
    std::shared_ptr<TableLocks> tableLocks() const;
    // The connection's idle prepared statements (for the query class).
    StatementCache& statementCache();

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class TQuery;

// Every table has a hidden column "qb_generation" (not in "select *"): a
// number that is the same for as long as the table holds the same
// records and changes with every change, ours or another program's, that
// the next statement sees. A list that keeps what it built from a table
// reads it to know whether it must read the table again.

// The records of a table that our own writes changed from its generation
// `since` to its generation `now` (both read from "qb_generation"),
// ascending: a list that kept the rows of `since` reads only these again.
// Nothing when that is not known: another program changed the file, it was
// packed or replaced, the generations are of two tables, or the writes lie
// too far back.
std::optional<std::vector<std::uint32_t>> recordsWrittenSince(qint64 since, qint64 now);

// A field of the current row. Reading NULL gives "" or 0.
class TField {
  public:
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    QVariant Value() const;  // invalid QVariant for NULL
    bool IsNull() const;
    // Only on a live result in edit or append mode.
    void setAsString(const QString& v);
    void setAsInteger(qint64 v);
    void setAsFloat(double v);
    void setValue(const QVariant& v);

  private:
    friend class TQuery;
    TField(TQuery* q, int column) : q_(q), col_(column) {}
    TQuery* q_;
    int col_;
};

class TParam {
  public:
    void setAsInteger(qint64 v);
    void setAsFloat(double v);
    void setAsString(const QString& v);
    void setValue(const QVariant& v);

  private:
    friend class TQuery;
    TParam(TQuery* q, int index) : q_(q), idx_(index) {}
    TQuery* q_;
    int idx_;
};

class TQuery {
  public:
    explicit TQuery(TDatabase& db);
    ~TQuery();
    TDatabase& database() const;
    TQuery(const TQuery&) = delete;
    TQuery& operator=(const TQuery&) = delete;

    // The SQL text as lines; Clear()/Add() as the procedures do.
    QStringList SQL;
    // A live result can be changed with Edit/Append/Post (one table only).
    bool RequestLive = false;

    void Close();
    bool Active() const;
    // Parameter by name, matched without regard to case (":Kl_Filter").
    TParam ParamByName(const QString& name);
    void Open();     // a select: the rows are read, the cursor is on the first
    void ExecSQL();  // update, insert, delete
    int RowsAffected() const;

    // The first column of that name wins (joins select t.pnmr and f.pnmr).
    TField FieldByName(const QString& name);
    bool HasField(const QString& name) const;
    QStringList FieldNames() const;

    void First();
    void Next();  // posts a pending edit first
    void Last();
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;

    // Exact match on one field; moves the cursor to the row found.
    bool Locate(const QString& field, const QVariant& value);

    void Edit();
    void Append();
    void Post();
    void Cancel();

  private:
    friend class TField;
    friend class TParam;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Closes the query, clears its text and adds the statement: the way every
// procedure starts with the shared query, whatever its last user left open.
void setSql(TQuery& query, const QString& sql);
// Executes and closes; returns the number of rows changed.
int execute(TQuery& query);
// Opens the query, reads the field of every row as text and closes it.
QStringList columnValues(TQuery& query, const QString& field);
// Opens the query, goes to its last row and closes it; the field of that
// row as an integer, nothing when there is no row or the field is NULL.
// With "order by" on the field this is the highest value.
std::optional<qint64> lastInteger(TQuery& query, const QString& field);

// Raises EFieldValueError (German reason naming table and field) when the value does not fit.
void checkFieldValue(TDatabase& db, const QString& table, const QString& field, const QVariant& value);
// Replaces every row of a table in one step: the rows (field name in any case -> value; a field
// not named is blank) are written to a new file beside the table with the table's own header
// and fields, synced, and renamed over the table only when all were written. Any failure (a
// value that does not fit, a full disk, the table held by another process) raises and leaves
// the old file as it was.
void replaceTableRows(TDatabase& db, const QString& table, const std::vector<QVariantMap>& rows);

// A table component: exclusive open and pack.
class TTable {
  public:
    explicit TTable(TDatabase& db);
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    void setTableName(const QString& name);  // "fahrer.dbf", "teilnehmer.DBF"
    QString TableName() const;
    void setExclusive(bool on);  // only while closed
    bool Exclusive() const;
    // Exclusive: raises EDatabaseError when another process (or another
    // instance of this program) holds the table.
    void Open();
    void Close();
    bool Active() const;
    // Drops deleted records; the table must be open exclusively.
    void Pack();

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Receives, once per text, a German message naming table, record and field
// when a read finds a number field whose bytes are no number (it reads as
// blank, and the bytes stay as they are unless the field is written).
void setValueProblemReporter(std::function<void(const QString&)> report);

// The writes of a bulk change (a repair pass over every row) as one
// transaction of the engine: every write still reaches its file at once,
// but the tables are synced once, when the batch ends, instead of after
// every statement.
class WriteBatch {
  public:
    explicit WriteBatch(TDatabase& db);
    ~WriteBatch();  // ends the batch when commit() was not reached (an error on the way)
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
    // Syncs what the batch wrote; raises EDatabaseError when that fails.
    void commit();

  private:
    TDatabase& db_;
    bool open_ = false;
};

// Makes a shared query live for as long as a change needs it and gives the
// owner back the setting it had, also when the change fails.
class ScopedLive {
  public:
    explicit ScopedLive(TQuery& query) : query_(query), wasLive_(query.RequestLive) { query_.RequestLive = true; }
    ~ScopedLive() { query_.RequestLive = wasLive_; }
    ScopedLive(const ScopedLive&) = delete;
    ScopedLive& operator=(const ScopedLive&) = delete;

  private:
    TQuery& query_;
    bool wasLive_;
};

}  // namespace dbase

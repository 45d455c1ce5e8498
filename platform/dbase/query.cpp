#include "platform/dbase/database.h"
#include "platform/dbase/queryvalues.h"
#include "platform/dbase/resultrows.h"
#include "platform/dbase/sqltext.h"
#include "platform/dbase/statement.h"

#include <QDate>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace dbase {

namespace {

using Column = ResultColumn;

struct Param {
    QString name;  // lower case, without the ':'
    std::vector<int> indexes;
    QVariant value;
    bool set = false;
};

enum class State { Browse, Edit, Insert };

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace

struct TQuery::Impl {
    explicit Impl(TDatabase& database) : db(database) {}

    TDatabase& db;
    Statement stmt;
    QString preparedKey;
    // The lines and mode the statement was prepared for: the same text (a
    // procedure sets it again) is told apart without joining it. Kept apart
    // from the query's list, which then stays its own and is not copied
    // when a procedure clears it.
    std::vector<QString> preparedSql;
    bool preparedLive = false;
    QString liveTable;  // set when the prepared select can be edited
    std::vector<Param> params;

    bool active = false;
    // The result columns of the prepared statement; kept while it stays
    // prepared, read only while the query is open.
    std::shared_ptr<const ResultColumns> described;
    std::vector<Column> columns;
    int recnoColumn = -1;
    ResultRows rows;
    std::vector<qint64> recnos;
    int current = 0;
    bool eof = true;
    bool bof = true;
    int rowsAffected = 0;

    State state = State::Browse;
    std::vector<QVariant> buffer;
    std::vector<bool> modified;

    sqlite3* handle() const {
        if (!db.Connected()) throw EDatabaseError(QStringLiteral("Die Datenbank ist nicht verbunden."));
        return db.handle();
    }
    bool preparedFor(const QStringList& sql, bool live) const {
        return stmt && live == preparedLive &&
               std::equal(sql.begin(), sql.end(), preparedSql.begin(), preparedSql.end());
    }
    void ensurePrepared(const QStringList& sql, bool live);
    // The prepared statement goes back to the connection's idle statements.
    void keepPrepared() {
        if (!stmt || stmt.db() != db.handle()) return;
        stmt.reset();  // no read left open by a fetch that stopped half-way
        db.statementCache().keep(preparedKey, {std::move(stmt), liveTable, std::move(described)});
    }
    Statement prepareWithRefresh(const QString& text);
    void bindParams();
    void readColumns();
    void fetchAll();
    // Fields read the edit buffer while editing, else the current row of
    // the result (readRow: -1 when the result is empty).
    bool editing() const { return state != State::Browse; }
    int readRow() const;
    QVariant valueAt(int column) const;
    int columnIndex(const QString& name) const;
    void checkLive() const;
    void post();
    void postUpdate();
    void postInsert();
    // The values the record holds now of the columns taken from the table;
    // false when the record is gone.
    bool storedRow(qint64 recno, std::vector<size_t>* which, std::vector<QVariant>* values);
    void readBack(size_t row, qint64 recno);
    void cancel();
};

Statement TQuery::Impl::prepareWithRefresh(const QString& text) {
    sqlite3* h = handle();
    try {
        return Statement(h, text);
    } catch (const EDatabaseError& e) {
        static const QRegularExpression unknown(QStringLiteral("no such table: (?:main\\.)?([^\\s]+)"));
        QRegularExpressionMatch m = unknown.match(e.message());
        if (!m.hasMatch()) throw;
        db.refreshTables();  // a table created after connecting
        try {
            return Statement(h, text);
        } catch (const EDatabaseError&) {
            QString why = db.tableProblem(m.captured(1));
            if (why.isEmpty()) throw;
            throw EDatabaseError(why);
        }
    }
}

void TQuery::Impl::ensurePrepared(const QStringList& sql, bool live) {
    if (preparedFor(sql, live) && stmt.db() == db.handle()) return;
    const QString text = sql.join(QLatin1Char('\n'));
    const QString key = text + (live ? QStringLiteral("\x01live") : QString());
    if (stmt && key == preparedKey && stmt.db() == db.handle()) {
        preparedSql.assign(sql.begin(), sql.end());
        preparedLive = live;
        return;
    }
    keepPrepared();
    described.reset();
    columns.clear();
    Statement prepared;
    if (std::optional<StatementCache::Entry> idle = db.statementCache().take(key)) {
        prepared = std::move(idle->statement);
        liveTable = idle->liveTable;
        described = std::move(idle->columns);
    } else {
        QString final = mapTableNames(text);
        liveTable.clear();
        if (live) {
            if (std::optional<LiveSelect> sel = liveSelect(final)) {
                final = sel->sql;
                liveTable = sel->table;
            }
        }
        prepared = prepareWithRefresh(withNaturalTieBreak(final));
    }

    // Parameters keep their values across a change of the text, by name.
    std::vector<Param> fresh;
    const int count = sqlite3_bind_parameter_count(prepared.get());
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(prepared.get(), i);
        QString name = raw ? QString::fromUtf8(raw + 1).toLower() : QString::number(i);
        auto it = std::find_if(fresh.begin(), fresh.end(), [&](const Param& p) { return p.name == name; });
        if (it == fresh.end()) {
            Param p;
            p.name = name;
            for (const Param& old : params)
                if (old.name == name) {
                    p.value = old.value;
                    p.set = old.set;
                }
            fresh.push_back(p);
            it = fresh.end() - 1;
        }
        it->indexes.push_back(i);
    }
    params = std::move(fresh);
    stmt = std::move(prepared);
    preparedKey = key;
    preparedSql.assign(sql.begin(), sql.end());
    preparedLive = live;
}

void TQuery::Impl::bindParams() {
    if (params.empty()) return;
    sqlite3_clear_bindings(stmt.get());
    for (const Param& p : params) {
        if (!p.set) throw EDatabaseError(QStringLiteral("Der Parameter „%1“ hat keinen Wert.").arg(p.name));
        for (int i : p.indexes) bindValue(stmt.get(), i, p.value);
    }
}

void TQuery::Impl::readColumns() {
    if (!described) {
        auto found = std::make_shared<ResultColumns>();
        sqlite3_stmt* s = stmt.get();
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            Column c;
            c.name = QString::fromUtf8(sqlite3_column_name(s, i));
            if (const char* origin = sqlite3_column_origin_name(s, i)) c.origin = QString::fromUtf8(origin);
            const char* decl = sqlite3_column_decltype(s, i);
            c.isDate = decl && qstricmp(decl, "TEXTDATE") == 0;
            if (!liveTable.isEmpty() && c.name == QLatin1String(kRecnoColumn)) found->recnoColumn = i;
            found->columns.push_back(c);
        }
        std::vector<Column>& all = found->columns;
        if (found->recnoColumn >= 0) all.erase(all.begin() + found->recnoColumn);
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = 0; j < i && all[i].firstOfName; ++j)
                if (all[j].name.compare(all[i].name, Qt::CaseInsensitive) == 0) all[i].firstOfName = false;
        described = std::move(found);
    }
    if (columns.empty()) columns = described->columns;
    recnoColumn = described->recnoColumn;
}

void TQuery::Impl::fetchAll() {
    rows.reset(columns.size());
    recnos.clear();
    sqlite3_stmt* s = stmt.get();
    const int n = sqlite3_column_count(s);
    // All rows at once: results are small, and the tables are free again
    // for other programs as soon as Open returns.
    while (stmt.step() == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            if (i == recnoColumn)
                recnos.push_back(sqlite3_column_int64(s, i));
            else
                rows.addColumn(s, i);
        }
        rows.endRow();
    }
    stmt.reset();
}

int TQuery::Impl::readRow() const {
    if (!active) throw EDatabaseError(QStringLiteral("Die Abfrage ist nicht geöffnet."));
    return rows.empty() ? -1 : current;
}

QVariant TQuery::Impl::valueAt(int column) const {
    const int row = readRow();
    if (editing()) return buffer[size_t(column)];
    return row < 0 ? QVariant() : rows.value(size_t(row), size_t(column));
}

int TQuery::Impl::columnIndex(const QString& name) const {
    // The procedures mostly spell a field as the result names it: an exact
    // match that no earlier column matches in another case is the answer.
    // (Compared here as plain memory: field names are short, and this runs
    // for every field of every statement.)
    const auto sameText = [&name](const QString& other) {
        return other.size() == name.size() &&
               std::memcmp(other.constData(), name.constData(), size_t(name.size()) * sizeof(QChar)) == 0;
    };
    for (size_t i = 0; i < columns.size(); ++i)
        if (sameText(columns[i].name)) {
            if (columns[i].firstOfName) return int(i);
            break;
        }
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void TQuery::Impl::checkLive() const {
    if (!active) throw EDatabaseError(QStringLiteral("Die Abfrage ist nicht geöffnet."));
    if (liveTable.isEmpty() || recnoColumn < 0)
        throw EDatabaseError(QStringLiteral(
            "Die Ergebnismenge kann nicht bearbeitet werden (nur eine Abfrage auf eine Tabelle mit RequestLive)."));
}

bool TQuery::Impl::storedRow(qint64 recno, std::vector<size_t>* which, std::vector<QVariant>* values) {
    QStringList origins;
    for (size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].origin.isEmpty()) {
            origins << quoted(columns[i].origin);
            which->push_back(i);
        }
    if (origins.isEmpty()) return true;
    Statement s(handle(), QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?")
                              .arg(origins.join(QStringLiteral(", ")), quoted(liveTable)));
    sqlite3_bind_int64(s.get(), 1, recno);
    if (s.step() != SQLITE_ROW) return false;
    // Read as a result row is read, so that the values compare with the rows'.
    ResultRows stored;
    stored.reset(which->size());
    for (size_t k = 0; k < which->size(); ++k) stored.addColumn(s.get(), int(k));
    stored.endRow();
    *values = stored.copy(0);
    return true;
}

void TQuery::Impl::readBack(size_t row, qint64 recno) {
    std::vector<size_t> which;
    std::vector<QVariant> values;
    if (!storedRow(recno, &which, &values)) return;
    for (size_t k = 0; k < values.size(); ++k) rows.set(row, which[k], values[k]);
}

void TQuery::Impl::postUpdate() {
    QStringList sets;
    std::vector<size_t> which;
    for (size_t i = 0; i < columns.size(); ++i)
        if (modified[i]) {
            sets << quoted(columns[i].origin) + QStringLiteral(" = ?");
            which.push_back(i);
        }
    const qint64 recno = recnos[size_t(current)];
    if (!which.empty()) {
        // Another program may have changed the record, or packed the table
        // so that its number now names another record: then nothing is written.
        std::vector<size_t> read;
        std::vector<QVariant> now;
        if (!storedRow(recno, &read, &now))
            throw EDatabaseError(QStringLiteral("Der Datensatz %1 der Tabelle „%2“ wurde inzwischen gelöscht.")
                                     .arg(recno)
                                     .arg(liveTable));
        for (size_t k = 0; k < now.size(); ++k)
            if (now[k] != rows.value(size_t(current), read[k]))
                throw EDatabaseError(
                    QStringLiteral("Der Datensatz %1 der Tabelle „%2“ wurde inzwischen von einem anderen Programm "
                                   "oder Benutzer geändert (Feld „%3“); die Änderung wurde nicht gespeichert.")
                        .arg(recno)
                        .arg(liveTable, columns[read[k]].origin));
        Statement s(handle(), QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?")
                                  .arg(quoted(liveTable), sets.join(QStringLiteral(", "))));
        for (size_t k = 0; k < which.size(); ++k) bindValue(s.get(), int(k + 1), buffer[which[k]]);
        sqlite3_bind_int64(s.get(), int(which.size() + 1), recno);
        s.step();
        if (sqlite3_changes(s.db()) == 0)
            throw EDatabaseError(QStringLiteral("Der Datensatz %1 der Tabelle „%2“ wurde inzwischen gelöscht.")
                                     .arg(recno)
                                     .arg(liveTable));
    }
    state = State::Browse;
    readBack(size_t(current), recno);
}

void TQuery::Impl::postInsert() {
    QStringList names, marks;
    std::vector<size_t> which;
    for (size_t i = 0; i < columns.size(); ++i)
        if (modified[i]) {
            names << quoted(columns[i].origin);
            marks << QStringLiteral("?");
            which.push_back(i);
        }
    QString sql = which.empty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(liveTable))
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(liveTable), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    Statement s(handle(), sql);
    for (size_t k = 0; k < which.size(); ++k) bindValue(s.get(), int(k + 1), buffer[which[k]]);
    s.step();
    const qint64 recno = sqlite3_last_insert_rowid(s.db());
    rows.assign(size_t(current), buffer);
    recnos[size_t(current)] = recno;
    state = State::Browse;
    readBack(size_t(current), recno);
}

void TQuery::Impl::post() {
    if (state == State::Edit)
        postUpdate();
    else if (state == State::Insert)
        postInsert();
}

void TQuery::Impl::cancel() {
    if (state == State::Insert) {
        rows.erase(size_t(current));
        recnos.erase(recnos.begin() + current);
        current = std::max(0, std::min(current, int(rows.size()) - 1));
        eof = rows.empty();
        if (rows.empty()) bof = true;
    }
    state = State::Browse;
}

TQuery::TQuery(TDatabase& db) : d(std::make_unique<Impl>(db)) {}

TDatabase& TQuery::database() const { return d->db; }

TQuery::~TQuery() {
    try {
        Close();
        // A query made for one look-up leaves its statement for the next
        // query of the same text: preparing it again costs far more than
        // running it.
        d->keepPrepared();
    } catch (const EDatabaseError& e) {
        qWarning("%s", qPrintable(e.message()));  // a destructor cannot raise; the edit is lost
    }
}

void TQuery::Close() {
    if (!d->active) return;
    // A pending edit is posted rather than dropped: the operator's input
    // must not vanish because a procedure closed the query first.
    try {
        d->post();
    } catch (...) {
        d->cancel();
        d->active = false;
        throw;
    }
    d->active = false;
    d->rows.reset(0);
    d->recnos.clear();
    d->eof = d->bof = true;
}

bool TQuery::Active() const { return d->active; }

TParam TQuery::ParamByName(const QString& name) {
    // A new text ends the open result first, as Open does: otherwise Open
    // would find the new statement prepared and keep the old rows.
    if (d->active && !d->preparedFor(SQL, RequestLive)) Close();
    d->ensurePrepared(SQL, RequestLive);
    QString wanted = name.trimmed().toLower();
    if (wanted.startsWith(QLatin1Char(':'))) wanted.remove(0, 1);
    for (size_t i = 0; i < d->params.size(); ++i)
        if (d->params[i].name == wanted) return TParam(this, int(i));
    throw EDatabaseError(QStringLiteral("Der Parameter „%1“ kommt in der Abfrage nicht vor.").arg(name));
}

void TQuery::Open() {
    if (d->active) {
        // The framework closes a query when its text changes; here the text
        // is a plain list, so the change is noticed now.
        if (d->preparedFor(SQL, RequestLive)) return;
        Close();
    }
    d->ensurePrepared(SQL, RequestLive);
    if (sqlite3_column_count(d->stmt.get()) == 0)
        throw EDatabaseError(
            QStringLiteral("Die Anweisung liefert keine Datenmenge; sie wird mit ExecSQL ausgeführt.\n(SQL: %1)")
                .arg(SQL.join(QLatin1Char(' ')).simplified()));
    d->bindParams();
    d->readColumns();
    d->fetchAll();
    d->active = true;
    d->state = State::Browse;
    d->current = 0;
    d->bof = true;
    d->eof = d->rows.empty();
}

void TQuery::ExecSQL() {
    Close();
    d->ensurePrepared(SQL, false);
    d->bindParams();
    while (d->stmt.step() == SQLITE_ROW) {}
    d->rowsAffected = sqlite3_changes(d->stmt.db());
    d->stmt.reset();
}

int TQuery::RowsAffected() const { return d->rowsAffected; }

TField TQuery::FieldByName(const QString& name) {
    if (!d->active) throw EDatabaseError(QStringLiteral("Die Abfrage ist nicht geöffnet."));
    int i = d->columnIndex(name);
    if (i < 0) throw EDatabaseError(QStringLiteral("Das Feld „%1“ ist nicht in der Ergebnismenge.").arg(name));
    return TField(this, i);
}

bool TQuery::HasField(const QString& name) const { return d->active && d->columnIndex(name) >= 0; }

QStringList TQuery::FieldNames() const {
    QStringList names;
    if (!d->active) return names;
    names.reserve(qsizetype(d->columns.size()));
    for (const Column& c : d->columns) names << c.name;
    return names;
}

void TQuery::First() {
    d->post();
    d->current = 0;
    d->bof = true;
    d->eof = d->rows.empty();
}

// Bof and Eof are both true only on an empty result: callers read that
// pair as "no row" (the next-number rules do).
void TQuery::Next() {
    d->post();
    if (d->eof) return;
    d->bof = false;
    if (d->current + 1 < int(d->rows.size()))
        ++d->current;
    else
        d->eof = true;
}

void TQuery::Last() {
    d->post();
    d->current = std::max(0, int(d->rows.size()) - 1);
    d->bof = d->rows.empty();
    d->eof = true;
}

bool TQuery::Eof() const { return d->eof; }
bool TQuery::Bof() const { return d->bof; }
int TQuery::RecordCount() const { return int(d->rows.size()); }

bool TQuery::Locate(const QString& field, const QVariant& value) {
    int column = FieldByName(field).col_;
    d->post();
    for (size_t i = 0; i < d->rows.size(); ++i) {
        if (!sameFieldValue(d->rows.value(i, size_t(column)), value)) continue;
        d->current = int(i);
        d->eof = d->bof = false;
        return true;
    }
    return false;
}

void TQuery::Edit() {
    d->checkLive();
    if (d->state != State::Browse) return;
    if (d->rows.empty()) return Append();  // as the framework does: editing nothing inserts
    d->buffer = d->rows.copy(size_t(d->current));
    d->modified.assign(d->columns.size(), false);
    d->state = State::Edit;
}

void TQuery::Append() {
    d->checkLive();
    d->post();
    d->rows.appendBlank();
    d->recnos.push_back(0);
    d->current = int(d->rows.size()) - 1;
    d->buffer = d->rows.copy(size_t(d->current));
    d->modified.assign(d->columns.size(), false);
    d->state = State::Insert;
    d->eof = d->bof = false;
}

void TQuery::Post() {
    if (!d->active) throw EDatabaseError(QStringLiteral("Die Abfrage ist nicht geöffnet."));
    d->post();
}

void TQuery::Cancel() { d->cancel(); }

// ---- fields and parameters ----

// Numbers and plain texts are read straight from the result; everything
// else goes through its QVariant.
QString TField::AsString() const {
    const auto& d = *q_->d;
    const Column& c = d.columns[size_t(col_)];
    QString text;
    if (!d.editing() && !c.isDate) {
        const int row = d.readRow();
        if (row >= 0 && d.rows.text(size_t(row), size_t(col_), &text)) return text;
    }
    return fieldText(d.valueAt(col_), c.isDate);
}

qint64 TField::AsInteger() const {
    const auto& d = *q_->d;
    qint64 n = 0;
    if (!d.editing()) {
        const int row = d.readRow();
        if (row < 0 || d.rows.wholeNumber(size_t(row), size_t(col_), &n)) return n;
    }
    return fieldInteger(d.valueAt(col_), d.columns[size_t(col_)].name);
}

double TField::AsFloat() const {
    const auto& d = *q_->d;
    double x = 0;
    if (!d.editing()) {
        const int row = d.readRow();
        if (row < 0 || d.rows.number(size_t(row), size_t(col_), &x)) return x;
    }
    return fieldFloat(d.valueAt(col_), d.columns[size_t(col_)].name);
}

QVariant TField::Value() const {
    const auto& d = *q_->d;
    const QVariant v = d.valueAt(col_);
    if (d.columns[size_t(col_)].isDate && !v.isNull()) {
        QDate date = QDate::fromString(v.toString(), Qt::ISODate);
        if (date.isValid()) return date;
    }
    return v;
}

bool TField::IsNull() const {
    const auto& d = *q_->d;
    if (d.editing()) return d.valueAt(col_).isNull();
    const int row = d.readRow();
    return row < 0 || d.rows.isNull(size_t(row), size_t(col_));
}

void TField::setValue(const QVariant& v) {
    auto& d = *q_->d;
    const Column& c = d.columns[size_t(col_)];
    if (d.state == State::Browse)
        throw EDatabaseError(
            QStringLiteral("Die Datenmenge ist nicht im Bearbeitungs- oder Einfügemodus (Feld „%1“).").arg(c.name));
    if (c.origin.isEmpty())
        throw EDatabaseError(QStringLiteral("Das Feld „%1“ ist berechnet und kann nicht geändert werden.").arg(c.name));
    d.buffer[size_t(col_)] = v;
    d.modified[size_t(col_)] = true;
}

void TField::setAsString(const QString& v) { setValue(v); }
void TField::setAsInteger(qint64 v) { setValue(QVariant(v)); }
void TField::setAsFloat(double v) { setValue(QVariant(v)); }

void TParam::setValue(const QVariant& v) {
    Param& p = q_->d->params[size_t(idx_)];
    p.value = v;
    p.set = true;
}

void TParam::setAsInteger(qint64 v) { setValue(QVariant(v)); }
void TParam::setAsFloat(double v) { setValue(QVariant(v)); }
void TParam::setAsString(const QString& v) { setValue(v); }

}  // namespace dbase

namespace dbase {

void setSql(TQuery& query, const QString& sql) {
    query.Close();
    query.SQL.clear();
    query.SQL.append(sql);
}

QStringList columnValues(TQuery& query, const QString& field) {
    QStringList values;
    query.Open();
    for (; !query.Eof(); query.Next()) values << query.FieldByName(field).AsString();
    query.Close();
    return values;
}

std::optional<qint64> lastInteger(TQuery& query, const QString& field) {
    query.Open();
    query.Last();
    std::optional<qint64> value;
    if (!(query.Bof() && query.Eof()) && !query.FieldByName(field).IsNull())
        value = query.FieldByName(field).AsInteger();
    query.Close();
    return value;
}

int execute(TQuery& query) {
    query.ExecSQL();
    const int rows = query.RowsAffected();
    query.Close();
    return rows;
}

}  // namespace dbase

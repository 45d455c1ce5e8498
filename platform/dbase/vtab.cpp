#include "platform/dbase/vtab.h"

#include "platform/dbase/collation.h"

#include "platform/dbase/readcache.h"
#include "platform/dbase/roworder.h"
#include "platform/dbase/tablelocks.h"
#include "platform/dbase/valueproblems.h"

#include <sqlite3.h>
#include <QFileInfo>
#include <cstring>

namespace dbase {

namespace {

// idxNum of a plan: full scan, record number, or 100 + column for an equality.
constexpr int kFullScan = 0;
constexpr int kByRecno = 1;
constexpr int kByColumn = 100;

struct Table : sqlite3_vtab {
    QString path;
    QString name;
    DbfHeader header;                 // layout at connect time
    std::weak_ptr<TableLocks> locks;  // the connection's
    std::weak_ptr<TableFile> held;    // the connection's handle on the table, once looked up
    // The handle of the statement running now: taken by its first cursor or
    // write and let go once its cursors are closed and its writes are
    // synced, so that the next statement checks the path again.
    std::shared_ptr<TableFile> file;
    int cursors = 0;
    std::shared_ptr<const Snapshot> cache;
    // Set by our own writes until the snapshot caught up with them (when
    // they are synced, or else at the next read), whatever the file's
    // times say.
    bool written = false;
    // Whether the file held the cache right before those writes, and the
    // records they wrote: then catching up decodes only their blocks again.
    bool patchable = false;
    std::vector<std::uint32_t> writtenRecords;
    std::optional<struct timespec> stamp;  // the modification time our last write left
    std::shared_ptr<TableFile> unsynced;   // written by the statement running now
    // The orders the plans took over, as read from their text: the lists
    // run the same few plans after every store.
    std::vector<std::pair<std::string, OrderPlan>> plans;
};

struct Cursor : sqlite3_vtab_cursor {
    TableFile* file = nullptr;          // the table's while the cursor is open
    std::optional<struct stat> opened;  // the file's status when the statement took it, if it looked
    std::shared_ptr<const Snapshot> snapshot;
    // The rows of the current filter: all, a list, or one record read directly.
    RowSpan rows;
    bool allRows = false;
    size_t pos = 0;
    size_t count = 0;
    std::vector<int> ordered;  // the rows of a lookup in the statement's order
    std::vector<char> looked;  // which rows the lookup found, by row
    std::vector<Cell> single;
    std::vector<CellView> singleViews;
    std::uint32_t singleRecno = 0;
};

Table* tableOf(sqlite3_vtab* v) { return static_cast<Table*>(v); }
Cursor* cursorOf(sqlite3_vtab_cursor* c) { return static_cast<Cursor*>(c); }

int fail(sqlite3_vtab* v, const QString& message) {
    sqlite3_free(v->zErrMsg);
    v->zErrMsg = sqlite3_mprintf("%s", message.toUtf8().constData());
    return SQLITE_ERROR;
}

thread_local std::optional<EFieldValueError> lastFieldValueError;
thread_local std::optional<EDatabaseError> lastModuleError;

// Runs a callback body; a German error text goes to SQLite as the statement's error.
template <class F>
int guarded(sqlite3_vtab* v, F&& body) {
    try {
        return body();
    } catch (const EFieldValueError& e) {
        lastFieldValueError = e;
        return fail(v, e.message());
    } catch (const EDatabaseError& e) {
        lastModuleError = e;
        return fail(v, e.message());
    } catch (const std::exception& e) {
        return fail(v, QString::fromLocal8Bit(e.what()));
    }
}

QString unquote(const char* arg) {
    QString s = QString::fromUtf8(arg).trimmed();
    if (s.size() >= 2 && (s.front() == QLatin1Char('\'') || s.front() == QLatin1Char('"')) && s.back() == s.front()) {
        QChar q = s.front();
        s = s.mid(1, s.size() - 2);
        s.replace(QString(2, q), QString(q));
    }
    return s;
}

QString quoteIdentifier(const QString& name) {
    QString s = name;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString declaration(const DbfHeader& h) {
    QStringList columns;
    for (const DbfField& f : h.fields)
        columns << quoteIdentifier(f.name.toLower()) + QLatin1Char(' ') + QLatin1String(sqlType(f, h.level7)) +
                       (qstrcmp(sqlType(f, h.level7), "TEXT") == 0
                            ? QStringLiteral(" COLLATE ") + QLatin1String(kTextCollation)
                            : QString());
    // Behind the fields, hidden from "select *" and from inserts.
    columns << QLatin1String(kGenerationColumn) + QStringLiteral(" INTEGER HIDDEN");
    return QStringLiteral("CREATE TABLE x(%1)").arg(columns.join(QStringLiteral(", ")));
}

int xConnect(sqlite3* db, void* locks, int argc, const char* const* argv, sqlite3_vtab** out, char** err) {
    if (argc < 4) {
        *err = sqlite3_mprintf("dbase: Dateiname fehlt");
        return SQLITE_ERROR;
    }
    auto t = std::make_unique<Table>();
    memset(static_cast<sqlite3_vtab*>(t.get()), 0, sizeof(sqlite3_vtab));
    t->path = unquote(argv[3]);
    t->name = QFileInfo(t->path).fileName();
    t->locks = *static_cast<const std::weak_ptr<TableLocks>*>(locks);
    try {
        TableFile file(t->path, t->name, LockKind::Shared);
        t->header = file.readHeader();
        file.memo();  // a memo file that is not there keeps the table from opening
        if (sqlite3_declare_vtab(db, declaration(t->header).toUtf8().constData()) != SQLITE_OK)
            throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ kann nicht geöffnet werden: %2.")
                                     .arg(t->name, QString::fromUtf8(sqlite3_errmsg(db))));
    } catch (const EDatabaseError& e) {
        *err = sqlite3_mprintf("%s", e.message().toUtf8().constData());
        return SQLITE_ERROR;
    }
    *out = t.release();
    return SQLITE_OK;
}

int xDisconnect(sqlite3_vtab* v) {
    delete tableOf(v);
    return SQLITE_OK;
}

bool usableEquality(sqlite3_index_info* info, int i, const Table* t) {
    const auto& c = info->aConstraint[i];
    if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ) return false;
    if (c.iColumn < 0) return true;
    if (c.iColumn >= int(t->header.fields.size())) return false;  // the generation
    const DbfField& f = t->header.fields[c.iColumn];
    if (!supportedType(f, t->header.level7)) return false;
    // A hash on the stored bytes only answers comparisons whose equal is
    // byte-equal: binary and the text collation.
    const char* coll = sqlite3_vtab_collation(info, i);
    return coll == nullptr || sqlite3_stricmp(coll, "BINARY") == 0 || sqlite3_stricmp(coll, kTextCollation) == 0;
}

// The rows come in the statement's order, those beyond a bound on its
// first column left out; returns whether a bound was taken over.
bool takeOrder(sqlite3_index_info* info, const Table* t, int boundArgument) {
    if (info->nOrderBy == 0) return false;
    const std::string taken = takenOrder(info, t->header, boundArgument);
    if (taken.empty()) return false;
    info->idxStr = sqlite3_mprintf("%s", taken.c_str());
    info->needToFreeIdxStr = 1;
    info->orderByConsumed = 1;
    return parseOrder(taken.c_str()).bound != Bound::None;
}

int xBestIndex(sqlite3_vtab* v, sqlite3_index_info* info) {
    Table* t = tableOf(v);
    double rows = t->cache ? double(std::max<size_t>(t->cache->rowCount(), 1)) : 1000.0;
    int best = -1;
    for (int i = 0; i < info->nConstraint; ++i) {
        if (!usableEquality(info, i, t)) continue;
        if (best < 0 || info->aConstraint[i].iColumn < 0) best = i;
        if (info->aConstraint[i].iColumn < 0) break;
    }
    if (best >= 0) {
        info->aConstraintUsage[best].argvIndex = 1;
        info->aConstraintUsage[best].omit = 0;  // SQLite checks again: the hash may be coarser than its rules
    }
    if (takeOrder(info, t, best >= 0 ? 2 : 1)) rows /= 2;
    if (best < 0) {
        info->idxNum = kFullScan;
        info->estimatedCost = rows;
        info->estimatedRows = sqlite3_int64(rows);
        return SQLITE_OK;
    }
    const int column = info->aConstraint[best].iColumn;
    if (column < 0) {
        info->idxNum = kByRecno;
        info->estimatedCost = 1;
        info->estimatedRows = 1;
        info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
    } else {
        info->idxNum = kByColumn + column;
        info->estimatedCost = 5;
        info->estimatedRows = 2;
    }
    return SQLITE_OK;
}

// The handle the connection keeps on the table, while the path still names
// its file: statements then need not open the table and lock it each time.
// `status`: the handle's status as the check of the path found it.
std::shared_ptr<TableFile> heldFile(Table* t, std::optional<struct stat>* status) {
    std::shared_ptr<TableFile> held = t->held.lock();
    if (!held) {
        if (std::shared_ptr<TableLocks> locks = t->locks.lock()) held = locks->heldFile(t->path);
        t->held = held;
    }
    if (!held) return nullptr;
    *status = held->statusAtPath();
    return status->has_value() ? held : nullptr;
}

const std::shared_ptr<TableFile>& acquireFile(Table* t, std::optional<struct stat>* status = nullptr) {
    if (t->file) return t->file;
    std::optional<struct stat> checked;
    if (std::shared_ptr<TableFile> held = heldFile(t, &checked)) {
        t->file = std::move(held);
        if (status) *status = checked;
    } else
        t->file = std::make_shared<TableFile>(t->path, t->name, LockKind::Shared);
    return t->file;
}

void releaseFile(Table* t) {
    if (t->cursors == 0 && !t->unsynced) t->file.reset();
}

// `opened`: the file's status when the statement took it, if it looked.
std::shared_ptr<const Snapshot> currentSnapshot(Table* t, const TableFile& file,
                                                const std::optional<struct stat>& opened) {
    const auto current = [&] { return opened ? t->cache->stillCurrent(file, *opened) : t->cache->stillCurrent(file); };
    if (!t->cache || t->written || !current()) {
        // The table lets go of its snapshot first: one no statement reads
        // hands its parts to the next. Should reading fail, the next
        // statement reads the whole file.
        std::shared_ptr<const Snapshot> previous = std::move(t->cache);
        t->cache =
            previous && t->written && t->patchable
                ? Snapshot::afterOwnWrite(file, t->header, std::move(previous), t->writtenRecords, t->stamp, opened)
                : Snapshot::load(file, t->header, previous.get(), t->stamp);
        t->written = false;
        reportUnreadableValue(t->cache->unreadableValue());
    }
    return t->cache;
}

int xOpen(sqlite3_vtab* v, sqlite3_vtab_cursor** out) {
    return guarded(v, [&] {
        auto c = std::make_unique<Cursor>();
        memset(static_cast<sqlite3_vtab_cursor*>(c.get()), 0, sizeof(sqlite3_vtab_cursor));
        Table* t = tableOf(v);
        c->file = acquireFile(t, &c->opened).get();
        ++t->cursors;
        *out = c.release();
        return SQLITE_OK;
    });
}

int xClose(sqlite3_vtab_cursor* c) {
    Table* t = tableOf(c->pVtab);
    delete cursorOf(c);
    --t->cursors;
    releaseFile(t);
    return SQLITE_OK;
}

// The key an equality value looks up, or false when the hash cannot answer
// (SQLite then sees every row and decides itself).
bool lookupKey(const DbfField& f, sqlite3_value* v, std::string* key) {
    const bool numeric = f.type != 'C' && f.type != 'D';
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            if (numeric) {
                *key = keyOf(CellView::of(Cell::integer(sqlite3_value_int64(v))));
                return true;
            }
            break;
        case SQLITE_FLOAT:
            if (numeric) {
                *key = keyOf(CellView::of(Cell::real(sqlite3_value_double(v))));
                return true;
            }
            break;
        case SQLITE_TEXT:
            if (!numeric) break;
            {
                QByteArray t = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v))).trimmed();
                bool ok = false;
                double d = t.toDouble(&ok);
                if (!ok) return false;
                *key = keyOf(CellView::of(Cell::real(d)));
                return true;
            }
        case SQLITE_NULL: key->clear(); return true;  // matches nothing
        default: return false;
    }
    // Text column compared with a number: SQLite compares the number's text.
    if (numeric) return false;
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    *key = keyOf(CellView::of(Cell::text(QByteArray(text, sqlite3_value_bytes(v)))));
    return true;
}

DbfHeader checkedHeader(Table* t, const TableFile& file);

void readSingle(Cursor* c, Table* t, sqlite3_value* v) {
    c->count = 0;
    if (sqlite3_value_numeric_type(v) != SQLITE_INTEGER) return;
    sqlite3_int64 recno = sqlite3_value_int64(v);
    if (recno < 1 || recno > 0xFFFFFFFFLL) return;
    const DbfHeader h = checkedHeader(t, *c->file);
    QByteArray rec = c->file->readRecord(h, std::uint32_t(recno));
    if (rec.isEmpty() || rec[0] == layout::kDeleted) return;
    c->single = decodeRecord(h, rec.constData(), c->file->memo());
    c->singleViews.clear();
    for (const Cell& cell : c->single) c->singleViews.push_back(CellView::of(cell));
    c->singleRecno = std::uint32_t(recno);
    c->count = 1;
}

// The filter's rows in the order the plan took over from SQLite, within
// the bound on the order's first column when it took one over: the part of
// the snapshot's order that holds them.
const OrderPlan& planOf(Table* t, const char* taken) {
    for (const auto& [text, plan] : t->plans)
        if (std::strcmp(text.c_str(), taken) == 0) return plan;
    constexpr size_t kPlansKept = 32;
    if (t->plans.size() == kPlansKept) t->plans.erase(t->plans.begin());
    t->plans.emplace_back(taken, parseOrder(taken));
    return t->plans.back().second;
}

void inOrder(Cursor* c, Table* t, const char* taken, sqlite3_value* bound) {
    const OrderPlan& plan = planOf(t, taken);
    const std::shared_ptr<const RowOrder> order = c->snapshot->rowsInOrder(plan.keys);
    const auto [first, last] = boundedRange(*order, plan.bound, bound);
    if (c->allRows) {
        c->rows = {order->rows.data() + first, last - first};
    } else {
        c->looked.assign(c->snapshot->rowCount(), 0);
        for (size_t i = 0; i < c->count; ++i) c->looked[size_t(c->rows.rows[i])] = 1;
        c->ordered.clear();
        for (size_t at = first; at < last; ++at)
            if (c->looked[size_t(order->rows[at])]) c->ordered.push_back(order->rows[at]);
        c->rows = {c->ordered.data(), c->ordered.size()};
    }
    c->count = c->rows.count;
    c->allRows = false;
}

int xFilter(sqlite3_vtab_cursor* cur, int idxNum, const char* idxStr, int argc, sqlite3_value** argv) {
    Cursor* c = cursorOf(cur);
    Table* t = tableOf(cur->pVtab);
    return guarded(cur->pVtab, [&] {
        c->pos = 0;
        c->rows = {};
        c->allRows = false;
        c->singleRecno = 0;
        if (idxNum == kByRecno && argc >= 1) {
            readSingle(c, t, argv[0]);
            return SQLITE_OK;
        }
        // Once per statement: later filters of a join reuse what the first one checked.
        if (!c->snapshot) c->snapshot = currentSnapshot(t, *c->file, c->opened);
        std::string key;
        const bool lookup = idxNum >= kByColumn && argc >= 1;
        if (lookup && lookupKey(t->header.fields[idxNum - kByColumn], argv[0], &key)) {
            if (!key.empty()) c->rows = c->snapshot->rowsWithKey(idxNum - kByColumn, key);
            c->count = c->rows.count;
        } else {
            c->allRows = true;
            c->count = c->snapshot->rowCount();
        }
        // The bound on the order's first column comes after the lookup's value.
        if (idxStr) inOrder(c, t, idxStr, argc > int(lookup) ? argv[argc - 1] : nullptr);
        return SQLITE_OK;
    });
}

int xNext(sqlite3_vtab_cursor* cur) {
    ++cursorOf(cur)->pos;
    return SQLITE_OK;
}

int xEof(sqlite3_vtab_cursor* cur) {
    Cursor* c = cursorOf(cur);
    return c->pos >= c->count;
}

size_t rowOf(const Cursor* c) { return c->allRows ? c->pos : size_t(c->rows.rows[c->pos]); }

CellView cellAt(const Cursor* c, int column) {
    if (c->singleRecno) return c->singleViews[size_t(column)];
    return c->snapshot->cell(rowOf(c), column);
}

int xColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int column) {
    const Cursor* c = cursorOf(cur);
    if (column >= int(tableOf(cur->pVtab)->header.fields.size())) {
        if (c->snapshot)
            sqlite3_result_int64(ctx, sqlite3_int64(c->snapshot->generation()));
        else
            sqlite3_result_null(ctx);
        return SQLITE_OK;
    }
    const CellView cell = cellAt(c, column);
    // A snapshot never changes and the cursor holds it until the statement
    // ends, so SQLite may point into it; a record read directly is replaced
    // by the next filter and is copied.
    const sqlite3_destructor_type keep = c->singleRecno ? SQLITE_TRANSIENT : SQLITE_STATIC;
    switch (cell.kind) {
        case Cell::Null: sqlite3_result_null(ctx); break;
        case Cell::Integer: sqlite3_result_int64(ctx, cell.i); break;
        case Cell::Real: sqlite3_result_double(ctx, cell.d); break;
        case Cell::Text: sqlite3_result_text(ctx, cell.data, int(cell.size), keep); break;
        case Cell::Blob: sqlite3_result_blob(ctx, cell.data, int(cell.size), keep); break;
    }
    return SQLITE_OK;
}

int xRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) {
    const Cursor* c = cursorOf(cur);
    *rowid = c->singleRecno ? c->singleRecno : c->snapshot->recno(rowOf(c));
    return SQLITE_OK;
}

Cell cellFrom(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return Cell::integer(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return Cell::real(sqlite3_value_double(v));
        case SQLITE_TEXT:
            return Cell::text(QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
        case SQLITE_BLOB: {
            Cell c;
            c.kind = Cell::Blob;
            c.bytes = QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
            return c;
        }
        default: return {};
    }
}

bool sameCell(const Cell& a, const Cell& b) {
    return a.kind == b.kind && a.i == b.i && a.d == b.d && a.bytes == b.bytes;
}

// A table with a field we cannot write is read only.
void requireWritable(const Table* t, const DbfHeader& h) {
    for (const DbfField& f : h.fields)
        if (!supportedType(f, h.level7))
            throw EDatabaseError(
                QStringLiteral("Die Tabelle „%1“ kann nur gelesen werden: das Feld „%2“ hat den Typ %3 (Länge %4), "
                               "den das Programm nicht schreiben kann.")
                    .arg(t->name, f.name, QChar::fromLatin1(f.type))
                    .arg(f.length));
}

// Encodes the new values over a record. A value that equals what the field
// reads as keeps the stored bytes, so that a change of one field leaves the
// others as another program wrote them. Autoincrement fields are numbered
// by the append itself.
QByteArray buildRecord(const Table* t, const DbfHeader& h, QByteArray record, sqlite3_value** values, bool inserting) {
    for (size_t i = 0; i < h.fields.size(); ++i) {
        const DbfField& f = h.fields[i];
        Cell value = cellFrom(values[i]);
        if (f.type == '+') {
            if (inserting ? value.kind != Cell::Null
                          : !sameCell(value, decodeField(f, h.level7, record.constData() + f.offset)))
                throw EFieldValueError(
                    QStringLiteral("Tabelle „%1“, Feld „%2“: das Feld zählt selbst hoch und kann nicht gesetzt werden.")
                        .arg(t->name, f.name),
                    0, f.name);
            continue;
        }
        if (!inserting && sameCell(value, decodeField(f, h.level7, record.constData() + f.offset))) continue;
        encodeChecked(h, f, value, record.data() + f.offset, t->name, 0);
    }
    return record;
}

// The file's header as it is now, refused when its layout is no longer the
// one the table was connected with. Mostly it is the header the table's
// snapshot was read with, parsed there: after a store the lists read a
// record or two, and parsing the header for each cost more than the read.
DbfHeader checkedHeader(Table* t, const TableFile& file) {
    const QByteArray bytes = file.readHeaderBytes();
    DbfHeader h = t->cache && t->cache->headerBytes() == bytes ? t->cache->header() : parseHeader(bytes, file.table());
    if (!h.sameLayout(t->header))
        throw EDatabaseError(
            QStringLiteral("Der Aufbau der Tabelle „%1“ wurde geändert; bitte das Programm neu starten.").arg(t->name));
    return h;
}

QByteArray existingRecord(Table* t, const TableFile& file, const DbfHeader& h, sqlite3_int64 recno) {
    QByteArray rec = recno >= 1 && recno <= 0xFFFFFFFFLL ? file.readRecord(h, std::uint32_t(recno)) : QByteArray();
    if (rec.isEmpty() || rec[0] == layout::kDeleted)
        throw EDatabaseError(
            QStringLiteral("Der Datensatz %1 der Tabelle „%2“ wurde inzwischen gelöscht.").arg(recno).arg(t->name));
    return rec;
}

// Before a statement's first write: whether the file still holds what the
// cache shows (or, after writes not yet read back, what our last stamp left).
void noteWrite(Table* t, const TableFile& file) {
    if (!t->written) {
        t->patchable = t->cache && t->cache->unchangedByIdentity(file);
        t->writtenRecords.clear();
    } else if (t->patchable && !t->unsynced) {
        t->patchable = t->stamp && file.showsModified(*t->stamp);
    }
    t->written = true;
}

int xUpdate(sqlite3_vtab* v, int argc, sqlite3_value** argv, sqlite3_int64* rowid) {
    Table* t = tableOf(v);
    return guarded(v, [&] {
        const std::shared_ptr<TableFile> file = acquireFile(t);
        const DbfHeader h = checkedHeader(t, *file);
        requireWritable(t, h);
        noteWrite(t, *file);
        t->unsynced = file;
        if (argc == 1) {  // delete
            sqlite3_int64 recno = sqlite3_value_int64(argv[0]);
            QByteArray rec = file->readRecord(h, std::uint32_t(recno));
            if (!rec.isEmpty() && rec[0] != layout::kDeleted) file->markDeleted(h, std::uint32_t(recno));
            t->writtenRecords.push_back(std::uint32_t(recno));
            return SQLITE_OK;
        }
        if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {  // insert
            if (sqlite3_value_type(argv[1]) != SQLITE_NULL)
                throw EDatabaseError(
                    QStringLiteral("Die Satznummer eines neuen Datensatzes vergibt die Tabelle selbst."));
            *rowid = file->appendRecord(h, buildRecord(t, h, blankRecord(h), argv + 2, true));
            t->writtenRecords.push_back(std::uint32_t(*rowid));
            return SQLITE_OK;
        }
        sqlite3_int64 recno = sqlite3_value_int64(argv[0]);
        if (sqlite3_value_int64(argv[1]) != recno || sqlite3_value_type(argv[1]) == SQLITE_NULL)
            throw EDatabaseError(QStringLiteral("Die Satznummer eines Datensatzes kann nicht geändert werden."));
        QByteArray old = existingRecord(t, *file, h, recno);
        QByteArray updated = buildRecord(t, h, old, argv + 2, false);
        if (updated != old) {
            file->writeRecord(h, std::uint32_t(recno), updated);
            t->writtenRecords.push_back(std::uint32_t(recno));
        }
        return SQLITE_OK;
    });
}

// Every write statement is a transaction of its own: the rows it wrote are
// on the disk before it reports success.
int xBegin(sqlite3_vtab*) { return SQLITE_OK; }

// Brings the table's snapshot up to the write just synced and stamped, as
// a native table keeps its indexes with its rows: the lists and the
// participant read right after a store find it ready. Should that fail,
// the write still stands and the next statement reads the whole file.
void catchUpWithOwnWrite(Table* t, const TableFile& file) {
    if (!t->written || !t->patchable || !t->cache || !t->stamp) return;
    t->written = false;
    try {
        t->cache = Snapshot::afterOwnWrite(file, t->header, std::move(t->cache), t->writtenRecords, t->stamp);
    } catch (const std::exception&) {
        t->cache.reset();
        return;
    }
    reportUnreadableValue(t->cache->unreadableValue());
}

int xSync(sqlite3_vtab* v) {
    Table* t = tableOf(v);
    return guarded(v, [&] {
        std::shared_ptr<TableFile> file = std::move(t->unsynced);
        if (file) {
            file->sync();
            // Once stamped, the cache of what this write left needs no
            // comparing of contents to notice the next change.
            t->stamp = Snapshot::stampsHold(*file) ? file->stampModified() : std::nullopt;
            catchUpWithOwnWrite(t, *file);
        }
        return SQLITE_OK;
    });
}

int xEnd(sqlite3_vtab* v) {
    tableOf(v)->unsynced.reset();
    releaseFile(tableOf(v));
    return SQLITE_OK;
}

sqlite3_module makeModule() {
    sqlite3_module m{};
    m.iVersion = 1;
    m.xCreate = xConnect;
    m.xConnect = xConnect;
    m.xBestIndex = xBestIndex;
    m.xDisconnect = xDisconnect;
    m.xDestroy = xDisconnect;
    m.xOpen = xOpen;
    m.xClose = xClose;
    m.xFilter = xFilter;
    m.xNext = xNext;
    m.xEof = xEof;
    m.xColumn = xColumn;
    m.xRowid = xRowid;
    m.xUpdate = xUpdate;
    m.xBegin = xBegin;
    m.xSync = xSync;
    m.xCommit = xEnd;
    m.xRollback = xEnd;
    return m;
}

const sqlite3_module kModule = makeModule();

}  // namespace

std::optional<EFieldValueError> takeFieldValueError() {
    std::optional<EFieldValueError> e;
    e.swap(lastFieldValueError);
    return e;
}

std::optional<EDatabaseError> takeModuleError() {
    std::optional<EDatabaseError> e;
    e.swap(lastModuleError);
    return e;
}

void clearModuleErrors() {
    if (lastFieldValueError) lastFieldValueError.reset();
    if (lastModuleError) lastModuleError.reset();
}

void registerDbaseModule(sqlite3* db, const std::shared_ptr<TableLocks>& locks) {
    registerTextCollation(db);
    int rc = sqlite3_create_module_v2(db, "dbase", &kModule, new std::weak_ptr<TableLocks>(locks),
                                      [](void* p) { delete static_cast<std::weak_ptr<TableLocks>*>(p); });
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Das dBase-Modul kann nicht angemeldet werden: %1")
                                 .arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

QString createTableStatement(const QString& tableName, const QString& filePath) {
    QString path = filePath;
    path.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("CREATE VIRTUAL TABLE main.%1 USING dbase('%2')").arg(quoteIdentifier(tableName), path);
}

}  // namespace dbase

/*
 * TTable opens one named table of a database either shared or exclusively, and holds at most one
 * of the two handles in Impl. The name and the exclusive flag can change only while the table is
 * closed. Open finds the file in the database folder, takes the kind of lock that was asked for,
 * and reads the header before it keeps the handle. Pack works only through the exclusive handle.
 */
#include "platform/dbase/database.h"
#include "platform/dbase/tablefile.h"
#include "platform/dbase/tablefolder.h"
#include "platform/dbase/tablelocks.h"

namespace dbase {

struct TTable::Impl {
    explicit Impl(TDatabase& database) : db(database) {}
    TDatabase& db;
    QString tableName;
    bool exclusive = false;
    // Open shared: a handle of its own. Open exclusively: the connection's
    // own shared lock steps aside for it.
    std::unique_ptr<TableFile> shared;
    std::unique_ptr<TableLocks::Exclusive> exclusiveFile;

    // The table counts as open when either handle is set; Close clears both.
    bool open() const { return shared || exclusiveFile; }

    void checkClosed(const char* what) const {
        if (open())
            throw EDatabaseError(QStringLiteral("%1 geht nur bei geschlossener Tabelle („%2“).")
                                     .arg(QString::fromUtf8(what), tableName));
    }
};

TTable::TTable(TDatabase& db) : d(std::make_unique<Impl>(db)) {}

TTable::~TTable() = default;

void TTable::setTableName(const QString& name) {
    if (name == d->tableName) return;
    d->checkClosed("Der Tabellenname ändern");
    d->tableName = name;
}

QString TTable::TableName() const { return d->tableName; }

void TTable::setExclusive(bool on) {
    if (on == d->exclusive) return;
    d->checkClosed("Exklusiv umstellen");
    d->exclusive = on;
}

bool TTable::Exclusive() const { return d->exclusive; }

void TTable::Open() {
    if (d->open()) return;
    const QString path = existingTablePath(d->db, d->tableName);
    if (d->exclusive) {
        auto file = std::make_unique<TableLocks::Exclusive>(d->db.tableLocks(), path, d->tableName);
        file->file().readHeader();  // only a readable table counts as open
        // If readHeader throws, the new handle is destroyed before it is stored, so the table
        // stays closed.
        d->exclusiveFile = std::move(file);
    } else {
        auto file = std::make_unique<TableFile>(path, d->tableName, LockKind::Shared);
        file->readHeader();
        d->shared = std::move(file);
    }
}

void TTable::Close() {
    // Resetting the exclusive handle gives its lock back to the connection as a shared one.
    d->shared.reset();
    d->exclusiveFile.reset();
}

bool TTable::Active() const { return d->open(); }

void TTable::Pack() {
    // A table opened shared is refused here, even while no one else uses it.
    if (!d->exclusiveFile)
        throw EDatabaseError(
            QStringLiteral("Die Tabelle „%1“ muss zum Packen exklusiv geöffnet sein.").arg(d->tableName));
    d->exclusiveFile->file().pack();
}

}  // namespace dbase

#include "platform/dbase/database.h"
#include "platform/dbase/tablefile.h"
#include "platform/dbase/tablefolder.h"

namespace dbase {

struct TTable::Impl {
    explicit Impl(TDatabase& database) : db(database) {}
    TDatabase& db;
    QString tableName;
    bool exclusive = false;
    std::unique_ptr<TableFile> file;

    void checkClosed(const char* what) const {
        if (file)
            throw EDatabaseError(QStringLiteral("%1 geht nur bei geschlossener Tabelle („%2“).").arg(QString::fromUtf8(what), tableName));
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
    if (d->file) return;
    if (!d->db.Connected()) throw EDatabaseError(QStringLiteral("Die Datenbank ist nicht verbunden."));
    const QString path = findTableFile(d->db.folder(), d->tableName);
    if (path.isEmpty())
        throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ gibt es im Ordner %2 nicht.").arg(d->tableName, d->db.folder()));
    auto file = std::make_unique<TableFile>(path, d->tableName, d->exclusive ? LockKind::Exclusive : LockKind::Shared);
    file->readHeader();  // only a readable table counts as open
    d->file = std::move(file);
}

void TTable::Close() { d->file.reset(); }

bool TTable::Active() const { return d->file != nullptr; }

void TTable::Pack() {
    if (!d->file || !d->exclusive)
        throw EDatabaseError(QStringLiteral("Die Tabelle „%1“ muss zum Packen exklusiv geöffnet sein.").arg(d->tableName));
    d->file->pack();
}

}  // namespace dbase

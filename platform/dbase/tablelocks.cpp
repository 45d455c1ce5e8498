#include "platform/dbase/tablelocks.h"

#include <QFileInfo>

namespace dbase {

QString TableLocks::keyOf(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

void TableLocks::hold(const QString& path, const QString& table) {
    const QString key = keyOf(path);
    if (held_.contains(key)) return;
    try {
        auto file = std::make_shared<TableFile>(path, table, LockKind::Shared, false);
        file->dropUnfinishedAppend();
        held_.insert(key, std::move(file));
    } catch (const EDatabaseError&) {
        // Unreadable or held exclusively elsewhere: statements on it report why.
    }
}

void TableLocks::releaseAll() { held_.clear(); }

std::shared_ptr<TableFile> TableLocks::heldFile(const QString& path) const { return held_.value(keyOf(path)); }

TableLocks::Exclusive::Exclusive(const std::shared_ptr<TableLocks>& locks, const QString& path, const QString& table)
    : locks_(locks) {
    // Our own shared lock would refuse us like any other holder's.
    locks->held_.remove(keyOf(path));
    try {
        file_ = std::make_unique<TableFile>(path, table, LockKind::Exclusive);
    } catch (...) {
        locks->hold(path, table);
        throw;
    }
}

TableLocks::Exclusive::~Exclusive() {
    std::shared_ptr<TableLocks> locks = locks_.lock();
    if (!locks) return;
    // The handle turns shared in one step, so no other instance slips in
    // between; after a pack or a replace it is the new file's.
    const QString key = keyOf(file_->path());
    if (file_->share()) locks->held_.insert(key, std::shared_ptr<TableFile>(std::move(file_)));
}

}  // namespace dbase

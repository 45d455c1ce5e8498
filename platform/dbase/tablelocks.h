#pragma once
// The shared lock a connection keeps on every table of its folder for as
// long as it is open: exclusive use, packing and replacing a table in
// another instance (or on another PC sharing the folder) see it and refuse.

#include "platform/dbase/tablefile.h"

#include <QHash>
#include <memory>

namespace dbase {

class TableLocks {
  public:
    // Takes the shared lock on the table file unless it is held already. A
    // table another process holds exclusively (a pack there) is skipped; the
    // next hold of that table tries again. A record left half-appended by a
    // program that died is dropped first.
    void hold(const QString& path, const QString& table);
    void releaseAll();
    // The handle holding the table's shared lock; null when none is held.
    std::shared_ptr<TableFile> heldFile(const QString& path) const;

    // A handle with the exclusive lock. The connection's own shared lock on
    // the table steps aside for it and is taken again when the handle goes;
    // raises when any other handle (any other instance) has the table open.
    class Exclusive {
      public:
        Exclusive(const std::shared_ptr<TableLocks>& locks, const QString& path, const QString& table);
        ~Exclusive();
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;
        TableFile& file() { return *file_; }

      private:
        std::weak_ptr<TableLocks> locks_;  // gone when the connection closed meanwhile
        std::unique_ptr<TableFile> file_;
    };

  private:
    static QString keyOf(const QString& path);
    QHash<QString, std::shared_ptr<TableFile>> held_;  // by file path
};

}  // namespace dbase

#pragma once
// The memo file (.dbt) beside a table: the texts and binary values of its
// memo fields, which the records point to by block number.

#include "platform/dbase/dbfformat.h"

#include <QByteArray>
#include <QString>

namespace dbase {

class MemoFile {
  public:
    // Opens the memo file beside the table file for reading; throws
    // EDatabaseError naming table and memo field when there is none.
    MemoFile(const QString& tablePath, const DbfHeader& h, const QString& table);
    ~MemoFile();
    MemoFile(const MemoFile&) = delete;
    MemoFile& operator=(const MemoFile&) = delete;

    struct Value {
        QByteArray bytes;  // empty: the field is blank
        // Why a pointer that is not blank reads as blank (German, "einen
        // Verweis auf Block 834, der hinter dem Ende der Memodatei liegt");
        // "" when blank is what the record holds.
        QString problem;
    };
    // The value a memo field's bytes (the block number as digits) point to.
    Value read(const char* pointer, int length) const;

  private:
    Value readEntry(qint64 block) const;
    // Up to n bytes from `at`; fewer where the file ends.
    QByteArray bytesAt(qint64 at, qint64 n) const;
    qint64 fileSize() const;

    int fd_ = -1;
    qint64 blockSize_ = 512;
    bool level3_ = false;  // values end with an end mark instead of starting with their length
};

}  // namespace dbase

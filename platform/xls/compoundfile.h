#pragma once
// The streams of a compound file, the container that holds an .xls
// workbook's cell stream beside other streams, each in sectors of its own.
#include <QByteArray>
#include <QString>
#include <optional>

namespace xls {

// Whether the bytes begin as a compound file does.
bool isCompoundFile(const QByteArray& bytes);

// Thrown when a compound file's tables or sector chains do not hold
// together (a file cut short, for one).
struct DamagedCompoundFile {};

// The whole stream of that name (compared without regard to case) from the
// bytes of a compound file; nothing when the file holds no such stream.
// Throws DamagedCompoundFile.
std::optional<QByteArray> compoundStream(const QByteArray& bytes, const QString& name);

}  // namespace xls

#include "platform/xls/sheetcells.h"

#include <QDataStream>
#include <QIODevice>

namespace xls {

namespace {

// Tells this answer from whatever else a program of that name might write.
constexpr quint32 answerTag = 0x51425831;  // "QBX1"

}  // namespace

QByteArray encodeSheetCells(const SheetCells& sheet) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << answerTag << sheet.name << qint32(sheet.rows) << qint32(sheet.columns);
    for (const QString& cell : sheet.cells) out << cell;
    return bytes;
}

std::optional<SheetCells> decodeSheetCells(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 tag = 0;
    qint32 rows = 0;
    qint32 columns = 0;
    SheetCells sheet;
    in >> tag >> sheet.name >> rows >> columns;
    if (in.status() != QDataStream::Ok || tag != answerTag) return std::nullopt;
    if (rows < 0 || rows > maxSheetRows || columns < 0 || columns > maxSheetColumns) return std::nullopt;
    // Cell by cell, so that room is taken only for cells the bytes hold.
    for (qsizetype left = qsizetype(rows) * columns; left > 0 && in.status() == QDataStream::Ok; --left) {
        QString cell;
        in >> cell;
        sheet.cells.append(cell);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    sheet.rows = rows;
    sheet.columns = columns;
    return sheet;
}

}  // namespace xls

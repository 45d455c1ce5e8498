#pragma once
// An export file as another program reads it: Windows-1252 text whose
// lines any of CR LF, CR or LF ends, each line cut at every ";" into its
// columns.
#include "platform/text/cp1252.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace testenv {

inline QList<QStringList> semicolonColumns(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = cp1252::decode(file.readAll()).split(QRegularExpression("\r\n|\r|\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QList<QStringList> rows;
    for (const QString& line : lines) rows << line.split(u';');
    return rows;
}

}  // namespace testenv

#pragma once
// The reuse list pub_backlist: received times that were stored or
// discarded, oldest first, the 50 latest kept. Its file "backlist.txt" is
// read and written by windows/mainwindow/backlist.h.

#include <QString>
#include <QStringList>
#include <optional>

namespace lists {

inline constexpr int reuseListLimit = 50;

// Appends a retired time; the oldest goes first when the list is full.
void retireTime(QStringList& reuseList, const QString& time);
// Takes the latest retired time out of the list; nothing when it is empty.
std::optional<QString> recallTime(QStringList& reuseList);

}  // namespace lists

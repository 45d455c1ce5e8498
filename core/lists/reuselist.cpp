/*
 * Keeps the reuse list at 50 times at most, dropping the oldest, and hands back the latest on
 * recall.
 */
#include "core/lists/reuselist.h"

namespace lists {

void retireTime(QStringList& reuseList, const QString& time) {
    // At 50 entries the oldest is removed before appending, so the size stays at 50.
    if (reuseList.size() > reuseListLimit - 1) reuseList.removeFirst();
    reuseList.append(time);
}

std::optional<QString> recallTime(QStringList& reuseList) {
    if (reuseList.isEmpty()) return std::nullopt;
    return reuseList.takeLast();
}

}  // namespace lists

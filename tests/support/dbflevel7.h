#pragma once
// Rewrites a level-IV dBase table as a level-7 table with the same fields
// and records (character, number, date and logical fields are stored alike
// in both), so that benchmarks can time both header forms on the same rows.

#include <QString>

namespace dbflevel7 {

void rewriteAsLevel7(const QString& path);
// Every .dbf table of the folder.
void rewriteFolderAsLevel7(const QString& folder);

}  // namespace dbflevel7

#pragma once
// Rows handed to SQLite already in the order of the statement's ORDER BY,
// so that it need not copy every result row into a sorter: the live lists
// sort the whole day after every store. Only orders on number columns and
// the record number, whose comparison is plain, are taken over.

#include "platform/dbase/dbfformat.h"

#include <string>
#include <vector>

struct sqlite3_index_info;

namespace dbase {

class Snapshot;

struct SortKey {
    int column = -1;  // -1: the record number
    bool descending = false;
};

// The order as text for the plan (idxStr), or "" when SQLite must sort itself.
std::string takenOrder(const sqlite3_index_info* info, const DbfHeader& header);
std::vector<SortKey> parseOrder(const char* taken);

// Sorts rows of the snapshot as SQLite orders these values: NULL first,
// numbers by value; descending keys the other way round.
void sortRows(std::vector<int>& rows, const Snapshot& snapshot, const std::vector<SortKey>& keys);

}  // namespace dbase

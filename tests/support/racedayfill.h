#pragma once
// The large race day of the benchmarks, written through the database layer:
// 200 clubs, 10,000 drivers and 500 participants in six classes per scale.
// Drivers 1-20 belong to club 1, 21-40 to club 2 and so on; the
// participants are drivers 1, 21, 41, ..., so that they spread over the
// clubs as on a real day (two or three a club at every scale).
// Every participant has trained and driven run 1; those whose running
// number i (1...) meets run2Condition (SQL over i, e.g. "i % 2 = 1") have
// their run 2 and total too.

class QString;

namespace dbase {
class TDatabase;
}

namespace racedayfill {

struct Size {
    int participants, drivers, clubs;
};
Size sizeAt(int scale);

void fill(dbase::TDatabase& db, int scale, const QString& run2Condition);
// The same, then every table of the folder rewritten as a level-7 table
// when level is 7 (the connection must not read the tables after that).
void fillAtLevel(dbase::TDatabase& db, int scale, const QString& run2Condition, int level);

}  // namespace racedayfill

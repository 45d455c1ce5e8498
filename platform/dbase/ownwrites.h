#pragma once
// Which records our own writes changed from one generation of a table to
// the next (see "qb_generation" in database.h): a snapshot caught up with
// our write notes it here, and a list that kept rows of an earlier
// generation asks for the records it must read again.

#include <cstdint>
#include <vector>

namespace dbase {

// The snapshot of generation `after` differs from the one of `before` in
// these records at most (ascending), all of them written by us.
void noteOwnWrite(std::uint64_t before, std::uint64_t after, std::vector<std::uint32_t> records);

}  // namespace dbase

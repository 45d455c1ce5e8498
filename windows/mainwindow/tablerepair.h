#pragma once
// Tables whose record count disagrees with their file: the operator is
// asked whether to repair each one; until then nothing is written to it.

namespace dbase {
class TDatabase;
}

namespace tablerepair {

// Asks for every damaged table of the connection (default "Nein") and
// repairs the ones the operator agrees to; a failed repair is reported.
// Returns the number of tables still damaged.
int offerTableRepairs(dbase::TDatabase& db);

}  // namespace tablerepair

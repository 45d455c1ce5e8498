#pragma once
// Check that no other program or instance holds a table, run around
// deleting and packing.

namespace dbase {
class TTable;
}

// Opens the table exclusively once and returns it to the state it was in
// (open or closed, exclusive or shared). Raises dbase::EDatabaseError when
// another process holds the table; the table's flags are restored first.
void pruefeExklusiv(dbase::TTable& table);

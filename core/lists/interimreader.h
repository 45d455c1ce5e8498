#pragma once
// The interim standings after run 1 of a class, as interimSql gives them,
// kept from one read to the next (see ClassRowsReader).

#include "core/lists/classrowsreader.h"
#include "core/lists/querycolumns.h"

namespace lists {

// One record of the interim standings, by :satz and :kl_filter.
QString interimRecordSql();

class InterimReader : public ClassRowsReader<InterimColumns> {
  public:
    InterimReader() : ClassRowsReader(interimSql(), interimRecordSql(), {"teilnehmer", "fahrer"}) {}
};

}  // namespace lists

#pragma once
// The interim standings after run 1 of a class, as forEachInterimRow gives
// them, read again only when the class or the participants' or drivers'
// table changed since the last read: loading a participant shows them,
// and a store loads one participant after another without a change in
// between.

#include "core/lists/listqueries.h"
#include "core/lists/tablegenerations.h"

#include <functional>
#include <optional>
#include <vector>

namespace lists {

class InterimReader {
  public:
    void forEach(dbase::TQuery& query, int klasse, const std::function<void(const InterimRow&)>& take);

  private:
    std::optional<int> klasse_;  // of the last read, once it went to its end
    TableGenerations generations_;
    std::vector<InterimRow> rows_;
};

}  // namespace lists

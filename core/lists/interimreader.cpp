#include "core/lists/interimreader.h"

namespace lists {

void InterimReader::forEach(dbase::TQuery& query, int klasse, const std::function<void(const InterimRow&)>& take) {
    TableGenerations now = tableGenerations(query, {"teilnehmer", "fahrer"});
    if (klasse_ == klasse && sameGenerations(now, generations_)) {
        for (const InterimRow& row : rows_) take(row);
        return;
    }
    klasse_.reset();
    rows_.clear();
    generations_ = std::move(now);
    forEachInterimRow(query, klasse, [&](const InterimRow& row) {
        rows_.push_back(row);
        take(row);
    });
    klasse_ = klasse;
}

}  // namespace lists

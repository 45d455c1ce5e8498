/*
 * Reads the generation of each named table in one select, with one subquery column per table, and
 * compares two such readings to decide whether a kept list must be read again.
 */
#include "core/lists/tablegenerations.h"

#include "core/lists/listqueries.h"
#include "platform/dbase/database.h"

#include <QStringList>
#include <algorithm>

namespace lists {

TableGenerations tableGenerations(dbase::TQuery& query, const std::vector<const char*>& tables) {
    QStringList columns;
    for (const char* table : tables)
        columns << QStringLiteral("(select qb_generation from %1.dbf limit 1) as %1").arg(QLatin1String(table));
    open(query, QStringLiteral("select ") + columns.join(QStringLiteral(", ")));
    TableGenerations generations;
    for (const char* table : tables) {
        const dbase::TField generation = query.FieldByName(QLatin1String(table));
        generations.push_back(generation.IsNull() ? std::nullopt : std::optional<qint64>(generation.AsInteger()));
    }
    query.Close();
    return generations;
}

bool sameGenerations(const TableGenerations& now, const TableGenerations& before) {
    // A missing generation counts as a change even when both readings lack it, so a table without
    // records always forces a new read.
    return now == before && std::ranges::all_of(now, [](const std::optional<qint64>& g) { return g.has_value(); });
}

}  // namespace lists

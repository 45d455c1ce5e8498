#include "core/correction/locatedrow.h"

#include "platform/dbase/database.h"

#include <QScopeGuard>
#include <QVariant>

namespace correction {

bool changeLocatedRow(dbase::TQuery& query, const QString& sql, int startnr,
                      const std::function<void(dbase::TQuery&)>& change) {
    dbase::setSql(query, sql);
    // However the change ends, the query is closed and has its live
    // setting back.
    const dbase::ScopedLive live(query);
    const auto closeAfter = qScopeGuard([&query] { query.Close(); });
    query.Open();
    if (!query.Locate(QStringLiteral("startnr"), startnr)) return false;
    query.Edit();
    change(query);
    query.Post();
    return true;
}

}  // namespace correction

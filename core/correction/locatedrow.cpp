#include "core/correction/locatedrow.h"

#include "platform/dbase/database.h"

#include <QVariant>

namespace correction {

namespace {

// Closes the query and gives back its live setting when the change ends,
// however it ends.
class LiveChange {
public:
    explicit LiveChange(dbase::TQuery& query) : query_(query), wasLive_(query.RequestLive) {
        query_.RequestLive = true;
    }
    ~LiveChange() {
        query_.Close();
        query_.RequestLive = wasLive_;
    }
    LiveChange(const LiveChange&) = delete;
    LiveChange& operator=(const LiveChange&) = delete;

private:
    dbase::TQuery& query_;
    bool wasLive_;
};

}  // namespace

bool changeLocatedRow(dbase::TQuery& query, const QString& sql, int startnr,
                      const std::function<void(dbase::TQuery&)>& change) {
    query.Close();
    query.SQL.clear();
    query.SQL.append(sql);
    LiveChange live(query);
    query.Open();
    if (!query.Locate(QStringLiteral("startnr"), startnr)) return false;
    query.Edit();
    change(query);
    query.Post();
    return true;
}

}  // namespace correction

#include "platform/dbase/valueproblems.h"

#include "platform/dbase/database.h"

#include <QSet>

namespace dbase {

namespace {
struct Reporter {
    std::function<void(const QString&)> report;
    QSet<QString> told;
};
Reporter& reporter() {
    static Reporter instance;
    return instance;
}
}  // namespace

void setValueProblemReporter(std::function<void(const QString&)> report) {
    reporter().report = std::move(report);
    reporter().told.clear();
}

void reportUnreadableValue(const QString& text) {
    Reporter& r = reporter();
    if (text.isEmpty() || !r.report || r.told.contains(text)) return;
    r.told.insert(text);
    r.report(text);
}

}  // namespace dbase

#pragma once
// The lines of the live lists over one refresh after another: a
// participant's lines are built again only when his row, his place or his
// lady number changed since the last refresh. After a store most of the
// day's lines are as they were.

#include "core/lists/rankingline.h"

#include <QHash>
#include <QString>
#include <vector>

namespace lists {

class RankingLines {
  public:
    // As overallLine and ladiesLine build them.
    QString overall(int row, const RankingRow& r);
    QString ladies(int ladyNumber, const RankingRow& r);

  private:
    struct Known {
        RankingRow row;
        QString afterPlace;  // of the overall line
        int ladyNumber = 0;  // 0: no ladies' line yet
        QString ladiesLine;
        QString ladiesAfterNumber;  // of the ladies' line, once built
    };
    Known& known(const RankingRow& r);
    const QString& placeText(int row);
    const QString& ladyNumberText(int ladyNumber);

    QHash<int, Known> byStartnr_;  // a start number held twice simply builds its lines again
    std::vector<QString> placeTexts_;
    std::vector<QString> ladyNumberTexts_;  // TAB number, of ladies with a scored total
};

// The line of each start number as the last refresh built it from what it
// shows (`Shown`, compared whole): built again only when that changed.
template <class Shown>
class KeptLines {
  public:
    template <class Build>
    QString line(int startnr, const Shown& shown, Build&& build) {
        Kept& k = byStartnr_[startnr];
        if (k.line.isNull() || !(k.shown == shown)) k = Kept{shown, build()};
        return k.line;
    }

  private:
    struct Kept {
        Shown shown{};
        QString line;
    };
    QHash<int, Kept> byStartnr_;  // a start number held twice simply builds its line again
};

}  // namespace lists

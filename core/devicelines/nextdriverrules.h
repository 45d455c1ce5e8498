#pragma once
// Who drives next: the walk over the still-to-drive list that pairs the
// drivers of a class for training and run 1 and then calls them to run 2
// from the top.

#include <QString>
#include <QStringList>
#include <optional>

namespace devicelines {

struct NextDriverProposal {
    QString startnr;                  // empty when no rule proposed anybody
    std::optional<QString> runLabel;  // the run-state text the last rule that set one left
    bool selectFirstLine = false;     // everybody has trained and driven run 1
};

// Lines as the still-to-drive list shows them: start number TAB name TAB
// training mark TAB run-1 mark TAB "--", a mark being "x" when that result
// exists.
NextDriverProposal proposeNextDriver(const QStringList& stillToDriveLines);

}  // namespace devicelines

#include "core/devicelines/nextdriverrules.h"

#include "platform/text/tabfield.h"

namespace devicelines {

namespace {

const QString runOneShort = QStringLiteral("Lauf 1 ");
const QString runOne = QStringLiteral("Lauf 1        ");
const QString runTwo = QStringLiteral("Lauf 2        ");
const QString training = QStringLiteral("Trainingslauf");

using text::tabField;

struct Walk {
    explicit Walk(const QStringList& stillToDrive) : lines(stillToDrive) {}

    const QStringList& lines;
    int trained = 0;  // T: training marks seen
    int ranOne = 0;   // L: run-1 marks seen
    int inPair = 0;   // c: position within the current pair
    NextDriverProposal proposal;

    QString startnrOf(int i) const { return tabField(lines.at(i), 0).toString(); }
    // The line after i, or i itself when it is the last.
    QString nextOrSame(int i) const { return startnrOf(i + 1 < lines.size() ? i + 1 : i); }

    void step(int i) {
        const bool hasTraining = tabField(lines.at(i), 2) == u"x";
        const bool hasRunOne = tabField(lines.at(i), 3) == u"x";
        if (hasTraining) {
            ++trained;
            if (++inPair > 1) inPair = 0;
        }
        if (hasRunOne) ++ranOne;
        const int open = trained - ranOne;
        if (open == 0 && inPair == 0) propose(hasTraining, nextOrSame(i), runOneShort);
        if (open == 1 && inPair == 1) propose(hasTraining, nextOrSame(i), runOne);
        if (open == 1 && inPair == 0 && hasTraining) setProposal(startnrOf(i), runOne);
        if (open > 1 && inPair == 0 && hasTraining) proposal.startnr = startnrOf(i - 1);
        const int n = static_cast<int>(lines.size());
        if (trained == n && ranOne == n) {
            proposal.selectFirstLine = true;
            setProposal(startnrOf(0), runTwo);
        }
    }
    // A trained driver hands over to the next line; an untrained one is
    // still to train.
    void propose(bool hasTraining, const QString& startnr, const QString& runLabel) {
        if (hasTraining)
            setProposal(startnr, runLabel);
        else
            proposal.runLabel = training;
    }
    void setProposal(const QString& startnr, const QString& runLabel) {
        proposal.startnr = startnr;
        proposal.runLabel = runLabel;
    }
};

}  // namespace

NextDriverProposal proposeNextDriver(const QStringList& stillToDriveLines) {
    Walk walk(stillToDriveLines);
    for (int i = 0; i < stillToDriveLines.size(); ++i) walk.step(i);
    return walk.proposal;
}

}  // namespace devicelines

#pragma once
// The rows the driver correction form edits in place: one driver of fahrer,
// his participant row of the day and the list of all clubs. Changes stay in
// the edit buffers until save() posts them together.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace dbase {
class TDatabase;
class TQuery;
}  // namespace dbase

namespace clubs {

struct ClubEntry {
    int clubnummer = 0;
    QString clubname;
};

// "Die Suche nach "<typed>" war ergebnislos! Clubwerwaltung starten?"
QString clubSearchFailedQuestion(const QString& typed);

class DriverCorrection {
  public:
    explicit DriverCorrection(dbase::TDatabase& db);
    ~DriverCorrection();

    // Reads all clubs and the driver with the number.
    void open(int pnmr);
    // Drops unsaved changes.
    void close();
    bool isOpen() const;
    bool hasDriver() const;

    // A field of the driver row as it stands (edits included).
    QString field(const QString& name) const;
    void setField(const QString& name, const QString& text);

    const std::vector<ClubEntry>& clubList() const { return clubs_; }
    // Row of the driver's club in the club list (-1 when none).
    int rowOfDriversClub() const;
    // First club, in list order, whose name begins with the text, case-
    // sensitively; nothing when none does.
    std::optional<ClubEntry> findClub(const QString& text) const;
    // The driver joins the club (region 0); his participant row follows
    // when the driver is saved.
    void takeClub(const ClubEntry& club);

    // Posts the driver row and, after a club change, the club number into
    // his participant row.
    void save();

  private:
    dbase::TQuery& driver() const;
    void followIntoParticipant(int pnmr, int clubnummer);

    std::unique_ptr<dbase::TQuery> clubQuery_;
    std::unique_ptr<dbase::TQuery> driverQuery_;
    std::unique_ptr<dbase::TQuery> participantQuery_;
    std::vector<ClubEntry> clubs_;
    std::optional<int> newClub_;
};

}  // namespace clubs

/*
 * Edits one driver row and the club number in his participant row, with the list of clubs held in
 * memory. open reads every club into clubs_ and opens the driver by number through a live query.
 * setField and takeClub put changes into the driver's edit buffer, and takeClub also records the
 * chosen club in newClub_. save posts the driver and only then writes that club into the
 * participant row. close cancels pending edits and forgets the club change, so nothing reaches the
 * tables without save.
 */
#include "entry/clubs/drivercorrection.h"

#include "platform/dbase/database.h"

namespace clubs {

QString clubSearchFailedQuestion(const QString& typed) {
    return QStringLiteral("Die Suche nach \"") + typed + QStringLiteral("\" war ergebnislos! Clubwerwaltung starten?");
}

DriverCorrection::DriverCorrection(dbase::TDatabase& db)
    : clubQuery_(std::make_unique<dbase::TQuery>(db)),
      driverQuery_(std::make_unique<dbase::TQuery>(db)),
      participantQuery_(std::make_unique<dbase::TQuery>(db)) {
    // Only the driver and participant queries are live because only they are written. The clubs
    // are just copied into clubs_.
    driverQuery_->RequestLive = true;
    participantQuery_->RequestLive = true;
}

DriverCorrection::~DriverCorrection() = default;

void DriverCorrection::open(int pnmr) {
    // Closing first drops any pending edit of a previous driver. It also empties clubs_, which
    // would otherwise hold each club twice after a second open.
    close();
    dbase::setSql(*clubQuery_, QStringLiteral("select * from clubs"));
    clubQuery_->Open();
    for (; !clubQuery_->Eof(); clubQuery_->Next())
        clubs_.push_back({int(clubQuery_->FieldByName(QStringLiteral("clubnummer")).AsInteger()),
                          clubQuery_->FieldByName(QStringLiteral("clubname")).AsString()});
    // The club query stays open on its first row after the copy.
    clubQuery_->First();
    dbase::setSql(*driverQuery_, QStringLiteral("select * from fahrer.dbf where pnmr = :pub_fanmr"));
    driverQuery_->ParamByName(QStringLiteral("pub_fanmr")).setAsInteger(pnmr);
    driverQuery_->Open();
}

void DriverCorrection::close() {
    for (dbase::TQuery* q : {clubQuery_.get(), driverQuery_.get(), participantQuery_.get()}) {
        // Cancel runs only on an active query, so pending edits are dropped before the query
        // closes.
        if (q->Active()) q->Cancel();
        q->Close();
    }
    clubs_.clear();
    // Without this reset, a club chosen before close would be written into the next driver's
    // participant row on save.
    newClub_.reset();
}

bool DriverCorrection::isOpen() const { return driverQuery_->Active(); }

bool DriverCorrection::hasDriver() const { return isOpen() && driverQuery_->RecordCount() > 0; }

dbase::TQuery& DriverCorrection::driver() const { return *driverQuery_; }

QString DriverCorrection::field(const QString& name) const {
    return hasDriver() ? driver().FieldByName(name).AsString() : QString();
}

// Without a driver row there is nothing to edit: editing would insert one.
void DriverCorrection::setField(const QString& name, const QString& text) {
    if (!hasDriver()) return;
    // Edit puts the current row into edit mode. The value stays in the buffer until save posts it.
    driver().Edit();
    driver().FieldByName(name).setAsString(text);
}

int DriverCorrection::rowOfDriversClub() const {
    if (!hasDriver()) return -1;
    // The list is in table order ("select * from clubs" has no order), so the row returned indexes
    // clubList, not the name-sorted lists.
    const int clnr = int(driver().FieldByName(QStringLiteral("clnr")).AsInteger());
    for (size_t i = 0; i < clubs_.size(); ++i)
        if (clubs_[i].clubnummer == clnr) return int(i);
    return -1;
}

std::optional<ClubEntry> DriverCorrection::findClub(const QString& text) const {
    for (const ClubEntry& club : clubs_)
        if (club.clubname.startsWith(text, Qt::CaseSensitive)) return club;
    return std::nullopt;
}

void DriverCorrection::takeClub(const ClubEntry& club) {
    if (!hasDriver()) return;
    driver().Edit();
    driver().FieldByName(QStringLiteral("club")).setAsString(club.clubname);
    driver().FieldByName(QStringLiteral("clnr")).setAsInteger(club.clubnummer);
    // The driver's region is reset to 0 whenever he changes club.
    driver().FieldByName(QStringLiteral("region")).setAsInteger(0);
    // Remembered so save knows the participant row must follow.
    newClub_ = club.clubnummer;
}

void DriverCorrection::save() {
    if (!hasDriver()) return;
    // The driver number is read from the row being saved. It selects the participant row to
    // update.
    const int pnmr = int(driver().FieldByName(QStringLiteral("pnmr")).AsInteger());
    driver().Post();
    // Only a club chosen through takeClub since open or the last save reaches the participant row.
    // Plain field edits do not.
    if (newClub_) followIntoParticipant(pnmr, *newClub_);
    // Cleared so a second save does not write the same club again.
    newClub_.reset();
}

// Written only together with the driver, so that an abandoned correction
// leaves the participant's club as the driver's.
void DriverCorrection::followIntoParticipant(int pnmr, int clubnummer) {
    dbase::TQuery& q = *participantQuery_;
    dbase::setSql(q, QStringLiteral("select region, pnmr, mannum from teilnehmer.dbf where pnmr = :su_pnmr"));
    q.ParamByName(QStringLiteral("su_pnmr")).setAsInteger(pnmr);
    q.Open();
    // Only the row the query stands on after Open is changed, the first match. A driver not
    // entered for the day leaves nothing to update.
    if (q.RecordCount() > 0) {
        q.Edit();
        // The participant's mannum receives the club number.
        q.FieldByName(QStringLiteral("mannum")).setAsInteger(clubnummer);
        q.Post();
    }
    q.Close();
}

}  // namespace clubs

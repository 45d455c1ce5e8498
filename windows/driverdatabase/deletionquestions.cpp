/*
 * Wraps the store's driver and club deletions in operator dialogs: each one asks first with a
 * warning that defaults to No, then deletes, and if the store reports anything but Deleted it
 * explains why the row stays. A caller only learns whether the row went away.
 */
#include "windows/driverdatabase/deletionquestions.h"

#include "entry/driverlists/driverlists.h"
#include "entry/store/store.h"
#include "platform/ui/dialogs.h"

bool deleteDriverAsked(dbase::TQuery& query, int pnmr, const QString& listText) {
    if (!ui::dialogs().yesNoDefaultNo(store::deleteDriverQuestion(listText), ui::MsgType::Warning)) return false;
    // Any outcome other than Deleted is reported with the same entered-driver text.
    if (store::deleteDriver(query, pnmr) == store::DeleteOutcome::Deleted) return true;
    ui::dialogs().information(store::driverEnteredText());
    return false;
}

bool deleteClubAsked(dbase::TQuery& query, int clubnummer, const QString& clubname) {
    if (!ui::dialogs().yesNoDefaultNo(store::deleteClubQuestion(clubname), ui::MsgType::Warning)) return false;
    if (store::deleteClub(query, clubnummer) == store::DeleteOutcome::Deleted) return true;
    ui::dialogs().information(store::clubDriversEnteredText());
    return false;
}

bool refuseDeleteAllWhileEntered(dbase::TQuery& query) {
    // Nothing is shown when no participant is entered; the caller may then go on.
    if (!driverlists::anyParticipantEntered(query)) return false;
    ui::dialogs().information(driverlists::participantsEnteredText());
    return true;
}

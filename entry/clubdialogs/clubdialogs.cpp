/*
 * Does the table work of the driver and club dialogs on a query passed in. It takes a club back
 * from a list line, finds a club by the start of its name, saves an edited driver, and renames a
 * club. Saving runs two steps in order and logs each failure under its own code.
 */
#include "entry/clubdialogs/clubdialogs.h"

#include "core/logs/logs.h"
#include "platform/dbase/database.h"

namespace clubdialogs {

LineClub clubFromListLine(const QString& line) {
    // For "\t12\tNord", section 2 with no end takes everything after the second tab, so tabs
    // inside the name stay.
    return {store::numberFromListLine(line), line.section(QLatin1Char('\t'), 2)};
}

std::optional<FoundClub> searchClub(dbase::TQuery& query, const QString& text) {
    dbase::setSql(query, QStringLiteral("select * from clubs order by clubname"));
    query.Open();
    std::optional<FoundClub> found;
    // The loop stops at the first match; the last Next does not change the result.
    for (; !query.Eof() && !found; query.Next()) {
        const QString name = query.FieldByName(QStringLiteral("clubname")).AsString();
        if (name.startsWith(text, Qt::CaseInsensitive))
            found = FoundClub{query.FieldByName(QStringLiteral("clubnummer")).AsInteger(), name};
    }
    query.Close();
    return found;
}

SaveResult saveEditedDriver(dbase::TQuery& query, const store::DriverForm& form) {
    // Each step has its own handler, so a failed driver update skips the participant step and is
    // reported apart from a failed follow-up.
    try {
        store::updateDriverRow(query, form);
    } catch (const dbase::EDatabaseError&) {
        logs::logError(QStringLiteral("unit27 F008"));
        return SaveResult::DriverNotSaved;
    }
    try {
        store::followClubIntoParticipants(query, store::driverNumberOf(form), form.aktClnr);
    } catch (const dbase::EDatabaseError&) {
        logs::logError(
            QStringLiteral("unit27 F009 - Clubwechsel; neue Clubnummer konnte nicht in teilnehmer.dbf "
                           "eingetragen werden."));
        return SaveResult::ClubNotFollowed;
    }
    return SaveResult::Saved;
}

void renameClub(dbase::TQuery& query, qint64 clubnummer, const QString& clubname) {
    dbase::setSql(query, QStringLiteral("update clubs set clubname = :clubname where clubnummer =:clnummer"));
    query.ParamByName(QStringLiteral("clubname")).setAsString(clubname);
    query.ParamByName(QStringLiteral("clnummer")).setAsInteger(clubnummer);
    dbase::execute(query);
}

}  // namespace clubdialogs

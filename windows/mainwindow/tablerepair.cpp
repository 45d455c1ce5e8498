/*
 * Asks the operator about each damaged table of the connection, with "Nein" as the default, and
 * calls repairTable only on a yes. A refusal, or an EDatabaseError thrown by the repair, counts
 * that table as still damaged.
 */
#include "windows/mainwindow/tablerepair.h"

#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"

namespace tablerepair {

int offerTableRepairs(dbase::TDatabase& db) {
    int left = 0;
    for (const dbase::TDatabase::Damage& damage : db.damagedTables()) {
        const QString question =
            damage.message +
            QStringLiteral(
                "\n\nBis sie repariert ist, schreibt das Programm nichts in diese Tabelle.\n"
                "Soll die Satzanzahl im Kopf der Tabelle auf die vollständig vorhandenen Datensätze gesetzt werden?");
        if (!ui::dialogs().yesNoDefaultNo(question, ui::MsgType::Warning)) {
            ++left;
            continue;
        }
        try {
            db.repairTable(damage.table);
        } catch (const dbase::EDatabaseError& e) {
            ui::dialogs().error(
                QStringLiteral("Die Tabelle „%1“ konnte nicht repariert werden: %2").arg(damage.table, e.message()));
            // The error is shown and the loop goes on with the next table.
            ++left;
        }
    }
    return left;
}

}  // namespace tablerepair

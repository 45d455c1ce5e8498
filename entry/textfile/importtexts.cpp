/*
 * Supplies the texts for reading the file: the refusal shown while participants are entered and
 * the replace question with the file's driver and club counts; waitTwoSeconds blocks the calling
 * thread for two seconds.
 */
#include "entry/textfile/driverclubfile.h"

#include <QThread>

namespace textfile {

QString importWhileEnteredText() {
    return QStringLiteral("Einlesen nicht möglich, solange Fahrer zur Tageswertung erfasst sind");
}

QString importQuestion(const DriverClubContent& content) {
    return QStringLiteral(
               "Achtung! Alle Fahrer und Clubs der Datenbank werden durch die %1 Fahrer und %2 Clubs der "
               "Datei ersetzt!! ")
        .arg(content.drivers.size())
        .arg(content.clubs.size());
}

void waitTwoSeconds() { QThread::sleep(2); }

}  // namespace textfile

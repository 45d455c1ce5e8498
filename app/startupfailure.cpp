/*
 * Builds the German start-up failure text: %1 takes the reason the database reported and %2 the
 * full path of aliases.ini in the program's configuration folder, where the quirl15 alias can be
 * set.
 */
#include "app/startupfailure.h"

#include "platform/shell/paths.h"

QString startupFailureText(const QString& reason) {
    return QStringLiteral(
               "Quirlbahn kann die Veranstaltungs-Datenbank (Alias quirl15) nicht öffnen:\n\n%1\n\n"
               "Legen Sie mit dem Programm quirl-setup einen leeren Datenordner an, oder tragen Sie den "
               "Ordner Ihrer Tabellen (teilnehmer, fahrer, clubs) in %2 ein:\n[quirl15]\nPATH=/pfad/zum/datenordner\n\n"
               "Das Programm wird beendet.")
        .arg(reason, shell::joinPath(shell::configDir(), "aliases.ini"));
}

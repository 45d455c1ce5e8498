/*
 * Turns errno values into short German phrases for operator messages, and opens a QFile while
 * reporting the errno that kept it shut. openFile returns either 0 or a number that
 * systemErrorText can name, and WriteError builds its text from the same function, so every file
 * error reads alike.
 */
#include "platform/files/syserror.h"

#include <QFileInfo>
#include <cerrno>

namespace files {

QString systemErrorText(int error) {
    // Each case maps one errno constant to a fixed phrase. On Linux, which EREMOTEIO and ENOMEDIUM
    // require, EWOULDBLOCK equals EAGAIN and needs no case of its own. Adding a phrase means
    // adding a case before default.
    switch (error) {
        // Zero is not a system error. It reaches here when a caller had no errno to give, and it
        // reads as an unknown cause rather than as a number.
        case 0: return QStringLiteral("Ursache unbekannt");
        case EPERM: return QStringLiteral("Vorgang nicht erlaubt");
        case ENOENT: return QStringLiteral("Datei oder Ordner nicht vorhanden");
        case EINTR: return QStringLiteral("Vorgang unterbrochen");
        case EIO: return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
        case ENXIO: return QStringLiteral("Gerät nicht erreichbar");
        case EBADF: return QStringLiteral("Ungültiger Dateizugriff");
        case EAGAIN: return QStringLiteral("Vorübergehend nicht verfügbar");
        case ENOMEM: return QStringLiteral("Nicht genügend Arbeitsspeicher");
        case EACCES: return QStringLiteral("Keine Berechtigung");
        case EBUSY: return QStringLiteral("Gerät oder Datei in Benutzung");
        case EEXIST: return QStringLiteral("Datei bereits vorhanden");
        case EXDEV: return QStringLiteral("Nicht über Datenträgergrenzen hinweg möglich");
        case ENODEV: return QStringLiteral("Gerät nicht vorhanden");
        case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
        case EISDIR: return QStringLiteral("Ist ein Ordner");
        case EINVAL: return QStringLiteral("Ungültiger Wert");
        // Running out of descriptors for the whole system and for this process read the same to
        // the operator.
        case ENFILE:
        case EMFILE: return QStringLiteral("Zu viele offene Dateien");
        case ENOTTY: return QStringLiteral("Vorgang für dieses Gerät nicht möglich");
        case ETXTBSY: return QStringLiteral("Datei in Benutzung");
        case EFBIG: return QStringLiteral("Datei zu groß");
        case ENOSPC: return QStringLiteral("Kein Platz mehr auf dem Gerät");
        case ESPIPE: return QStringLiteral("Ungültige Position in der Datei");
        case EROFS: return QStringLiteral("Datenträger ist schreibgeschützt");
        case EMLINK: return QStringLiteral("Zu viele Verknüpfungen");
        case EPIPE: return QStringLiteral("Gegenstelle hat die Verbindung geschlossen");
        case EDEADLK: return QStringLiteral("Sperre hätte zu einer Verklemmung geführt");
        case ENAMETOOLONG: return QStringLiteral("Dateiname zu lang");
        case ENOLCK: return QStringLiteral("Keine Dateisperre verfügbar");
        case ENOSYS: return QStringLiteral("Funktion nicht vorhanden");
        case ENOTEMPTY: return QStringLiteral("Ordner ist nicht leer");
        case ELOOP: return QStringLiteral("Zu viele verkettete Verknüpfungen");
        case EOVERFLOW: return QStringLiteral("Wert zu groß");
        case EILSEQ: return QStringLiteral("Ungültige Zeichenfolge");
        case ENOBUFS: return QStringLiteral("Kein Pufferspeicher verfügbar");
        case EOPNOTSUPP: return QStringLiteral("Vorgang nicht unterstützt");
        case EADDRINUSE: return QStringLiteral("Adresse wird bereits verwendet");
        case ENETDOWN: return QStringLiteral("Netzwerk ausgefallen");
        case ENETUNREACH: return QStringLiteral("Netzwerk nicht erreichbar");
        case ECONNABORTED: return QStringLiteral("Verbindung abgebrochen");
        case ECONNRESET: return QStringLiteral("Verbindung von der Gegenstelle zurückgesetzt");
        case ENOTCONN: return QStringLiteral("Nicht verbunden");
        case ETIMEDOUT: return QStringLiteral("Zeitüberschreitung");
        case ECONNREFUSED: return QStringLiteral("Verbindung abgelehnt");
        case EHOSTDOWN: return QStringLiteral("Rechner ausgeschaltet");
        case EHOSTUNREACH: return QStringLiteral("Rechner nicht erreichbar");
        case ESTALE: return QStringLiteral("Datei auf dem Netzlaufwerk nicht mehr gültig");
        case EREMOTEIO: return QStringLiteral("Ein-/Ausgabefehler auf der Gegenstelle");
        case EDQUOT: return QStringLiteral("Speicherkontingent erschöpft");
        case ENOMEDIUM: return QStringLiteral("Kein Datenträger eingelegt");
        case EMEDIUMTYPE: return QStringLiteral("Falscher Datenträger");
        case ECANCELED: return QStringLiteral("Vorgang abgebrochen");
        // Any number without a phrase is still shown, e.g. 1234 becomes "Systemfehler 1234", so no
        // message is ever left without a cause.
        default: return QStringLiteral("Systemfehler %1").arg(error);
    }
}

int openFile(QFile& file, QIODevice::OpenMode mode) {
    // errno is reset first, so a value left over from an earlier call is not reported as this
    // open's cause.
    errno = 0;
    if (file.open(mode)) return 0;
    const int error = errno;
    // When QFile set errno, that value is the cause.
    if (error != 0) return error;
    // Opening a folder for reading fails without a system error of its own.
    if (QFileInfo(file.fileName()).isDir()) return EISDIR;
    // When open failed with no errno and no folder in the way, a generic I/O error stands in, so
    // the caller never gets 0 for a failed open.
    return EIO;
}

}  // namespace files

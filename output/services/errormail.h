#pragma once
// The error log sent by e-mail to the program's maker.

#include "platform/net/network.h"

namespace services {

// The maker's mail account. Its servers, names and password belong to the
// maker, not to the program: they are read from the settings file, section
// [Fehlerbericht] (POP3, SMTP, Konto, Passwort, Absender, Empfaenger), with
// the maker's published servers and addresses as defaults.
struct MakerMail {
    net::MailAccount pop3;
    net::MailAccount smtp;
    QString from;
    QString to;
};
MakerMail makerMail();

// The mail of the error log, from the event's globals.
net::MailMessage errorLogMail(const MakerMail& maker);

// Logs on to the maker's POP3 server (its failure is of no concern: the
// log-on only opens the SMTP server for this address), then sends the mail.
enum class MailOutcome { Sent, Failed };
MailOutcome sendeFehlerprotokoll();
// What the window says afterwards: "Fehlerprotokoll gesendet !" or, on any
// failure of the sending, "Protokollversand fehlgeschlagen; Verbindung zum
// Internet prüfen!".
QString mailOutcomeText(MailOutcome outcome);

}  // namespace services

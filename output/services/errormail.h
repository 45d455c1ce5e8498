#pragma once
// The error log sent by e-mail to the program's maker.

#include "platform/net/network.h"

#include <QObject>
#include <functional>

namespace services {

// The maker's mail account. Its servers, names and password belong to the
// maker, not to the program: they are read from the settings file, section
// [Fehlerbericht] (POP3, SMTP, Konto, Passwort, Absender, Empfaenger), with
// the maker's published servers and addresses as defaults. A server may be
// given with its port ("mail.example.test:587"); else POP3 uses 110, SMTP 25.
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
// Blocks while the servers answer, up to their time limits.
enum class MailOutcome { Sent, Failed };
MailOutcome sendMail(const MakerMail& maker, const net::MailMessage& mail);
MailOutcome sendeFehlerprotokoll();

// The same on a thread of its own, so that the windows go on taking keys
// while slow or silent servers are waited for. done runs on the main
// thread once the mail is sent or has failed, unless receiver is gone by
// then. False, and nothing done, while an earlier mail is still on its way.
bool sendErrorLogBeside(QObject* receiver, const std::function<void(MailOutcome)>& done);
// What the window says to a second request meanwhile.
QString alreadySendingText();
// What the window says afterwards: "Fehlerprotokoll gesendet !" or, on any
// failure of the sending, "Protokollversand fehlgeschlagen; Verbindung zum
// Internet prüfen!".
QString mailOutcomeText(MailOutcome outcome);

}  // namespace services

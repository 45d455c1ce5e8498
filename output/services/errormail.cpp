#include "output/services/errormail.h"

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"

namespace services {

MakerMail makerMail() {
    const settings::IniFile ini(settings::settingsFilePath());
    const QString section = QStringLiteral("Fehlerbericht");
    const auto read = [&](const char* key, const char* fallback) {
        return ini.readString(section, QLatin1String(key), QLatin1String(fallback));
    };
    // Real mail hosts come only from the settings file; the defaults lie
    // under the reserved .example domain and reach no one.
    const QString user = read("Konto", "fehlerbericht");
    const QString password = read("Passwort", "");
    return {{read("POP3", "pop.quirlbahn.example"), 110, user, password},
            {read("SMTP", "smtp.quirlbahn.example"), 25, user, QString()},
            read("Absender", "fehlerbericht@quirlbahn.example"),
            read("Empfaenger", "support@quirlbahn.example")};
}

net::MailMessage errorLogMail(const MakerMail& maker) {
    return {maker.from, maker.to, QStringLiteral("Fehlerprotokoll ") + pub_veranstalter,
            QStringLiteral("Fehlerprotokoll ") + pub_vatitel_druck + QStringLiteral(" vom ") + pub_vadatum +
                QStringLiteral(" in der Anlage."),
            logs::protocolLogPath()};
}

MailOutcome sendeFehlerprotokoll() {
    const MakerMail maker = makerMail();
    try {
        net::network().pop3Logon(maker.pop3);
    } catch (const net::NetError&) {
        // The provider may accept the mail without it.
    }
    try {
        net::network().sendMail(maker.smtp, errorLogMail(maker));
    } catch (const net::NetError&) {
        return MailOutcome::Failed;
    }
    return MailOutcome::Sent;
}

QString mailOutcomeText(MailOutcome outcome) {
    return outcome == MailOutcome::Sent
               ? QStringLiteral("Fehlerprotokoll gesendet !")
               : QStringLiteral("Protokollversand fehlgeschlagen; Verbindung zum Internet prüfen!");
}

}  // namespace services

#include "output/services/errormail.h"

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "core/settings/inifile.h"
#include "core/settings/settingsfile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace services {

namespace {

// A server named "host" or "host:port"; the standard port when none is given.
net::MailAccount account(const QString& server, int standardPort, const QString& user, const QString& password) {
    const qsizetype colon = server.lastIndexOf(u':');
    bool isPort = false;
    const int port = colon > 0 ? server.mid(colon + 1).toInt(&isPort) : 0;
    if (isPort && port > 0) return {server.left(colon), port, user, password};
    return {server, standardPort, user, password};
}

// One mail at a time: a second request while one is on its way is refused.
std::atomic<bool> sending{false};

}  // namespace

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
    return {account(read("POP3", "pop.quirlbahn.example"), 110, user, password),
            account(read("SMTP", "smtp.quirlbahn.example"), 25, user, QString()),
            read("Absender", "fehlerbericht@quirlbahn.example"), read("Empfaenger", "support@quirlbahn.example")};
}

net::MailMessage errorLogMail(const MakerMail& maker) {
    return {maker.from, maker.to, QStringLiteral("Fehlerprotokoll ") + pub_veranstalter,
            QStringLiteral("Fehlerprotokoll ") + pub_vatitel_druck + QStringLiteral(" vom ") + pub_vadatum +
                QStringLiteral(" in der Anlage."),
            logs::protocolLogPath()};
}

MailOutcome sendMail(const MakerMail& maker, const net::MailMessage& mail) {
    try {
        net::network().pop3Logon(maker.pop3);
    } catch (const net::NetError&) {
        // The provider may accept the mail without it.
    }
    try {
        net::network().sendMail(maker.smtp, mail);
    } catch (const net::NetError&) {
        return MailOutcome::Failed;
    }
    return MailOutcome::Sent;
}

MailOutcome sendeFehlerprotokoll() {
    const MakerMail maker = makerMail();
    return sendMail(maker, errorLogMail(maker));
}

bool sendErrorLogBeside(QObject* receiver, const std::function<void(MailOutcome)>& done) {
    if (sending.exchange(true)) return false;
    // The settings and the event's texts are read here, on the main thread.
    const MakerMail maker = makerMail();
    const net::MailMessage mail = errorLogMail(maker);
    QThread* worker = QThread::create([maker, mail, target = QPointer<QObject>(receiver), done] {
        const MailOutcome outcome = sendMail(maker, mail);
        QMetaObject::invokeMethod(
            qApp,
            [target, done, outcome] {
                sending = false;
                if (target) done(outcome);
            },
            Qt::QueuedConnection);
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return true;
}

QString alreadySendingText() { return QStringLiteral("Das Fehlerprotokoll wird gerade gesendet."); }

QString mailOutcomeText(MailOutcome outcome) {
    return outcome == MailOutcome::Sent
               ? QStringLiteral("Fehlerprotokoll gesendet !")
               : QStringLiteral("Protokollversand fehlgeschlagen; Verbindung zum Internet prüfen!");
}

}  // namespace services

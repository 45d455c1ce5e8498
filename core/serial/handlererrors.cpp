/*
 * Routes the message of an exception that escaped a serial-port event handler to one replaceable
 * reporter. runGuarded catches the exception and turns it into text. reportHandlerError queues the
 * report to the application's thread when it is called from another thread. reportHere calls the
 * reporter set by setHandlerErrorReporter, or writes to the Qt warning log when none is set.
 */
#include "core/serial/handlererrors.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

#include <exception>
#include <mutex>

#include "core/serial/portname.h"
#include "core/serial/serialerror.h"

namespace serialport {

namespace {

std::mutex reporterMutex;
HandlerErrorReporter& reporterSlot() {
    static HandlerErrorReporter reporter;
    return reporter;
}

// The reporter is copied under the lock and called after the lock is released. So a reporter that
// sets a new reporter cannot deadlock, and a replacement made during the call does not affect the
// running one.
void reportHere(const QString& message) {
    HandlerErrorReporter reporter;
    {
        std::lock_guard lock(reporterMutex);
        reporter = reporterSlot();
    }
    if (reporter)
        reporter(message);
    else
        qWarning().noquote() << "ERROR: " + message;
}

}  // namespace

void setHandlerErrorReporter(HandlerErrorReporter reporter) {
    std::lock_guard lock(reporterMutex);
    reporterSlot() = std::move(reporter);
}

// Without an application object the message is reported at once on the calling thread.
void reportHandlerError(const QString& message) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        QMetaObject::invokeMethod(
            app, [message] { reportHere(message); }, Qt::QueuedConnection);
    else
        reportHere(message);
}

void runGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ESerialPort& e) {
        reportHandlerError(e.message());
    } catch (const EConvertError& e) {
        reportHandlerError(e.message());
    } catch (const std::exception& e) {
        reportHandlerError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportHandlerError(QStringLiteral("Unbekannter Fehler in der Behandlung eines Schnittstellenereignisses"));
    }
}

}  // namespace serialport

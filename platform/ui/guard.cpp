/*
 * Keeps exceptions out of event handlers: guard runs the handler and turns any exception into an
 * error box whose text comes from currentExceptionMessage.
 */
#include "platform/ui/guard.h"
#include <QDebug>
#include <exception>
#include "platform/ui/dialogs.h"

namespace ui {

void zeigeFehler(const QString& message) { dialogs().error(QStringLiteral("ERROR: ") + message); }

QString currentExceptionMessage() {
    // Rethrows the exception in flight to sort it by type; outside a catch block this calls
    // std::terminate.
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

bool guard(const std::function<void()>& handler) noexcept {
    try {
        if (handler) handler();
        return true;
    } catch (...) {
        const QString message = currentExceptionMessage();
        try {
            zeigeFehler(message);
        } catch (...) {
            // Showing the error failed too: the log of last resort is stderr.
            qCritical().noquote() << "ERROR:" << message;
        }
        return false;
    }
}

}  // namespace ui

/*
 * The constructor creates the Screen instance with the application. notify catches any exception
 * from event delivery, shows its message through zeigeFehler and reports the event as unhandled.
 */
#include "platform/ui/application.h"
#include "platform/ui/guard.h"
#include "platform/ui/screen.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { Screen::instance(); }

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString message = currentExceptionMessage();
        guard([&] { zeigeFehler(message); });
        return false;
    }
}

}  // namespace ui

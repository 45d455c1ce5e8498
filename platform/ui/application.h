#pragma once
#include <QApplication>

namespace ui {

// The program's application object: the last safety net that turns an
// exception escaping any event into zeigeFehler, so that none crosses Qt's
// event loop. Handlers of the kit are guarded already.
class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui

#pragma once
// Internal to the window kit: whether an enabled action of a window answers
// a key. Every key the operator presses asks this, several times on its way
// up from the focused control; looking through all of a large window's
// children each time cost about half a million instructions per key in the
// main window. The keys that any action of the window has are kept until an
// object or action is added, removed or changed anywhere.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

class QAction;
class QKeyEvent;
class QWidget;

namespace ui {

class ShortcutKeys {
  public:
    bool answers(QWidget* window, const QKeyEvent* event);
    void forgetAll() { kept_.clear(); }

  private:
    struct Kept {
        QList<QPointer<QAction>> actions;
        QSet<int> keys;  // single-key shortcuts of those actions, combined
    };
    QHash<QWidget*, Kept> kept_;
};

}  // namespace ui

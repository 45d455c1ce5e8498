#pragma once
// Internal to the window kit: the one object that routes keys, tracks which
// control of each window was entered last and which Form is active.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include "platform/ui/form.h"
#include "platform/ui/shortcutkeys.h"

class QKeyEvent;

namespace ui {

class Screen : public QObject {
    Q_OBJECT
  public:
    static Screen& instance();

    Form* activeForm() const { return activeForm_; }
    // Makes the form the active one; runs its FormActivate when it was not.
    void activate(Form* form);
    // The form is hidden (or gone): not active, no control entered.
    void forget(Form* form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Screen();
    void focusChanged(QWidget* old, QWidget* now);
    bool routeKey(QWidget* target, QKeyEvent* event);
    void deliverDefault(QWidget* target, QKeyEvent* event, QChar replaced);

    QPointer<Form> activeForm_;
    QHash<QWidget*, QPointer<QWidget>> entered_;  // window -> control entered last
    QHash<QWidget*, QPointer<QWidget>> exiting_;  // window -> control being left
    quint64 focusMoves_ = 0;
    const QKeyEvent* passing_ = nullptr;  // our own copy on its way to Qt
    ShortcutKeys shortcutKeys_;
};

}  // namespace ui

// Enter on a focused button presses it in every window of the program that
// has buttons: the program's own windows, each with its own key handlers
// and key preview, worked with real key events. What a button then does,
// and what a field does when the focus leaves it for the button, is each
// window's own matter: the test counts the presses and stills the fields'
// enter and exit handlers while it moves the focus.
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <map>

namespace {

// Makes a button pressable while it lives: the button and the panels
// around it shown and enabled, as the window shows them in some state.
class Pressable {
  public:
    explicit Pressable(ui::Button& button) {
        for (QWidget* w = &button; w && !w->isWindow(); w = w->parentWidget()) {
            if (w->isHidden()) {
                w->show();
                shown_ << w;
            }
            if (w->testAttribute(Qt::WA_Disabled)) {
                w->setEnabled(true);
                enabled_ << w;
            }
        }
    }
    ~Pressable() {
        for (QWidget* w : enabled_) w->setEnabled(false);
        for (QWidget* w : shown_) w->hide();
    }

  private:
    QList<QWidget*> shown_, enabled_;
};

// Keeps the enter and exit handlers of a window's controls from running
// while it lives.
class StilledFocusHandlers {
  public:
    explicit StilledFocusHandlers(QWidget& window) {
        for (QWidget* child : window.findChildren<QWidget*>())
            if (auto* control = dynamic_cast<ui::FocusEvents*>(child)) {
                kept_.push_back({control, control->OnEnter, control->OnExit});
                control->OnEnter = nullptr;
                control->OnExit = nullptr;
            }
    }
    ~StilledFocusHandlers() {
        for (auto& [control, onEnter, onExit] : kept_) {
            control->OnEnter = onEnter;
            control->OnExit = onExit;
        }
    }

  private:
    struct Kept {
        ui::FocusEvents* control;
        ui::NotifyEvent onEnter, onExit;
    };
    std::vector<Kept> kept_;
};

TEST(EnterOnButtons, PressesTheFocusedButtonInEveryWindow) {
    mainfixture::MainWindow program{{}};
    ASSERT_TRUE(program.showActive());
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<ui::Form*>(top);
        if (!window || window->findChildren<ui::Button*>().isEmpty()) continue;
        SCOPED_TRACE(window->objectName().toStdString());
        ++windows;
        window->Show();
        ASSERT_TRUE(mainfixture::waitActive(window));
        const StilledFocusHandlers stilled(*window);
        for (ui::Button* button : window->findChildren<ui::Button*>()) {
            SCOPED_TRACE(button->Caption().toStdString());
            const Pressable pressable(*button);
            int pressed = 0;
            const ui::NotifyEvent own = button->OnClick;
            button->OnClick = [&pressed] { ++pressed; };
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([button] { return button->hasFocus(); }, 2000));
            QTest::keyClick(button, Qt::Key_Return);
            button->OnClick = own;
            EXPECT_EQ(pressed, 1);
            EXPECT_TRUE(button->hasFocus());
        }
        if (!window->isMainForm()) window->Hide();
    }
    EXPECT_GE(windows, 20);
}

}  // namespace

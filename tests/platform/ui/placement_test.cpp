// Where windows open: beside the window they were opened from, and always
// whole on the screen.
#include "kittest.h"
#include "platform/ui/edit.h"

#include <gtest/gtest.h>
#include <QScreen>

namespace {

QRect freeArea(const QWidget& window) { return window.screen()->availableGeometry(); }

TEST(Placement, NewWindowOpensBesideTheWindowItWasOpenedFrom) {
    kittest::RecordingForm opener;
    opener.resize(300, 200);
    opener.move(200, 150);
    ASSERT_TRUE(kittest::showActive(opener));
    kittest::RecordingForm dialog;
    kittest::add<ui::Edit>(dialog);
    dialog.resize(250, 120);
    ASSERT_TRUE(kittest::showActive(dialog));
    const QPoint offset = dialog.frameGeometry().topLeft() - opener.frameGeometry().topLeft();
    EXPECT_GT(offset.x(), 0);
    EXPECT_GT(offset.y(), 0);
    EXPECT_LE(offset.x(), 80);
    EXPECT_LE(offset.y(), 80);
    // Shown again, it stays where it was.
    dialog.Hide();
    dialog.move(dialog.pos() + QPoint(10, 10));
    const QPoint moved = dialog.pos();
    ASSERT_TRUE(kittest::showActive(dialog));
    EXPECT_EQ(dialog.pos(), moved);
}

// A window with a fixed place opens with its frame there, the first time
// as every time after (not its inside a title bar lower), shrunk onto the
// screen where it would reach past it.
TEST(Placement, WindowWithAFixedPlaceOpensWithItsFrameThereEveryTime) {
    kittest::RecordingForm opener;
    ASSERT_TRUE(kittest::showActive(opener));
    const QRect area = freeArea(opener);
    for (const int height : {200, area.height() + 300}) {
        SCOPED_TRACE(height);
        kittest::RecordingForm window;
        kittest::add<ui::Edit>(window);
        window.resize(300, height);
        window.setFixedPlace(QPoint(100, 90));
        for (int showing = 1; showing <= 3; ++showing) {
            ASSERT_TRUE(kittest::showActive(window));
            EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == QPoint(100, 90); }, 2000))
                << "showing " << showing << ": frame at " << window.frameGeometry().x() << ","
                << window.frameGeometry().y();
            EXPECT_TRUE(area.contains(window.frameGeometry()) || window.frameGeometry() == window.geometry())
                << "showing " << showing << ": bottom at " << window.frameGeometry().bottom();
            window.Hide();
            window.move(300, 300);  // moved away by the operator meanwhile
            ASSERT_TRUE(kittest::showActive(opener));
        }
    }
}

TEST(Placement, WindowNearTheScreenEdgeOpensWhole) {
    kittest::RecordingForm opener;
    opener.resize(200, 150);
    const QRect area = freeArea(opener);
    opener.move(area.right() - 220, area.bottom() - 180);
    ASSERT_TRUE(kittest::showActive(opener));
    kittest::RecordingForm dialog;
    dialog.resize(300, 200);
    ASSERT_TRUE(kittest::showActive(dialog));
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
}

TEST(Placement, WindowLargerThanTheScreenIsShrunkOntoIt) {
    kittest::RecordingForm window;
    const QRect area = freeArea(window);
    window.resize(area.width() + 300, area.height() + 200);
    window.move(area.topLeft() + QPoint(60, 60));
    ui::keepOnScreen(window);
    EXPECT_LE(window.width(), area.width());
    EXPECT_LE(window.height() + 30, area.height());
    EXPECT_GE(window.x(), area.left());
    EXPECT_LE(window.x() + window.width(), area.right() + 1);
}

}  // namespace

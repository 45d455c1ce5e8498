#include "platform/ui/listbox.h"
#include <gtest/gtest.h>
#include "kittest.h"
#include "platform/ui/tabstops.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

using kittest::add;

TEST(TabbedPieceOffsets, PiecesStartAtTheNextStopRightOfTheTextBefore) {
    struct Case {
        const char* what;
        QList<int> widths;
        QList<int> stops;
        QList<int> offsets;
    };
    const Case cases[] = {
        {"line starting with a tab", {0, 10, 20}, {5, 50}, {0, 5, 50}},
        {"text past a stop skips it", {60, 10}, {5, 50, 100}, {0, 100}},
        {"text ending on a stop goes to the next", {50, 10}, {50, 80}, {0, 80}},
        {"one stop repeats", {0, 15, 3, 1}, {8}, {0, 8, 24, 32}},
        {"past the last stop one average char", {0, 10, 5}, {4, 8}, {0, 4, 20}},
        {"no tabs", {33}, {4, 8}, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::tabbedPieceOffsets(c.widths, c.stops, 6), c.offsets) << c.what;
}

TEST(DialogUnits, AQuarterOfTheAverageCharacterWidth) {
    EXPECT_EQ(ui::dialogUnitsToPixels(4, 6), 6);
    EXPECT_EQ(ui::dialogUnitsToPixels(30, 6), 45);
    EXPECT_EQ(ui::dialogUnitsToPixels(5, 7), 9);  // 8.75 rounds
}

class ListBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        box = add<ui::ListBox>(form);
        form.resize(400, 300);
        for (const char* line : {"\t1\tMeier", "\t2\tHuber", "\t3\tLang"}) box->Items().add(line);
        box->OnClick = [&] { log << QString("click %1").arg(box->ItemIndex()); };
        box->OnDblClick = [&] { log << QString("dblclick %1").arg(box->ItemIndex()); };
        ASSERT_TRUE(kittest::showActive(form));
        box->setFocus();
    }
    QPoint lineCentre(int row) { return box->visualItemRect(box->item(row)).center(); }

    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes{boxes};
    kittest::RecordingForm form;
    ui::ListBox* box = nullptr;
    QStringList log;
};

TEST_F(ListBoxTest, TabStopsInDialogUnitsPlaceThePieces) {
    box->setTabWidth(1);
    box->setTabStops({5, 30});
    const int average = ui::averageCharWidth(box->font());
    const QList<int> px = box->tabStopPixels();
    EXPECT_EQ(px, QList<int>({ui::dialogUnitsToPixels(5, average), ui::dialogUnitsToPixels(30, average)}));
    EXPECT_EQ(box->pieceOffsets("\t12\tMeier Hans"), QList<int>({0, px[0], px[1]}));
    EXPECT_EQ(box->Items().text(0), "\t1\tMeier");  // kept verbatim
}

TEST_F(ListBoxTest, ItemIndexIsMinusOneWithoutSelectionAndOutOfRange) {
    EXPECT_EQ(box->ItemIndex(), -1);
    box->setItemIndex(2);
    EXPECT_EQ(box->ItemIndex(), 2);
    box->setItemIndex(7);
    EXPECT_EQ(box->ItemIndex(), -1);
    box->setItemIndex(1);
    box->setItemIndex(-1);
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_TRUE(log.isEmpty());  // program changes fire nothing
}

TEST_F(ListBoxTest, TheCurrentLineIsInViewAlsoWhenItWasChosenWhileTheListWasHidden) {
    for (bool multi : {false, true}) {
        box->setMultiSelect(multi);
        box->hide();
        for (int i = 0; i < 200; ++i) box->Items().add(QString("Zeile %1").arg(i));
        box->setItemIndex(box->Items().count() - 1);
        box->show();
        QCoreApplication::processEvents();
        const QRect line = box->visualItemRect(box->item(box->Items().count() - 1));
        EXPECT_TRUE(box->viewport()->rect().contains(line)) << "multi " << multi;
    }
}

TEST_F(ListBoxTest, DeletingLinesKeepsOrDropsTheSelectionLikeAListBox) {
    box->setItemIndex(1);
    box->Items().remove(1);
    EXPECT_EQ(box->ItemIndex(), -1);
    box->setItemIndex(1);  // "\t3\tLang"
    box->Items().remove(0);
    EXPECT_EQ(box->ItemIndex(), 0);
    box->Items().insert(0, "01:23,45");
    EXPECT_EQ(box->ItemIndex(), 1);
    EXPECT_EQ(box->Items().all(), QStringList({"01:23,45", "\t3\tLang"}));
}

TEST_F(ListBoxTest, MouseClicksAndKeyboardMovesFireOnClick) {
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, lineCentre(1));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, lineCentre(1));  // again on the same line
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);                                       // already on the last line: no move
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 280));  // below the lines
    EXPECT_EQ(log, QStringList({"click 1", "click 1", "click 2"}));
    EXPECT_EQ(box->ItemIndex(), 2);
}

// The popup of a list acts on the highlighted line: a right-click (or a
// middle click) on another line leaves the highlight where it was.
TEST_F(ListBoxTest, OtherButtonsThanTheLeftLeaveTheHighlight) {
    box->setItemIndex(0);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(box->viewport(), button, {}, lineCentre(2));
        QTest::mouseDClick(box->viewport(), button, {}, lineCentre(1));
    }
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_TRUE(log.isEmpty());
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, lineCentre(2));
    EXPECT_EQ(box->ItemIndex(), 2);
}

TEST_F(ListBoxTest, DoubleClickFiresAfterTheClickOfItsFirstPress) {
    // A double click as the desktop delivers it: a click, then a second
    // press that arrives as the double click, and its release.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, lineCentre(0));
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, lineCentre(0));
    EXPECT_EQ(log, QStringList({"click 0", "dblclick 0"}));
}

TEST_F(ListBoxTest, KeyHandlersSeeTheKeysOfTheList) {
    box->setItemIndex(0);
    box->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Escape) return;
        box->Items().remove(box->ItemIndex());
        key = 0;
    };
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->Items().count(), 2);
}

TEST_F(ListBoxTest, MouseMoveWithoutButtonReachesTheHandler) {
    QPoint seen(-1, -1);
    box->OnMouseMove = [&](const QPoint& pos) { seen = pos; };
    QTest::mouseMove(box->viewport(), lineCentre(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen == lineCentre(1); }, 1000));
}

TEST_F(ListBoxTest, ColoursAreRemembered) {
    box->setColor(ui::clYellow);
    EXPECT_EQ(box->Color(), ui::clYellow);
    EXPECT_EQ(box->viewport()->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// Draws a line as text in a rectangle per piece, measured afresh each time:
// what the list box is to show, however it gets there.
class PlainTabbedDelegate : public QStyledItemDelegate {
  public:
    explicit PlainTabbedDelegate(ui::ListBox* box) : QStyledItemDelegate(box), box_(box) {}
    QList<int> offsets(const QString& line, const QFont& font) const {
        const int average = ui::averageCharWidth(font);
        QList<int> stops;
        for (int units : box_->tabStops()) stops << ui::dialogUnitsToPixels(units, average);
        QList<int> widths;
        for (const QString& piece : line.split('\t')) widths << QFontMetrics(font).horizontalAdvance(piece);
        return ui::tabbedPieceOffsets(widths, stops, average);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString line = item.text;
        item.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
        painter->save();
        painter->setFont(option.font);
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QStringList pieces = line.split('\t');
        const QList<int> starts = offsets(line, option.font);
        for (int i = 0; i < pieces.size(); ++i) {
            const QRect cell(option.rect.left() + 2 + starts[i], option.rect.top(), option.rect.width(),
                             option.rect.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data(Qt::DisplayRole).toString();
        const int last = option.fontMetrics.horizontalAdvance(line.section('\t', -1));
        return QSize(4 + offsets(line, option.font).last() + last, option.fontMetrics.height() + 2);
    }

  private:
    ui::ListBox* box_;
};

// Lines are measured and laid out once and drawn from then on: the list
// shows every line exactly as text drawn in its cells, also after its font
// and its tab stops change.
TEST(ListBoxDrawing, ShowsEachLineAsTextDrawnInItsCells) {
    kittest::RecordingForm form;
    auto* area = new QWidget(form.client());
    new QVBoxLayout(form.client());
    form.client()->layout()->addWidget(area);
    form.resize(900, 320);
    ui::ListBox* lists[] = {new ui::ListBox(area), new ui::ListBox(area)};
    lists[1]->setItemDelegate(new PlainTabbedDelegate(lists[1]));
    const QStringList lines = {"01:23,45",
                               "\t12\tMeier Hans",
                               "ÄÖÜ äöü ß gjpqy\tMüller\tx",
                               "1.\tTeam Nord\t\t9999,99",
                               "Eine sehr lange Zeile, viel breiter als die Liste, die am Rand abgeschnitten wird",
                               "\t\t\tspät",
                               ""};
    for (int i = 0; i < 2; ++i) {
        lists[i]->setGeometry(10 + 440 * i, 10, 420, 260);
        lists[i]->setFocusPolicy(Qt::NoFocus);  // the same look: neither has the focus
        lists[i]->Items().addAll(lines);
        lists[i]->setItemIndex(2);
    }
    ASSERT_TRUE(kittest::showActive(form));
    const auto sameImage = [&](const char* what) {
        QApplication::processEvents();
        EXPECT_EQ(lists[0]->viewport()->grab().toImage(), lists[1]->viewport()->grab().toImage()) << what;
    };
    sameImage("default font");
    for (ui::ListBox* list : lists) {
        list->setTabStops({5, 30, 60});
        list->setItemIndex(0);
    }
    sameImage("tab stops changed");
    QFont large("DejaVu Sans", 16);
    large.setBold(true);
    for (ui::ListBox* list : lists) list->setFont(large);
    sameImage("larger bold font");
}

}  // namespace

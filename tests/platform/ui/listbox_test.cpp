#include "platform/ui/listbox.h"
#include <gtest/gtest.h>
#include "kittest.h"
#include "platform/ui/tabstops.h"

#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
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

// A piece is as wide as the font's metrics measure its text, whether the
// width comes from the one layout it is drawn from or, where that could
// differ (a string separator, a soft hyphen), from the metrics.
TEST(TabbedPieceLayout, APieceIsAsWideAsTheFontMeasuresItsText) {
    const QString texts[] = {"",
                             "Meier Hans",
                             "01:23,45",
                             "AV To Wä Ty",
                             "ÄÖÜ äöü ß gjpqy",
                             "Lücke   ",
                             "geschütztes\u00a0Leerzeichen\u00a0",
                             "Sil\u00adben\u00adtren\u00adnung",
                             "vor\u009cnach",
                             "שלום עולם 12",
                             "مرحبا",
                             "ffi fl Ⅻ ①"};
    QFont large("DejaVu Sans", 16);
    large.setBold(true);
    QFont slanted("DejaVu Serif", 11);
    slanted.setItalic(true);
    for (const QFont& font : {QFont(), large, slanted})
        for (const QString& text : texts)
            EXPECT_EQ(ui::detail::TabbedLines::layOut(text, font).width, QFontMetrics(font).horizontalAdvance(text))
                << text.toStdString() << " in " << font.toString().toStdString();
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
    QPoint lineCentre(int row) { return box->lineRect(row).center(); }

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
        const QRect line = box->lineRect(box->Items().count() - 1);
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
                               "Lücke   \tnach Leerzeichen\t\u00a0\u00a0x",
                               "Tren\u00adnung\tAV To Wä\tשלום 12\tffi",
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

// The list box beside Qt's own list view with rows of one height, showing
// the same lines in the same place, size and font: what each draws, where
// it scrolls to and which line a point or a key reaches must be the same,
// whatever the list box keeps of its lines to get there.
class BesideAQtListView : public ::testing::Test {
  protected:
    void SetUp() override {
        form.resize(700, 300);
        box = new ui::ListBox(form.client());
        reference = new QListWidget(form.client());
        reference->setUniformItemSizes(true);
        reference->setItemDelegate(new PlainTabbedDelegate(box));  // the box's tab stops
        reference->setPalette(box->palette());
        box->setGeometry(10, 10, 300, 203);
        reference->setGeometry(350, 10, 300, 203);
        for (QWidget* list : lists()) list->setFocusPolicy(Qt::NoFocus);
        ASSERT_TRUE(kittest::showActive(form));
    }
    QList<QAbstractItemView*> lists() const { return {box, reference}; }
    void add(const QStringList& lines) {
        box->Items().addAll(lines);
        reference->addItems(lines);
    }
    void select(int row) {
        box->setItemIndex(row);
        reference->setCurrentRow(row);
        if (reference->item(row)) reference->scrollToItem(reference->item(row));
    }
    // The list box keeps the chosen line chosen, or none when it was removed.
    void remove(int row) {
        box->Items().remove(row);
        delete reference->takeItem(row);
        if (box->ItemIndex() < 0)
            reference->setCurrentRow(-1);
        else
            select(box->ItemIndex());
    }
    static std::string bar(const QScrollBar* bar) {
        return QString("%1 in %2..%3 page %4 step %5 %6")
            .arg(bar->value())
            .arg(bar->minimum())
            .arg(bar->maximum())
            .arg(bar->pageStep())
            .arg(bar->singleStep())
            .arg(bar->isVisible() ? "shown" : "hidden")
            .toStdString();
    }
    // What the screen shows of the list: only what was drawn again after a
    // change is new there.
    static QImage onScreen(QWidget* list) {
        const QPoint at = list->mapTo(list->window(), QPoint(0, 0));
        return list->screen()
            ->grabWindow(list->window()->winId(), at.x(), at.y(), list->width(), list->height())
            .toImage();
    }
    void expectSame(const char* what) {
        QTest::qWait(20);  // both have drawn what they were to draw
        // On a loaded machine a paint may come later; a line never drawn
        // again keeps the screens apart.
        (void)QTest::qWaitFor([&] { return onScreen(box) == onScreen(reference); }, 2000);
        EXPECT_EQ(bar(box->verticalScrollBar()), bar(reference->verticalScrollBar())) << what;
        EXPECT_EQ(bar(box->horizontalScrollBar()), bar(reference->horizontalScrollBar())) << what;
        EXPECT_EQ(box->ItemIndex(), reference->currentRow()) << what;
        EXPECT_TRUE(box->grab().toImage() == reference->grab().toImage()) << what;
        EXPECT_TRUE(onScreen(box) == onScreen(reference)) << what << ": what was drawn again";
        for (int row = 0; row < box->Items().count(); ++row)
            EXPECT_EQ(box->visualRect(box->model()->index(row, 0)), reference->visualItemRect(reference->item(row)))
                << what << ", line " << row;
    }
    static QStringList lines(int count, const QString& last = "Ende") {
        QStringList result;
        for (int i = 1; i < count; ++i)
            result << QString("%1.\t%2\tMeier%3 Hans\t0:4%4,%5")
                          .arg(i)
                          .arg(100 + i)
                          .arg(QString(i % 7, 'x'))
                          .arg(i % 10)
                          .arg(i % 97);
        return result << last;
    }

    kittest::RecordingForm form;
    ui::ListBox* box = nullptr;
    QListWidget* reference = nullptr;
};

TEST_F(BesideAQtListView, DrawsAndScrollsAsIt) {
    expectSame("empty");
    add(lines(120));
    expectSame("lines added");
    box->Items().setText(4, "geändert\tx");
    reference->item(4)->setText("geändert\tx");
    expectSame("a line in view changed");
    box->Items().insert(3, "eingefügt");
    reference->insertItem(3, "eingefügt");
    expectSame("a line in view inserted");
    remove(1);
    expectSame("a line in view removed");
    box->setMultiSelect(true);
    reference->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int row : {2, 5}) {
        box->setSelected(row, true);
        reference->item(row)->setSelected(true);
    }
    expectSame("lines in view picked");
    box->setMultiSelect(false);
    reference->setSelectionMode(QAbstractItemView::SingleSelection);
    select(-1);
    const QStringList replaced = lines(20).mid(5) + lines(80).mid(15, 40);
    box->Items().assign(replaced);
    reference->clear();
    reference->addItems(replaced);
    expectSame("lines replaced");
    add(lines(70));
    select(60);
    expectSame("a line further down chosen");
    select(5);
    expectSame("a line further up chosen");
    add(lines(30));
    expectSame("lines added below");
    for (int row : {0, 3, 147}) remove(row);
    expectSame("lines removed above, in view and at the end");
    select(box->Items().count() - 1);
    expectSame("the last line chosen");
    box->Items().setText(10, "geändert\tx");
    reference->item(10)->setText("geändert\tx");
    select(10);
    expectSame("a line changed");
    box->setTabStops({5, 30, 60});
    reference->doItemsLayout();
    expectSame("tab stops changed");
    add({"Eine sehr lange letzte Zeile, viel breiter als die Liste, die am Rand abgeschnitten wird"});
    expectSame("a long last line");
    for (QAbstractItemView* list : lists()) list->horizontalScrollBar()->setValue(40);
    expectSame("scrolled to the right");
    box->Items().clear();
    reference->clear();
    expectSame("cleared");
}

// A list filled anew with one line left out or put in, the others as they
// were (a participant leaves the still-to-drive list, a lady joins hers):
// the list box moves what it showed of the lines after it, and what the
// screen shows is what a list filled from nothing shows, in view, above
// it, at the end and scrolled down.
TEST_F(BesideAQtListView, ARefillByOneLineShowsWhatAFillFromNothingShows) {
    QStringList shown = lines(60);
    const auto refill = [&](const QStringList& next, const char* what) {
        const int top = reference->verticalScrollBar()->value();
        box->Items().assign(next);
        reference->clear();
        reference->addItems(next);
        reference->verticalScrollBar()->setValue(top);
        shown = next;
        expectSame(what);
    };
    add(shown);
    expectSame("lines added");
    refill(QStringList(shown).mid(0, 3) + shown.mid(4), "a line in view left out");
    refill(QStringList(shown).mid(0, 5) + QStringList{"neu\t7"} + shown.mid(5), "a line in view put in");
    refill(shown.mid(0, shown.size() - 1), "the last line left out");
    refill(shown + QStringList{"angehängt\t8"}, "a line put in at the end");
    for (QAbstractItemView* list : lists()) list->verticalScrollBar()->setValue(20);
    expectSame("scrolled down");
    refill(shown.mid(1), "a line above the view left out");
    refill(QStringList{"oben\t1"} + shown, "a line above the view put in");
    refill(QStringList(shown).mid(0, 25) + shown.mid(26), "a line in the scrolled view left out");
    for (QAbstractItemView* list : lists()) list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    expectSame("scrolled to the end");
    refill(shown.mid(0, shown.size() - 1), "the last line left out at the end of the scroll");
    refill(QStringList(shown).mid(0, 10) + shown.mid(11), "a line above left out at the end of the scroll");
}

// Collects what a widget is asked to draw.
class PaintedRegion : public QObject {
  public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// A refill after a store changes a line or two of a list shorter than its
// window, often the last one: only the lines that changed are drawn again,
// not the empty rest of the list, and what shows is what Qt's list shows.
// A last line that grows past the list's width changes every line's width:
// then the whole list is drawn again.
TEST_F(BesideAQtListView, OnlyTheLinesThatChangedAreDrawnAgain) {
    const QStringList three = {"1.\t4\tMeier Hans\t0:41,48", "2.\t10\tHuber Eva\t0:43,70", "3.\t16\tLang Uwe\t0:45,67"};
    add(three);
    QTest::qWait(20);
    const auto change = [&](const QStringList& next, const char* what) {
        PaintedRegion painted(box->viewport());
        box->Items().assign(next);
        reference->clear();
        reference->addItems(next);
        QTest::qWait(20);
        const QRegion drawn = painted.region;
        box->viewport()->removeEventFilter(&painted);
        // (The scroll bars of a list shorter than its window are hidden
        // and not compared here.)
        EXPECT_TRUE(box->grab().toImage() == reference->grab().toImage()) << what;
        EXPECT_TRUE(onScreen(box) == onScreen(reference)) << what << ": what was drawn again";
        return drawn;
    };
    const QStringList lastChanged = {three[0], three[1], "3.\t22\tBauer Jörg\t0:46,12"};
    QRegion drawn = change(lastChanged, "the last line changed");
    EXPECT_EQ(drawn, QRegion(box->lineRect(2)));
    const QStringList allChanged = {"1.\t22\tBauer Jörg\t0:40,01", three[0], three[1]};
    drawn = change(allChanged, "every line changed");
    EXPECT_EQ(drawn, QRegion(box->lineRect(0).united(box->lineRect(2))));
    const QStringList wide = {allChanged[0], allChanged[1],
                              "3.\tEine sehr lange letzte Zeile, viel breiter als die Liste"};
    drawn = change(wide, "a last line wider than the list");
    EXPECT_EQ(drawn, QRegion(box->viewport()->rect()));
}

// Counts how often a scroll bar is drawn through the style.
class ScrollBarDraws : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar) ++count;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable int count = 0;
};

// The list box's vertical scroll bar, drawn through a style that counts.
ScrollBarDraws& countBarDraws(ui::ListBox& box) {
    auto* draws = new ScrollBarDraws;
    draws->setParent(&box);
    box.verticalScrollBar()->setStyle(draws);
    return *draws;
}

// A time arrives and is assigned, again and again: the scroll bar goes back
// and forth between two states, each drawn once and then shown as drawn,
// and what it shows stays what Qt's own scroll bar shows.
TEST_F(BesideAQtListView, AScrollBarStateShownBeforeIsNotDrawnAgain) {
    ScrollBarDraws& draws = countBarDraws(*box);
    add(lines(60));
    expectSame("lines added");
    const auto arriveAndAssign = [&] {
        add({"01:23,45"});
        expectSame("a time arrived");
        remove(box->Items().count() - 1);
        expectSame("the time assigned");
    };
    arriveAndAssign();
    draws.count = 0;
    for (int i = 0; i < 3; ++i) arriveAndAssign();
    EXPECT_EQ(draws.count, 0);
    for (QAbstractItemView* list : lists()) list->setEnabled(false);
    expectSame("the lists disabled");
    EXPECT_GT(draws.count, 0) << "a state not shown before is drawn";
}

// A long list takes a line more far below the lines in view (the overall
// ranking after a store): its scroll bar's range grows, but the slider
// stays where it was and keeps its length, so the bar is not drawn again.
// Wherever the slider lies, the bar shows what Qt's own scroll bar shows.
TEST_F(BesideAQtListView, AScrollBarWhoseSliderStaysIsNotDrawnAgain) {
    ScrollBarDraws& draws = countBarDraws(*box);
    add(lines(400));
    expectSame("a long list");
    draws.count = 0;
    for (const char* line : {"dazu\t1", "dazu\t2", "dazu\t3"}) {
        add({line});
        expectSame("a line more below");
    }
    EXPECT_EQ(draws.count, 0);
    {
        PaintedRegion barPainted(box->verticalScrollBar());
        add({"dazu\t4"});
        QTest::qWait(20);
        EXPECT_TRUE(barPainted.region.isEmpty()) << "a bar that looks the same is not drawn";
        box->verticalScrollBar()->removeEventFilter(&barPainted);
    }
    expectSame("a line more below, the bar not drawn");
    const int last = box->verticalScrollBar()->maximum();
    for (int value : {1, 2, 3, 5, 8, 13, 50, 200, last - 2, last - 1, last, 0}) {
        for (QAbstractItemView* list : lists()) list->verticalScrollBar()->setValue(value);
        expectSame(QString("scrolled to %1").arg(value).toUtf8().constData());
    }
    EXPECT_GT(draws.count, 0);
}

// A time arrives while none waits: only its line is drawn, and what the
// screen shows is what Qt's list shows, also for a first line wider than
// the list, for the line that brings the scroll bar and for a line put in
// at the top of a scrolled list.
TEST_F(BesideAQtListView, AFirstLineIntoAnEmptyListDrawsOnlyItself) {
    expectSame("empty");
    {
        PaintedRegion painted(box->viewport());
        add({"01:23,45"});
        select(0);
        QTest::qWait(20);
        EXPECT_EQ(painted.region, QRegion(box->lineRect(0)));
        box->viewport()->removeEventFilter(&painted);
    }
    expectSame("a first line");
    remove(0);
    expectSame("emptied again");
    add({"Eine sehr lange erste Zeile, viel breiter als die Liste, die am Rand abgeschnitten wird"});
    expectSame("a first line wider than the list");
    remove(0);
    expectSame("emptied after the wide line");
    for (const QString& line : lines(14)) {
        add({line});
        select(0);
        expectSame(QString("line %1 of a filling list").arg(box->Items().count()).toUtf8().constData());
    }
    ASSERT_TRUE(box->verticalScrollBar()->isVisible());
    for (QAbstractItemView* list : lists()) list->verticalScrollBar()->setValue(3);
    expectSame("scrolled down");
    box->Items().insert(0, "oben\t1");
    reference->insertItem(0, "oben\t1");
    expectSame("a line put in at the top of the scrolled list");
}

// A style whose scroll bars are wider.
class WideScrollBars : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_ScrollBarExtent ? 2 * value : value;
    }
};

// The scroll bar's size is worked out once, and again for another style.
TEST_F(BesideAQtListView, AScrollBarTakesTheWidthOfItsStyle) {
    add(lines(60));
    expectSame("lines added");
    WideScrollBars wide;
    for (QAbstractItemView* list : lists()) {
        list->verticalScrollBar()->setStyle(&wide);
        list->horizontalScrollBar()->setStyle(&wide);
    }
    add({"Eine sehr lange letzte Zeile, viel breiter als die Liste, die am Rand abgeschnitten wird"});
    expectSame("wider scroll bars");
    EXPECT_EQ(box->verticalScrollBar()->width(), reference->verticalScrollBar()->width());
    for (QAbstractItemView* list : lists()) {
        list->verticalScrollBar()->setStyle(nullptr);
        list->horizontalScrollBar()->setStyle(nullptr);
    }
}

TEST_F(BesideAQtListView, PointsAndKeysReachTheSameLines) {
    add(lines(60));
    select(0);
    const QList<Qt::Key> keys = {Qt::Key_Down,     Qt::Key_Down,     Qt::Key_PageDown, Qt::Key_PageDown,
                                 Qt::Key_PageDown, Qt::Key_Up,       Qt::Key_End,      Qt::Key_PageUp,
                                 Qt::Key_PageUp,   Qt::Key_Left,     Qt::Key_Right,    Qt::Key_Home,
                                 Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_End,      Qt::Key_PageDown};
    for (Qt::Key key : keys) {
        for (QAbstractItemView* list : lists()) {
            list->setFocus();
            QTest::keyClick(list, key);
        }
        EXPECT_EQ(box->ItemIndex(), reference->currentRow()) << "key " << key;
        EXPECT_EQ(box->verticalScrollBar()->value(), reference->verticalScrollBar()->value()) << "key " << key;
        for (const QPoint at : {QPoint(5, 0), QPoint(5, 15), QPoint(150, 16), QPoint(150, 37), QPoint(290, 180),
                                QPoint(0, 199), QPoint(-1, 20)})
            EXPECT_EQ(box->indexAt(at).row(), reference->indexAt(at).row()) << "key " << key << " at " << at.y();
    }
    for (int from : {0, 1, 5}) {
        remove(0);
        for (int i = 0; i < from; ++i) remove(box->Items().count() - 1);
    }
    QApplication::processEvents();
    for (const QPoint at : {QPoint(5, 1), QPoint(150, 190), QPoint(299, 202)})
        EXPECT_EQ(box->indexAt(at).row(), reference->indexAt(at).row()) << "after removing, at " << at.y();
}

}  // namespace

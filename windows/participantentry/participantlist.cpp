// The class participant list of the participant entry: the participants of
// the current class with marks on repeated start numbers, and what the
// operator does from it (sort, correct a start number in place, delete,
// move to another class, clear the class's numbers, correct driver data,
// print, draw).
#include "core/data/exclusive.h"
#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "entry/participant/classlist.h"
#include "entry/participant/drivereditdata.h"
#include "entry/participant/entrytexts.h"
#include "platform/dbase/database.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"
#include "windows/startnumberdraw/startnumberdrawwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>
#include <functional>

namespace {

// The column order is relied on by index elsewhere: 0 holds the repeat mark, 1 the start number, 2
// the driver, 3 the club and 4 the driver number. lbaresult sets these labels again on every
// listing.
const QStringList classListHeaders = {QStringLiteral("Anm"), QStringLiteral("StNr."), QStringLiteral("Fahrer"),
                                      QStringLiteral("Club"), QStringLiteral("intNr")};
// Tab stops of the marking list. lbaresult sets them on every listing, together with a tab width
// of 1.
const QList<int> markingTabStops = {2, 20, 115, 165, 18, 185, 225, 275};
// The only sort key that puts repeat marks into column 0 and shows the repeated-numbers message.
// The header click, the delete, the move and the check button all list with it.
const QString startnrOrder = QStringLiteral("startnr");
// Widths of the lower part beside the class grid, left to right.
const int buttonColumnWidth = 170, detailWidth = 200, driverListWidth = 390, gap = 6;
// 170 + 6 + 200 + 6 + 390 = 772 pixels. fillClassGrid uses this to work out how wide the grid may
// become and how wide the window must be.
const int besideGridWidth = buttonColumnWidth + gap + detailWidth + gap + driverListWidth;
// The grid's editing option: typing or a double click opens the cell.
const QAbstractItemView::EditTriggers editing =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

// The class list grid: Enter writes the start number of the row, whether
// the cell was being edited or not.
class ParticipantGrid : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    // Receives the grid row whose start number is to be written; buildClassList binds it to
    // StringGrid1KeyDown.
    std::function<void(int row)> onEnter;

  protected:
    // Keys other than Return and Enter get the table's normal handling.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter) return QTableWidget::keyPressEvent(event);
        // Enter inside the editor arrives here too; the editor's commit
        // (closeEditor) handles that one.
        if (state() != EditingState && onEnter) ui::guard([&] { onEnter(currentRow()); });
        // The event is accepted even while editing, so Enter does not go on to the parent widgets.
        event->accept();
    }
    // Enter inside the editor ends here. The default delegate closes with SubmitModelCache on
    // Enter, EditNextItem on Tab and RevertModelCache on Escape, and commits without a hint when
    // focus is lost. So only Enter writes the number.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        // The row is taken before the base class runs, because its handling of the next/previous
        // hints can move the current cell.
        const int row = currentRow();
        QTableWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::SubmitModelCache && onEnter) ui::guard([&] { onEnter(row); });
    }
};

// Returns empty text for a cell without an item, and for row -1. Callers that read an unselected
// or blank row therefore get empty strings.
QString cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

// One step of the listing: a failure goes to the error log under the
// step's text and the listing goes on.
template <class Step>
void logFailure(const char* failure, Step step) {
    // Only std::exception is caught here; any other exception still leaves the listing.
    try {
        step();
    } catch (const std::exception&) {
        logs::logError(QString::fromUtf8(failure));
    }
}

}  // namespace

// Each column's widest text is measured with the cell font, and its header with the header font;
// an empty cell counts as 0. The width cap is applied after fitColumns. The returned column widths
// can therefore add up to more than gridWidth, and the grid then scrolls.
participant::ColumnFit passeSpaltenbreitenAn(QTableWidget& grid, int minimum, int maxWidth) {
    const QFontMetrics metrics(grid.font());
    const QFontMetrics headerMetrics(grid.horizontalHeader()->font());
    std::vector<int> current, widest;
    for (int c = 0; c < grid.columnCount(); ++c) {
        current.push_back(grid.columnWidth(c));
        const QTableWidgetItem* header = grid.horizontalHeaderItem(c);
        int w = header ? headerMetrics.horizontalAdvance(header->text()) : 0;
        for (int r = 0; r < grid.rowCount(); ++r) w = std::max(w, metrics.horizontalAdvance(cellText(grid, r, c)));
        widest.push_back(w);
    }
    participant::ColumnFit fit = participant::fitColumns(current, widest, minimum);
    for (int c = 0; c < int(fit.widths.size()); ++c) grid.setColumnWidth(c, fit.widths[size_t(c)]);
    // Example: columns fitting 900 pixels with maxWidth 700 give a grid fixed at 700 pixels wide.
    fit.gridWidth = std::min(fit.gridWidth, maxWidth);
    grid.setFixedWidth(fit.gridWidth);
    return fit;
}

// Replaces each item with an empty one, and QTableWidget deletes the old one. The row count stays
// the same.
void leereGitterZeilen(QTableWidget& grid) {
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) grid.setItem(r, c, new QTableWidgetItem());
}

// The grid starts with one row and five columns. fillClassGrid only grows or shrinks it when a
// listing has rows.
void TForm12::buildClassList() {
    PANX = new ui::Panel(lowerPart_);
    auto* rows = new QVBoxLayout(PANX);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    Label11 = new ui::Label(PANX);
    rows->addWidget(Label11);
    auto* columns = new QHBoxLayout();
    rows->addLayout(columns, 1);
    auto* grid = new ParticipantGrid(1, 5, PANX);
    StringGrid1 = grid;
    // Enter, whether in a cell or in its editor, writes that row's start number through
    // StringGrid1KeyDown.
    grid->onEnter = [this](int row) { StringGrid1KeyDown(row); };
    StringGrid1->setHorizontalHeaderLabels(classListHeaders);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->horizontalHeader()->setSectionsClickable(true);
    StringGrid1->setFocusPolicy(Qt::ClickFocus);
    // Editing stays off until a cell is selected (StringGrid1SelectCell) or the grid is relisted
    // by BitBtn1Click or PANXDblClick.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: blue; }"));
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The marking list for moving participants: several lines can be selected, and it stays hidden
    // outside marking mode.
    ListBox1 = new ui::ListBox(PANX);
    ListBox1->setMultiSelect(true);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->hide();
    columns->addWidget(StringGrid1);
    columns->addWidget(ListBox1);
    auto* buttons = new QVBoxLayout();
    columns->addLayout(buttons);
    buildClassListButtons(buttons);
    buildPopupMenu();
    leereGitterZeilen(*StringGrid1);
}

void TForm12::buildClassListButtons(QLayout* column) {
    BitBtn1 = new ui::Button(QStringLiteral("StartNr. Check"), PANX);
    Button1 = new ui::Button(QStringLiteral("Startliste drucken"), PANX);
    Button4 = new ui::Button(QStringLiteral("Startnummern vergeben"), PANX);
    Panel4 = new ui::Panel(PANX);
    auto* marking = new QVBoxLayout(Panel4);
    marking->addWidget(new ui::Label(QStringLiteral("1. Markieren"), Panel4));
    marking->addWidget(new ui::Label(QStringLiteral("2. verschieben:"), Panel4));
    for (int klasse = 1; klasse <= 5; ++klasse) {
        auto* button = new ui::Button(QStringLiteral("zu Klasse %1").arg(klasse), Panel4);
        // Names the buttons Button5..Button9 for classes 1..5, for example class 3 gives Button7.
        button->setObjectName(QStringLiteral("Button%1").arg(klasse + 4));
        button->OnClick = [this, klasse] { verschiebeMarkierteInKlasse(klasse); };
        marking->addWidget(button);
        moveButtons << button;
    }
    Button2 = new ui::Button(QStringLiteral("zurück"), Panel4);
    marking->addWidget(Button2);
    Panel4->hide();
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button4),
                       static_cast<QWidget*>(Panel4)})
        column->addWidget(w);
    // column is the QVBoxLayout passed in by buildClassList. The stretch keeps the buttons at the
    // top.
    static_cast<QBoxLayout*>(column)->addStretch(1);
    // Tab and Enter cycle through the four entry fields only.
    for (QWidget* w : PANX->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) w->setFocusPolicy(Qt::ClickFocus);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button2->OnClick = [this] { leaveMarkingMode(); };
    ui::on(StringGrid1, &QTableWidget::currentCellChanged, this,
           [this](int row, int, int, int) { StringGrid1SelectCell(row); });
    ui::on(StringGrid1, &QTableWidget::cellPressed, this, [this](int row, int) { StringGrid1MouseDown(row); });
    // Columns 1 to 3 sort by start number, name and club. A click on column 0 or 4 does nothing,
    // so the empty first entry is never used.
    ui::on(StringGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const QStringList orders = {QString(), startnrOrder, QStringLiteral("name"), QStringLiteral("club")};
        if (column >= 1 && column <= 3) lbaresult(pub_klasse, orders[column]);
    });
    ListBox1->OnDblClick = [this] { bearbeiteTeilnehmerAusListe(); };
    PANX->OnDblClick = [this] { PANXDblClick(); };
    // Focus changes anywhere in the application are watched; previewFollowsFocus ignores those
    // that happen outside this window.
    ui::on(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { previewFollowsFocus(now); });
    // With this filter, a double click in the surname field opens the driver of the marking list's
    // current line (see eventFilter).
    ComboBox1->lineEdit()->installEventFilter(this);
}

void TForm12::buildPopupMenu() {
    // The "Abbruch" entry has no handler, so choosing it only closes the menu.
    PopupMenu1 = new QMenu(this);
    ui::on(PopupMenu1->addAction(QStringLiteral("Teilnehmer aus Tageswertung löschen")), &QAction::triggered, this,
           [this](bool) { bestaetigeLoeschen(); });
    ui::on(PopupMenu1->addAction(QStringLiteral("Teilnehmer-Daten berichtigen")), &QAction::triggered, this,
           [this](bool) { bearbeiteTeilnehmerAusListe(); });
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("Abbruch"));
    PopupMenu1->addSeparator();
    ui::on(PopupMenu1->addAction(QStringLiteral("Teilnehmer in andere Klasse verschieben")), &QAction::triggered, this,
           [this](bool) { showMarkingMode(); });
    PopupMenu1->addSeparator();
    ui::on(PopupMenu1->addAction(QStringLiteral("Startnummern der Klasse löschen")), &QAction::triggered, this,
           [this](bool) { loescheStartnummernDerKlasse(pub_klasse); });
    // One menu serves both the grid and the marking list. Its handlers find their participant
    // through chosenParticipant, which picks its source by markingMode.
    for (QWidget* list : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(ListBox1)})
        ui::on(list, &QWidget::customContextMenuRequested, this,
               [this, list](const QPoint& at) { PopupMenu1->popup(list->mapToGlobal(at)); });
}

// While the grid has the focus Enter belongs to it (the in-place edit);
// anywhere else in the window Enter moves on to the next field.
void TForm12::previewFollowsFocus(QWidget* now) {
    // A null widget or a widget in another window leaves key preview as it is.
    if (!now || now->window() != this) return;
    const bool inGrid = now == StringGrid1 || StringGrid1->isAncestorOf(now);
    setKeyPreview(!inGrid);
}

bool TForm12::eventFilter(QObject* watched, QEvent* e) {
    // This acts only when the marking list has lines. If there is no current line (index -1),
    // std::max falls back to the first line.
    if (watched == ComboBox1->lineEdit() && e->type() == QEvent::MouseButtonDblClick && ListBox1->count() > 0) {
        ui::guard([this] {
            const QString line = ListBox1->Items().text(std::max(0, ListBox1->ItemIndex()));
            editDriver(participant::driverNumberFromLine(line),
                       participant::numberFromField(participant::startNumberFromLine(line)));
        });
        // The double click is consumed, so the line edit does not also handle it.
        return true;
    }
    return ui::Form::eventFilter(watched, e);
}

void TForm12::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    layoutLowerPart();
}

// The class list, the detail panel and their picture keep fixed distances
// to the window's bottom edge.
void TForm12::layoutLowerPart() {
    // Example for a window 700 pixels high: the class panel is 424 pixels high, the grid and
    // marking list 392, the detail panel 350 and its picture 324.
    const int h = height();
    // The class panel is at least 430 pixels wide, even when the grid is narrow.
    const int panxWidth = std::max(StringGrid1->width() + buttonColumnWidth, 430);
    PANX->setGeometry(0, 0, panxWidth, std::max(0, h - 276));
    ListBox1->setFixedHeight(std::max(0, h - 308));
    StringGrid1->setFixedHeight(std::max(0, h - 308));
    Panel2->setGeometry(panxWidth + gap, 0, detailWidth, std::max(0, h - 350));
    if (Image2->isVisible()) Image2->setGeometry(0, 0, Panel2->width(), std::max(0, h - 376));
    // The driver list takes what is left of the window's width, at most its own.
    const int driverListX = Panel2->geometry().right() + 1 + gap;
    // Example: with the list starting at x = 1000 in a lower part 1300 pixels wide, the driver
    // list gets 300 pixels. The width never goes below 0 or above 390.
    DBGrid1->setGeometry(driverListX, 0, std::clamp(lowerPart_->width() - driverListX, 0, driverListWidth),
                         std::max(0, h - 350));
}

// Each step runs under logFailure, so a failing step is logged and the listing carries on with
// what it has.
void TForm12::lbaresult(int klasse, const QString& sortfeld) {
    logFailure("Fehler 500 - Form 12 lbaresult abschnitt1", [&] {
        Edit3->setText(QString::number(klasse));
        leereGitterZeilen(*StringGrid1);
        BitBtn1Glyph = 0;
        StringGrid1->setHorizontalHeaderLabels(classListHeaders);
    });
    // Both captions come from pub_klasse, not from klasse, so they always name the class that is
    // actually listed.
    Label11->setCaption(QStringLiteral("zu Klasse %1 erfasst:").arg(pub_klasse));
    Label17->setCaption(QString::number(pub_klasse));
    logFailure("Fehler 501 - Form 12 lbaresult abschnitt2", [&] {
        ListBox1->setTabWidth(1);
        ListBox1->setTabStops(markingTabStops);
    });
    ListBox1->clear();
    std::vector<participant::ClassListRow> rows;
    // If the query fails, rows stays empty: the marking list is empty and the grid keeps its row
    // count, with blank rows.
    logFailure("Fehler 502 - Form 12 lbaresult sql.add Abschnitt 3",
               [&] { rows = participant::classListRows(work(), pub_klasse, sortfeld); });
    const participant::ClassListing listing = participant::buildClassListing(rows);
    const bool byNumber = sortfeld == startnrOrder;
    std::vector<QStringList> cells;
    for (size_t i = 0; i < rows.size(); ++i) {
        const participant::ClassListRow& row = rows[i];
        // Marking line i and grid row i describe the same participant. showMarkingMode and
        // chosenParticipant depend on this when they move between the two.
        logFailure("Fehler 504 - lbaresult Itemsadd nicht in  Listbox eingefügt",
                   [&] { ListBox1->Items().add(listing.markingLines[int(i)]); });
        cells.push_back({byNumber ? listing.marks[int(i)] : QString(), row.startnr, row.driver, row.club,
                         QString::number(row.pnmr)});
    }
    fillClassGrid(cells);
    // The first step reset the glyph to 0, so a warning icon appears only when this listing found
    // a repeated number.
    if (listing.anyRepeat()) BitBtn1Glyph = 1;
    BitBtn1->setIcon(style()->standardIcon(BitBtn1Glyph ? QStyle::SP_MessageBoxWarning : QStyle::SP_DialogApplyButton));
    // The message about repeated numbers appears only when the list is sorted by start number.
    if (listing.anyRepeat() && byNumber) ui::dialogs().information(participant::repeatedNumbersText(listing.repeats));
    // Selects column 1 of the last row. When this changes the current cell, StringGrid1SelectCell
    // runs, switches editing on and sets auswahlZeile.
    StringGrid1->setCurrentCell(StringGrid1->rowCount() - 1, 1);
}

// An empty class leaves the rows as they were, blank.
void TForm12::fillClassGrid(const std::vector<QStringList>& rows) {
    // With no rows, the old row count stays and every cell is blanked below.
    if (!rows.empty()) StringGrid1->setRowCount(int(rows.size()));
    // Rows with an even index, which are participants 1, 3, 5 and so on, get the tool-tip
    // background.
    const QBrush odd = QApplication::palette().brush(QPalette::ToolTipBase);
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(r < int(rows.size()) ? rows[size_t(r)][c] : QString());
            StringGrid1->setItem(r, c, item);
            // Only the start number is corrected in place.
            item->setFlags(c == 1 ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
            // The first participant is grid row 1, an odd row.
            item->setBackground(r % 2 == 0 ? odd : QBrush());
        }
    // Room for the buttons, the detail panel and a narrow driver list beside
    // the grid on this screen.
    const int room = screen()->availableGeometry().width() - 46 - besideGridWidth + driverListWidth - 150;
    // Example: on a screen 1920 pixels wide, room = 1920 − 46 − 772 + 390 − 150 = 1342 pixels for
    // the grid.
    const participant::ColumnFit fit = passeSpaltenbreitenAn(*StringGrid1, 2, room);
    // When the grid needs more room, the window widens to gridWidth + 46 + 772 and never shrinks
    // here. For example, a grid 500 pixels wide asks for 1318 pixels.
    if (fit.widensWindow) {
        Panel1->setMinimumWidth(fit.gridWidth + 24);
        resize(std::max(width(), fit.gridWidth + 46 + besideGridWidth), height());
        ui::keepOnScreen(*this);
    }
    // The grid's width may have changed, so the class panel and everything to its right are placed
    // again.
    layoutLowerPart();
}

// The marking list shown by PANXDblClick without Panel4 also counts as marking mode.
bool TForm12::markingMode() const { return ListBox1->isVisible() || Panel4->isVisible(); }

QStringList TForm12::chosenParticipant() {
    if (markingMode()) {
        const QString line = ListBox1->Items().text(ListBox1->ItemIndex());
        return {participant::startNumberFromLine(line), participant::driverFromLine(line),
                QString::number(participant::driverNumberFromLine(line))};
    }
    // auswahlZeile is 1-based. When it is 0, row -1 gives three empty strings through cellText.
    const int row = auswahlZeile - 1;
    return {cellText(*StringGrid1, row, 1).trimmed(), cellText(*StringGrid1, row, 2).trimmed(),
            cellText(*StringGrid1, row, 4).trimmed()};
}

void TForm12::bestaetigeLoeschen() {
    const QStringList chosen = chosenParticipant();
    // The list is relisted by start number whether or not the operator confirms the delete.
    if (ui::dialogs().yesNoDefaultNo(participant::deleteQuestionText(chosen[0], chosen[1]), ui::MsgType::Warning))
        participant::loescheTeilnehmer(work(), participant::numberFromField(chosen[0]),
                                       participant::numberFromField(chosen[2]));
    lbaresult(pub_klasse, startnrOrder);
    Form1->Table1->setTableName(QStringLiteral("teilnehmer.dbf"));
    pruefeExklusiv(*Form1->Table1);
}

void TForm12::bearbeiteTeilnehmerAusListe() {
    const QStringList chosen = chosenParticipant();
    // editDriver takes the driver number first and the start number second; chosen lists them as
    // start number, driver, driver number.
    editDriver(participant::numberFromField(chosen[2]), participant::numberFromField(chosen[0]));
}

void TForm12::showMarkingMode() {
    for (QWidget* w : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button4)})
        w->hide();
    ListBox1->show();
    Panel4->show();
    // Because grid row n matches marking line n, the participant selected in the grid starts out
    // marked.
    if (auswahlZeile >= 1) ListBox1->setSelected(auswahlZeile - 1, true);
    ui::dialogs().information(participant::markingText());
}

void TForm12::leaveMarkingMode() {
    for (QWidget* w : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button4)})
        w->show();
    ListBox1->hide();
    Panel4->hide();
    ui::setFocus(ComboBox1);
}

void TForm12::verschiebeMarkierteInKlasse(int klasse) {
    // Every selected line is moved. Its start number and driver number are parsed from the line
    // text.
    for (int i = 0; i < ListBox1->count(); ++i) {
        if (!ListBox1->Selected(i)) continue;
        const QString line = ListBox1->Items().text(i);
        participant::moveToClass(work(), klasse, participant::numberFromField(participant::startNumberFromLine(line)),
                                 participant::driverNumberFromLine(line));
    }
    // pub_klasse has to change before lbaresult, which lists pub_klasse, so the target class is
    // what appears afterwards.
    pub_klasse = klasse;
    lbaresult(klasse, startnrOrder);
    leaveMarkingMode();
}

void TForm12::loescheStartnummernDerKlasse(int klasse) {
    participant::loescheStartnummernDerKlasse(work(), klasse);
    // Listing by name shows no repeat marks and no repeated-numbers message.
    lbaresult(pub_klasse, QStringLiteral("name"));
}

// Relists by start number, which shows the repeat marks and message, and switches in-place editing
// on. The focus ends in the surname field.
void TForm12::BitBtn1Click() {
    StringGrid1->show();
    lbaresult(pub_klasse, startnrOrder);
    ListBox1->hide();
    StringGrid1->setFocus();
    StringGrid1->setEditTriggers(editing);
    ui::setFocus(ComboBox1);
}

// Toggles between grid and marking list. Coming back to the grid relists it and makes it editable.
void TForm12::PANXDblClick() {
    if (ListBox1->isVisible()) {
        ListBox1->hide();
        StringGrid1->show();
        lbaresult(pub_klasse, startnrOrder);
        StringGrid1->setFocus();
        StringGrid1->setEditTriggers(editing);
    } else {
        StringGrid1->hide();
        ListBox1->show();
    }
}

// The starter list prints through the main window's menu item of the class.
void TForm12::Button1Click() {
    using Print = void (TForm1::*)();
    const Print prints[] = {&TForm1::P11Click, &TForm1::P21Click, &TForm1::P31Click,
                            &TForm1::P41Click, &TForm1::P51Click, &TForm1::Klasse63Click};
    // The element pub_klasse − 1 is called, for example class 6 calls Klasse63Click. A class
    // outside 1..6 prints nothing.
    if (pub_klasse >= 1 && pub_klasse <= 6) (Form1->*prints[pub_klasse - 1])();
}

void TForm12::Button4Click() {
    // Relisting first hands prepareDraw a grid sorted by start number.
    lbaresult(pub_klasse, startnrOrder);
    Form2->prepareDraw(*StringGrid1);
}

void TForm12::StringGrid1SelectCell(int row) {
    if (row < 0) return;
    StringGrid1->setEditTriggers(editing);
    // Stores the row 1-based; row -1, which means no current cell, is ignored above.
    auswahlZeile = row + 1;
}

// A refused number (0, or one given in the day) is reported and the list
// shows again what the table holds.
void TForm12::StringGrid1KeyDown(int row) {
    if (row < 0) return;
    // Both cells are read before the current cell moves to the next row.
    const QString startnr = cellText(*StringGrid1, row, 1);
    const QString pnmr = cellText(*StringGrid1, row, 4);
    // After Enter, the selection moves down one row; on the last row it stays where it is.
    if (row + 1 < StringGrid1->rowCount()) StringGrid1->setCurrentCell(row + 1, StringGrid1->currentColumn());
    const participant::StartNumberRefusal why = participant::setStartNumber(
        work(), pub_klasse, participant::numberFromField(startnr), participant::numberFromField(pnmr));
    // An accepted number stays in the grid as typed, and the list is not relisted.
    if (why == participant::StartNumberRefusal::None) return;
    ui::dialogs().information(participant::startNumberRefusedText(why, startnr.trimmed()));
    // Relisting replaces the refused text with what the table holds.
    lbaresult(pub_klasse, startnrOrder);
}

void TForm12::StringGrid1MouseDown(int row) {
    // The picture goes away even when the clicked row holds no driver number.
    Image2->hide();
    const QString pnmrText = cellText(*StringGrid1, row, 4);
    bool ok = false;
    const int pnmr = pnmrText.trimmed().toInt(&ok);
    // A blank row or one without a number stops here, and the detail panel keeps its previous
    // contents.
    if (!ok) return;
    const std::optional<participant::DriverEditData> driver = participant::driverForDetailPanel(work(), pnmr);
    // If no driver is found, the labels keep showing the previous driver.
    if (driver) {
        Label1->setCaption(driver->name);
        Label2->setCaption(driver->vorname);
        Label3->setCaption(driver->strasse);
        Label4->setCaption(driver->ort);
        Label5->setCaption(driver->clubname);
        Label22->setCaption(driver->clubname);
        Label6->setCaption(driver->lizenz);
        Label7->setCaption(QStringLiteral("interne Nr.: ") + QString::number(driver->pnmr));
        Label8->setCaption(QStringLiteral("ClubNr.: ") + QString::number(driver->clnr));
    }
    // The window caption becomes the clicked row's raw driver-number text.
    setCaption(pnmrText);
}

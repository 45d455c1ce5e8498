/*
 * Gives the participants of one class new start numbers. prepareDraw copies the class list into
 * the grid. "OK" builds the candidate block that starts at Edit1. "Auslosung" reseeds the
 * program's generator and puts the candidates in random order, while "Zuteilung" takes the next
 * order from the generator without reseeding. Every change reads the grid into DrawRow values with
 * gridRows, hands them to a draw:: function and writes them back with showRows, which also
 * repaints the rows and fits the columns. notWritten marks results that have not been saved yet,
 * so closing the window offers to write them. Numbers can also be moved by pressing on one cell
 * and releasing the mouse over another.
 */
#include "windows/startnumberdraw/startnumberdrawwindow.h"

#include "core/data/mainstate.h"
#include "entry/draw/drawstore.h"
#include "entry/draw/random.h"
#include "entry/participant/entrytexts.h"
#include "platform/dbase/database.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/objectnames.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The five columns are read and written in the same order as a DrawRow: current number, new
// number, driver, club, pnmr.
const QStringList drawHeaders = {QStringLiteral("StNr."), QStringLiteral("St.NEU"), QStringLiteral("Fahrer"),
                                 QStringLiteral("Club"), QStringLiteral("intNr")};

// Numbers are moved between cells by pressing the mouse on one cell and
// releasing it over another.
class DrawGrid : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    // Called with the row and column of the cell under the press.
    std::function<void(int row, int column)> onPress;
    // Called with the row and column of the cell under the release, and only after a press on a
    // different cell.
    std::function<void(int row, int column)> onDrop;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The base handler runs first, so the cell under the press is already selected when
        // onPress runs.
        QTableWidget::mousePressEvent(event);
        const QModelIndex at = indexAt(event->position().toPoint());
        // The press position is stored even when it is not on a cell. A release after such a press
        // then counts as no drag.
        pressed_ = at;
        if (at.isValid() && onPress) ui::guard([&] { onPress(at.row(), at.column()); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableWidget::mouseReleaseEvent(event);
        const QModelIndex at = indexAt(event->position().toPoint());
        // For example, a press on (2,1) and a release on (5,1) give onDrop(5,1), while a release
        // back on (2,1) is a plain click.
        const bool dragged = pressed_.isValid() && at.isValid() && at != pressed_;
        pressed_ = QModelIndex();
        if (dragged && onDrop) ui::guard([&] { onDrop(at.row(), at.column()); });
    }

  private:
    QPersistentModelIndex pressed_;
};

QString cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    // A cell without an item reads as an empty string.
    return item ? item->text() : QString();
}

QTableWidgetItem* readOnlyCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Cells cannot be edited, so numbers change only through the buttons and dragging.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : ui::Form(parent) {
    // The clock is set before anything else and can be replaced from outside, because Button1Click
    // seeds the draw from it.
    utcClock = [] { return QDateTime::currentDateTimeUtc().time(); };
    buildLayout();
    bindHandlers();
    QB_NAME_OBJECTS(Panel1, Label1, Label2, Label3, Edit1, StringGrid1, ListBox1, PopupMenu1, Button3, Button1, Button4,
                    Button2);
    runFormCreate();
}

// The destructor is defined here, where dbase::TQuery is a complete type, because the header only
// declares it and query_ is a unique_ptr to it.
TForm2::~TForm2() = default;

void TForm2::buildLayout() {
    setCaption(QStringLiteral("Startnummern auslosen"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* outer = new QVBoxLayout(client());
    Panel1 = new ui::Panel(client());
    outer->addWidget(Panel1);
    auto* rows = new QVBoxLayout(Panel1);
    auto* heading = new QHBoxLayout();
    Label1 = new ui::Label(QStringLiteral("Auslosung der Startnummern in  "), Panel1);
    Label2 = new ui::Label(QStringLiteral("Klasse "), Panel1);
    Label3 = new ui::Label(QStringLiteral("Beginn bei Startnummer: "), Panel1);
    Edit1 = new ui::Edit(Panel1);
    // The block starts at 1 unless prepareDraw proposes another first number.
    Edit1->setText(QStringLiteral("1"));
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Edit1)})
        heading->addWidget(w);
    rows->addLayout(heading);
    auto* lists = new QHBoxLayout();
    rows->addLayout(lists, 1);
    auto* gridColumn = new QVBoxLayout();
    gridColumn->addWidget(new ui::Label(QStringLiteral("vorläufig zugeteilte Startnummern"), Panel1));
    // The grid gets one row here, and prepareDraw resizes it to the class.
    auto* grid = new DrawGrid(1, 5, Panel1);
    StringGrid1 = grid;
    StringGrid1->setHorizontalHeaderLabels(drawHeaders);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: blue; }"));
    gridColumn->addWidget(StringGrid1, 1);
    lists->addLayout(gridColumn, 1);
    auto* candidateColumn = new QVBoxLayout();
    candidateColumn->addWidget(new ui::Label(QStringLiteral("zugeteilt werden:"), Panel1));
    ListBox1 = new ui::ListBox(Panel1);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListBox1->setMaximumWidth(160);
    candidateColumn->addWidget(ListBox1, 1);
    lists->addLayout(candidateColumn);
    auto* buttons = new QHBoxLayout();
    rows->addLayout(buttons);
    buildButtons(buttons);
    QWidget::setTabOrder(Edit1, Button3);
    QWidget::setTabOrder(Button3, Button1);
    QWidget::setTabOrder(Button1, Button4);
    QWidget::setTabOrder(Button4, Button2);
    resize(760, 520);
}

void TForm2::buildButtons(QLayout* row) {
    Button3 = new ui::Button(QStringLiteral("OK"), Panel1);
    Button1 = new ui::Button(QStringLiteral("Auslosung"), Panel1);
    Button4 = new ui::Button(QStringLiteral("Zuteilung"), Panel1);
    Button2 = new ui::Button(QStringLiteral("übernehmen"), Panel1);
    for (ui::Button* b : {Button3, Button1, Button4, Button2}) row->addWidget(b);
    // "Auslosung" and "Zuteilung" wait for "OK", and "übernehmen" waits for a draw, an assignment
    // or a move.
    for (ui::Button* b : {Button1, Button4, Button2}) b->setEnabled(false);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Startnummer"));
    PopupMenu1->addSeparator();
    ui::on(PopupMenu1->addAction(QStringLiteral("löschen")), &QAction::triggered, this,
           [this](bool) { takeOutCandidate(); });
}

void TForm2::bindHandlers() {
    Button3->OnClick = [this] { Button3Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Edit1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        // Enter rebuilds the candidates, but unlike "OK" it enables no buttons.
        if (key == Qt::Key_Return) bildeNummernliste();
    };
    // This cast holds because buildLayout created StringGrid1 as a DrawGrid.
    auto* grid = static_cast<DrawGrid*>(StringGrid1);
    grid->onPress = [this](int row, int column) { StringGrid1MouseDown(row, column); };
    grid->onDrop = [this](int row, int column) { StringGrid1DragDrop(row, column); };
    ui::on(ListBox1, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& at) { PopupMenu1->popup(ListBox1->mapToGlobal(at)); });
}

dbase::TQuery& TForm2::query() {
    // The query is created on first use, on the main window's database.
    if (!query_) query_ = std::make_unique<dbase::TQuery>(*Form1->Database1);
    return *query_;
}

// Each activation clears the flag, so FormClose asks only about results made since then.
void TForm2::FormActivate() { notWritten = 0; }

void TForm2::FormClose() {
    // The numbers are written only when the answer is yes. writeNumbers sets the flag again if it
    // finds a repeated number.
    if (notWritten && ui::dialogs().yesNo(draw::notWrittenText(), ui::MsgType::Warning)) {
        notWritten = 0;
        writeNumbers();
    }
    // After closing, a new draw needs "OK" again.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
}

void TForm2::prepareDraw(const QTableWidget& classList) {
    Label2->setCaption(QStringLiteral("Klasse %1").arg(pub_klasse));
    StringGrid1->setRowCount(classList.rowCount());
    for (int r = 0; r < classList.rowCount(); ++r) {
        // Columns 1 to 4 of the class list become the current number, driver, club and pnmr. The
        // new-number column starts out empty.
        const QStringList texts = {cellText(classList, r, 1), QString(), cellText(classList, r, 2),
                                   cellText(classList, r, 3), cellText(classList, r, 4)};
        for (int c = 0; c < 5; ++c) StringGrid1->setItem(r, c, readOnlyCell(texts[c]));
    }
    paintRows();
    // From class 2 on, the block starts one past the highest start number of the previous class.
    // For example, if the highest number in class 2 is 40, drawing class 3 proposes 41.
    if (pub_klasse > 1) Edit1->setText(QString::number(draw::highestStartNumber(query(), pub_klasse - 1) + 1));
    Show();
}

int TForm2::startnummerInAndererKlasse(const QString& startnr) {
    const int klasse = draw::startnummerInAndererKlasse(query(), participant::numberFromField(startnr), pub_klasse);
    // If another class holds the number, focus goes back to the first-number field so the operator
    // can correct it.
    if (klasse > 0) ui::setFocus(Edit1);
    return klasse;
}

void TForm2::bildeNummernliste() {
    ListBox1->clear();
    const int first = participant::numberFromField(Edit1->Text());
    // The block has one number per grid row. The callback reports which other class holds a
    // number, and a conflict is given back in conflictNumber and conflictClass.
    const draw::CandidateBlock block = draw::bildeNummernliste(
        first, StringGrid1->rowCount(), [this](int n) { return startnummerInAndererKlasse(QString::number(n)); });
    showCandidates(block.numbers);
    if (block.conflictClass > 0) {
        ui::dialogs().information(draw::conflictText(block.conflictNumber, block.conflictClass));
        ui::setFocus(Edit1);
    }
}

void TForm2::Button3Click() {
    bildeNummernliste();
    Button1->setEnabled(true);
    Button4->setEnabled(true);
    ui::setFocus(Button1);
}

std::vector<int> TForm2::candidates() const {
    std::vector<int> numbers;
    // Candidates are read back from the list's text, so a line that is not a number becomes 0.
    for (int i = 0; i < ListBox1->count(); ++i) numbers.push_back(ListBox1->Items().text(i).toInt());
    return numbers;
}

void TForm2::showCandidates(const std::vector<int>& numbers) {
    ListBox1->clear();
    for (int n : numbers) ListBox1->Items().add(QString::number(n));
}

std::vector<draw::DrawRow> TForm2::gridRows() const {
    std::vector<draw::DrawRow> rows;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        rows.push_back({cellText(*StringGrid1, r, 0), cellText(*StringGrid1, r, 1), cellText(*StringGrid1, r, 2),
                        cellText(*StringGrid1, r, 3), cellText(*StringGrid1, r, 4)});
    return rows;
}

void TForm2::showRows(const std::vector<draw::DrawRow>& rows) {
    // Only as many rows are written as both the vector and the grid have.
    for (int r = 0; r < int(rows.size()) && r < StringGrid1->rowCount(); ++r) {
        const draw::DrawRow& row = rows[size_t(r)];
        const QStringList texts = {row.currentNumber, row.newNumber, row.driver, row.club, row.pnmr};
        for (int c = 0; c < 5; ++c) StringGrid1->setItem(r, c, readOnlyCell(texts[c]));
    }
    paintRows();
}

void TForm2::paintRows() {
    const QBrush odd = QApplication::palette().brush(QPalette::ToolTipBase);
    // Rows 0, 2, 4 and so on get the tooltip background, and the other rows get the default
    // background.
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            if (QTableWidgetItem* item = StringGrid1->item(r, c)) item->setBackground(r % 2 == 0 ? odd : QBrush());
    // Columns are fitted again after every repaint, with a minimum of 2.
    passeLosSpaltenbreitenAn(*StringGrid1, 2);
}

void TForm2::passeLosSpaltenbreitenAn(QTableWidget& grid, int minimum) {
    // Never wider than the screen (with the window's frame): wider, it scrolls.
    const int room = screen()->availableGeometry().width() - 46 - 16;
    // The window is widened only when the fitted grid asks for it. The window's width is the
    // grid's width plus the same 46 taken off the room here.
    const participant::ColumnFit fit = passeSpaltenbreitenAn(grid, minimum, room);
    if (!fit.widensWindow) return;
    Panel1->setMinimumWidth(fit.gridWidth + 24);
    resize(fit.gridWidth + 46, height());
    ui::keepOnScreen(*this);
}

void TForm2::Button1Click() {
    // Each draw reseeds the generator from the current UTC time of day, so "Zuteilung" continues
    // from the state this leaves behind.
    draw::programRandom().randomize(utcClock());
    std::vector<draw::DrawRow> rows = gridRows();
    draw::putDrawn(rows, draw::drawOrder(candidates(), draw::programRandom()));
    showRows(rows);
    // The result is now unsaved, so closing the window will offer to write it.
    notWritten = 1;
    Button2->setEnabled(true);
    ui::setFocus(Button2);
}

void TForm2::Button4Click() {
    std::vector<draw::DrawRow> rows = gridRows();
    draw::putAssigned(rows, draw::drawOrder(candidates(), draw::programRandom()));
    showRows(rows);
    notWritten = 1;
    Button2->setEnabled(true);
    ui::setFocus(Button2);
}

void TForm2::takeOutCandidate() {
    const int index = ListBox1->ItemIndex();
    // The popup's "löschen" does nothing when no candidate is selected.
    if (index < 0) return;
    showCandidates(draw::takeOut(candidates(), index));
}

void TForm2::StringGrid1MouseDown(int row, int column) {
    // Only StNr. and St.NEU can be dragged. A press anywhere else clears drag_ (row -1), so the
    // release that follows moves nothing.
    if (column > 1) {
        drag_ = {};
        return;
    }
    drag_ = {cellText(*StringGrid1, row, column), row, column};
    // While a new number is being dragged, the window caption shows it.
    if (column == 1) setCaption(drag_.value);
}

void TForm2::StringGrid1DragDrop(int row, int column) {
    // A drop needs a drag that has started and a target in column 0 or 1.
    if (drag_.row < 0 || column > 1) return;
    setCaption(cellText(*StringGrid1, row, column));
    std::vector<draw::DrawRow> rows = gridRows();
    const draw::DropResult result = draw::moveNumber(rows, drag_.row, drag_.column, row, column);
    // drag_ is cleared before the result is checked, so every release ends the drag.
    drag_ = {};
    // A target cell that already holds a number refuses the move, and a message is shown.
    if (result == draw::DropResult::TargetTaken) {
        ui::dialogs().information(draw::emptyFieldText());
        return;
    }
    if (result != draw::DropResult::Moved) return;
    showRows(rows);
    Button2->setEnabled(true);
}

bool TForm2::pruefeAlleZugeteilt() {
    std::vector<draw::DrawRow> rows = gridRows();
    // The check may change the rows, so they are shown again whether or not all numbers are
    // assigned.
    const bool complete = draw::pruefeAlleZugeteilt(rows);
    showRows(rows);
    if (!complete) ui::dialogs().information(draw::allNumbersNeededText());
    return complete;
}

void TForm2::speichereAusgelosteNummern() { draw::speichereAusgelosteNummern(query(), gridRows()); }

bool TForm2::writeNumbers() {
    if (!pruefeAlleZugeteilt()) return false;
    // A shortened block leaves current numbers in place, and a taken-out
    // candidate is replaced unchecked: either may repeat a number.
    const QString repeated = draw::duplicateNumber(gridRows(), draw::startNumbersOfOtherClasses(query(), pub_klasse));
    if (!repeated.isEmpty()) {
        // The flag is set again so that closing the window still offers to write.
        notWritten = 1;
        ui::dialogs().warning(draw::duplicateNumberText(repeated));
        return false;
    }
    speichereAusgelosteNummern();
    return true;
}

void TForm2::Button2Click() {
    // The flag is cleared first, and writeNumbers restores it on a repeated number. The window
    // closes only after a successful write.
    notWritten = 0;
    if (writeNumbers()) Close();
}

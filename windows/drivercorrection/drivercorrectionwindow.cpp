/*
 * Shows one driver row, chosen by pub_fanmr, in nine edits and lists the clubs read-only beside
 * them, all through a clubs::DriverCorrection built on Form1's database. Each change in an edit is
 * written straight into the row, and showDriver sets showing_ while it fills the edits so that
 * this write-back is skipped. The club field is checked when it is left: a club that is found is
 * taken into the row and the edits are refilled, otherwise the old text comes back and the
 * operator may switch to Form3. Button1 saves and closes the form, and closing always closes the
 * row.
 */
#include "windows/drivercorrection/drivercorrectionwindow.h"

#include "core/data/mainstate.h"
#include "entry/clubs/drivercorrection.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/label.h"
#include "platform/ui/objectnames.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// Field of fahrer behind each edit, in the order of fields().
const char* const fieldNames[] = {"sex", "name", "vorname", "strasse", "nat", "plz", "ort", "lizenz", "club"};

// Grid labels, index for index with fieldNames and fields(): entry i of all three must name the
// same field, or edits would show and write the wrong column.
const char* const captions[] = {"m/w", "Name", "Vorname", "Strasse/Nr.", "Nat.", "PLZ", "Ort", "Lizenz", "Club"};

}  // namespace

TForm5::TForm5(QWidget* parent) : ui::Form(parent) {
    // Dereferences Form1, so the main window and its database must exist before this form is
    // built.
    rows_ = std::make_unique<clubs::DriverCorrection>(*Form1->Database1);
    buildLayout();
    bindHandlers();
    QB_NAME_OBJECTS(DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBGrid1, Button1);
    runFormCreate();
}

TForm5::~TForm5() = default;

QList<ui::Edit*> TForm5::fields() const {
    return {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9};
}

void TForm5::buildLayout() {
    setCaption(QStringLiteral("Fahrerdaten korrigieren"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* grid = new QGridLayout(client());
    // Assigned through pointers to the members, so fields() below already returns the real widgets
    // and not nulls.
    for (ui::Edit** edit : {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit5, &DBEdit6, &DBEdit7, &DBEdit8, &DBEdit9})
        *edit = new ui::Edit(client());
    const QList<ui::Edit*> edits = fields();
    for (int i = 0; i < edits.size(); ++i) {
        grid->addWidget(new ui::Label(QString::fromUtf8(captions[i]), client()), i, 0);
        grid->addWidget(edits[i], i, 1);
        // Tab order follows the grid rows; the button is linked in after the last edit.
        if (i > 0) setTabOrder(edits[i - 1], edits[i]);
    }
    Button1 = new ui::Button(QStringLiteral("Ändern"), client());
    grid->addWidget(Button1, int(edits.size()), 1);
    setTabOrder(DBEdit9, Button1);
    DBGrid1 = new QTableWidget(0, 2, client());
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("clubnummer"), QStringLiteral("clubname")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setFocusPolicy(Qt::ClickFocus);
    // The club table spans every edit row plus the button row in the third column.
    grid->addWidget(DBGrid1, 0, 2, int(edits.size()) + 1, 1);
    resize(620, 380);
}

void TForm5::bindHandlers() {
    // Every edit shares one change handler, which compares all nine fields with the row, not only
    // the one that changed.
    for (ui::Edit* edit : fields()) edit->OnChange = [this] { DataSource1DataChange(); };
    DBEdit1->OnEnter = [this] { DBEdit1Enter(); };
    DBEdit5->OnExit = [this] { DBEdit5Exit(); };
    DBEdit9->OnEnter = [this] { DBEdit9Enter(); };
    DBEdit9->OnExit = [this] { DBEdit9Exit(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm5::FormActivate() {
    // Reopened on every activation, so the edits and the club table reflect the current pub_fanmr.
    rows_->open(pub_fanmr);
    fillClubGrid();
    showDriver();
    // When no driver row was found, the edits stay disabled and nothing can be changed.
    for (ui::Edit* edit : fields()) edit->setEnabled(rows_->hasDriver());
    // The focus leaves the button before it is disabled, or it would be lost.
    ui::setFocus(DBEdit1);
    // Kept disabled until a real edit: the texts set by showDriver do not enable it, because
    // showing_ blocks the change handler.
    Button1->setEnabled(false);
}

void TForm5::fillClubGrid() {
    const auto& list = rows_->clubList();
    DBGrid1->setRowCount(int(list.size()));
    for (int row = 0; row < int(list.size()); ++row) {
        DBGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(list[size_t(row)].clubnummer)));
        DBGrid1->setItem(row, 1, new QTableWidgetItem(list[size_t(row)].clubname));
    }
}

void TForm5::showDriver() {
    // Without this flag each setText would run DataSource1DataChange, write the values straight
    // back and enable Button1.
    showing_ = true;
    const QList<ui::Edit*> edits = fields();
    for (int i = 0; i < edits.size(); ++i) edits[i]->setText(rows_->field(QString::fromUtf8(fieldNames[i])));
    showing_ = false;
}

// Every edit goes into the driver row at once, as a data-bound field does.
void TForm5::DataSource1DataChange() {
    // Also skips writes after the row was closed, as DBEdit9Exit does before it switches to Form3.
    if (showing_ || !rows_->isOpen()) return;
    const QList<ui::Edit*> edits = fields();
    for (int i = 0; i < edits.size(); ++i)
        if (edits[i]->Text() != rows_->field(QString::fromUtf8(fieldNames[i])))
            rows_->setField(QString::fromUtf8(fieldNames[i]), edits[i]->Text());
    Button1->setEnabled(true);
}

// Marks the driver's current club in the table when the operator enters the first field.
void TForm5::DBEdit1Enter() { DBGrid1->selectRow(rows_->rowOfDriversClub()); }

// The uppercase text fires OnChange, which writes it into the row, e.g. "de" is stored as "DE".
void TForm5::DBEdit5Exit() { DBEdit5->setText(DBEdit5->Text().toUpper()); }

void TForm5::DBEdit9Enter() { clubTextOnEnter_ = DBEdit9->Text(); }

void TForm5::DBEdit9Exit() {
    const QString typed = DBEdit9->Text();
    // Leaving the field without changing it keeps the row as it is.
    if (typed == clubTextOnEnter_) return;
    if (const std::optional<clubs::ClubEntry> club = rows_->findClub(typed)) {
        rows_->takeClub(*club);
        // Refilled because taking the club changes the row, and the edits must show what it now
        // holds.
        showDriver();
        return;
    }
    // The typed text already reached the row through OnChange; restoring the old text writes that
    // back again.
    DBEdit9->setText(clubTextOnEnter_);
    if (ui::dialogs().yesNo(clubs::clubSearchFailedQuestion(typed), ui::MsgType::Information)) {
        // Yes closes the row before Form3 is shown; No returns the focus to the first field.
        rows_->close();
        Form3->Show();
        return;
    }
    ui::setFocus(DBEdit1);
}

void TForm5::Button1Click() {
    // Save comes first; Close then leads to FormClose, which closes the row.
    rows_->save();
    Close();
}

void TForm5::FormClose() { rows_->close(); }

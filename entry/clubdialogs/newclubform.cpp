#include "entry/clubdialogs/newclubform.h"

#include <QGridLayout>

namespace clubdialogs {

NewClubForm::NewClubForm(const QString& caption, QWidget* parent) : ui::Form(parent) {
    setCaption(caption);
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus);
    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(QStringLiteral("Neuen Club aufnehmen:"), client());
    Edit1 = new ui::Edit(client());
    // The caret stays at the end of the typed name, also when the window
    // receives the focus after it was filled.
    Edit1->setAutoSelect(false);
    Edit1->setMinimumWidth(260);
    Edit2 = new ui::Edit(client());
    Edit2->setMaximumWidth(80);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    setTabOrder(Edit1, Edit2);
    Edit1->OnExit = [this] { Edit1Exit(); };
}

void NewClubForm::zeigeMitName(const QString& clubname) {
    Show();
    Edit1->setText(clubname);
    Edit1->end(false);
}

void NewClubForm::FormActivate() {
    ui::setFocus(Edit1);
    Edit1->end(false);
}

void NewClubForm::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Escape) return;
    key = 0;
    focusOpenerOnEscape();
    Close();
}

}  // namespace clubdialogs

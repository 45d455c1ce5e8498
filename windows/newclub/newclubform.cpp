#include "windows/newclub/newclubform.h"

#include "platform/ui/objectnames.h"

#include <QGridLayout>

namespace clubdialogs {

NewClubForm::NewClubForm(const QString& caption, QWidget* parent) : ui::Form(parent) {
    setCaption(caption);
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus);
    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(QStringLiteral("Neuen Club aufnehmen:"), client());
    Edit1 = new ui::Edit(client());
    // The window decides on activation whether the name is selected or the
    // caret goes to its end.
    Edit1->setAutoSelect(false);
    Edit1->setMinimumWidth(260);
    Edit2 = new ui::Edit(client());
    Edit2->setMaximumWidth(80);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    setTabOrder(Edit1, Edit2);
    Edit1->OnExit = [this] { Edit1Exit(); };
    QB_NAME_OBJECTS(Label1, Edit1, Edit2);
}

void NewClubForm::showWithName(const QString& clubname) {
    continueTyping_ = true;
    Show();
    continueTyping_ = false;
    Edit1->setText(clubname);
    Edit1->end(false);
}

// A name typed in a search field is continued; any other text is the last
// club's name, which the first key replaces.
void NewClubForm::FormActivate() {
    ui::setFocus(Edit1);
    if (continueTyping_)
        Edit1->end(false);
    else
        Edit1->SelectAll();
    continueTyping_ = false;
}

void NewClubForm::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Escape) return;
    key = 0;
    focusOpenerOnEscape();
    Close();
}

}  // namespace clubdialogs

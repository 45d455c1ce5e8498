#pragma once
// The window both new-club dialogs are made of: the club name field and the
// field that shows the number the club gets, under "Neuen Club aufnehmen:".
// The club is created when the name field is left (normally by Enter); Esc
// closes without creating anything.

#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace clubdialogs {

class NewClubForm : public ui::Form {
    Q_OBJECT
  public:
    explicit NewClubForm(const QString& caption, QWidget* parent = nullptr);

    // Shows the dialog with the typed name, the caret at its end. Shown
    // otherwise, the dialog selects the name it holds.
    void showWithName(const QString& clubname);

    void FormActivate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    // Creates the club and hands it to the windows that wait for it.
    virtual void Edit1Exit() = 0;

    ui::Label* Label1 = nullptr;  // "Neuen Club aufnehmen:"
    ui::Edit* Edit1 = nullptr;    // club name
    ui::Edit* Edit2 = nullptr;    // the new club's number

  protected:
    bool continueTyping_ = false;
    // Esc: where the focus goes back to before the dialog closes.
    virtual void focusOpenerOnEscape() = 0;
};

}  // namespace clubdialogs

#pragma once
// "Neuen Club aufnehmen:": creates a club for the driver database window or
// the club management window and hands it to both, whichever opened the
// dialog. Created at start with the other windows.

#include "windows/newclub/newclubform.h"

class TForm20 : public clubdialogs::NewClubForm {
    Q_OBJECT
  public:
    explicit TForm20(QWidget* parent = nullptr);

    void Edit1Exit() override;

  protected:
    void focusOpenerOnEscape() override;
};

#pragma once
// "Neuer Club....": creates a club typed into the driver edit dialog's club
// field and hands it back to that dialog. Created at start with the other
// windows.

#include "windows/newclub/newclubform.h"

class TForm30 : public clubdialogs::NewClubForm {
    Q_OBJECT
  public:
    explicit TForm30(QWidget* parent = nullptr);

    void Edit1Exit() override;

  protected:
    void focusOpenerOnEscape() override;
};

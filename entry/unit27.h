#pragma once
// The driver edit dialog. Created at start with the other windows; its controls
// and handlers come with the procedures it serves.

#include "entry/participant/drivereditdata.h"
#include "platform/ui/form.h"

#include <vector>

class TForm27 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);

    // Whoever opens the dialog fills it first: every club into the club list
    // and the club field's items, the driver into the fields and labels, and
    // the focus into the field of the code (1 name, 2 first name, 3 street,
    // 4 town, 5 club, 9 licence; 0 leaves the focus). Then it is shown.
    void zeigeFahrer(const std::vector<participant::ClubRow>& clubs, const participant::DriverEditData& driver,
                     int feld);
};

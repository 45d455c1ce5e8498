/*
 * Builds and tears down the program's set of windows. createWindows creates the main window first,
 * then the secondary windows in a fixed order. Each create call goes through ProgramWindows::add,
 * which keeps the window and points its global variable at it. Once all of them exist, Form1's
 * time-transfer fields are handed to Form33 and the windows are named. If a constructor throws,
 * the partly filled ProgramWindows is destroyed on the way out, so the windows already made are
 * deleted and their variables set back to null.
 */
#include "app/windows.h"

#include "platform/ui/objectnames.h"
#include "windows/aboutbox/aboutbox.h"
#include "windows/adddriver/adddriverwindow.h"
#include "windows/classchange/classchangedialog.h"
#include "windows/clubassignment/clubassignmentdialog.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"
#include "windows/clubrename/clubrenamedialog.h"
#include "windows/drivercorrection/drivercorrectionwindow.h"
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/drivereditnewclub/drivereditnewclubdialog.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/namesearch/namesearchwindow.h"
#include "windows/networksetup/networksetupwindow.h"
#include "windows/newclub/newclubdialog.h"
#include "windows/participantentry/participantentrywindow.h"
#include "windows/portdialog/portdialog.h"
#include "windows/reservedwindow/reservedwindow.h"
#include "windows/startnumberchange/startnumberchangedialog.h"
#include "windows/startnumberdraw/startnumberdrawwindow.h"
#include "windows/teamscoring/teamscoringwindow.h"
#include "windows/timecorrection/timecorrectiondialog.h"

#include <ranges>

// Walking the entries backwards deletes the last created window first and Form1 last; each
// variable is cleared only after its window is destroyed, so it still points at that window while
// its destructor runs.
ProgramWindows::~ProgramWindows() {
    for (Entry& entry : std::views::reverse(windows_)) {
        entry.window.reset();
        entry.forget();
    }
}

namespace {

// W is deduced from the variable, so each window is built as exactly the class its global pointer
// has.
template <class W>
void create(ProgramWindows& windows, W*& variable) {
    windows.add(variable, std::make_unique<W>());
}

// This is the creation order, and reversed it is the destruction order.
void createSecondaryWindows(ProgramWindows& w) {
    create(w, info);
    create(w, Form12);
    create(w, Form14);
    create(w, Form15);
    create(w, Form4);
    create(w, Form9);
    create(w, Form3);
    create(w, Form21);
    create(w, Form22);
    create(w, Form24);
    create(w, Form20);
    create(w, Form27);
    create(w, Form30);
    create(w, Form35);
    create(w, Form47);
    create(w, Form16);
    create(w, Form13);
    create(w, Form17);
    create(w, Form2);
    create(w, Form33);
    create(w, Form5);
    create(w, Form6);
    create(w, form45);
    create(w, Form10);
}

}  // namespace

std::unique_ptr<ProgramWindows> createWindows() {
    auto windows = std::make_unique<ProgramWindows>();
    create(*windows, Form1);
    createSecondaryWindows(*windows);
    // This runs only after every window exists, because it reads Form1's fields and calls into
    // Form33.
    Form33->setTimeTransferFields({Form1->Edit2, Form1->Edit3, Form1->ListBox5, Form1->Edit1});
    QB_NAME_OBJECTS(Form1, info, Form12, Form14, Form15, Form4, Form9, Form3, Form21, Form22, Form24, Form20, Form27,
                    Form30, Form35, Form47, Form16, Form13, Form17, Form2, Form33, Form5, Form6, form45, Form10);
    return windows;
}

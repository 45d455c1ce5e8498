// The main block: create the windows in their order, show the main window
// and run the message loop until it closes.

#include "app/startupfailure.h"
#include "app/translation.h"
#include "app/windows.h"
#include "platform/dbase/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    installGermanQtTranslation(application);
    std::unique_ptr<ProgramWindows> windows;
    try {
        windows = createWindows();
    } catch (const dbase::EDatabaseError& e) {
        // Without its tables the program can do nothing: say why and stop.
        ui::dialogs().error(startupFailureText(e.message()));
        return 1;
    }
    Form1->Show();
    const int result = application.exec();
    windows.reset();
    return result;
}

// qb_show_infoscreen [STARTNR]: the program as its main block runs it, with
// the info screen shown as its menu item "Sichtschirm" shows it (the item
// is disabled in the program). The participant of STARTNR is loaded first,
// so that both screens show him. For looking at the info screen under a
// real window system; not run by the test suite.

#include "app/windows.h"
#include "core/data/mainstate.h"
#include "platform/ui/application.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QTimer>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    const QString startnr = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::unique_ptr<ProgramWindows> windows = createWindows();
    Form1->Show();
    QTimer::singleShot(1500, Form1, [startnr] {
        if (!startnr.isEmpty()) {
            Form1->Edit1->setText(startnr);
            Form1->ergebnII();
            Form1->lb1result(pub_sortfeld);
            Form1->lb2result();
        }
        Form1->N21->setEnabled(true);
        Form1->N21->trigger();
        Form6->Timer4->start();
    });
    const int result = application.exec();
    windows.reset();
    return result;
}

// Menu items and labels of the main window that only open another window,
// or set a mode first and then open it.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/mainstate.h"
#include "core/settings/settingsfile.h"
#include "platform/shell/folders.h"
#include "platform/shell/paths.h"
#include "windows/aboutbox/aboutbox.h"
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"
#include "windows/participantentry/participantentrywindow.h"
#include "windows/startnumberchange/startnumberchangedialog.h"
#include "windows/timecorrection/timecorrectiondialog.h"

#include <QDir>

void TForm1::Grundeinstellungen1Click() { Form4->Show(); }

void TForm1::FahrerVerwaltung1Click() {
    pub_fahrerdbmenue = 1;
    Form22->Show();
}

void TForm1::ClubVerwaltung1Click() { Form3->Show(); }

void TForm1::Startnummerndern2Click() { Form15->Show(); }

void TForm1::Ereignisprotokoll1Click() { Form33->Show(); }

void TForm1::Info1Click() { info->Show(); }

void TForm1::beenden1Click() { Close(); }

void TForm1::Button3Click() { setCaption(leseCommonFilesDir()); }

void TForm1::KorrekturTraining1Click() { openCorrection(3, QStringLiteral("trg")); }
void TForm1::Korrekt1Click() { openCorrection(1, QStringLiteral("lf1")); }
void TForm1::KorrekturLauf11Click() { openCorrection(2, QStringLiteral("lf2")); }

void TForm1::Label5DblClick() {
    KorrekturTraining1Click();
    Label5->setCursor(Qt::ArrowCursor);
}

void TForm1::Label6DblClick() {
    Korrekt1Click();
    Label6->setCursor(Qt::ArrowCursor);
}

void TForm1::Label7DblClick() {
    KorrekturLauf11Click();
    Label7->setCursor(Qt::ArrowCursor);
}

void TForm1::openCorrection(int korrmodus, const QString& lauf) {
    pub_korrmodus = korrmodus;
    pub_lauf = lauf;
    Form9->Show();
}

void TForm1::EingaberechtsStandard1Click() {
    for (ui::Panel* p : {Panel1, Panel5}) p->move(0, p->y());
    for (ui::Panel* p : {Panel2, Panel3, Panel4, Panel6}) p->move(592, p->y());
}

// The input stays on the right: there is no other place for it.
void TForm1::Eingabelinks1Click() {}

// A picture of the participant entry, for documentation; it goes to the
// program's data folder instead of the root of drive C.
void TForm1::Imageform1Click() {
    const QString folder = shell::dataDir();
    QDir().mkpath(folder);
    const QString path = shell::joinPath(folder, "FormImage.bmp");
    if (!Form12->grab().save(path, "BMP"))
        throw std::runtime_error(QStringLiteral("Das Bild %1 kann nicht gespeichert werden.").arg(path).toStdString());
}

#pragma once
// The settings file qbeinstellungen.ini in the settings folder
// (~/.config/quirlbahn): one section per setting, one key per section.
// Read once at start-up, written when the settings dialog is confirmed and
// when the main window closes.

#include <QString>
#include <functional>

namespace settings {

// What the file holds. The main window fills it from its menu checks, size
// and serial port, the event texts come from the pub_* globals.
struct Settings {
    QString vadatum;                        // [VA-Datum] Datum
    QString vamail;                         // [VA-mail] VAmail
    QString vaweb;                          // [VA-web] VAweb
    int klasse = 1;                         // [KL-Filter] KLFilter (start-up shows class 1 anyway)
    QString vatitel;                        // [pub_vatitel] VATitel
    QString vatitel2;                       // [pub_vatitel2] VATitel2
    QString vatitel3;                       // [pub_vatitel3] VATitel3
    bool ortDrucken = true;                 // [Print_Wohnort] OrtDrucken: "Ausdruck mit Wohnort"
    bool lizDrucken = true;                 // [Print_lizenz] LizDrucken: "Ausdruck mit Lizenz"
    QString port = QStringLiteral("COM2");  // [ComportPort] port
    bool connected = false;                 // [COMConnect] connected (written, never read)
    int height = 600;                       // [FORM-Height] Height, main window
    int width = 800;                        // [FORM-width] Width, main window
    bool taghCp520 = true;                  // [TAGH520] TAGH-CP520-aktiv: "TAG-HEUER CP 520 / 540 / 545"
    bool fullauto = false;                  // [fullauto] fullauto-aktiv (written, never read)
    // The organiser's name, [Veranstalter] Name: entered in the file by the
    // organiser, shown read-only in the settings dialog, never written here.
    QString veranstalter;
};

// ~/.config/quirlbahn/qbeinstellungen.ini (XDG config folder).
QString settingsFilePath();

// Whether the serial port can take the text as its name: "COM" and a whole
// number, or the number alone (the port normalises it).
bool isPortName(const QString& text);

// Reads the file over the current values: a missing file, key or number
// keeps them. A port that is no port name and a window size below one pixel
// are ignored. "connected" and "fullauto" are not read. A file that cannot
// be read is logged and leaves every value as it was.
Settings einstellungenLaden(Settings current);

// Creates the settings folder with its parents and writes the fifteen keys
// in their order, keeping every other line of the file. When the folder
// cannot be created nothing is written, the error log says so and the
// result is false. A file that cannot be written raises std::runtime_error.
bool einstellungenSpeichern(const Settings& values);

// The event texts and the class filter between the settings and the pub_*
// globals of the main unit.
void fromGlobals(Settings& values);
void toGlobals(const Settings& values);

// The main window's share of the file (print options, port, connection,
// size, device, Full Automatic), gathered when the file is written. The main
// window registers it when it is created; an empty source unregisters.
using SettingsSource = std::function<Settings()>;
void setSettingsSource(SettingsSource source);

// Writes the file from the registered source and the globals. Without a
// source the main window's share is taken from the file as it is.
bool einstellungenSpeichern();

}  // namespace settings

/*
 * Maps the Settings fields onto sections and keys of the ini file and back, and moves the event
 * texts between Settings and the pub_* globals. Loading reads the file over the values passed in.
 * Saving reopens the file, so lines it does not cover are kept, then overwrites the fifteen keys
 * and saves the file whole. The parameterless save combines a registered source, or the file
 * itself, with the globals.
 */
#include "core/settings/settingsfile.h"

#include <QDir>
#include <QRegularExpression>
#include <stdexcept>

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "core/settings/inifile.h"
#include "platform/shell/paths.h"

namespace settings {

namespace {

void readEventTexts(const IniFile& ini, Settings& s) {
    // Each read passes the current value as its fallback, so a missing section or key keeps that
    // value.
    s.vadatum = ini.readString(QStringLiteral("VA-Datum"), QStringLiteral("Datum"), s.vadatum);
    s.vamail = ini.readString(QStringLiteral("VA-mail"), QStringLiteral("VAmail"), s.vamail);
    s.vaweb = ini.readString(QStringLiteral("VA-web"), QStringLiteral("VAweb"), s.vaweb);
    s.klasse = ini.readInteger(QStringLiteral("KL-Filter"), QStringLiteral("KLFilter"), s.klasse);
    s.vatitel = ini.readString(QStringLiteral("pub_vatitel"), QStringLiteral("VATitel"), s.vatitel);
    s.vatitel2 = ini.readString(QStringLiteral("pub_vatitel2"), QStringLiteral("VATitel2"), s.vatitel2);
    s.vatitel3 = ini.readString(QStringLiteral("pub_vatitel3"), QStringLiteral("VATitel3"), s.vatitel3);
}

// Zero or a negative number keeps the current size, so Height=0 leaves 600.
int positiveOr(int value, int current) { return value > 0 ? value : current; }

void readWindowAndDevice(const IniFile& ini, Settings& s) {
    s.ortDrucken = ini.readBool(QStringLiteral("Print_Wohnort"), QStringLiteral("OrtDrucken"), s.ortDrucken);
    s.lizDrucken = ini.readBool(QStringLiteral("Print_lizenz"), QStringLiteral("LizDrucken"), s.lizDrucken);
    // A hand-edited port that the serial port would refuse must not stop
    // start-up: it is ignored and the port keeps its name.
    const QString port = ini.readString(QStringLiteral("ComportPort"), QStringLiteral("port"), s.port);
    if (isPortName(port)) s.port = port;
    s.height = positiveOr(ini.readInteger(QStringLiteral("FORM-Height"), QStringLiteral("Height"), s.height), s.height);
    s.width = positiveOr(ini.readInteger(QStringLiteral("FORM-width"), QStringLiteral("Width"), s.width), s.width);
    // The device item is cleared before it is read, so its default is the
    // form's checked state, not the current one.
    s.taghCp520 = ini.readBool(QStringLiteral("TAGH520"), QStringLiteral("TAGH-CP520-aktiv"), true);
    s.veranstalter = ini.readString(QStringLiteral("Veranstalter"), QStringLiteral("Name"), s.veranstalter);
}

void writeAll(IniFile& ini, const Settings& s) {
    ini.writeString(QStringLiteral("VA-Datum"), QStringLiteral("Datum"), s.vadatum);
    ini.writeString(QStringLiteral("VA-mail"), QStringLiteral("VAmail"), s.vamail);
    ini.writeString(QStringLiteral("VA-web"), QStringLiteral("VAweb"), s.vaweb);
    ini.writeInteger(QStringLiteral("KL-Filter"), QStringLiteral("KLFilter"), s.klasse);
    ini.writeString(QStringLiteral("pub_vatitel"), QStringLiteral("VATitel"), s.vatitel);
    ini.writeString(QStringLiteral("pub_vatitel2"), QStringLiteral("VATitel2"), s.vatitel2);
    ini.writeString(QStringLiteral("pub_vatitel3"), QStringLiteral("VATitel3"), s.vatitel3);
    ini.writeBool(QStringLiteral("Print_Wohnort"), QStringLiteral("OrtDrucken"), s.ortDrucken);
    ini.writeBool(QStringLiteral("Print_lizenz"), QStringLiteral("LizDrucken"), s.lizDrucken);
    ini.writeString(QStringLiteral("ComportPort"), QStringLiteral("port"), s.port);
    ini.writeBool(QStringLiteral("COMConnect"), QStringLiteral("connected"), s.connected);
    ini.writeInteger(QStringLiteral("FORM-Height"), QStringLiteral("Height"), s.height);
    ini.writeInteger(QStringLiteral("FORM-width"), QStringLiteral("Width"), s.width);
    ini.writeBool(QStringLiteral("TAGH520"), QStringLiteral("TAGH-CP520-aktiv"), s.taghCp520);
    ini.writeBool(QStringLiteral("fullauto"), QStringLiteral("fullauto-aktiv"), s.fullauto);
}

}  // namespace

QString settingsFilePath() { return shell::joinPath(shell::configDir(), QStringLiteral("qbeinstellungen.ini")); }

bool isPortName(const QString& text) {
    static const QRegularExpression portName(QStringLiteral("^(COM)?[+-]?[0-9]{1,9}$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Surrounding spaces are trimmed first. "COM3", "com3", "3" and "+3" match, while "COM" alone
    // or ten digits do not.
    return portName.match(text.trimmed()).hasMatch();
}

Settings einstellungenLaden(Settings current) {
    try {
        // Only the IniFile constructor throws here, and it does so before any field is read, so a
        // failure returns current unchanged.
        const IniFile ini(settingsFilePath());
        readEventTexts(ini, current);
        readWindowAndDevice(ini, current);
    } catch (const std::runtime_error& e) {
        logs::logError(QString::fromStdString(e.what()));
    }
    return current;
}

bool einstellungenSpeichern(const Settings& values) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(shell::configDir())) {
        logs::logError(QStringLiteral("Einstellungen nicht gespeichert: Ordner %1 kann nicht angelegt werden")
                           .arg(shell::configDir()));
        return false;
    }
    // Reading the present file again is what keeps its other lines; a failure to read it raises
    // std::runtime_error as well.
    IniFile ini(settingsFilePath());
    writeAll(ini, values);
    ini.save();
    return true;
}

void fromGlobals(Settings& values) {
    // Only the event texts, the class filter and the organiser's name are taken; the print
    // options, port, size and device keep what the caller put in.
    values.veranstalter = pub_veranstalter;
    values.vatitel = pub_vatitel;
    values.vatitel2 = pub_vatitel2;
    values.vatitel3 = pub_vatitel3;
    values.vadatum = pub_vadatum;
    values.vamail = pub_vamail;
    values.vaweb = pub_vaweb;
    values.klasse = pub_klasse;
}

void toGlobals(const Settings& values) {
    pub_veranstalter = values.veranstalter;
    pub_vatitel = values.vatitel;
    // The prints take title line 1 from their own copy; a restart must not
    // leave it empty until the settings dialog is confirmed again.
    pub_vatitel_druck = values.vatitel;
    pub_vatitel2 = values.vatitel2;
    pub_vatitel3 = values.vatitel3;
    pub_vadatum = values.vadatum;
    pub_vamail = values.vamail;
    pub_vaweb = values.vaweb;
    pub_klasse = values.klasse;
}

namespace {
SettingsSource& registeredSource() {
    // As a function-local static, the source is created on first use, so it exists before any
    // window registers one.
    static SettingsSource source;
    return source;
}
}  // namespace

void setSettingsSource(SettingsSource source) { registeredSource() = std::move(source); }

bool einstellungenSpeichern() {
    // Without a source the file is loaded over default values. Because connected and fullauto are
    // never read, they are written back as false. fromGlobals then overwrites the event texts and
    // the class with the globals, whatever the source supplied.
    Settings values = registeredSource() ? registeredSource()() : einstellungenLaden(Settings{});
    fromGlobals(values);
    return einstellungenSpeichern(values);
}

}  // namespace settings

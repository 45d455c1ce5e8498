#pragma once
// The printer list and the program's default printer.
//
// The system's (CUPS) default printer belongs to every program of the
// desktop, so a print never changes it: the program keeps its own choice,
// which its print dialogs preselect, and which starts as the system
// default.
#include <QString>
#include <QStringList>
#include <functional>

// The program's default printer as "name,driver,port" (driver and port are
// empty here); the system default printer when the program chose none;
// empty when no printer is installed.
QString leseStandarddrucker();
// Makes a printer the program's default: the text may be a bare name or a
// text that leseStandarddrucker returned. The system default stays as it is.
void setzeStandarddrucker(const QString& device);

namespace shell {

inline constexpr const char* pdfPrinterName = "FreePDF XP";

// Names of the installed printers: each queue's name and, where it differs,
// its description (CUPS queue names hold no blanks, so a PDF queue shows up
// as "FreePDF XP" only through its description).
QStringList installedPrinters();
// True when one entry equals "FreePDF XP" exactly (case-sensitive).
bool containsPdfPrinter(const QStringList& printerNames);
// The queue name of a printer given by name or description (the part of a
// device text before its first comma); the text itself when none matches.
QString printerQueueName(const QString& nameOrDevice);

// One installed printer as the system reports it.
struct PrinterEntry {
    QString name;
    QString description;
    bool isDefault = false;
};
// Where the printers come from; tests install a fixed list, an empty
// function restores the system's.
using PrinterCatalog = std::function<QList<PrinterEntry>()>;
void setPrinterCatalog(PrinterCatalog catalog);
// Forgets the program's own default printer choice.
void resetDefaultPrinterChoice();

}  // namespace shell

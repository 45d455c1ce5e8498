/*
 * printers() is the single source of printer entries: the catalog installed with
 * shell::setPrinterCatalog when one is set, else Qt's system printers with the default marked. The
 * program's own default choice is a separate static text. setzeStandarddrucker sets it and
 * resetDefaultPrinterChoice clears it. leseStandarddrucker returns that choice when set, and
 * otherwise the system default with ",," appended.
 */
#include "platform/shell/printers.h"

#include <QPrinterInfo>

namespace {

shell::PrinterCatalog& catalog() {
    static shell::PrinterCatalog current;
    return current;
}

QString& chosenDevice() {
    static QString device;
    return device;
}

QList<shell::PrinterEntry> systemPrinters() {
    QList<shell::PrinterEntry> entries;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        entries.append({info.printerName(), info.description(), info.printerName() == defaultName});
    return entries;
}

QList<shell::PrinterEntry> printers() { return catalog() ? catalog()() : systemPrinters(); }

// Keeps the text before the first comma, trimmed: " Laser ,,LPT1" gives "Laser", and a bare name
// comes back trimmed.
QString deviceName(const QString& device) { return device.section(',', 0, 0).trimmed(); }

}  // namespace

QString leseStandarddrucker() {
    if (!chosenDevice().isEmpty()) return chosenDevice();
    for (const shell::PrinterEntry& entry : printers())
        if (entry.isDefault) return entry.name + ",,";
    return {};
}

void setzeStandarddrucker(const QString& device) {
    const QString name = deviceName(device);
    // A device text whose name part is empty clears the choice, so leseStandarddrucker reports the
    // system default again.
    chosenDevice() = name.isEmpty() ? QString() : name + ",,";
}

namespace shell {

QStringList installedPrinters() {
    QStringList names;
    for (const PrinterEntry& entry : printers()) {
        names.append(entry.name);
        if (!entry.description.isEmpty() && entry.description != entry.name) names.append(entry.description);
    }
    return names;
}

bool containsPdfPrinter(const QStringList& printerNames) {
    return printerNames.contains(QString::fromLatin1(pdfPrinterName), Qt::CaseSensitive);
}

QString printerQueueName(const QString& nameOrDevice) {
    const QString name = deviceName(nameOrDevice);
    for (const PrinterEntry& entry : printers())
        if (entry.name == name || entry.description == name) return entry.name;
    return name;
}

void setPrinterCatalog(PrinterCatalog newCatalog) { catalog() = std::move(newCatalog); }

void resetDefaultPrinterChoice() { chosenDevice().clear(); }

}  // namespace shell

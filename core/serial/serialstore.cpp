// Storing and loading the port settings, one text value per key, for the
// groups chosen in StoredGroups. There is no registry here: a registry key
// becomes a group of registry.ini in the settings folder.
#include <QSettings>

#include <stdexcept>

#include "core/serial/serialport.h"
#include "core/serial/serialtext.h"
#include "platform/shell/paths.h"

namespace serialport {

namespace {

// Every registry key shares this one file in the settings folder.
QString registryFile() { return shell::joinPath(shell::configDir(), QStringLiteral("registry.ini")); }
// QSettings takes "/" as its group separator, so the backslashes of a key become nested groups:
// A\B\C is stored as group A/B/C.
QString registryGroup(const QString& key) { return QString(key).replace(u'\\', u'/'); }

// Any status other than NoError throws. The message names the action ("gespeichert" or "gelesen")
// and the file, so the caller sees which operation and which file failed.
void checkStatus(const QSettings& store, const char* what) {
    if (store.status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("Die Schnittstelleneinstellungen konnten nicht %1 werden: %2")
                                     .arg(QLatin1StringView(what), store.fileName())
                                     .toStdString());
}

// The status is checked only after sync, so a failed write is reported there. A read of a broken
// file also runs the work first: the values are then missing, loadSettings keeps the current
// settings, and only afterwards comes the throw.
void withGroup(const QString& file, const QString& group, const char* what,
               const std::function<void(QSettings&)>& work) {
    QSettings store(file, QSettings::IniFormat);
    store.beginGroup(group);
    work(store);
    store.endGroup();
    store.sync();
    checkStatus(store, what);
}

}  // namespace

// Section is the INI group; both the load and the save default to "ComPort", so a pair of calls
// with defaults matches.
void TCustomSerialPort::SaveToIniFile(const QString& FileName, const QString& Section) {
    withGroup(FileName, Section, "gespeichert", [this](QSettings& s) { storeSettings(s); });
}

void TCustomSerialPort::LoadFromIniFile(const QString& FileName, const QString& Section) {
    withGroup(FileName, Section, "gelesen", [this](QSettings& s) { loadSettings(s); });
}

// Registry storage is the same INI mechanism, aimed at registry.ini with the key turned into a
// group.
void TCustomSerialPort::SaveToRegistry(const QString& Key) {
    withGroup(registryFile(), registryGroup(Key), "gespeichert", [this](QSettings& s) { storeSettings(s); });
}

void TCustomSerialPort::LoadFromRegistry(const QString& Key) {
    withGroup(registryFile(), registryGroup(Key), "gelesen", [this](QSettings& s) { loadSettings(s); });
}

// Only the groups in FStoredGroups are written, and keys of other groups already in the file stay
// as they are. Values are stored as text through the serialtext helpers, except buffer sizes and
// timeouts, which are stored as numbers.
void TCustomSerialPort::storeSettings(QSettings& s) {
    if (FStoredGroups.contains(sgBasic)) {
        s.setValue("Port", FPort);
        s.setValue("BaudRate", baudRateToText(FBaudRate));
        // CustomBaudRate is written only for brCustom, and loadSettings reads it only in that case
        // too.
        if (FBaudRate == brCustom) s.setValue("CustomBaudRate", QString::number(FCustomBaudRate));
        s.setValue("StopBits", stopBitsToText(FStopBits));
        s.setValue("DataBits", dataBitsToText(FDataBits));
        // The parity mode and flow-control mode belong to sgBasic, while their detail fields are
        // stored under sgParity and sgFlowControl.
        s.setValue("Parity", parityToText(FParity.Bits()));
        s.setValue("FlowControl", flowControlToText(FFlowControl.FlowControl()));
    }
    if (FStoredGroups.contains(sgMiscellaneous)) {
        s.setValue("EventChar", charToText(FEventChar));
        s.setValue("DiscardNull", boolToText(FDiscardNull));
    }
    if (FStoredGroups.contains(sgParity)) {
        s.setValue("Parity.Check", boolToText(FParity.Check()));
        s.setValue("Parity.Replace", boolToText(FParity.Replace()));
        s.setValue("Parity.ReplaceChar", charToText(FParity.ReplaceChar()));
    }
    if (FStoredGroups.contains(sgBuffer)) {
        s.setValue("Buffer.OutputSize", FBuffer.OutputSize());
        s.setValue("Buffer.InputSize", FBuffer.InputSize());
    }
    if (FStoredGroups.contains(sgTimeouts)) {
        s.setValue("Timeouts.ReadInterval", FTimeouts.ReadInterval());
        s.setValue("Timeouts.ReadTotalConstant", FTimeouts.ReadTotalConstant());
        s.setValue("Timeouts.ReadTotalMultiplier", FTimeouts.ReadTotalMultiplier());
        s.setValue("Timeouts.WriteTotalConstant", FTimeouts.WriteTotalConstant());
        s.setValue("Timeouts.WriteTotalMultiplier", FTimeouts.WriteTotalMultiplier());
    }
    if (FStoredGroups.contains(sgFlowControl)) {
        const TSerialFlowControl& f = FFlowControl;
        s.setValue("FlowControl.ControlRTS", rtsControlToText(f.ControlRTS()));
        s.setValue("FlowControl.ControlDTR", dtrControlToText(f.ControlDTR()));
        s.setValue("FlowControl.DSRSensitivity", boolToText(f.DSRSensitivity()));
        s.setValue("FlowControl.OutCTSFlow", boolToText(f.OutCTSFlow()));
        s.setValue("FlowControl.OutDSRFlow", boolToText(f.OutDSRFlow()));
        s.setValue("FlowControl.TxContinueOnXoff", boolToText(f.TxContinueOnXoff()));
        s.setValue("FlowControl.XonXoffIn", boolToText(f.XonXoffIn()));
        s.setValue("FlowControl.XonXoffOut", boolToText(f.XonXoffOut()));
        s.setValue("FlowControl.XoffChar", charToText(f.XoffChar()));
        s.setValue("FlowControl.XonChar", charToText(f.XonChar()));
    }
}

// Values go through the setters rather than into the fields, so whatever those setters do with a
// new value also happens for loaded values.
void TCustomSerialPort::loadSettings(QSettings& s) {
    // A key that is missing keeps the current setting.
    const auto text = [&s](const char* key, const QString& current) { return s.value(key, current).toString(); };
    const auto number = [&s](const char* key, int current) { return s.value(key, current).toInt(); };
    // The current value, turned into text, is the default, so a missing key gives back the same
    // value. A present text that is not "Yes" in some case, such as "true", reads as false.
    const auto flag = [&](const char* key, bool current) { return textToBool(text(key, boolToText(current))); };
    const auto character = [&](const char* key, char current) { return textToChar(text(key, charToText(current))); };
    if (FStoredGroups.contains(sgBasic)) {
        SetPort(text("Port", FPort));
        // An unrecognised baud text becomes br9600, not the current setting. The same holds for
        // the other names with their own fallbacks.
        SetBaudRate(textToBaudRate(text("BaudRate", baudRateToText(FBaudRate))));
        // This runs after SetBaudRate, so a "Custom" just loaded lets CustomBaudRate load in the
        // same pass.
        if (FBaudRate == brCustom) SetCustomBaudRate(number("CustomBaudRate", FCustomBaudRate));
        SetStopBits(textToStopBits(text("StopBits", stopBitsToText(FStopBits))));
        SetDataBits(textToDataBits(text("DataBits", dataBitsToText(FDataBits))));
        FParity.SetBits(textToParity(text("Parity", parityToText(FParity.Bits()))));
        FFlowControl.SetFlowControl(
            textToFlowControl(text("FlowControl", flowControlToText(FFlowControl.FlowControl()))));
    }
    if (FStoredGroups.contains(sgMiscellaneous)) {
        SetEventChar(character("EventChar", FEventChar));
        SetDiscardNull(flag("DiscardNull", FDiscardNull));
    }
    if (FStoredGroups.contains(sgParity)) {
        FParity.SetCheck(flag("Parity.Check", FParity.Check()));
        FParity.SetReplace(flag("Parity.Replace", FParity.Replace()));
        FParity.SetReplaceChar(character("Parity.ReplaceChar", FParity.ReplaceChar()));
    }
    if (FStoredGroups.contains(sgBuffer)) {
        // A stored value that is not a number converts to 0, not to the current size; the same
        // holds for the timeouts below.
        FBuffer.SetOutputSize(number("Buffer.OutputSize", FBuffer.OutputSize()));
        FBuffer.SetInputSize(number("Buffer.InputSize", FBuffer.InputSize()));
    }
    if (FStoredGroups.contains(sgTimeouts)) {
        TSerialTimeouts& t = FTimeouts;
        t.SetReadInterval(number("Timeouts.ReadInterval", t.ReadInterval()));
        t.SetReadTotalConstant(number("Timeouts.ReadTotalConstant", t.ReadTotalConstant()));
        t.SetReadTotalMultiplier(number("Timeouts.ReadTotalMultiplier", t.ReadTotalMultiplier()));
        t.SetWriteTotalConstant(number("Timeouts.WriteTotalConstant", t.WriteTotalConstant()));
        t.SetWriteTotalMultiplier(number("Timeouts.WriteTotalMultiplier", t.WriteTotalMultiplier()));
    }
    if (FStoredGroups.contains(sgFlowControl)) {
        TSerialFlowControl& f = FFlowControl;
        f.SetControlRTS(textToRtsControl(text("FlowControl.ControlRTS", rtsControlToText(f.ControlRTS()))));
        f.SetControlDTR(textToDtrControl(text("FlowControl.ControlDTR", dtrControlToText(f.ControlDTR()))));
        f.SetDSRSensitivity(flag("FlowControl.DSRSensitivity", f.DSRSensitivity()));
        f.SetOutCTSFlow(flag("FlowControl.OutCTSFlow", f.OutCTSFlow()));
        f.SetOutDSRFlow(flag("FlowControl.OutDSRFlow", f.OutDSRFlow()));
        f.SetTxContinueOnXoff(flag("FlowControl.TxContinueOnXoff", f.TxContinueOnXoff()));
        f.SetXonXoffIn(flag("FlowControl.XonXoffIn", f.XonXoffIn()));
        f.SetXonXoffOut(flag("FlowControl.XonXoffOut", f.XonXoffOut()));
        f.SetXoffChar(character("FlowControl.XoffChar", f.XoffChar()));
        f.SetXonChar(character("FlowControl.XonChar", f.XonChar()));
    }
}

}  // namespace serialport

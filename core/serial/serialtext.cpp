/*
 * Converts the port settings to and from the text kept in settings files. Each enum is written as
 * the name at its index in a fixed table and read back by searching that table without regard to
 * case; when nothing matches, a fallback is returned. Characters below 33 are written as "#" and
 * their code, so control characters and the space survive as readable text.
 */
#include "core/serial/serialtext.h"

#include <QStringList>

#include <iterator>

namespace serialport {

namespace {

// The index of the first match is cast to E, so each table must list its names in the order of the
// enum values.
template <class E, size_t N>
E fromNames(const QString& text, const char* const (&names)[N], E fallback) {
    for (size_t i = 0; i < N; ++i)
        if (text.compare(QLatin1StringView(names[i]), Qt::CaseInsensitive) == 0) return E(i);
    return fallback;
}

// The position in this table is the enum value: brCustom is at index 0 and br9600 at index 7.
constexpr const char* baudNames[] = {"Custom", "110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",
                                     "14400",  "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
constexpr const char* stopNames[] = {"1", "1.5", "2"};
constexpr const char* dataNames[] = {"5", "6", "7", "8"};
constexpr const char* parityNames[] = {"None", "Odd", "Even", "Mark", "Space"};
constexpr const char* flowNames[] = {"Hardware", "Software", "None", "Custom"};
constexpr const char* dtrNames[] = {"Disable", "Enable", "Handshake"};
constexpr const char* rtsNames[] = {"Disable", "Enable", "Handshake", "Toggle"};

}  // namespace

QString boolToText(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }
bool textToBool(const QString& text) { return text.toUpper() == u"YES"; }

// For example, tab (9) becomes "#9", 'A' stays "A", and codes 128 to 255 become the matching
// Latin-1 character.
QString charToText(char value) {
    const auto code = static_cast<unsigned char>(value);
    if (code < 33) return QStringLiteral("#%1").arg(code);
    return QString(QChar(code));
}

// "#9" gives 9. A lone "#" or "#300" falls through to the first character and gives '#'. An empty
// text gives 0, and a first character above 255 gives '?'.
char textToChar(const QString& text) {
    if (text.size() > 1 && text.startsWith(u'#')) {
        bool ok = false;
        const int code = text.mid(1).toInt(&ok);
        if (ok && code >= 0 && code < 256) return static_cast<char>(code);
    }
    const ushort code = text.isEmpty() ? 0 : text.at(0).unicode();
    return code < 256 ? static_cast<char>(code) : '?';
}

// The value indexes the table without a check, so it must be a valid enum value.
QString baudRateToText(TBaudRate value) { return QLatin1StringView(baudNames[value]); }
TBaudRate textToBaudRate(const QString& text) { return fromNames(text, baudNames, br9600); }
QString stopBitsToText(TStopBits value) { return QLatin1StringView(stopNames[value]); }
TStopBits textToStopBits(const QString& text) { return fromNames(text, stopNames, sbOneStopBit); }
QString dataBitsToText(TDataBits value) { return QLatin1StringView(dataNames[value]); }
TDataBits textToDataBits(const QString& text) { return fromNames(text, dataNames, dbEight); }
QString parityToText(TParityBits value) { return QLatin1StringView(parityNames[value]); }
TParityBits textToParity(const QString& text) { return fromNames(text, parityNames, prNone); }
QString flowControlToText(TFlowControl value) { return QLatin1StringView(flowNames[value]); }
TFlowControl textToFlowControl(const QString& text) { return fromNames(text, flowNames, fcCustom); }
QString dtrControlToText(TDTRFlowControl value) { return QLatin1StringView(dtrNames[value]); }
TDTRFlowControl textToDtrControl(const QString& text) { return fromNames(text, dtrNames, dtrDisable); }
QString rtsControlToText(TRTSFlowControl value) { return QLatin1StringView(rtsNames[value]); }
TRTSFlowControl textToRtsControl(const QString& text) { return fromNames(text, rtsNames, rtsDisable); }

}  // namespace serialport

/*
 * Brings a typed seconds text into the form two digits, comma, two digits, and separately checks
 * whether a seconds text may be stored. normaliseSeconds chooses a handler by the text's length
 * and passes it the 1-based position of the comma. Each handler then pads the text, inserts a
 * comma or refuses the text. secondsAcceptable looks only at the numeric value, not at the form.
 */
#include "core/runlogic/seconds.h"

#include "core/runlogic/numbers.h"

namespace runlogic {

namespace {

SecondsCheck unchanged(const QString& s) { return {s, false}; }
SecondsCheck refused(const QString& s) { return {s, true}; }
SecondsCheck becomes(const QString& s) { return {s, false}; }

// Five characters pass only as "12,34", with the comma third; a comma anywhere else, or no comma,
// is refused.
SecondsCheck fiveCharacters(const QString& s, qsizetype comma) { return comma == 3 ? unchanged(s) : refused(s); }

// A comma first (",123") or last ("123,") has no case of its own and is refused.
SecondsCheck fourCharacters(const QString& s, qsizetype comma) {
    switch (comma) {
        case 0: return becomes(s.left(2) + QLatin1Char(',') + s.right(2));
        case 2: return becomes(QLatin1Char('0') + s);
        case 3: return becomes(s + QLatin1Char('0'));
        default: return refused(s);
    }
}

SecondsCheck threeCharacters(const QString& s, qsizetype comma) {
    switch (comma) {
        case 0: return becomes(s.left(2) + QLatin1Char(',') + s.mid(2, 1));
        case 1: return becomes(QStringLiteral("00") + s);
        default: return becomes(s + QStringLiteral("00"));  // "1,2" becomes "1,200": same value
    }
}

SecondsCheck twoCharacters(const QString& s, qsizetype comma) {
    switch (comma) {
        case 0: return becomes(s + QStringLiteral(",00"));
        case 1: return becomes(QStringLiteral("00") + s + QLatin1Char('0'));
        default: return becomes(QLatin1Char('0') + s + QStringLiteral("00"));
    }
}

}  // namespace

SecondsCheck normaliseSeconds(const QString& text) {
    const qsizetype comma = text.indexOf(QLatin1Char(',')) + 1;  // 1-based, 0 when none
    switch (text.size()) {
        case 0:
        case 1: return unchanged(text);
        case 2: return twoCharacters(text, comma);
        case 3: return threeCharacters(text, comma);
        case 4: return fourCharacters(text, comma);
        case 5: return fiveCharacters(text, comma);
        default: return refused(text);
    }
}

// Only the value counts here: "5,2" passes as 5.2, while "12345" fails because it reads as 12345.
bool secondsAcceptable(const QString& text) {
    const std::optional<double> value = commaFloat(text);
    return value && *value >= 0 && *value < 100;
}

}  // namespace runlogic

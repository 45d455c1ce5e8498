/*
 * Field helpers of the time correction dialog. They split a shown time into its three fields,
 * filter the keys each field takes, bring the seconds into form when the field is left, and turn
 * the field texts into a run or a start number. A text that is no number raises EConvertError with
 * a German message that quotes the text.
 */
#include "core/correction/correctionfields.h"

#include "core/runlogic/numbers.h"

namespace correction {

namespace {

const QChar backspace(u'\b');
const QChar escape(u'\x1b');

// Parses with the decimal comma through runlogic::commaFloat; a failed parse becomes the
// operator's error instead of a value.
double numberOf(const QString& text) {
    const std::optional<double> value = runlogic::commaFloat(text);
    if (!value) throw EConvertError(QStringLiteral("„%1“ ist kein gültiger Gleitkommawert.").arg(text));
    return *value;
}

}  // namespace

EConvertError::EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

ShownTime splitShownTime(const QString& shown) {
    const qsizetype colon = shown.indexOf(u':');
    ShownTime split;
    split.minutes = shown.left(colon < 0 ? 0 : colon).trimmed();
    // With no colon, colon is -1, so mid starts at 0 and the whole text, up to 50 characters,
    // becomes the seconds part.
    const QString rest = shown.mid(colon + 1, 50);
    const qsizetype plus = rest.indexOf(u'+');
    if (plus < 0) {
        // Without a plus the seconds are kept untrimmed.
        split.seconds = rest;
        split.penalty = QStringLiteral("0");
    } else {
        split.seconds = rest.left(plus).trimmed();
        split.penalty = rest.mid(plus + 1, 5).trimmed();
    }
    return split;
}

bool acceptedKey(CorrectionField field, QChar key) {
    // Only ASCII digits pass; other Unicode digits are refused.
    if (key.isDigit() && key.unicode() < 128) return true;
    if (key == backspace) return true;
    if (field == CorrectionField::Minutes) return key == escape;
    if (field == CorrectionField::Seconds) return key == u',';
    return false;
}

QString refusedKeyMessage(QChar key) {
    return QString(key) +
           QStringLiteral(
               " ist ein nicht erlaubtes Eingabezeichen. Prüfen Sie, ob die Shift-Feststell-Taste gedrückt ist...");
}

runlogic::SecondsCheck secondsOnLeaving(const QString& text) {
    if (text.isEmpty()) return {QStringLiteral("00,00"), false};
    return runlogic::normaliseSeconds(text);
}

runlogic::RunEntry enteredRun(const QString& minutes, const QString& seconds, const QString& penalty) {
    runlogic::RunEntry run;
    // Example: "1", "02,35" and "2" give a time of 62.35, a penalty of 2 and a result of 64.35.
    run.time = numberOf(minutes) * 60 + numberOf(seconds);
    run.penalty = numberOf(penalty);
    run.result = run.time + run.penalty;
    return run;
}

// Unlike startNumberOf below, a label that holds no whole number reads as 0 instead of throwing.
int startNumberOrZero(const QString& label) { return runlogic::wholeNumber(label).value_or(0); }

int startNumberOf(const QString& label) {
    const std::optional<int> number = runlogic::wholeNumber(label);
    if (!number) throw EConvertError(QStringLiteral("„%1“ ist kein gültiger ganzzahliger Wert.").arg(label));
    return *number;
}

}  // namespace correction

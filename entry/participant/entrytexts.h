#pragma once
// The entry's messages to the operator. Line breaks are kept as the
// program has always written them (line feed before carriage return).

#include <QString>
#include <optional>

namespace participant {

QString digitsOnlyText();
QString startNumberZeroText();
QString startNumberTakenText(int startnr);
QString trainingStartedText(int anzahl, int klasse);
QString alreadyEnteredText(const QString& vorname, const QString& name, const QString& club, int startnr);
// The refusal of a class field that holds no class 1 to 6 (typed: its text).
QString noSuchClassText(const QString& typed);
QString driverMissingText(int startnr);
QString driverNumberMissingText(int pnmr);

// The number typed into a numeric field; throws with a German message when
// the field holds no number (an empty class field).
int numberFromField(const QString& text);
// The class a class field names: 1 to 6; nothing for any other text.
std::optional<int> classFromField(const QString& text);

}  // namespace participant

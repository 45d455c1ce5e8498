#pragma once
// The entry's messages to the operator. Line breaks are kept as the
// program has always written them (line feed before carriage return).

#include <QString>

namespace participant {

QString nurZiffernText();
QString startnummerNullText();
QString startnummerVergebenText(int startnr);
QString trainingBegonnenText(int anzahl, int klasse);
QString bereitsErfasstText(const QString& vorname, const QString& name, const QString& club, int startnr);
QString keineKlasseText(int klasse);
QString fahrerFehltText(int startnr);
QString fahrernummerFehltText(int pnmr);

// The number typed into a numeric field; throws with a German message when
// the field holds no number (an empty class field).
int zahlAusFeld(const QString& text);

}  // namespace participant

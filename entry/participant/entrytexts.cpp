/*
 * Builds the German messages the participant entry shows the operator, and turns the text of
 * numeric and class fields into numbers. Each text function only joins fixed wording with its
 * arguments. Both field readers trim the text first. numberFromField throws std::invalid_argument
 * where no number stands, and classFromField returns nothing where no class 1 to 6 stands.
 */
#include "entry/participant/entrytexts.h"

#include <stdexcept>

namespace participant {

QString digitsOnlyText() {
    return QStringLiteral("Hier sind nur Ziffern erlaubt! \n\rHaben Sie vielleicht die Feststelltaste betätigt??");
}

QString startNumberZeroText() { return QStringLiteral("Die StartNr. 0 (Null) ist nicht zulässig!"); }

QString startNumberTakenText(int startnr) {
    return QStringLiteral("Startnummer %1 ist bereits vergeben!! ").arg(startnr);
}

QString trainingStartedText(int anzahl, int klasse) {
    return QStringLiteral(
               "In der Klasse sind bereits %1 Fahrer zum Training gestartet\t\r"
               "Bitte prüfen Sie, ob Sie wirklich in der Klasse %2 noch Teilnehmer erfassen wollen.")
        .arg(anzahl)
        .arg(klasse);
}

QString alreadyEnteredText(const QString& vorname, const QString& name, const QString& club, int startnr) {
    return vorname + QLatin1Char(' ') + name + QStringLiteral(", ") + club + QStringLiteral(" bereits mit Startnr ") +
           QString::number(startnr) + QStringLiteral(" zur Tageswertung erfasst! \n\r\n\r") +
           QStringLiteral("Soll ein anderer Fahrer mit gleichem Namen in der Datenbank? \n\rerfasst werden?");
}

QString noSuchClassText(const QString& typed) {
    const QString ask = QStringLiteral("Bitte eine Klasse von 1 bis 6 eingeben.");
    // Blank or whitespace-only text gets the request alone; " 7 " gives "Eine Klasse 7 gibt es
    // nicht. " followed by the request.
    if (typed.trimmed().isEmpty()) return ask;
    return QStringLiteral("Eine Klasse %1 gibt es nicht. ").arg(typed.trimmed()) + ask;
}

QString driverMissingText(int startnr) {
    return QStringLiteral("Zur Startnummer %1 ist kein Fahrer in der Fahrerdatenbank gespeichert.").arg(startnr);
}

QString driverNumberMissingText(int pnmr) {
    return QStringLiteral("Der Fahrer Nr. %1 ist nicht in der Fahrerdatenbank gespeichert.").arg(pnmr);
}

int numberFromField(const QString& text) {
    bool ok = false;
    // Trimming lets " 12 " read as 12. An empty or blank field fails toInt and throws, and the
    // message quotes the text as typed, untrimmed.
    const int value = text.trimmed().toInt(&ok);
    if (!ok) throw std::invalid_argument(QStringLiteral("„%1“ ist kein gültiger Zahlenwert.").arg(text).toStdString());
    return value;
}

std::optional<int> classFromField(const QString& text) {
    bool ok = false;
    const int klasse = text.trimmed().toInt(&ok);
    // "0", "7" and "x" all give nullopt; "3" gives 3.
    if (!ok || klasse < 1 || klasse > 6) return std::nullopt;
    return klasse;
}

}  // namespace participant

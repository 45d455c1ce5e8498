/*
 * Prepares values for semicolon-separated export lines: each value has its control characters
 * blanked and any ';' turned into ','. Each value changed this way is noted with its line number,
 * so that semicolonWarning can list it.
 */
#include "core/exportfile/exportvalues.h"

namespace exportfile {

namespace {

const QChar semicolon = u';';
const QChar comma = u',';

}  // namespace

QString blankControls(const QString& value) {
    QString text = value;
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control) c = u' ';
    return text;
}

SemicolonLines::SemicolonLines(Ending ending) : ending_(ending) {}

void SemicolonLines::add(const QStringList& values) {
    QStringList fields;
    for (const QString& value : values) {
        QString field = blankControls(value);
        if (field.contains(semicolon)) {
            field.replace(semicolon, comma);
            // The line is appended only after all its values, so its number is lines_.size() + 1:
            // the first add reports Zeile 1.
            changed_ << QStringLiteral("Zeile %1: „%2“ → „%3“").arg(lines_.size() + 1).arg(blankControls(value), field);
        }
        fields << field;
    }
    lines_ << fields.join(semicolon) + (ending_ == Ending::AfterEachValue ? QString(semicolon) : QString());
}

QString semicolonWarning(const QStringList& changed) {
    return QStringLiteral(
               "Achtung! Das Zeichen ; trennt in dieser Datei die Spalten. In diesen Einträgen wurde es durch , "
               "ersetzt:\n") +
           changed.join(u'\n');
}

}  // namespace exportfile

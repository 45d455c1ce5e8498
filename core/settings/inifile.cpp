/*
 * Holds the file as a list of decoded text lines: the constructor splits and decodes it once,
 * reads locate a section and key through find and parse the text after '=', and writes edit or
 * insert lines only in memory. Nothing reaches the disk until save encodes every line and replaces
 * the file as a whole. A section runs from its header to the next line that starts with '['.
 */
#include "core/settings/inifile.h"

#include "core/wholefile/wholefile.h"
#include "platform/files/syserror.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <stdexcept>

#include "platform/text/cp1252.h"

namespace settings {

namespace {

// A line saved by a Linux text editor arrives in UTF-8 (the organiser's name
// is entered that way); everything else is the code page.
QString decodeLine(const QByteArray& bytes) {
    // ASCII goes straight to the code page; other bytes are tried as UTF-8 first, and any invalid
    // sequence sends the line to the code page, so each line is decided on its own.
    const bool plainAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (!plainAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return cp1252::decode(bytes);
}

// CR, LF and CR LF each end a line, so "a\r\n\r\nb" gives "a", "" and "b". A break at the very end
// adds no empty line, and an empty file gives no lines at all.
QStringList splitLines(const QByteArray& content) {
    QList<QByteArray> raw;
    qsizetype start = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] != '\r' && content[i] != '\n') continue;
        raw.append(content.mid(start, i - start));
        if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < content.size()) raw.append(content.mid(start));
    QStringList lines;
    for (const QByteArray& line : raw) lines.append(decodeLine(line));
    return lines;
}

bool isSectionLine(const QString& line) { return line.trimmed().startsWith('['); }

QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    const qsizetype close = t.indexOf(']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key of a "key=value" line; empty for lines without '=' and comments.
QString keyName(const QString& line) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.trimmed().startsWith(';')) return QString();
    return line.left(eq).trimmed();
}

QString valueOf(const QString& line) {
    QString value = line.mid(line.indexOf('=') + 1).trimmed();
    // Quotes are removed only when the same quote opens and closes the value, so 'x' gives x.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A line break inside a value would cut the file's line in two.
QString singleLine(QString value) {
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]+"));
    return value.replace(breaks, QStringLiteral(" "));
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    QFile file(path_);
    // A missing file leaves lines_ empty, so the writes build the file anew.
    if (!file.exists()) return;
    if (const int error = files::openFile(file, QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Einstellungsdatei %1 kann nicht gelesen werden: %2")
                                     .arg(path_, files::systemErrorText(error))
                                     .toStdString());
    lines_ = splitLines(file.readAll());
}

IniFile::Place IniFile::find(const QString& section, const QString& key) const {
    Place place;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        // Only the first section of that name is searched, and within it the first matching key
        // wins.
        if (!isSectionLine(lines_[i]) || !sameName(sectionName(lines_[i]), section)) continue;
        place.sectionLine = i;
        for (qsizetype k = i + 1; k < lines_.size() && !isSectionLine(lines_[k]); ++k)
            if (sameName(keyName(lines_[k]), key)) {
                place.keyLine = k;
                return place;
            }
        return place;
    }
    return place;
}

// The line after the section's last non-blank line.
qsizetype IniFile::endOfSection(qsizetype sectionLine) const {
    qsizetype end = sectionLine + 1;
    for (qsizetype k = sectionLine + 1; k < lines_.size() && !isSectionLine(lines_[k]); ++k)
        if (!lines_[k].trimmed().isEmpty()) end = k + 1;
    return end;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
    const Place place = find(section, key);
    return place.keyLine < 0 ? fallback : valueOf(lines_[place.keyLine]);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = readString(section, key, QString());
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt rejects values beyond the int range, and the pattern rejects anything but a sign and
    // digits. So "12" gives 12, while "12a" or a missing key gives the fallback.
    return ok && decimal.match(text).hasMatch() ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    // The fallback travels as 1 or 0, so unreadable text still yields it.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const Place place = find(section, key);
    const QString line = key + '=' + singleLine(value);
    if (place.keyLine >= 0) {
        // The key keeps its spelling as found in the file; only the value changes.
        lines_[place.keyLine] = keyName(lines_[place.keyLine]) + '=' + singleLine(value);
    } else if (place.sectionLine >= 0) {
        lines_.insert(endOfSection(place.sectionLine), line);
    } else {
        // A new section is appended with no blank line before it.
        lines_.append('[' + section + ']');
        lines_.append(line);
    }
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::save() const {
    QByteArray content;
    // Every line ends in CR LF, the last one included.
    for (const QString& line : lines_) content += cp1252::encode(line) + "\r\n";
    // The file holds the error-log mail password: only its owner reads it.
    try {
        wholefile::writeWhole(path_, content, 0600);
    } catch (const wholefile::WriteError& e) {
        throw std::runtime_error("Einstellungsdatei nicht gespeichert: " + std::string(e.what()));
    }
}

}  // namespace settings

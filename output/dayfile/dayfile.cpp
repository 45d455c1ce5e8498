/*
 * Writes table teilnehmer to a day file and reads one back into it. Writing turns each row into
 * "#"-terminated number fields, encodes them as Windows-1252 with CR LF and hands the whole
 * content to one write. Reading decodes the file and parses every line into a DayRow, and only
 * then replaces the table rows in one call. Failures in reading, parsing or the database surface
 * as DayFileError, naming the file and saying the day stays unchanged.
 */
#include "output/dayfile/dayfile.h"

#include "core/wholefile/wholefile.h"
#include "output/dayfile/daynumbers.h"
#include "platform/dbase/database.h"
#include "platform/files/syserror.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>

namespace dayfile {

namespace {

const char* const selectSql = "select * from teilnehmer";

// Driver, start, class and club numbers must be whole. Penalties may carry
// decimals: the run entry accepts "2,5", and the program's own backups must
// stay readable.
bool isWholeNumberField(int index) { return index <= 2 || index == 15; }

DayRow parseLine(const QString& line, int lineNumber) {
    // A complete line ends with "#", so the split yields one empty entry after the last field.
    const QStringList fields = line.split(QLatin1Char('#'));
    DayRow row{};
    for (int i = 0; i < readFields; ++i) {
        const QString text = i < fields.size() ? fields.at(i) : QString();
        // An empty field ended by its "#" is blank; a line cut short lacks the field.
        if (text.isEmpty() && i < fields.size() - 1) continue;
        // Indices 0 to 2 and 15 (pnmr, startnr, klasse, mannum) accept whole numbers only.
        const auto value = isWholeNumberField(i) ? parseWholeNumber(text) : parseNumber(text);
        if (!value)
            throw DayFileError(QStringLiteral("Zeile %1, Feld %2 (%3): \"%4\" ist keine gültige Zahl.")
                                   .arg(lineNumber)
                                   .arg(i + 1)
                                   .arg(QLatin1String(fieldNames[i]), text));
        row[i] = *value;
    }
    return row;
}

QByteArray readWholeFile(const QString& fileName) {
    QFile file(fileName);
    // openFile returns a nonzero error code on failure, and that code is turned into the system's
    // text for the message.
    if (const int error = files::openFile(file, QIODevice::ReadOnly))
        throw DayFileError(
            QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(fileName, files::systemErrorText(error)));
    return file.readAll();
}

QString notRead(const QString& fileName, const QString& cause) {
    return QStringLiteral("Wertung aus %1 nicht eingelesen, die Tageswertung bleibt unverändert.\n%2")
        .arg(fileName, cause);
}

}  // namespace

DayFileError::DayFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QStringList dayFileLines(dbase::TDatabase& db) {
    dbase::TQuery query(db);
    dbase::setSql(query, QString::fromLatin1(selectSql));
    query.Open();
    QStringList lines;
    for (; !query.Eof(); query.Next()) {
        QString line;
        // Every field, gestraf included, is followed by "#"; a NULL value writes an empty field.
        for (const char* field : fieldNames) line += numberText(query.FieldByName(QLatin1String(field)).Value()) + '#';
        lines << line;
    }
    return lines;
}

void speichereTageswertung(dbase::TDatabase& db, const QString& name) {
    const QString fileName = name + QStringLiteral(".txt");
    QByteArray content;
    for (const QString& line : dayFileLines(db)) content += cp1252::encode(line) + "\r\n";
    try {
        // The content is built completely before this single write call.
        wholefile::writeWhole(fileName, content);
    } catch (const wholefile::WriteError& e) {
        throw DayFileError(QStringLiteral("Die Tageswertung wurde nicht gespeichert.\n") +
                           QString::fromStdString(e.what()));
    }
}

std::vector<DayRow> parseDayFile(const QByteArray& content) {
    // Splitting on LF and then chopping a trailing CR reads files with CR LF and with LF line ends
    // alike.
    const QStringList lines = cp1252::decode(content).split(QLatin1Char('\n'));
    std::vector<DayRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Blank or whitespace-only lines are skipped, including the empty piece after the final
        // line end; line numbers still count them.
        if (line.trimmed().isEmpty()) continue;
        rows.push_back(parseLine(line, int(i) + 1));
    }
    if (rows.empty()) throw DayFileError(QStringLiteral("Die Datei enthält keine Teilnehmerzeile."));
    return rows;
}

void replaceTeilnehmer(dbase::TDatabase& db, const std::vector<DayRow>& rows) {
    std::vector<QVariantMap> maps;
    maps.reserve(rows.size());
    for (const DayRow& row : rows) {
        QVariantMap map;
        for (int i = 0; i < readFields; ++i)
            if (row[i]) map.insert(QLatin1String(fieldNames[i]), *row[i]);
        maps.push_back(std::move(map));
    }
    dbase::replaceTableRows(db, QStringLiteral("teilnehmer"), maps);
}

std::vector<DayRow> readDayFile(const QString& fileName) {
    try {
        return parseDayFile(readWholeFile(fileName));
    } catch (const DayFileError& e) {
        // Read and parse errors are wrapped once, adding the file name and the note that the day
        // is unchanged.
        throw DayFileError(notRead(fileName, QString::fromStdString(e.what())));
    }
}

void replaceWithDayFile(dbase::TDatabase& db, const QString& fileName, const std::vector<DayRow>& rows) {
    try {
        replaceTeilnehmer(db, rows);
    } catch (const dbase::EDatabaseError& e) {
        throw DayFileError(notRead(fileName, e.message()));
    }
}

void leseTageswertung(dbase::TDatabase& db, const QString& fileName) {
    // The file is read and parsed completely before replaceWithDayFile touches the table.
    replaceWithDayFile(db, fileName, readDayFile(fileName));
}

int participantCount(dbase::TDatabase& db) {
    dbase::TQuery query(db);
    dbase::setSql(query, QStringLiteral("select count (*) as anzahl from teilnehmer"));
    query.Open();
    return int(query.FieldByName(QStringLiteral("anzahl")).AsInteger());
}

QString replaceDayQuestion(const QString& fileName, int participantsInFile, int participantsNow) {
    return QStringLiteral(
               "Achtung! Die Tageswertung wird durch die Wertung aus dieser Datei ersetzt:\n%1\n\n"
               "Die Datei enthält %2 Teilnehmer, die Tageswertung jetzt %3 Teilnehmer.\n\n"
               "Tageswertung ersetzen?")
        .arg(QDir::toNativeSeparators(fileName))
        .arg(participantsInFile)
        .arg(participantsNow);
}

}  // namespace dayfile

#include "output/dayfile/dayfile.h"

#include "core/wholefile/wholefile.h"
#include "output/dayfile/daynumbers.h"
#include "platform/dbase/database.h"
#include "platform/text/cp1252.h"

#include <QFile>

namespace dayfile {

namespace {

const char* const selectSql = "select * from teilnehmer";
const char* const deleteSql = "delete from teilnehmer";
const char* const insertSql =
    "insert into teilnehmer (pnmr, startnr, klasse, training, straftr, traing, zeit1, straf1, lauf_1, zeit2, "
    "straf2, lauf_2, geszeit, gesamt, zeitgleich, mannum   ) values (:pnmr, :stnr, :klasse, :training, :straftr, "
    ":traing, :zeit1, :straf1, :lauf_1, :zeit2, :straf2, :lauf_2, :geszeit, :gesamt, :zeitgleich, :mannum)";

// Parameter of each read field; the start number's is named :stnr.
constexpr std::array<const char*, readFields> parameterNames{
    "pnmr",  "stnr",   "klasse", "training", "straftr", "traing",     "zeit1",  "straf1",
    "lauf_1", "zeit2", "straf2", "lauf_2",   "geszeit", "gesamt",     "zeitgleich", "mannum"};

// Driver, start, class and club numbers must be whole. Penalties may carry
// decimals: the run entry accepts "2,5", and the program's own backups must
// stay readable.
bool isWholeNumberField(int index) { return index <= 2 || index == 15; }

DayRow parseLine(const QString& line, int lineNumber) {
    const QStringList fields = line.split(QLatin1Char('#'));
    DayRow row{};
    for (int i = 0; i < readFields; ++i) {
        const QString text = i < fields.size() ? fields.at(i) : QString();
        // An empty field ended by its "#" is blank; a line cut short lacks the field.
        if (text.isEmpty() && i < fields.size() - 1) continue;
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

std::vector<DayRow> currentRows(dbase::TDatabase& db) {
    dbase::TQuery query(db);
    dbase::setSql(query, QString::fromLatin1(selectSql));
    query.Open();
    std::vector<DayRow> rows;
    for (; !query.Eof(); query.Next()) {
        DayRow row{};
        for (int i = 0; i < readFields; ++i) {
            const dbase::TField field = query.FieldByName(QLatin1String(fieldNames[i]));
            if (!field.IsNull()) row[i] = field.AsFloat();
        }
        rows.push_back(row);
    }
    return rows;
}

void deleteAndInsert(dbase::TDatabase& db, const std::vector<DayRow>& rows) {
    dbase::TQuery query(db);
    dbase::setSql(query, QString::fromLatin1(deleteSql));
    dbase::execute(query);
    dbase::setSql(query, QString::fromLatin1(insertSql));
    for (const DayRow& row : rows) {
        for (int i = 0; i < readFields; ++i)
            query.ParamByName(QLatin1String(parameterNames[i])).setValue(row[i] ? QVariant(*row[i]) : QVariant());
        query.ExecSQL();
    }
    query.Close();
}

QByteArray readWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DayFileError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(fileName, file.errorString()));
    return file.readAll();
}

}  // namespace

DayFileError::DayFileError(const QString& message) : std::runtime_error(message.toStdString()) { }

QStringList dayFileLines(dbase::TDatabase& db) {
    dbase::TQuery query(db);
    dbase::setSql(query, QString::fromLatin1(selectSql));
    query.Open();
    QStringList lines;
    for (; !query.Eof(); query.Next()) {
        QString line;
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
        wholefile::writeWhole(fileName, content);
    } catch (const wholefile::WriteError& e) {
        throw DayFileError(QStringLiteral("Die Tageswertung wurde nicht gespeichert.\n") + QString::fromStdString(e.what()));
    }
}

std::vector<DayRow> parseDayFile(const QByteArray& content) {
    const QStringList lines = cp1252::decode(content).split(QLatin1Char('\n'));
    std::vector<DayRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        rows.push_back(parseLine(line, int(i) + 1));
    }
    if (rows.empty()) throw DayFileError(QStringLiteral("Die Datei enthält keine Teilnehmerzeile."));
    return rows;
}

void replaceTeilnehmer(dbase::TDatabase& db, const std::vector<DayRow>& rows) {
    const std::vector<DayRow> previous = currentRows(db);
    try {
        deleteAndInsert(db, rows);
    } catch (...) {
        deleteAndInsert(db, previous);
        throw;
    }
}

void leseTageswertung(dbase::TDatabase& db, const QString& fileName) {
    std::vector<DayRow> rows;
    try {
        rows = parseDayFile(readWholeFile(fileName));
    } catch (const DayFileError& e) {
        throw DayFileError(QStringLiteral("Wertung aus %1 nicht eingelesen, die Tageswertung bleibt unverändert.\n%2")
                               .arg(fileName, QString::fromStdString(e.what())));
    }
    replaceTeilnehmer(db, rows);
}

}  // namespace dayfile

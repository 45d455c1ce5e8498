/*
 * Turns the Windows-1252 file back into fahrer and clubs rows. The bytes are decoded and split
 * into lines, and each F$ or C$ line becomes a FileRecord by field position using the two field
 * lists. Every value is then checked against its table before anything is written. Drivers are
 * replaced first and clubs second, and if clubs fail the old drivers are written back. Every
 * failure ends in a std::runtime_error with a German message.
 */
#include "entry/textfile/driverclubfile.h"

#include "entry/fields/textfield.h"
#include "platform/dbase/database.h"
#include "platform/files/syserror.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <stdexcept>

namespace textfile {

namespace {

const QString separator = QStringLiteral("#");

// A number field: blanks around it allowed, empty as 0 (a NULL the file was
// written from).
qint64 numberField(const QString& rec, int n, int lineNumber) {
    const QString value = holeFeld(separator, rec, n).trimmed();
    if (value.isEmpty()) return 0;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("Zeile %1 der Fahrer-Datei: \"%2\" ist keine Zahl. Die Datenbank "
                                                "wurde nicht verändert.")
                                     .arg(lineNumber)
                                     .arg(value)
                                     .toStdString());
    return number;
}

QString textField(const QString& rec, int n) { return holeFeld(separator, rec, n).trimmed(); }

// The fields of a line in file order; the numbers are converted.
FileRecord record(const QString& rec, int lineNumber, const std::vector<std::pair<const char*, bool>>& fields) {
    FileRecord r;
    r.line = lineNumber;
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& [field, isNumber] = fields[i];
        const int n = int(i) + 1;
        r.values.insert(QLatin1String(field),
                        isNumber ? QVariant(numberField(rec, n, lineNumber)) : QVariant(textField(rec, n)));
    }
    return r;
}

const std::vector<std::pair<const char*, bool>> driverFields = {
    {"pnmr", true}, {"clnr", true}, {"sex", false},  {"name", false},   {"vorname", false}, {"strasse", false},
    {"plz", false}, {"ort", false}, {"club", false}, {"lizenz", false}, {"nat", false},     {"region", true}};
const std::vector<std::pair<const char*, bool>> clubFields = {
    {"clubnummer", true}, {"clubname", false}, {"region", true}};

[[noreturn]] void refuse(const QString& why) {
    throw std::runtime_error((why + QStringLiteral(" Die Datenbank wurde nicht verändert.")).toStdString());
}

// Every value against its field, before either table is touched.
void checkValues(dbase::TDatabase& db, const QString& table, const std::vector<FileRecord>& records) {
    for (const FileRecord& r : records)
        for (auto it = r.values.begin(); it != r.values.end(); ++it) {
            try {
                dbase::checkFieldValue(db, table, it.key(), it.value());
            } catch (const dbase::EFieldValueError& e) {
                refuse(QStringLiteral("Zeile %1 der Fahrer-Datei: %2.").arg(r.line).arg(e.message()));
            }
        }
}

std::vector<QVariantMap> rowsOf(const std::vector<FileRecord>& records) {
    std::vector<QVariantMap> rows;
    rows.reserve(records.size());
    for (const FileRecord& r : records) rows.push_back(r.values);
    return rows;
}

// Runs on a query of its own, so the caller's query stays as it is; every column of every row is
// kept by name for a possible restore.
std::vector<QVariantMap> currentRows(dbase::TDatabase& db, const QString& table) {
    dbase::TQuery q(db);
    dbase::setSql(q, QStringLiteral("select * from ") + table);
    q.Open();
    std::vector<QVariantMap> rows;
    for (; !q.Eof(); q.Next()) {
        QVariantMap row;
        for (const QString& field : q.FieldNames()) row.insert(field, q.FieldByName(field).Value());
        rows.push_back(row);
    }
    q.Close();
    return rows;
}

}  // namespace

DriverClubContent parseDriverClubFile(const QByteArray& bytes) {
    DriverClubContent content;
    // The file is split at LF only; a trailing CR is removed from each line next, so CR LF and LF
    // alone both end a line.
    const QStringList lines = cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString kind = line.left(2);
        if (kind != QLatin1String("F$") && kind != QLatin1String("C$")) continue;
        QString rec = line.mid(2);
        // The final "#" is dropped so the last value is read without a trailing empty field.
        // Example: "C$12# Club A# 3#" gives rec "12# Club A# 3", which yields clubnummer 12,
        // clubname "Club A" and region 3 after trimming.
        if (rec.endsWith(separator)) rec.chop(1);
        if (kind == QLatin1String("F$"))
            content.drivers.push_back(record(rec, i + 1, driverFields));
        else
            content.clubs.push_back(record(rec, i + 1, clubFields));
    }
    return content;
}

DriverClubContent loadDriverClubFile(dbase::TDatabase& db, const QString& path) {
    QFile file(path);
    // A nonzero result is the system error code, which is turned into its text.
    if (const int error = files::openFile(file, QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht gelesen werden: %2")
                                     .arg(path, files::systemErrorText(error))
                                     .toStdString());
    DriverClubContent content = parseDriverClubFile(file.readAll());
    // A file without driver lines is refused before any check, since replacing would otherwise
    // empty fahrer.
    if (content.drivers.empty()) refuse(QStringLiteral("Die Datei %1 enthält keine Fahrer-Zeilen (F$).").arg(path));
    checkValues(db, QStringLiteral("fahrer"), content.drivers);
    checkValues(db, QStringLiteral("clubs"), content.clubs);
    return content;
}

void replaceDriversAndClubs(dbase::TDatabase& db, const DriverClubContent& content, const std::function<void()>& wait) {
    // The old drivers are read before anything changes, because after the first replace they can
    // no longer be read back.
    const std::vector<QVariantMap> oldDrivers = currentRows(db, QStringLiteral("fahrer"));
    try {
        dbase::replaceTableRows(db, QStringLiteral("fahrer"), rowsOf(content.drivers));
    } catch (const dbase::EDatabaseError& e) {
        // At this point neither table has been changed, so the refusal text is true.
        refuse(QStringLiteral("Die Fahrer konnten nicht ersetzt werden: %1.").arg(e.message()));
    }
    if (wait) wait();
    try {
        dbase::replaceTableRows(db, QStringLiteral("clubs"), rowsOf(content.clubs));
    } catch (const dbase::EDatabaseError& e) {
        // Clubs failed after fahrer was already replaced, so the old drivers are written back. If
        // that also fails, the message says that the drivers now come from the file and asks for
        // the file to be read again.
        try {
            dbase::replaceTableRows(db, QStringLiteral("fahrer"), oldDrivers);
        } catch (const dbase::EDatabaseError& back) {
            throw std::runtime_error(
                QStringLiteral("Die Clubs konnten nicht ersetzt werden: %1. Die Fahrer sind schon "
                               "aus der Datei eingelesen und konnten nicht zurückgeschrieben werden: "
                               "%2. Bitte die Datei erneut einlesen.")
                    .arg(e.message(), back.message())
                    .toStdString());
        }
        // After a successful write-back both tables hold their old rows again.
        refuse(QStringLiteral("Die Clubs konnten nicht ersetzt werden: %1.").arg(e.message()));
    }
}

void readDriverClubFile(dbase::TDatabase& db, const QString& path, const std::function<void()>& wait) {
    // There is no question and no participant check here; callers that need them must do them
    // first.
    replaceDriversAndClubs(db, loadDriverClubFile(db, path), wait);
}

}  // namespace textfile

#pragma once
// The day file: every row of table teilnehmer as one line of 17 fields,
// each followed by "#", in Windows-1252 with CR LF line ends. Fields 1 to
// 16 are read back; field 17 (gestraf) is written only.
//
// Reading checks the whole file before the table is touched: a file with a
// line that cannot be converted leaves the table as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dbase {
class TDatabase;
}

namespace dayfile {

// A day file that cannot be written or read; what() is a German text for
// the operator naming the file (and the line and field when one is bad).
class DayFileError : public std::runtime_error {
  public:
    explicit DayFileError(const QString& message);
};

// The fields in file order.
inline constexpr std::array<const char*, 17> fieldNames{
    "pnmr",  "startnr", "klasse", "training", "straftr", "traing",     "zeit1",  "straf1", "lauf_1",
    "zeit2", "straf2",  "lauf_2", "geszeit",  "gesamt",  "zeitgleich", "mannum", "gestraf"};
inline constexpr int readFields = 16;

// One row as read back: fields 1 to 16 in file order. A blank (NULL) field
// is written as an empty field and read back as blank, so that a table
// with blank number fields (as other dBase programs leave them) survives
// its own backup.
using DayRow = std::array<std::optional<double>, readFields>;

// The lines of the table in its natural order, without line ends. Runs on
// a query of its own, so that a backup between the steps of another
// operation leaves that operation's shared query alone.
QStringList dayFileLines(dbase::TDatabase& db);

// Writes the table to name + ".txt" (the caller passes the name without
// extension), replacing a file of that name only once the new one is
// complete. Throws DayFileError when the file cannot be written.
void speichereTageswertung(dbase::TDatabase& db, const QString& name);

// The rows of a day file's text; throws DayFileError at the first line that
// cannot be converted, and for a text without a single participant line
// (reading it would empty the table). Empty lines are skipped.
std::vector<DayRow> parseDayFile(const QByteArray& content);

// Replaces every row of teilnehmer by the rows given, in one step: a row
// that does not fit, a full disk or the program killed half-way leave the
// table as it was, every field of it. Fields the day file does not hold are
// blank in the new rows.
void replaceTeilnehmer(dbase::TDatabase& db, const std::vector<DayRow>& rows);

// The rows of a day file; a file that cannot be read or converted throws
// DayFileError naming it.
std::vector<DayRow> readDayFile(const QString& fileName);
// Replaces the table with the rows read from fileName; when the table
// cannot be written it is left as it was and DayFileError names the file.
void replaceWithDayFile(dbase::TDatabase& db, const QString& fileName, const std::vector<DayRow>& rows);
// Reads a day file and replaces the table with its rows; a file that
// cannot be read or converted leaves the table unchanged and throws
// DayFileError.
void leseTageswertung(dbase::TDatabase& db, const QString& fileName);

// How many participants the day holds.
int participantCount(dbase::TDatabase& db);
// The question before a day file replaces the day's participants: the file
// and how many participants it holds against how many the day holds now.
QString replaceDayQuestion(const QString& fileName, int participantsInFile, int participantsNow);

}  // namespace dayfile

#pragma once
// DriverClubFile: the whole driver and club database as one Windows-1252
// text file, to carry it to another PC. One record a line, CR LF:
//   F$pnmr# clnr# sex# name# vorname# strasse# plz# ort# club# lizenz# nat# region#
//   C$clubnummer# clubname# region#
// drivers in pnmr order first, then clubs in clubnummer order. Control
// characters in a value (a line end another program stored) are written as
// blanks, so that every record stays on its line.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace dbase {
class TDatabase;
class TQuery;
}  // namespace dbase

namespace textfile {

// One record of the file: the line it stands on and its values by field
// name (an empty text or number is a blank field).
struct FileRecord {
    int line = 0;
    QVariantMap values;
};

struct DriverClubContent {
    std::vector<FileRecord> drivers;  // fahrer rows
    std::vector<FileRecord> clubs;    // clubs rows
};

// The lines of both tables, read on the given query (left closed).
QStringList driverClubLines(dbase::TQuery& query);

// Reads every "F$" and "C$" line (others are skipped; LF alone ends a line
// too). Throws std::runtime_error with a German message naming the line
// when a number cannot be read.
DriverClubContent parseDriverClubFile(const QByteArray& bytes);

// Reads and parses the file and checks every value against its field in
// fahrer and clubs. Throws std::runtime_error with a German message (the
// line and the field for a value that does not fit) on an unreadable file,
// a bad line, a value that does not fit or a file without driver lines.
// Changes nothing.
DriverClubContent loadDriverClubFile(dbase::TDatabase& db, const QString& path);

// Replaces the rows of fahrer, waits, then those of clubs, each in one
// step; when clubs cannot be replaced, fahrer gets its old rows back. The
// content must have passed loadDriverClubFile. Throws std::runtime_error
// saying what the tables hold afterwards.
void replaceDriversAndClubs(dbase::TDatabase& db, const DriverClubContent& content, const std::function<void()>& wait);

// A value holding "#" is written as it is, but its line will not read
// back: the lines of the file that hold one, and the warning the window
// shows about them after writing.
QStringList linesWithSeparatorInAValue(const QStringList& lines);
QString separatorWarning(const QStringList& found);
// Loads the file and replaces both tables, all or nothing.
void readDriverClubFile(dbase::TDatabase& db, const QString& path, const std::function<void()>& wait);

// Reading is refused while participants are entered for the day (their
// driver numbers would then name other drivers):
// "Einlesen nicht möglich, solange Fahrer zur Tageswertung erfasst sind"
QString importWhileEnteredText();
// The question before the tables are replaced, with the counts of the file.
QString importQuestion(const DriverClubContent& content);
// The pause between emptying the two tables on reading.
void waitTwoSeconds();

}  // namespace textfile

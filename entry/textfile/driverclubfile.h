#pragma once
// DriverClubFile: the whole driver and club database as one Windows-1252
// text file, to carry it to another PC. One record a line, CR LF:
//   F$pnmr# clnr# sex# name# vorname# strasse# plz# ort# club# lizenz# nat# region#
//   C$clubnummer# clubname# region#
// drivers in pnmr order first, then clubs in clubnummer order.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace dbase {
class TQuery;
}

namespace textfile {

struct DriverRecord {
    qint64 pnmr = 0, clnr = 0;
    QString sex, name, vorname, strasse, plz, ort, club, lizenz, nat;
    qint64 region = 0;
};

struct ClubRecord {
    qint64 clubnummer = 0;
    QString clubname;
    qint64 region = 0;
};

struct DriverClubContent {
    std::vector<DriverRecord> drivers;
    std::vector<ClubRecord> clubs;
};

// The lines of both tables, read on the given query (left closed).
QStringList driverClubLines(dbase::TQuery& query);

// Reads every "F$" and "C$" line (others are skipped; LF alone ends a line
// too). An empty number reads as 0. Throws std::runtime_error with a German
// message naming the line when a number cannot be read, so that nothing is
// replaced by half a file.
DriverClubContent parseDriverClubFile(const QByteArray& bytes);

// Empties fahrer, waits, empties clubs, then inserts the records.
void replaceDriversAndClubs(dbase::TQuery& query, const DriverClubContent& content,
                            const std::function<void()>& wait);

// Writes the file. An existing file is replaced only after the operator
// said Yes to "Achtung! Datei vorhanden! Überschreiben??? " and it went to
// the trash. Returns false when nothing was written by choice; throws
// std::runtime_error when the old file cannot be moved or the new one
// cannot be written. A value holding "#" is written as it is, and the
// operator is warned that its line will not read back.
bool writeDriverClubFile(dbase::TQuery& query, const QString& path);
// Reads the file and replaces both tables. Throws on an unreadable file or
// a bad line before any table is touched.
void readDriverClubFile(dbase::TQuery& query, const QString& path, const std::function<void()>& wait);

// The menu items: ask for the file ("Fahrer-DB.txt"), then write or read it.
// A cancelled dialog does nothing.
void schreibeFahrerDatei(dbase::TQuery& query);
void leseFahrerDatei(dbase::TQuery& query, const std::function<void()>& wait);
// The pause between emptying the two tables on reading.
void waitTwoSeconds();

}  // namespace textfile

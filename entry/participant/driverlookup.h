#pragma once
// The entry window's driver lookup: every driver that has a club row, in
// name and first-name order, with a current row that a successful search
// moves and a failed one keeps. The entry takes the club number of a new
// participant from the current row.

#include <QString>
#include <QStringList>
#include <vector>

namespace dbase {
class TQuery;
}

namespace participant {

struct DriverRow {
    QString sex, name, vorname, strasse, plz, ort, lizenz, clubname;
    int pnmr = 0;
    int clnr = 0;
};

class DriverLookup {
  public:
    // Reads the drivers and goes to the first; a driver whose club number
    // has no club row is not among them.
    void open(dbase::TQuery& query);
    void close();
    bool isOpen() const { return open_; }

    // First driver whose surname begins with the text, ignoring case.
    bool locateName(const QString& name);
    // First driver whose surname and first name begin with the two texts,
    // ignoring case (an empty text begins every name).
    bool locateName(const QString& name, const QString& vorname);
    bool moveTo(int row);

    // nullptr when closed or without drivers.
    const DriverRow* current() const;
    int currentRow() const { return current_; }
    const std::vector<DriverRow>& rows() const { return rows_; }

  private:
    template <class Match>
    bool locate(Match match);

    std::vector<DriverRow> rows_;
    int current_ = 0;
    bool open_ = false;
};

// Surnames of all drivers in name order, one per driver.
QStringList surnames(dbase::TQuery& query);
// First names of the drivers with exactly this surname.
QStringList firstNames(dbase::TQuery& query, const QString& name);

}  // namespace participant

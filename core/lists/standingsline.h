#pragma once
// The class standings: its three views, the line of one participant, the
// shared places, the blank line after every fifth row, the row of the
// current start number and the place texts of the info screen.

#include "core/timetext/timetext.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lists {

enum class StandingsView { Training, Run1, Total };

// The view of a sort field: "traing", "lauf_1", "gesamt"; nothing otherwise.
std::optional<StandingsView> standingsView(const QString& sortfeld);

// One row of a standings query; fields the view does not select stay 0.
struct StandingsRow {
    int startnr = 0;
    QString name;             // name + " " + vorname of the driver
    bool driverKnown = true;  // false when the participant has no driver row
    double training = 0, straftr = 0, traing = 0;
    double zeit1 = 0, straf1 = 0, lauf_1 = 0;
    double zeit2 = 0, straf2 = 0, gesamt = 0;
};

// The value the view ranks by (traing, lauf_1 or gesamt).
double sortValue(StandingsView view, const StandingsRow& row);
// The value compared with the code thresholds: the training time in the
// training view, the total in the others.
double codeTestValue(StandingsView view, const StandingsRow& row);

// Pixel width of a text in the list's font.
using TextWidth = std::function<int(const QString&)>;
inline constexpr int standingsNameWidth = 90;  // pixels
// The name column: trimmed, cut to 20 characters, then padded with blanks
// until it is at least 90 pixels wide; "--" for a participant without driver.
QString standingsName(const StandingsRow& row, const TextWidth& width);

// "TAB place TAB start number TAB name TAB training ..." as the view lays it
// out; the name column as standingsName made it.
QString standingsLine(StandingsView view, const QString& placeText, const StandingsRow& row, const QString& nameColumn);

// The line between groups of five rows.
inline const QString blankLine = QStringLiteral(" ");

// What the info screen shows of the selected line: its place text with
// " Platz", the name and "Gesamtzeit: " with the line's last filled field.
struct InfoPlaceTexts {
    QString place;       // Label19
    QString name;        // Label20
    QString lastResult;  // Label21
};
InfoPlaceTexts infoPlaceTexts(const QString& line);

// Fills the standings of one view row by row, in query order.
class StandingsFiller {
  public:
    // currentStartnr: the start-number field's text; its row is selected.
    StandingsFiller(StandingsView view, const QString& currentStartnr, TextWidth width);

    // The lines the row adds: its own and, after every fifth row, a blank.
    QStringList add(const StandingsRow& row);

    int listIndex() const { return listindex_; }      // next line's index
    int selectedIndex() const { return wahlindex_; }  // 0 when no row matched
    std::optional<int> selectedPlace() const { return platzwahl_; }
    int rowsSinceBlank() const { return zeilen_; }
    const timetext::SharedPlaces& places() const { return places_; }

  private:
    StandingsView view_;
    QString current_;
    TextWidth width_;
    timetext::SharedPlaces places_;
    int zeilen_ = 0;
    int listindex_ = 0;
    int wahlindex_ = 0;
    std::optional<int> platzwahl_;
};

}  // namespace lists

#pragma once
// The time text that every display and print-out shows, and the rules by
// which the screen lists number their rows.

#include <QString>

// Seconds with hundredths as "m:ss,cc", from one hour on "h:mm:ss,cc".
// The hundredths are cut from the value taken to whole milliseconds.
// A value that cannot be shown is logged as error 310 and gives "".
QString zeitstring(double seconds);

namespace timetext {

// Competition ranking with shared places over the view's sort field:
// equal values share a place, the next value skips (1, 1, 3). One object
// per list fill; the fields carry the names of the main unit's counters.
struct SharedPlaces {
    int platz = 0;             // place of the current row
    int gleich = 0;            // rows in a row that shared the previous value
    double vorwert = 90000.0;  // above any real result: the first row opens a place

    // The place of the next row in query order.
    int place(double sortValue);
};

// The total codes as the screen lists know them (strictly greater than).
enum class TotalCode { None, TakenOut, Excluded };
TotalCode totalCode(double value);  // > 9998 excluded, > 9980 taken out

QString classCodeText(TotalCode code);    // "nicht gew", "Ausschluss", ""
QString overallCodeText(TotalCode code);  // "n. gew", "Ausschl.", ""

// "3." for a place, "--." for a row that carries a code.
QString placeText(int place, TotalCode code);

// A stored penalty in seconds as every list, print and page shows it, so
// that one participant's result reads the same everywhere: whole seconds
// without decimals, a fraction with a decimal comma ("2", "2,5").
QString penaltyText(double penalty);
// The time text followed by " +" and the penalty when there is one (> 0).
QString timeWithPenalty(double time, double penalty);
// " (s)" for the penalty sum s of both runs when it is above 0, else "".
QString penaltySumSuffix(double straf1, double straf2);

}  // namespace timetext

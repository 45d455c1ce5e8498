#pragma once
// What the draw reads from and writes to table teilnehmer.

#include "entry/draw/drawrows.h"

#include <vector>

namespace dbase {
class TQuery;
}

namespace draw {

// The highest start number of the class; 0 when it has nobody.
int highestStartNumber(dbase::TQuery& query, int klasse);
// The class of a participant outside klasse holding the number, else 0.
int startnummerInAndererKlasse(dbase::TQuery& query, int startnr, int klasse);
// Every start number held outside the class.
std::vector<int> startNumbersOfOtherClasses(dbase::TQuery& query, int klasse);
// Writes each row's new number to its driver's participant row. Throws
// std::invalid_argument, before anything is written, when a row's new
// number or driver number is not a number.
void speichereAusgelosteNummern(dbase::TQuery& query, const std::vector<DrawRow>& rows);

}  // namespace draw

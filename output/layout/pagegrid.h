#pragma once
// The page grid that every list print draws through: line height from the
// page height, a character unit measured on the printer, a left margin and
// a table of column positions in character units. Valid while a print job
// runs; every print sets it up again.
#include "platform/print/printer.h"

#include <QString>
#include <QtGlobal>
#include <array>

using ColumnTable = std::array<int, 12>;

extern quint16 pub_seitenunten;  // page height − 130; the footer lies above it
extern int pub_seitenbreite;     // page width in printer pixels
extern int pub_zeilenhoehe;      // line height = pub_seitenunten div 75
extern int pub_zeichenbreite;    // printed width of "1"
extern int pub_xrand;            // x of column 0 = 8 character units
extern int pub_ypos;             // y of the current line
extern ColumnTable pub_spalten;  // column positions in character units
extern int pub_kopfbreite;       // widest header text (length of the header rule)
extern int pub_seitenzeilen;     // rows printed on the current page
extern QString pub_drucktitel;   // list title printed under the header

namespace printlayout {

// Column tables of the lists; column 11 is the right end of the footer
// rule on every list; positions a list does not use are 0.
inline constexpr ColumnTable classResultColumns{0, 6, 12, 18, 39, 59, 71, 83, 94, 106, 0, 126};
inline constexpr ColumnTable starterListColumns{0, 6, 12, 18, 38, 49, 79, 0, 0, 0, 0, 126};
inline constexpr ColumnTable errorListColumns{0, 1, 7, 10, 33, 58, 78, 98, 118, 0, 0, 126};
inline constexpr ColumnTable teamResultColumns{0, 4, 27, 45, 60, 67, 84, 89, 108, 0, 0, 126};
inline constexpr ColumnTable rankingColumns{0, 6, 12, 18, 36, 60, 71, 83, 94, 106, 116, 126};

inline constexpr const char* fontName = "arial";
inline constexpr int listFontSize = 8;
inline constexpr int footerRuleEnd = 126;  // character units, no margin added
inline constexpr int footerRulePen = 5;

// y of the footer rule on every page.
int footerRuleY();
// The lowest y printed content may reach: the footer rule's pen lies below.
int contentBottom();

// x of column k on the grid.
int columnX(int k);
// Moves the current line down by n lines.
void nextLines(int n = 1);

// Sets the list font: Arial 8 pt, normal.
void setListFont(print::Printer& printer);

// The grid values that follow from the page height (bottom, line height)
// and the page counter; the character unit is measured by beginListPage.
void setUpPageGrid(print::Printer& printer);

}  // namespace printlayout

#include "output/layout/pagegrid.h"

quint16 pub_seitenunten = 0;
int pub_seitenbreite = 0;
int pub_zeilenhoehe = 0;
int pub_zeichenbreite = 0;
int pub_xrand = 0;
int pub_ypos = 0;
ColumnTable pub_spalten{};
int pub_kopfbreite = 0;
int pub_seitenzeilen = 0;
QString pub_drucktitel;

namespace printlayout {

int footerRuleY() { return int(pub_seitenunten) - 190; }

int contentBottom() { return footerRuleY() - footerRulePen; }

int columnX(int k) { return pub_spalten.at(std::size_t(k)) * pub_zeichenbreite + pub_xrand; }

void nextLines(int n) { pub_ypos += n * pub_zeilenhoehe; }

void setListFont(print::Printer& printer) { printer.setFont(fontName, listFontSize, print::normal); }

void setUpPageGrid(print::Printer& printer) {
    // The bottom is 16 bits wide, as the grid has always kept it.
    pub_seitenunten = quint16(printer.pageHeight() - 130);
    pub_seitenbreite = printer.pageWidth();
    pub_zeilenhoehe = pub_seitenunten / 75;
    pub_seitenzeilen = 0;
}

}  // namespace printlayout

#pragma once
// Writing the result pages: the scored participants of the overall ranking
// and of each class, read from the event database, as pages in the
// program's folder for the web site.
#include "output/html/resultpage.h"

namespace dbase {
class TQuery;
}

namespace html {

// <application data>/quirlbahn/int_ergebnis
QString siteFolder();

// The event texts of the settings.
EventTexts eventTexts();

// The participants with a total, by total, then the better run; all classes
// for the overall page.
std::vector<ResultRow> resultRows(dbase::TQuery& query, int klasse);

// Writes one page into the folder in the Windows code page. Throws when the
// rows cannot be read or the file cannot be written.
void writeResultPage(dbase::TQuery& query, const QString& folder, int klasse);

// Writes the overall page and the pages of classes 1 to 5 (class 6 is
// linked but not written). A page that fails is logged as error 110 and
// the others are still written. Throws when the folder cannot be created.
void writeResultSite(dbase::TQuery& query);

}  // namespace html

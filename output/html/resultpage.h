#pragma once
// The result pages for the web site: one overall page and one page per
// class, each in the same frame (header, navigation, text column, footer)
// around a table of the scored participants.
#include <QString>
#include <QStringList>
#include <vector>

namespace html {

// The event texts the pages show.
struct EventTexts {
    QString veranstalter;
    QString vaweb;
    QString vamail;
    QString title;  // printed copy of title line 1
    QString date;
};

// A participant with a total, in the order of the ranking.
struct ResultRow {
    int startnr = 0;
    QString name;
    QString vorname;
    QString clubname;
    int klasse = 0;
    double training = 0, straftr = 0;
    double zeit1 = 0, straf1 = 0;
    double zeit2 = 0, straf2 = 0;
    double gesamt = 0;
};

// 0 is the overall page.
inline constexpr int overallPage = 0;

// "gesamt.html" for the overall page, "klas<n>.html" for class n.
QString pageName(int klasse);

// The page's lines. Places are shared on equal totals (1, 1, 3); a total
// above 9980 shows place "--" and "nicht gew". Texts from the tables are
// escaped, so that a name with "<" or "&" cannot break the page.
QStringList resultPageLines(const EventTexts& texts, int klasse, const std::vector<ResultRow>& rows);

}  // namespace html

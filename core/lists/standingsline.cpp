/*
 * Builds the class standings list. It maps a sort field to a view, chooses the ranking and code
 * values for that view, and pads the name to a pixel width. It lays out a line per view and reads
 * the info-screen texts back out of a line. StandingsFiller carries state across its add calls:
 * the shared places, the line index (which counts blank lines), and the index and place of the
 * current start number's row.
 */
#include "core/lists/standingsline.h"

#include "core/lists/resulttexts.h"
#include "core/lists/startnumber.h"

#include <algorithm>

namespace lists {

namespace {

constexpr QChar tab = QLatin1Char('\t');
constexpr int nameLength = 20;
constexpr int rowsPerGroup = 5;
constexpr int infoFieldLength = 80;
constexpr int infoLastFieldLength = 20;

}  // namespace

std::optional<StandingsView> standingsView(const QString& sortfeld) {
    if (sortfeld == QLatin1String("traing")) return StandingsView::Training;
    if (sortfeld == QLatin1String("lauf_1")) return StandingsView::Run1;
    if (sortfeld == QLatin1String("gesamt")) return StandingsView::Total;
    return std::nullopt;
}

double sortValue(StandingsView view, const StandingsRow& row) {
    switch (view) {
        case StandingsView::Training: return row.traing;
        case StandingsView::Run1: return row.lauf_1;
        case StandingsView::Total: break;
    }
    // The Total view ranks by gesamt.
    return row.gesamt;
}

double codeTestValue(StandingsView view, const StandingsRow& row) {
    // The training view tests the training time, not the traing sort value.
    return view == StandingsView::Training ? row.training : row.gesamt;
}

QString standingsName(const StandingsRow& row, const TextWidth& width) {
    if (!row.driverKnown) return QStringLiteral("--");
    const QString name = row.name.trimmed().left(nameLength);
    const int own = width(name);
    if (own >= standingsNameWidth) return name;
    // The blanks it takes are estimated from the width of one and then
    // checked: a name is measured two or three times, not once a blank. A
    // text that never grows wider (a width function of 0) stops at 200.
    constexpr int maxBlanks = 200;
    const auto padded = [&name](int blanks) { return name + QString(blanks, QLatin1Char(' ')); };
    const int blank = width(QStringLiteral(" "));
    // A ceiling division gives the first estimate: with own width 60 and a 4-pixel blank, (90 - 60
    // + 3) / 4 = 8 blanks. The loops below then correct it. A blank of width 0 starts the count at
    // 1.
    int blanks = blank > 0 ? std::min(maxBlanks, (standingsNameWidth - own + blank - 1) / blank) : 1;
    while (blanks < maxBlanks && width(padded(blanks)) < standingsNameWidth) ++blanks;
    while (blanks > 1 && width(padded(blanks - 1)) >= standingsNameWidth) --blanks;
    return padded(blanks);
}

QString standingsLine(StandingsView view, const QString& placeText, const StandingsRow& row,
                      const QString& nameColumn) {
    const QString head = tab + placeText + tab + QString::number(row.startnr) + tab + nameColumn + tab +
                         trainingText(row.training, row.straftr) + tab;
    switch (view) {
        // Every view ends with three tabs after the head, so all lines keep the same number of
        // columns.
        case StandingsView::Training: return head + tab + tab + tab;
        case StandingsView::Run1: return head + runText(row.zeit1, row.straf1) + tab + tab + tab;
        case StandingsView::Total: break;
    }
    return head + runText(row.zeit1, row.straf1) + tab + runText(row.zeit2, row.straf2) + tab +
           classTotalText(row.gesamt, row.straf1, row.straf2) + tab;
}

InfoPlaceTexts infoPlaceTexts(const QString& line) {
    // The line starts with a tab, so field 1 is the place and field 3 is the name; each field is
    // cut to 80 characters and trimmed.
    QStringList fields = line.split(tab);
    for (QString& field : fields) field = field.left(infoFieldLength).trimmed();
    QString last;
    for (const QString& field : fields)
        if (!field.isEmpty()) last = field;
    // value() gives an empty text for a field the line does not have.
    return {fields.value(1) + QStringLiteral(" Platz"), fields.value(3),
            QStringLiteral("Gesamtzeit: ") + last.left(infoLastFieldLength).trimmed()};
}

StandingsFiller::StandingsFiller(StandingsView view, const QString& currentStartnr, TextWidth width)
    : view_(view), current_(currentStartnr), width_(std::move(width)) {}

QStringList StandingsFiller::add(const StandingsRow& row) {
    ++zeilen_;
    // places_ sees each row's sort value in query order.
    const int place = places_.place(sortValue(view_, row));
    const QString placeText = timetext::placeText(place, timetext::totalCode(codeTestValue(view_, row)));
    QStringList added{standingsLine(view_, placeText, row, standingsName(row, width_))};
    // The text of the start-number field is compared, so the index recorded is of the matching
    // row.
    if (sameStartNumber(row.startnr, current_)) {
        wahlindex_ = listindex_;
        platzwahl_ = place;
    }
    ++listindex_;
    // After every fifth row a blank line is added and counted in listindex_, so selectedIndex
    // matches positions in the filled list.
    if (zeilen_ > rowsPerGroup - 1) {
        zeilen_ = 0;
        added.append(blankLine);
        ++listindex_;
    }
    return added;
}

}  // namespace lists

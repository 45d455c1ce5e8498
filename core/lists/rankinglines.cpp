/*
 * Keeps the overall and ladies' lines of each start number from one refresh to the next. known()
 * is called first by both overall() and ladies(). It stores the row and the part of the overall
 * line after its place. When the row differs from the stored one, it rebuilds that part and resets
 * the ladies' part, so ladies() builds again. Place texts and lady-number texts of scored totals
 * are kept by number in growing vectors, shared by all start numbers.
 */
#include "core/lists/rankinglines.h"

#include "core/timetext/timetext.h"

#include <QStringBuilder>

namespace lists {

RankingLines::Known& RankingLines::known(const RankingRow& r) {
    Known& k = byStartnr_[r.startnr];
    // A null afterPlace marks an entry that operator[] has just made. Resetting ladyNumber to 0
    // makes the next ladies() call differ and rebuild.
    if (k.afterPlace.isNull() || !(k.row == r)) {
        k.row = r;
        k.afterPlace = overallLineAfterPlace(r);
        k.ladyNumber = 0;
        k.ladiesAfterNumber.clear();
    }
    return k;
}

const QString& RankingLines::placeText(int row) {
    // The vector grows to cover the index; the new slots stay null until each is first asked for.
    if (size_t(row) >= placeTexts_.size()) placeTexts_.resize(size_t(row) + 1);
    QString& text = placeTexts_[size_t(row)];
    if (text.isNull()) text = timetext::placeText(row, timetext::TotalCode::None);
    return text;
}

const QString& RankingLines::ladyNumberText(int ladyNumber) {
    if (size_t(ladyNumber) >= ladyNumberTexts_.size()) ladyNumberTexts_.resize(size_t(ladyNumber) + 1);
    QString& text = ladyNumberTexts_[size_t(ladyNumber)];
    // The text is kept by number alone; ladies() uses it only for totals whose code is None.
    if (text.isNull()) text = ladiesLineNumber(ladyNumber, RankingRow{});
    return text;
}

QString RankingLines::overall(int row, const RankingRow& r) {
    const timetext::TotalCode code = timetext::totalCode(r.gesamt);
    // Code totals are built each time, because their place text depends on the code as well as the
    // row.
    const QString place = code == timetext::TotalCode::None ? placeText(row) : timetext::placeText(row, code);
    return place % known(r).afterPlace;
}

QString RankingLines::ladies(int ladyNumber, const RankingRow& r) {
    Known& k = known(r);
    if (k.ladyNumber != ladyNumber) {
        // A lady stored before her moves her down the list: her line
        // changes only by its number.
        if (k.ladiesAfterNumber.isEmpty()) k.ladiesAfterNumber = ladiesLineAfterNumber(r);
        k.ladyNumber = ladyNumber;
        // The part after the number is built once per row; only the leading number text changes
        // when a lady moves.
        k.ladiesLine = (timetext::totalCode(r.gesamt) == timetext::TotalCode::None ? ladyNumberText(ladyNumber)
                                                                                   : ladiesLineNumber(ladyNumber, r)) %
                       k.ladiesAfterNumber;
    }
    return k.ladiesLine;
}

}  // namespace lists

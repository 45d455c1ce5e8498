/*
 * Builds the class-list rows from the shared query and shows the notice for a participant who has
 * no driver row. open and openForClass replace the query's SQL, open it and move to the first row,
 * so a caller's loop can start reading at once. The read functions then turn the current row into
 * the list structs, and driverKnown and driverName supply the name columns. openForClass takes the
 * class filter from pub_klasse, so it must be set before any class list is loaded.
 */
#include "core/mainwindow/listrows.h"

#include "core/data/mainstate.h"
#include "core/mainwindow/mainwindow.h"
#include "platform/dbase/database.h"

namespace listrows {

namespace {

// Field names are passed as Latin-1 C strings. wholeNumber narrows the field's integer value to
// int.
double number(dbase::TQuery& q, const char* field) { return q.FieldByName(QString::fromLatin1(field)).AsFloat(); }
int wholeNumber(dbase::TQuery& q, const char* field) {
    return int(q.FieldByName(QString::fromLatin1(field)).AsInteger());
}

}  // namespace

// The query is closed before its SQL is replaced. First() leaves the cursor on the first row, so
// the caller's Eof loop starts at the top.
void open(dbase::TQuery& query, const QString& sql) {
    query.Close();
    query.SQL = QStringList{sql};
    query.Open();
    query.First();
}

// The SQL must contain :kl_filter. The parameter is set after the SQL text is assigned and before
// Open, and it takes the class in pub_klasse.
void openForClass(dbase::TQuery& query, const QString& sql) {
    query.Close();
    query.SQL = QStringList{sql};
    query.ParamByName(QStringLiteral("kl_filter")).setAsInteger(pub_klasse);
    query.Open();
    query.First();
}

// Returns false only when both name and vorname are null, as a left join yields without a driver
// row. A single null field still counts as known.
bool driverKnown(dbase::TQuery& q) {
    return !(q.FieldByName(QStringLiteral("name")).IsNull() && q.FieldByName(QStringLiteral("vorname")).IsNull());
}

// Surname first, then a blank, then the first name.
QString driverName(dbase::TQuery& q) {
    return q.FieldByName(QStringLiteral("name")).AsString() + ' ' + q.FieldByName(QStringLiteral("vorname")).AsString();
}

// The Training view reads traing and stops there. Every other view reads both runs and the total,
// and only Run1 also reads lauf_1. Fields that are not read keep StandingsRow's initial values.
lists::StandingsRow readStandingsRow(dbase::TQuery& q, lists::StandingsView view) {
    lists::StandingsRow row;
    row.startnr = wholeNumber(q, "startnr");
    row.driverKnown = driverKnown(q);
    row.name = driverName(q);
    row.training = number(q, "training");
    row.straftr = number(q, "straftr");
    if (view == lists::StandingsView::Training) {
        row.traing = number(q, "traing");
        return row;
    }
    row.zeit1 = number(q, "zeit1");
    row.straf1 = number(q, "straf1");
    row.zeit2 = number(q, "zeit2");
    row.straf2 = number(q, "straf2");
    row.gesamt = number(q, "gesamt");
    if (view == lists::StandingsView::Run1) row.lauf_1 = number(q, "lauf_1");
    return row;
}

lists::StillToDriveRow readStillToDriveRow(dbase::TQuery& q) {
    // Aggregate initialisation, so this order must follow the member order of StillToDriveRow.
    return {wholeNumber(q, "startnr"), driverName(q), driverKnown(q), number(q, "traing"), number(q, "lauf_1")};
}

lists::RankingRow readRankingRow(dbase::TQuery& q) {
    // As above, the order must follow the member order of RankingRow.
    return {wholeNumber(q, "startnr"), driverName(q), q.FieldByName(QStringLiteral("clubname")).AsString(),
            wholeNumber(q, "klasse"),  number(q, "gesamt"), number(q, "straf1"), number(q, "straf2")};
}

// Writes the start number into Edit1, turns ListBox1 yellow, fills the three notice labels and
// shows Panel10. Whether Edit1 takes the focus or only has its text selected depends on field.
void showNoDriverNotice(TForm1& form, int startnr, NoticeField field) {
    const QString number = QString::number(startnr);
    form.Edit1->setText(number);
    if (field == NoticeField::Focused)
        ui::setFocus(form.Edit1);
    else
        form.Edit1->SelectAll();
    form.ListBox1->setColor(ui::clYellow);
    form.Label47->setCaption(QStringLiteral("Der StartNr. ") + number + QStringLiteral(" ist kein Name zugeordnet!"));
    form.Label48->setCaption(QStringLiteral("Bitte löschen und neu erfassen"));
    form.Label49->setCaption(number);
    form.Panel10->show();
}

}  // namespace listrows

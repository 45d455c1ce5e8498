// Whenever the main window becomes active: the fastest run of the day from
// the table, then the class lists.
#include "core/data/mainstate.h"
#include "core/mainwindow/listrows.h"
#include "core/mainwindow/mainwindow.h"
#include "core/timetext/timetext.h"
#include "platform/dbase/database.h"

#include <optional>
#include <utility>

namespace {

// The same text serves run 1 and run 2; only the first row is read.
QString fastestRunSql(const QString& field) {
    return QStringLiteral(
               "select t.pnmr, t.startnr,  t.lauf_1,  t.lauf_2,t.klasse, t.traing, t.straftr, t.training, "
               "f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where "
               "t.%1 > 0 order by t.%1 limit 1")
        .arg(field);
}

using FastestRun = std::optional<std::pair<double, QString>>;

// The smallest result of one run field over all classes with its holder
// (start number, three blanks, name); nothing when nobody has one.
FastestRun fastestRun(dbase::TQuery& query, const QString& field) {
    listrows::open(query, fastestRunSql(field));
    FastestRun best;
    if (!query.Eof())
        best = std::pair{query.FieldByName(field).AsFloat(),
                         QString::number(query.FieldByName(QStringLiteral("startnr")).AsInteger()) +
                             QStringLiteral("   ") + listrows::driverName(query)};
    query.Close();
    return best;
}

}  // namespace

void TForm1::FormActivate() {
    for (ui::Label* l : {Label5, Label6, Label7, Label10}) l->setColor(ui::clBtnFace);
    FastestRun best = fastestRun(*Query1, QStringLiteral("lauf_1"));
    // A run 2 counts also while no run 1 is stored anywhere (after a correction).
    const FastestRun second = fastestRun(*Query1, QStringLiteral("lauf_2"));
    if (second && (!best || second->first < best->first)) best = second;
    pub_bestzeit = best ? best->first : coredata::noFastestRun;
    Label36->setCaption(best ? best->second : QString());
    Label38->setCaption(pub_bestzeit < coredata::noFastestRun ? zeitstring(pub_bestzeit) : QString());
    lb1result(pub_sortfeld);
    lb2result();
    ui::setFocus(Edit1);
}

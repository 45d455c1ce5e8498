#include "output/html/resultsite.h"

#include "core/data/mainstate.h"
#include "core/exportfile/exportfile.h"
#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "platform/shell/folders.h"
#include "platform/shell/paths.h"

#include <QDir>
#include <exception>
#include <stdexcept>

namespace html {

namespace {

const char* const rowsSql =
    "select t.pnmr, t.startnr, t.zeit1, t.lauf_1, t.straf1, t.lauf_2, t.zeit2, t.straf2,t.geszeit, t.gesamt, "
    "t.zeitgleich, t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname, c.clubname, c.clubnummer "
    "from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = "
    "f.clnr where t.gesamt > 0 ";
const char* const classCondition = "and klasse = :kl_filter ";
const char* const rowsOrder = "order by t.gesamt, t.zeitgleich";

ResultRow rowOf(dbase::TQuery& q) {
    const auto number = [&q](const char* field) { return q.FieldByName(field).AsFloat(); };
    return {int(q.FieldByName("startnr").AsInteger()),
            q.FieldByName("name").AsString(),
            q.FieldByName("vorname").AsString(),
            q.FieldByName("clubname").AsString(),
            int(q.FieldByName("klasse").AsInteger()),
            number("training"),
            number("straftr"),
            number("zeit1"),
            number("straf1"),
            number("zeit2"),
            number("straf2"),
            number("gesamt")};
}

}  // namespace

QString siteFolder() {
    return shell::joinPath(shell::joinPath(sonderordnerPfad(CSIDL_APPDATA), "quirlbahn"), "int_ergebnis");
}

EventTexts eventTexts() { return {pub_veranstalter, pub_vaweb, pub_vamail, pub_vatitel_druck, pub_vadatum}; }

std::vector<ResultRow> resultRows(dbase::TQuery& query, int klasse) {
    const bool overall = klasse == overallPage;
    dbase::setSql(query, QString(rowsSql) + (overall ? "" : classCondition) + rowsOrder);
    if (!overall) query.ParamByName("kl_filter").setAsInteger(klasse);
    query.Open();
    std::vector<ResultRow> rows;
    for (; !query.Eof(); query.Next()) rows.push_back(rowOf(query));
    query.Close();
    return rows;
}

void writeResultPage(dbase::TQuery& query, const QString& folder, int klasse) {
    const QStringList lines = resultPageLines(eventTexts(), klasse, resultRows(query, klasse));
    exportfile::saveWhole(shell::joinPath(folder, pageName(klasse)), exportfile::exportBytes(lines));
}

void writeResultSite(dbase::TQuery& query) {
    const QString folder = siteFolder();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Der Ordner %1 für die Ergebnisseiten konnte nicht angelegt werden.")
                                     .arg(folder)
                                     .toStdString());
    for (int klasse : {overallPage, 1, 2, 3, 4, 5}) {
        try {
            writeResultPage(query, folder, klasse);
        } catch (const std::exception&) {
            logs::logError("Fehler 110 Internet - inet1");
        }
    }
}

}  // namespace html

#include "output/certificates/certificateprint.h"

#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

#include <exception>

namespace certificates {

namespace {

const QString certificateRowsSql =
    "select t.pnmr, t.startnr, t.zeit1, t.lauf_1, t.straf1, t.lauf_2, t.zeit2, t.straf2,t.geszeit, "
    "t.gesamt, t.zeitgleich, t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.sex, f.name, f.vorname, "
    "c.clubname, c.clubnummer from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT "
    "OUTER JOIN clubs.dbf c ON clubnummer = f.clnr where klasse = :drklasse and t.gesamt > 0 order by "
    "t.gesamt, t.zeitgleich";

}  // namespace

std::vector<Urkundentext> classCertificates(dbase::TQuery& query, int klasse)
{
    dbase::setSql(query, certificateRowsSql);
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    std::vector<Urkundentext> texts;
    for (; !query.Eof(); query.Next()) {
        Urkundentext text;
        text.platz = int(texts.size()) + 1;
        text.zname = query.FieldByName("vorname").AsString() + " " + query.FieldByName("name").AsString();
        text.zclub = query.FieldByName("clubname").AsString();
        text.zklasse = "Klasse " + QString::number(query.FieldByName("klasse").AsInteger());
        texts.push_back(text);
    }
    query.Close();
    return texts;
}

}  // namespace certificates

namespace {

void printPage(print::Printer& p, const certificates::Urkundentext& text)
{
    try {
        if (p.printing())
            p.newPage();
        else
            p.beginDoc(QString());
        urausdruck(p, text);
    } catch (const std::exception&) {
        logs::logError("urausdruck");
    }
}

}  // namespace

void druckeUrkunden(dbase::TQuery& query, int klasse, const certificates::Urkundentext& angezeigt)
{
    print::Printer& p = print::printer();
    p.setPortrait();
    if (!p.showPrintDialog())
        return;
    std::vector<certificates::Urkundentext> texts;
    if (klasse < 6)
        texts = certificates::classCertificates(query, klasse);
    else
        texts.push_back(angezeigt);
    const print::JobGuard guard(p);
    for (const certificates::Urkundentext& text : texts)
        printPage(p, text);
    if (p.printing())
        p.endDoc();
}

#include "output/resultprint/classexport.h"

#include "output/resultprint/points.h"
#include "platform/dbase/database.h"
#include "platform/shell/trash.h"
#include "platform/text/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filechooser.h"

#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace resultprint {

namespace {

int countWithTotal(dbase::TQuery& query, int klasse)
{
    dbase::setSql(query, "select count(*) as geza from teilnehmer where klasse = :drklasse and gesamt > 0");
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    const int n = int(query.FieldByName("geza").AsInteger());
    query.Close();
    return n;
}

QString exportLine(dbase::TQuery& q, int n, int p)
{
    const auto text = [&](const char* field) { return q.FieldByName(field).AsString(); };
    return text("name") + " " + text("vorname") + ";" + text("lizenz") + ";" + text("clubname") + ";" +
           punkteFuerPlatz(n, p);
}

void save(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp1252::encode(line) + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
}

}  // namespace

QStringList classExportLines(dbase::TQuery& query, int klasse)
{
    const int n = countWithTotal(query, klasse);
    dbase::setSql(query,
                  "select a.startnr,    a.gesamt, a.zeitgleich, a.klasse,  a.pnmr, b.pnmr, b.name, b.vorname, "
                  "b.lizenz, c.clubname, c.clubnummer  from teilnehmer a INNER JOIN fahrer.dbf b ON b.pnmr = "
                  "a.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = b.clnr where  a.klasse = :drklasse and "
                  "a.gesamt > 0  order by a.gesamt, a.zeitgleich");
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    QStringList lines;
    for (int p = 1; !query.Eof(); query.Next(), ++p)
        lines.append(exportLine(query, n, p));
    query.Close();
    return lines;
}

bool writeTextFile(const QString& path, const QStringList& lines)
{
    if (!QFileInfo::exists(path)) {
        save(path, lines);
        return true;
    }
    if (!ui::dialogs().yesNo(QStringLiteral("Achtung! Datei vorhanden! Überschreiben??? "), ui::MsgType::Warning))
        return false;
    // Writing over a file the trash refused would lose the only copy.
    if (!inPapierkorb(path))
        throw std::runtime_error(QStringLiteral("Die vorhandene Datei %1 konnte nicht in den Papierkorb "
                                                "verschoben werden. Es wurde nichts geschrieben.")
                                     .arg(path)
                                     .toStdString());
    save(path, lines);
    ui::dialogs().information(QStringLiteral("Vorhandene Datei wurde in Papierkorb verschoben..."));
    return true;
}

void datenexport(dbase::TQuery& query, int klasse)
{
    const QString path = ui::fileChooser().saveFile(QStringLiteral("Datenexport zur Punkteübernahme"),
                                                    "Datenexport_Klasse_" + QString::number(klasse));
    if (path.isEmpty())
        return;
    writeTextFile(path, classExportLines(query, klasse));
}

}  // namespace resultprint

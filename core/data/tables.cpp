/*
 * Holds the dBase layouts of the four event tables, and checks or creates their files in a folder.
 * Each layout getter builds its table once, on first call, and eventTables copies the four into
 * one list that requireLayoutFields and createMissingTables both walk. findTableFile is their
 * shared test of presence: a table counts as there when any file matches "<name>.dbf" without
 * regard to case, so the check inspects that file and creation leaves it alone.
 */
#include "core/data/tables.h"

#include "platform/shell/paths.h"

#include <QDir>
#include <QFileInfo>

namespace coredata {

namespace {

using dbase::FieldDef;

// Widths: driver, club and start numbers up to 999999; a time or total up to
// 9999999.99 s with its sign, so the codes 9998 and 9999.99 and the
// "none yet" 36000 fit exactly; names wide enough for long double names.
FieldDef number(const char* name) { return {name, 'N', 6, 0}; }
// Four positions without decimals, for klasse and region: up to 9999, or down to -999 with the
// sign in one of them.
FieldDef smallNumber(const char* name) { return {name, 'N', 4, 0}; }
// Ten positions with two decimals: the point and the hundredths take three, leaving seven for the
// whole seconds.
FieldDef seconds(const char* name) { return {name, 'N', 10, 2}; }
FieldDef text(const char* name, int width) { return {name, 'C', width, 0}; }

TableLayout makeTeilnehmer() {
    return {"teilnehmer", {number("pnmr"),       number("startnr"),     smallNumber("klasse"), number("mannum"),
                           seconds("training"),  seconds("straftr"),    seconds("traing"),     seconds("zeit1"),
                           seconds("straf1"),    seconds("lauf_1"),     seconds("zeit2"),      seconds("straf2"),
                           seconds("lauf_2"),    seconds("gesamt"),     seconds("geszeit"),    seconds("zeitgleich"),
                           seconds("gestraf"),   seconds("t_start"),    seconds("t_ziel"),     seconds("t_numerg"),
                           seconds("lf1_start"), seconds("lf1_ziel"),   seconds("lf1_numerg"), seconds("lf2_start"),
                           seconds("lf2_ziel"),  seconds("lf2_numerg"), smallNumber("region")}};
}

TableLayout makeFahrer() {
    return {"fahrer",
            {number("pnmr"), number("clnr"), text("sex", 1), text("name", 40), text("vorname", 40), text("strasse", 50),
             text("nat", 20), text("plz", 10), text("ort", 40), text("club", 60), text("lizenz", 30),
             smallNumber("region")}};
}

TableLayout makeClubs() { return {"clubs", {number("clubnummer"), text("clubname", 60), smallNumber("region")}}; }

// Points per driver stay below 11; the sum of three below 33.
TableLayout makeManns() {
    // The points take six positions with two decimals (up to 999.99), their sum seven (up to
    // 9999.99); 81 holds a 40-character vorname of fahrer, one blank and a 40-character name.
    return {"manns",
            {number("clubnr"),
             text("mannam", 60),
             number("fnmr1"),
             number("fnmr2"),
             number("fnmr3"),
             {"punk1", 'N', 6, 2},
             {"punk2", 'N', 6, 2},
             {"punk3", 'N', 6, 2},
             {"allpunk", 'N', 7, 2},
             text("fanam1", 81),
             text("fanam2", 81),
             text("fanam3", 81),
             number("starter")}};
}

}  // namespace

// A function-local static: built on the first call, once even when threads reach it together, and
// the reference stays valid to the program's end.
const TableLayout& teilnehmerLayout() {
    static const TableLayout layout = makeTeilnehmer();
    return layout;
}
const TableLayout& fahrerLayout() {
    static const TableLayout layout = makeFahrer();
    return layout;
}
const TableLayout& clubsLayout() {
    static const TableLayout layout = makeClubs();
    return layout;
}
const TableLayout& mannsLayout() {
    static const TableLayout layout = makeManns();
    return layout;
}

// This order is the order of checking, so the first table with missing fields is the one reported,
// and the order of the names createMissingTables returns.
const std::vector<TableLayout>& eventTables() {
    static const std::vector<TableLayout> tables = {teilnehmerLayout(), fahrerLayout(), clubsLayout(), mannsLayout()};
    return tables;
}

QString findTableFile(const QString& folder, const QString& tableName) {
    const QString wanted = tableName + ".dbf";
    // Hidden files count too, and the path keeps the file's own spelling. When two files differ
    // only in case, the first in the listing wins. A folder that does not exist lists nothing,
    // giving empty.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0) return shell::joinPath(folder, file);
    return {};
}

void requireLayoutFields(const dbase::TDatabase& db) {
    // The first table lacking a field throws, so the tables after it go unchecked in that call.
    for (const TableLayout& table : eventTables()) {
        const QString path = findTableFile(db.folder(), table.name);
        if (path.isEmpty()) continue;
        const QString file = QFileInfo(path).fileName();
        const QStringList present = db.fieldNames(file);
        QStringList missing;
        for (const dbase::FieldDef& field : table.fields)
            if (!present.contains(field.name, Qt::CaseInsensitive)) missing << QStringLiteral("„%1“").arg(field.name);
        if (missing.isEmpty()) continue;
        // One missing field gives "fehlt das Feld „a“", two give "fehlen die Felder „a“, „b“".
        const QString which = missing.size() == 1 ? QStringLiteral("fehlt das Feld %1").arg(missing.first())
                                                  : QStringLiteral("fehlen die Felder %1").arg(missing.join(", "));
        throw dbase::EDatabaseError(
            QStringLiteral("Der Tabelle „%1“ %2. Das Programm braucht alle Felder dieser Tabelle: ergänzen Sie die "
                           "fehlenden mit einem dBase-Programm, oder stellen Sie die Tabelle aus einer Sicherung "
                           "wieder her.")
                .arg(file, which));
    }
}

QStringList createMissingTables(const QString& folder) {
    if (!QDir(folder).exists())
        throw dbase::EDatabaseError(QStringLiteral("Der Datenordner %1 existiert nicht.").arg(folder));
    QStringList created;
    for (const TableLayout& table : eventTables()) {
        if (!findTableFile(folder, table.name).isEmpty()) continue;
        // Created under the layout's name; if creation throws, the tables made before it stay and
        // the list is lost with the exception.
        dbase::createTable(shell::joinPath(folder, table.name + ".dbf"), table.fields);
        created << table.name;
    }
    return created;
}

}  // namespace coredata

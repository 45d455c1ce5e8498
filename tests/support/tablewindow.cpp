/*
 * Sets up the shared fixture for the table-window tests. It is a main window over an event folder
 * with one participant (start number 5, driver 21), plus clubs 4, 2 and 7 and drivers 11, 12 and
 * 13, written through parameterised SQL by a callback handed to the window. The read helpers open
 * a connection of their own on the folder for each call. Tests therefore see what the windows
 * wrote to the tables, not what the windows hold in memory.
 */
#include "tests/support/tablewindow.h"

#include "platform/dbase/database.h"

namespace tableforms {

namespace {

// Binds each map entry to the parameter of the same name before executing. A null QVariant is
// bound as given, which is how driver 11 gets no first name.
void exec(dbase::TQuery& q, const QString& sql, const QVariantMap& values) {
    dbase::setSql(q, sql);
    for (auto it = values.begin(); it != values.end(); ++it) q.ParamByName(it.key()).setValue(it.value());
    dbase::execute(q);
}

void clubsAndDrivers(dbase::TDatabase& db) {
    dbase::TQuery q(db);
    // The numbers are deliberately not in name order. Tests can then tell sorting by name (1.
    // MSC-Nord, AMC Süd, Kart Team) from sorting by number (2, 4, 7).
    const QList<std::pair<int, QString>> clubRows = {{4, "1. MSC-Nord"}, {2, "AMC Süd"}, {7, "Kart Team"}};
    for (const auto& [nr, name] : clubRows)
        exec(q, "insert into clubs (clubnummer, clubname) values (:nr, :name)", {{"nr", nr}, {"name", name}});
    const QString driver =
        "insert into fahrer (pnmr, clnr, sex, name, vorname, club) "
        "values (:pnmr, :clnr, 'm', :name, :vorname, :club)";
    exec(q, driver, {{"pnmr", 12}, {"clnr", 4}, {"name", "Zander"}, {"vorname", "Eva"}, {"club", "1. MSC-Nord"}});
    // Driver 11 is stored without a first name. The club list later shows him as "Bauer -".
    exec(q, driver, {{"pnmr", 11}, {"clnr", 4}, {"name", "Bauer"}, {"vorname", QVariant()}, {"club", "1. MSC-Nord"}});
    exec(q, driver, {{"pnmr", 13}, {"clnr", 2}, {"name", "Adam"}, {"vorname", "Max"}, {"club", "AMC Süd"}});
}

std::vector<mainfixture::Participant> oneParticipant() {
    mainfixture::Participant p;
    p.startnr = 5;
    p.name = "Lang";
    p.vorname = "Tom";
    p.pnmr = 21;
    return {p};
}

}  // namespace

TableWindow::TableWindow() : window(oneParticipant(), clubsAndDrivers) {}

void TableWindow::SetUp() { ASSERT_TRUE(window.showActive()); }

// Returns the chosen field as text for every row, in the order the query yields them. It returns
// an empty list when no row matches.
QStringList TableWindow::rows(const QString& sql, const QString& field) {
    dbase::TDatabase db;
    db.OpenFolder(window.folder().path());
    dbase::TQuery read(db);
    dbase::setSql(read, sql);
    read.Open();
    QStringList values;
    for (; !read.Eof(); read.Next()) values << read.FieldByName(field).AsString();
    return values;
}

QString TableWindow::driverField(int pnmr, const QString& field) {
    // Field and number are put straight into the SQL text. A missing driver gives "<no row>", so a
    // deletion can be checked with one EXPECT_EQ.
    const QStringList values = rows(QString("select %1 from fahrer where pnmr = %2").arg(field).arg(pnmr), field);
    return values.isEmpty() ? QString("<no row>") : values.first();
}

// Reads mannum (the club number) from the folder's participant row with this start number,
// truncated to int.
int TableWindow::participantClub(int startnr) { return int(window.folder().value(startnr, "mannum")); }

}  // namespace tableforms

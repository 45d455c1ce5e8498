/*
 * Sets up the event data and the windows the GUI tests run against. EventFolder creates the folder
 * and its missing tables and inserts participant, driver and club rows through the database layer.
 * MainWindow makes an isolated home, moves the current directory into it, fills the folder, points
 * the alias quirl15 at it and only then creates the program's windows, stopping two start-up
 * timers. The reading helpers use connections of their own or python3-dbfread, so tests can
 * compare the program's writes with what another reader sees. The destructor drops the windows
 * before it restores the old current directory.
 */
#include "tests/support/mainfixture.h"

#include "app/windows.h"
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "platform/text/cp1252.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace mainfixture {

namespace {

// Closes first so that a query left open can take new SQL; each key of params is bound to the
// parameter of that name, and the query is closed again so the next call starts clean.
void exec(dbase::TQuery& q, const QString& sql, const QVariantMap& params) {
    q.Close();
    q.SQL.clear();
    q.SQL << sql;
    for (auto it = params.begin(); it != params.end(); ++it) q.ParamByName(it.key()).setValue(it.value());
    q.ExecSQL();
    q.Close();
}

// teilnehmer row with all result fields taken from p; mannum holds the club number, and geszeit,
// gestraf and the timing columns are stored as 0.
void insertParticipant(dbase::TQuery& q, const Participant& p) {
    exec(q,
         "insert into teilnehmer (pnmr, startnr, klasse, mannum, training, straftr, traing, zeit1, straf1, lauf_1, "
         "zeit2, straf2, lauf_2, gesamt, geszeit, zeitgleich, gestraf, t_start, t_ziel, t_numerg, lf1_start, "
         "lf1_ziel, lf1_numerg, lf2_start, lf2_ziel, lf2_numerg, region) values (:pnmr, :startnr, :klasse, :mannum, "
         ":training, :straftr, :traing, :zeit1, :straf1, :lauf_1, :zeit2, :straf2, :lauf_2, :gesamt, 0, "
         ":zeitgleich, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
         {{"pnmr", p.driverNumber()},
          {"startnr", p.startnr},
          {"klasse", p.klasse},
          {"mannum", p.clubnummer},
          {"training", p.training},
          {"straftr", p.straftr},
          {"traing", p.traing},
          {"zeit1", p.zeit1},
          {"straf1", p.straf1},
          {"lauf_1", p.lauf_1},
          {"zeit2", p.zeit2},
          {"straf2", p.straf2},
          {"lauf_2", p.lauf_2},
          {"gesamt", p.gesamt},
          {"zeitgleich", p.zeitgleich}});
}

// The club text "MSC <n>" is the same name that insertClubIfMissing gives the club row.
void insertDriver(dbase::TQuery& q, const Participant& p) {
    exec(q,
         "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, lizenz, region) "
         "values (:pnmr, :clnr, :sex, :name, :vorname, '-', 'D', '12345', 'Ort', :club, '-', 0)",
         {{"pnmr", p.driverNumber()},
          {"clnr", p.clubnummer},
          {"sex", p.sex},
          {"name", p.name},
          {"vorname", p.vorname},
          {"club", QString("MSC %1").arg(p.clubnummer)}});
}

// Looks the club up first, so that participants sharing a club yield one clubs row: two
// participants of club 1 insert "MSC 1" once.
void insertClubIfMissing(dbase::TQuery& q, int clubnummer) {
    q.Close();
    q.SQL.clear();
    q.SQL << "select clubnummer from clubs where clubnummer = :nr";
    q.ParamByName("nr").setAsInteger(clubnummer);
    q.Open();
    const bool exists = !q.Eof();
    q.Close();
    if (!exists)
        exec(q, "insert into clubs (clubnummer, clubname, region) values (:nr, :name, 0)",
             {{"nr", clubnummer}, {"name", QString("MSC %1").arg(clubnummer)}});
}

}  // namespace

// The folder and its tables must exist before add inserts into them.
EventFolder::EventFolder(const QString& folder, const std::vector<Participant>& participants) : folder_(folder) {
    QDir().mkpath(folder_);
    coredata::createMissingTables(folder_);
    add(participants);
}

// Opens a connection for each call; a participant with withDriver false gets only his teilnehmer
// row, with no driver and no club row.
void EventFolder::add(const std::vector<Participant>& participants) {
    dbase::TDatabase db;
    db.OpenFolder(folder_);
    dbase::TQuery q(db);
    for (const Participant& p : participants) {
        insertParticipant(q, p);
        if (!p.withDriver) continue;
        insertDriver(q, p);
        insertClubIfMissing(q, p.clubnummer);
    }
}

std::map<int, DbfRow> EventFolder::readTeilnehmer() const {
    // Each record is printed as tab-separated key=repr pairs with lower-case field names.
    const QString script = QStringLiteral(
                               "import dbfread\n"
                               "for r in dbfread.DBF(%1, encoding='cp1252', lowernames=True):\n"
                               "    print('\\t'.join('%s=%r' % (k, v) for k, v in r.items()))\n")
                               .arg("'" + coredata::findTableFile(folder_, "teilnehmer") + "'");
    QString out;
    if (testenv::runPython(script, &out) != 0) throw std::runtime_error("python3-dbfread failed");
    std::map<int, DbfRow> rows;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
        DbfRow row;
        // section splits at the first '=' only, so a repr holding '=' stays whole in the value.
        for (const QString& cell : line.split('\t')) row.insert(cell.section('=', 0, 0), cell.section('=', 1));
        // Keyed by start number; a later row with the same start number replaces an earlier one.
        rows[row.value("startnr").toInt()] = row;
    }
    return rows;
}

bool waitActive(QWidget* window) {
    // Up to 10 waits of 500 ms, about 5 seconds in all; after each failed wait the window is
    // raised and asks again for activation.
    for (int request = 0; request < 10; ++request) {
        if (QTest::qWaitForWindowActive(window, 500)) return true;
        window->raise();
        window->activateWindow();
    }
    return false;
}

QStringList columnValues(dbase::TDatabase& db, const QString& table, const QString& field, const QString& where) {
    dbase::TQuery read(db);
    // field, table and where go into the SQL text unescaped, so the condition is written as SQL.
    dbase::setSql(read, QString("select %1 from %2 where %3").arg(field, table, where));
    read.Open();
    QStringList values;
    for (; !read.Eof(); read.Next()) values << read.FieldByName(field).AsString();
    return values;
}

// field goes into the SQL text and the start number is bound as a parameter; no row throws, and
// the value is read with AsFloat.
double EventFolder::value(int startnr, const QString& field) const {
    dbase::TDatabase db;
    db.OpenFolder(folder_);
    dbase::TQuery q(db);
    q.SQL << QString("select %1 from teilnehmer where startnr = :startnr").arg(field);
    q.ParamByName("startnr").setAsInteger(startnr);
    q.Open();
    if (q.Eof()) throw std::runtime_error("no participant with that start number");
    return q.FieldByName(field).AsFloat();
}

MainWindow::MainWindow(const std::vector<Participant>& participants, const RowFiller& moreRows)
    : previousDirectory_(QDir::currentPath()) {
    // Reset first, so that state left by an earlier test does not carry over.
    coredata::resetMainState();
    // A "backlist.txt" left in the current directory would be taken over at start.
    QDir::setCurrent(home_.home());
    folder_ = std::make_unique<EventFolder>(home_.home() + "/event", participants);
    if (moreRows) {
        dbase::TDatabase db;
        db.OpenFolder(folder_->path());
        moreRows(db);
    }
    // quirl15 points at the filled folder before createWindows runs.
    dbase::writeAlias("quirl15", folder_->path());
    windows_ = createWindows();
    // The start-up one-shots (backup, update check over the internet, first
    // proposal; the device reconnect a second later) fire only in the tests
    // that ask for them: a reconnect in the middle of a slow test takes the
    // focus to the main window or reports the missing port.
    Form1->Timer2->stop();
    Form1->Timer3->stop();
}

MainWindow::~MainWindow() {
    // The windows go first, while the current directory is still the temporary home; only then is
    // the old directory restored.
    windows_.reset();
    QDir::setCurrent(previousDirectory_);
}

TForm1& MainWindow::form() const { return *Form1; }

bool MainWindow::showActive() const {
    Form1->Show();
    return waitActive(Form1);
}

Participant finished(Participant p, double lauf1, double lauf2) {
    p.training = p.traing = 50;
    p.zeit1 = p.lauf_1 = lauf1;
    p.zeit2 = p.lauf_2 = lauf2;
    p.gesamt = lauf1 + lauf2;
    p.zeitgleich = std::min(lauf1, lauf2);
    return p;
}

QString readLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return cp1252::decode(file.readAll());
}

}  // namespace mainfixture

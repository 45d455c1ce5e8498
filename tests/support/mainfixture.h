#pragma once
// The main window over a temporary event folder, for every test that works
// through the program's windows: an isolated home with the alias quirl15
// pointing at a folder whose tables hold the given participants, every
// window of the program created as the main block creates them, message
// boxes scripted, and the current directory inside the temporary folder.
//
// CMake: link qb_test_mainfixture (tests/support/CMakeLists.txt).

#include "platform/ui/scripteddialogs.h"
#include "tests/support/testenv.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ProgramWindows;
class QWidget;
class TForm1;

namespace dbase {
class TDatabase;
}

namespace mainfixture {

// One participant of the day, with his driver row and his club row. Results
// left at 0 are not run yet.
struct Participant {
    int startnr = 0;
    int klasse = 1;
    QString name;
    QString vorname;
    QString sex = QStringLiteral("m");
    int pnmr = 0;        // 0: 1000 + start number
    int clubnummer = 1;  // club row "MSC <n>"
    bool withDriver = true;

    double training = 0, straftr = 0, traing = 0;
    double zeit1 = 0, straf1 = 0, lauf_1 = 0;
    double zeit2 = 0, straf2 = 0, lauf_2 = 0;
    double gesamt = 0, zeitgleich = 0;

    int driverNumber() const { return pnmr ? pnmr : 1000 + startnr; }
};

// A row as python3-dbfread reads it: lower-case field name -> Python repr
// of the value ("64.35", "7", "'Müller'", "None").
using DbfRow = QMap<QString, QString>;

// The four event tables in a folder, filled with participants through the
// database layer.
class EventFolder {
  public:
    EventFolder(const QString& folder, const std::vector<Participant>& participants);
    QString path() const { return folder_; }
    void add(const std::vector<Participant>& participants);
    // Table teilnehmer as another dBase program reads it, by start number.
    std::map<int, DbfRow> readTeilnehmer() const;
    // One numeric field of a participant, read through the database layer
    // (fast; for the checks between the steps of a test).
    double value(int startnr, const QString& field) const;

  private:
    QString folder_;
};

class MainWindow {
  public:
    // moreRows, when given, adds rows of its own through a connection to the
    // event folder before the windows are created (large race days).
    using RowFiller = std::function<void(dbase::TDatabase& folder)>;
    explicit MainWindow(const std::vector<Participant>& participants, const RowFiller& moreRows = {});
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    TForm1& form() const;
    ui::ScriptedDialogs& dialogs() { return dialogs_; }
    EventFolder& folder() { return *folder_; }
    QString home() const { return home_.home(); }
    // Shows the main window and waits until it is the active window.
    bool showActive() const;

  private:
    testenv::IsolatedHome home_;
    QString previousDirectory_;
    std::unique_ptr<EventFolder> folder_;
    ui::ScriptedDialogs dialogs_;
    ui::ScopedDialogs useDialogs_{dialogs_};
    std::unique_ptr<ProgramWindows> windows_;
};

// Waits until the shown window is the active one. A window manager may
// pass over an activation that comes while it still hands the focus on
// from a window just hidden or a box just closed: the request is repeated.
bool waitActive(QWidget* window);

// One field of every row of a table that matches the condition, in table
// order (e.g. columnValues(db, "fahrer", "clnr", "pnmr = 1012")).
QStringList columnValues(dbase::TDatabase& db, const QString& table, const QString& field, const QString& where);

// Text of a log file in Windows-1252 ("" when it does not exist).
QString readLog(const QString& path);

// The participant finished: training 50, both runs without penalty, their
// total and the better run as tie-break.
Participant finished(Participant p, double lauf1, double lauf2);

}  // namespace mainfixture

// Start-up of the program, from creating the windows to the main window
// shown and painted, over an event folder holding 10,000 drivers, 200
// clubs and 300 participants.
#include "app/windows.h"
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "core/forms/forms.h"
#include "core/mainwindow/mainwindow.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Every statement reuses one query, which is closed and cleared first. Driver p belongs to club p
// % 200 + 1, in the range 1 to 200, matching the club numbers, and every third driver (p % 3 == 0)
// is 'w'.
void fill(const QString& folder) {
    dbase::TDatabase db;
    db.OpenFolder(folder);
    dbase::TQuery q(db);
    const auto run = [&q](const QString& sql) {
        q.Close();
        q.SQL.clear();
        q.SQL.append(sql);
        q.ExecSQL();
    };
    for (int c = 1; c <= 200; ++c)
        run(QStringLiteral("insert into clubs (clubnummer, clubname, region) values (%1, 'Club %1', 1)").arg(c));
    for (int p = 1; p <= 10000; ++p)
        run(QStringLiteral("insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, lizenz, "
                           "region) values (%1, %2, '%3', 'Name%1', 'Vorname%1', 'Weg 1', 'D', '94032', 'Passau', "
                           "'Club %2', 'L%1', 1)")
                .arg(p)
                .arg(p % 200 + 1)
                .arg(p % 3 ? 'm' : 'w'));
    // Participants 1 to 300 keep their driver number as start number and fall into classes s % 6 +
    // 1, so 1 to 6.
    for (int s = 1; s <= 300; ++s)
        run(QStringLiteral("insert into teilnehmer (pnmr, startnr, klasse, mannum) values (%1, %1, %2, 1)")
                .arg(s)
                .arg(s % 6 + 1));
}

// The folder, its tables, the data, the "quirl15" alias, the working folder and the scripted
// dialogs are set up once, outside the timed loop; the previous working folder is restored after
// the last iteration.
void BM_StartUpToMainWindowShown(benchmark::State& state) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + "/daten";
    QDir().mkpath(folder);
    coredata::createMissingTables(folder);
    fill(folder);
    dbase::writeAlias("quirl15", folder);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home.home());
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scoped(dialogs);
    for (auto _ : state) {
        // The main state is reset so every iteration starts from the same state, not from what the
        // previous one left behind.
        coredata::resetMainState();
        auto windows = createWindows();
        Form1->Show();
        // The iteration is reported as an error if the window never appears.
        if (!QTest::qWaitForWindowExposed(Form1)) state.SkipWithError("main window not shown");
        // Pending events, including the paint, are handled inside the timed part.
        QApplication::processEvents();
        // Destroying the windows is left out of the measured time.
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

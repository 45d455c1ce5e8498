// The team scoring computed in full as "Wertung erstellen" in the shown
// team window does it -- starters per class, the clubs of the day, the
// teams of every club written to manns, the ranking shown -- on a race day
// of 500 participants / 10,000 drivers / 200 clubs (scale 1), five and ten
// times that, in level-IV and level-7 tables; on a quiet disk and while
// another program keeps the disk busy with synced writes (busy_disk 1), as
// other programs on the PC may. Reported: median and 90th percentile of
// the click until the window has handled it, with the goal as label.
//
// One command runs them all: scripts/benchmark.sh teams

#include "platform/dbase/database.h"
#include "tests/support/benchfigures.h"
#include "tests/support/callgrindtoggle.h"
#include "tests/support/mainfixture.h"
#include "tests/support/racedayfill.h"
#include "windows/forms/forms.h"
#include "windows/teamscoring/teamscoringwindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

int scale = 1;
int level = 4;

void fillRaceDay(dbase::TDatabase& db) { racedayfill::fillAtLevel(db, scale, "i % 2 = 1", level); }

// Another program that writes a megabyte and syncs it, again and again.
class BusyDisk {
  public:
    explicit BusyDisk(const QString& folder) : path_(QFile::encodeName(folder + "/busy.bin").toStdString()) {
        thread_ = std::thread([this] {
            const std::vector<char> block(1 << 20, 'x');
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            while (fd >= 0 && !stop_) {
                if (::pwrite(fd, block.data(), block.size(), 0) < 0) break;
                ::fsync(fd);
            }
            if (fd >= 0) ::close(fd);
        });
    }
    ~BusyDisk() {
        stop_ = true;
        thread_.join();
        ::unlink(path_.c_str());
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

  private:
    std::string path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_TeamScoringInFull(benchmark::State& state) {
    scale = int(state.range(0));
    level = int(state.range(1));
    mainfixture::MainWindow window({}, fillRaceDay);
    TForm24& teams = *Form24;
    teams.Show();
    if (!QTest::qWaitForWindowExposed(&teams)) state.SkipWithError("team window not shown");
    std::optional<BusyDisk> busy;
    if (state.range(2)) busy.emplace(window.folder().path());
    std::vector<double> millis;
    for (auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(teams.Button1, Qt::LeftButton);
        QApplication::processEvents();
        millis.push_back(double(clock.nsecsElapsed()) / 1e6);
        CALLGRIND_TOGGLE_COLLECT;
        state.SetIterationTime(millis.back() / 1000);
    }
    if (teams.ListBox2->count() == 0) state.SkipWithError("no team ranking shown");
    benchfigures::reportMillis(state, "", millis);
    state.counters["teams"] = double(teams.ListBox3->count());
    state.SetLabel(scale == 5 ? "goal: median and p90 <= 100 ms" : "goal at scale 5: <= 100 ms");
}
BENCHMARK(BM_TeamScoringInFull)
    ->ArgNames({"scale", "level", "busy_disk"})
    ->ArgsProduct({{1, 5, 10}, {4, 7}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchfigures::iterations(10));

}  // namespace

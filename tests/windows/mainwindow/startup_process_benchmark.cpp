// Start-up of the real program binary: from launching the process to the X
// server reporting its main window mapped (the MapNotify event, read from
// the server as it comes -- no polling search), over an installation made
// by quirl-setup holding an empty race day or the large one (scale 1, 5 and
// 10: 10,000 / 50,000 / 100,000 drivers, 500 / 2,500 / 5,000
// participants), in level-IV and level-7 tables. Each started program runs
// on for a second after its window maps (its start-up timers, the first
// backup) and is then ended; its peak memory (max RSS of the process) is
// reported beside the size of its table files and held against the goal:
// at most the empty start's peak (scale 0 of the same level, run first)
// and twice the table files.
//
// One command runs them all: scripts/benchmark.sh startup
// Needs an X display in DISPLAY: tests/support/with-x11.sh, or a bare
// "Xvfb :N -noreset" (without a window manager the main window maps directly
// on the root; without -noreset the server resets between two programs).

#include "platform/dbase/database.h"
#include "tests/support/benchfigures.h"
#include "tests/support/dbflevel7.h"
#include "tests/support/racedayfill.h"
#include "tests/support/testenv.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The main window's caption ends so, whatever the version and event.
const char* const mainTitleEnd = "HEUER - ALGE";

struct Installation {
    testenv::IsolatedHome home;
    QString dataDir;
    qint64 tableBytes = 0;
};

std::unique_ptr<Installation> makeInstallation(int scale, int level) {
    auto installation = std::make_unique<Installation>();
    installation->dataDir = installation->home.dataDir() + "/daten";
    QProcess setup;
    setup.start(QStringLiteral(QB_BINARY_DIR "/tools/quirl-setup"), {installation->dataDir});
    if (!setup.waitForFinished(60000) || setup.exitCode() != 0) throw std::runtime_error("quirl-setup failed");
    if (scale > 0) {
        dbase::TDatabase db;
        db.OpenFolder(installation->dataDir);
        racedayfill::fill(db, scale, "i % 2 = 1");
    }
    if (level == 7) dbflevel7::rewriteFolderAsLevel7(installation->dataDir);
    for (const QFileInfo& f : QDir(installation->dataDir).entryInfoList({"*.dbf", "*.DBF"}, QDir::Files))
        installation->tableBytes += f.size();
    return installation;
}

class XConnection {
  public:
    XConnection() : c_(xcb_connect(nullptr, nullptr)) {
        if (const int e = xcb_connection_has_error(c_))
            throw std::runtime_error("no X display (xcb error " + std::to_string(e) + ")");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        watch(root_);
        xcb_flush(c_);
    }
    ~XConnection() { xcb_disconnect(c_); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // Waits for events until a window of the process with the main title is
    // mapped, as a top-level or inside a window manager's frame.
    void waitForMainWindowMapped(pid_t pid) {
        for (;;) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_wait_for_event(c_), &free);
            if (!event) throw std::runtime_error("X connection lost");
            const int type = event->response_type & ~0x80;
            if (type == XCB_CREATE_NOTIFY) {
                // A new top-level (or a frame): its own children's maps are reported to it.
                watch(reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
                xcb_flush(c_);
            } else if (type == XCB_MAP_NOTIFY) {
                const xcb_window_t mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
                if (isMainWindow(mapped, pid) || childIsMainWindow(mapped, pid)) return;
            }
        }
    }

  private:
    void watch(xcb_window_t window) {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
    }

    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, name, type, 0, 1024), nullptr), &free);
        if (!reply) return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           size_t(xcb_get_property_value_length(reply.get())));
    }

    xcb_atom_t atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(name)), name), nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool isMainWindow(xcb_window_t window, pid_t pid) {
        const std::string title = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        const std::string tail(mainTitleEnd);
        if (title.size() < tail.size() || title.compare(title.size() - tail.size(), tail.size(), tail) != 0)
            return false;
        const std::string owner = property(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        return owner.size() == 4 && *reinterpret_cast<const uint32_t*>(owner.data()) == uint32_t(pid);
    }

    // A frame maps after the client it holds: the client is mapped by then.
    bool childIsMainWindow(xcb_window_t frame, pid_t pid) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(c_, xcb_query_tree(c_, frame), nullptr), &free);
        if (!tree) return false;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (isMainWindow(children[i], pid) || childIsMainWindow(children[i], pid)) return true;
        return false;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

std::vector<std::string> programEnvironment(const Installation& installation) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && strncmp(*e, "LANG=", 5) != 0) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    env.emplace_back("LANG=de_DE.UTF-8");
    env.emplace_back("QUIRLBAHN_MESSAGE_LOG=" + (installation.home.home() + "/messages.txt").toStdString());
    return env;  // HOME and the XDG folders are the isolated home's already
}

// The peak memory of the empty start, by level, for the goal of the larger days.
std::map<int, double> emptyStartMiB;

void BM_ProgramStartToMainWindowMapped(benchmark::State& state) {
    const int scale = int(state.range(0));
    const int level = int(state.range(1));
    const std::unique_ptr<Installation> installation = makeInstallation(scale, level);
    const std::string binary = QB_BINARY_DIR "/app/quirlbahn";
    const std::string startDir = (installation->home.home() + "/start").toStdString();
    QDir().mkpath(QString::fromStdString(startDir));
    std::vector<std::string> env = programEnvironment(*installation);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<double> millis;
    long maxRssKiB = 0;
    for (auto _ : state) {
        XConnection x;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, startDir.c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
        pid_t pid = 0;
        const auto start = Clock::now();
        if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            throw std::runtime_error("cannot start the program");
        posix_spawn_file_actions_destroy(&actions);
        x.waitForMainWindowMapped(pid);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        millis.push_back(ms);
        state.SetIterationTime(ms / 1000);
        // The start-up timers (backup, next-driver proposal) run in the first second.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        maxRssKiB = std::max(maxRssKiB, usage.ru_maxrss);
    }
    benchfigures::reportMillis(state, "", millis);
    state.counters["max_ms"] = *std::max_element(millis.begin(), millis.end());
    const double rssMiB = double(maxRssKiB) / 1024;
    const double tablesMiB = double(installation->tableBytes) / (1024 * 1024);
    state.counters["max_rss_MiB"] = rssMiB;
    state.counters["tables_MiB"] = tablesMiB;
    if (scale == 0) emptyStartMiB[level] = rssMiB;
    if (const auto empty = emptyStartMiB.find(level); scale > 0 && empty != emptyStartMiB.end()) {
        state.counters["rss_limit_MiB"] = empty->second + 2 * tablesMiB;
        state.counters["rss_over_empty_per_table_MiB"] = (rssMiB - empty->second) / tablesMiB;
    }
    state.SetLabel(scale == 0    ? "the empty start"
                   : scale == 10 ? "goal: max_rss <= rss_limit, median <= 300 ms"
                                 : "goal: max_rss <= rss_limit");
}
BENCHMARK(BM_ProgramStartToMainWindowMapped)
    ->ArgNames({"scale", "level"})
    ->ArgsProduct({{0, 1, 5, 10}, {4, 7}})
    ->UseManualTime()
    ->Iterations(benchfigures::iterations(7))
    ->Unit(benchmark::kMillisecond);

}  // namespace

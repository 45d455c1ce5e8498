/*
 * Measures how long the main thread stays away from its event loop's wait by replacing the poll
 * function of glib's default main context with the static hook poll. The constructor looks up the
 * glib functions at run time, keeps the previous poll and installs the hook through instance_, so
 * only one object can measure at a time. Each poll adds the time since the last wake-up to busy_
 * and records atLastWait_, plus atMarkedWait_ when a mark is pending. It then waits through the
 * previous poll and stamps awakeSince_. The destructor puts the previous poll back.
 */
#include "tests/windows/mainwindow/mainthreadbusy.h"

#include <dlfcn.h>
#include <time.h>

namespace {

using PollFunction = int (*)(void*, unsigned, int);

// glib is loaded with Qt; its few functions are looked up, not linked.
template <class Function>
Function glib(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

MainThreadBusy::Sample clocks() {
    timespec wall{};
    timespec cpu{};
    clock_gettime(CLOCK_MONOTONIC, &wall);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const auto ns = [](const timespec& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    return {ns(wall), ns(cpu)};
}

}  // namespace

MainThreadBusy* MainThreadBusy::instance_ = nullptr;

MainThreadBusy::MainThreadBusy() {
    const auto contextDefault = glib<void* (*)()>("g_main_context_default");
    const auto getPoll = glib<PollFunction (*)(void*)>("g_main_context_get_poll_func");
    const auto setPoll = glib<void (*)(void*, PollFunction)>("g_main_context_set_poll_func");
    // If any lookup fails or another instance already holds the hook, the object stays uninstalled
    // and measuring() returns false.
    if (!contextDefault || !getPoll || !setPoll || instance_) return;
    context_ = contextDefault();
    previousPoll_ = getPoll(context_);
    instance_ = this;
    setPoll(context_, &MainThreadBusy::poll);
    awakeSince_ = clocks();
    installed_ = true;
}

MainThreadBusy::~MainThreadBusy() {
    if (!installed_) return;
    glib<void (*)(void*, PollFunction)>("g_main_context_set_poll_func")(context_, previousPoll_);
    instance_ = nullptr;
}

MainThreadBusy::Sample MainThreadBusy::now() const {
    const Sample at = clocks();
    // Adds the time since the last wake-up without storing it, so the call does not count as a
    // wait.
    return {busy_.wall + (at.wall - awakeSince_.wall), busy_.cpu + (at.cpu - awakeSince_.cpu)};
}

int MainThreadBusy::poll(void* fds, unsigned count, int timeout) {
    MainThreadBusy& self = *instance_;
    const Sample waiting = clocks();
    self.busy_ = {self.busy_.wall + (waiting.wall - self.awakeSince_.wall),
                  self.busy_.cpu + (waiting.cpu - self.awakeSince_.cpu)};
    self.atLastWait_ = self.busy_;
    if (self.markPending_) {
        self.atMarkedWait_ = self.busy_;
        self.markPending_ = false;
    }
    const int result = self.previousPoll_(fds, count, timeout);
    self.awakeSince_ = clocks();
    return result;
}

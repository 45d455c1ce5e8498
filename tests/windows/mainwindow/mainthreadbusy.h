#pragma once
// How long the main thread is kept from waiting in its event loop: the
// time between the loop's waits, summed, as the wall clock and as the
// thread's own CPU time. Measured where the loop waits (glib's poll, which
// Qt's event loop uses on Linux), so everything the thread does counts:
// the program's handlers, Qt's layout and painting, and the loop itself.

#include <chrono>

class MainThreadBusy {
  public:
    struct Sample {
        std::chrono::nanoseconds wall{};
        std::chrono::nanoseconds cpu{};
        Sample operator-(const Sample& earlier) const { return {wall - earlier.wall, cpu - earlier.cpu}; }
    };

    // On the main thread, before its event loop runs.
    MainThreadBusy();
    ~MainThreadBusy();
    MainThreadBusy(const MainThreadBusy&) = delete;
    MainThreadBusy& operator=(const MainThreadBusy&) = delete;

    // False when the event loop does not wait in glib's poll (then nothing
    // is measured).
    bool measuring() const { return installed_; }
    // Busy so far, counting the moment of the call (on the main thread).
    Sample now() const;
    // Busy up to the last time the thread began to wait.
    Sample atLastWait() const { return atLastWait_; }
    // Busy up to the next time the thread begins to wait, from then on
    // atMarkedWait (on the main thread).
    void markNextWait() { markPending_ = true; }
    Sample atMarkedWait() const { return atMarkedWait_; }

  private:
    static int poll(void* fds, unsigned count, int timeout);
    static MainThreadBusy* instance_;
    bool installed_ = false;
    void* context_ = nullptr;
    int (*previousPoll_)(void*, unsigned, int) = nullptr;
    Sample busy_{};        // up to the last wake-up
    Sample awakeSince_{};  // clocks at the last wake-up
    Sample atLastWait_{};
    bool markPending_ = false;
    Sample atMarkedWait_{};
};

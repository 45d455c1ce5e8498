#pragma once
#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace serialport {

// Runs a function on the application's main thread for a worker thread and
// lets the worker wait until it has run, as a thread synchronisation does.
// Unlike a blocking queued connection, a waiting call can be cancelled:
// closing the port on the main thread must not wait for a worker that in
// turn waits for the main thread.
class MainThreadCall {
  public:
    MainThreadCall();
    ~MainThreadCall();
    MainThreadCall(const MainThreadCall&) = delete;
    MainThreadCall& operator=(const MainThreadCall&) = delete;

    // From the worker: true once fn has run on the main thread, false when
    // cancelled first (fn then never runs) or while it ran.
    bool run(std::function<void()> fn);
    // From any thread: releases a waiting run and refuses all later ones.
    void cancel();

  private:
    struct Request;
    std::mutex mutex_;
    std::shared_ptr<Request> current_;
    bool cancelled_ = false;
    std::unique_ptr<QObject> receiver_;
};

}  // namespace serialport

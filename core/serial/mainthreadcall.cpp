/*
 * Lets a worker thread hand a function to the main thread and block until it has run or the call
 * is cancelled. Each run creates a shared Request and registers it as current_, so that cancel can
 * reach it. A queued lambda on the main-thread receiver moves the request from Pending to Running
 * to Done. cancel moves it to Cancelled instead.
 */
#include "core/serial/mainthreadcall.h"

#include <QCoreApplication>
#include <QThread>

#include "core/serial/handlererrors.h"

namespace serialport {

struct MainThreadCall::Request {
    enum class State { Pending, Running, Done, Cancelled };
    std::function<void()> fn;
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Pending;

    // The first terminal state wins: a Done after a cancel, or a cancel after Done, changes
    // nothing.
    void finish(State to) {
        {
            std::lock_guard lock(mutex);
            if (state == State::Done || state == State::Cancelled) return;
            state = to;
        }
        changed.notify_all();
    }
};

MainThreadCall::MainThreadCall() : receiver_(std::make_unique<QObject>()) {
    // Without an application object the receiver stays on the constructing thread, and the queued
    // lambda runs there.
    if (QCoreApplication* app = QCoreApplication::instance()) receiver_->moveToThread(app->thread());
}

MainThreadCall::~MainThreadCall() { cancel(); }

bool MainThreadCall::run(std::function<void()> fn) {
    auto request = std::make_shared<Request>();
    request->fn = std::move(fn);
    {
        std::lock_guard lock(mutex_);
        if (cancelled_) return false;
        current_ = request;
    }
    QMetaObject::invokeMethod(
        receiver_.get(),
        [request] {
            {
                std::lock_guard lock(request->mutex);
                // A request cancelled before the main thread reaches it never runs fn.
                if (request->state != Request::State::Pending) return;
                request->state = Request::State::Running;
            }
            runGuarded(request->fn);
            request->finish(Request::State::Done);
        },
        Qt::QueuedConnection);
    std::unique_lock lock(request->mutex);
    request->changed.wait(
        lock, [&] { return request->state == Request::State::Done || request->state == Request::State::Cancelled; });
    const bool done = request->state == Request::State::Done;
    lock.unlock();
    // This lock is taken only after the request's lock is released, and cancel releases mutex_
    // before finish takes the request's lock, so the two locks are never held together.
    std::lock_guard gate(mutex_);
    current_.reset();
    return done;
}

void MainThreadCall::cancel() {
    std::shared_ptr<Request> pending;
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        pending = current_;
    }
    if (pending) pending->finish(Request::State::Cancelled);
}

}  // namespace serialport

#pragma once
#include <QString>
#include <functional>
#include <utility>

namespace ui {

// The global exception handler of the program: shows "ERROR: " + message
// through the dialogs in use; the program carries on.
void zeigeFehler(const QString& message);

// Runs an event handler so that no exception leaves it: any exception ends
// in zeigeFehler. Returns false when the handler failed.
bool guard(const std::function<void()>& handler) noexcept;

// The message of the exception being handled (call inside a catch block).
QString currentExceptionMessage();

// Wraps a callable so that every call runs guarded; for Qt connections.
template <class F>
auto guarded(F f) {
    return [f = std::move(f)](auto&&... args) { guard([&] { f(std::forward<decltype(args)>(args)...); }); };
}

}  // namespace ui

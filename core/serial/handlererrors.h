#pragma once
#include <QString>
#include <functional>

namespace serialport {

// Where an exception that escapes a port event handler is reported. The
// program wires this to its global exception display ("ERROR: " and the
// message); until then it goes to the Qt warning log.
using HandlerErrorReporter = std::function<void(const QString& message)>;
void setHandlerErrorReporter(HandlerErrorReporter reporter);

// Reports on the main thread: at once when called there, otherwise queued.
void reportHandlerError(const QString& message);

// Runs fn and reports any exception that escapes it instead of passing it on.
void runGuarded(const std::function<void()>& fn);

}  // namespace serialport

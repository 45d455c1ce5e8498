#pragma once
// A step of the run logic that, when it fails, is written to the error log
// with its numbered text and then left behind: the procedure goes on with
// its next step.

#include "core/logs/logs.h"
#include "platform/ui/guard.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <exception>

// A log that cannot be written leaves the step's work done (a stored run
// stays stored): the error log gets the numbered text with the cause, if
// it can take it, and the operator is told which log and why once the
// running handler has returned.
inline void reportUnwrittenLog(const char* errorText, const logs::LogWriteError& failure) {
    const QString cause = QString::fromUtf8(failure.what());
    try {
        logs::logError(QString::fromUtf8(errorText) + cause);
    } catch (const logs::LogWriteError&) {
        // The operator is told below; the error log is the one that failed.
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [cause] { ui::zeigeFehler(cause); });
}

template <class Step>
void loggedStep(const char* errorText, Step&& step) {
    try {
        step();
    } catch (const logs::LogWriteError& failure) {
        reportUnwrittenLog(errorText, failure);
    } catch (const std::exception&) {
        logs::logError(QString::fromUtf8(errorText));
    }
}

#pragma once
// A step of the run logic that, when it fails, is written to the error log
// with its numbered text and then left behind: the procedure goes on with
// its next step.

#include "core/logs/logs.h"

#include <QString>
#include <exception>

template <class Step>
void loggedStep(const char* errorText, Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
        logs::logError(QString::fromUtf8(errorText));
    }
}

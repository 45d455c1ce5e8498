#pragma once
#include <QString>

// The operator's message when the event database cannot be opened at
// start: what failed and how to set up or point the alias at a data folder.
QString startupFailureText(const QString& reason);

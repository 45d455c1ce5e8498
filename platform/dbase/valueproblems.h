#pragma once
// Values the layer reads as blank because their bytes mean nothing (a
// number field holding letters): the program is told once per text.

#include <QString>

namespace dbase {

// Hands the text to the reporter set with setValueProblemReporter, unless
// it is empty or was reported before.
void reportUnreadableValue(const QString& text);

}  // namespace dbase

#pragma once
// The SQL texts of the class standings' three views, for lb1result and for
// whoever measures or checks them.

#include <QString>

QString sqlTraining();
QString sqlLauf1();
QString sqlGesamt();

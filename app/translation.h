#pragma once
#include <QCoreApplication>

// Installs Qt's own German texts, so that the standard dialogs (print,
// file, message box buttons) speak German like the rest of the program.
// False when the translation is not installed; the program then runs with
// English standard dialogs.
bool installGermanQtTranslation(QCoreApplication& application);

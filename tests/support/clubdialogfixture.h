#pragma once
// The program's windows over an event folder for the driver edit dialog and
// the club dialogs: participants 1 (Lang Max, driver 1001) and 2 (Kurz Tim,
// driver 1002) of club 1 "MSC 1", a driver 999 who is no participant, and
// the further clubs 5 "ADAC Kart", 12 "RG Süd" and 1234 "Racing Team".

#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QString>

namespace dialogtest {

class DialogWindows : public ::testing::Test {
  protected:
    DialogWindows();
    void SetUp() override;
    void TearDown() override;

    // One text field of the first row of a select, through the program's
    // connection ("" when there is no row).
    QString value(const QString& sql);
    QString driverField(int pnmr, const QString& field);
    QString clubName(int clubnummer);
    int clubCount();
    double mannum(int startnr);

    void type(QWidget* field, const QString& text);
    void key(QWidget* field, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    QWidget* focused() const;
    // Waits until the window is the active one (activation is asynchronous).
    static bool active(QWidget* window);
    QString errorLog() const;

    mainfixture::MainWindow window;
};

}  // namespace dialogtest

#pragma once
// The program's windows over an event folder with four clubs, one
// participant (start number 5, driver 21 "Lang Tom" of club 1 "MSC 1") and
// three drivers who are not entered for the day; rows read back through a
// connection of their own.

#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>

namespace tableforms {

class TableWindow : public ::testing::Test {
  protected:
    TableWindow();
    void SetUp() override;

    QStringList rows(const QString& sql, const QString& field);
    QString driverField(int pnmr, const QString& field);
    int participantClub(int startnr);

    mainfixture::MainWindow window;
};

}  // namespace tableforms

#pragma once
// A temporary event folder with clubs and drivers of our own choosing and a
// connection to it.

#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QVariant>

namespace clubtest {

class ClubTables : public ::testing::Test {
  protected:
    void SetUp() override;
    // An invalid QVariant writes NULL.
    void addClub(const QVariant& number, const QVariant& name);
    void addDriver(const QVariant& pnmr, const QString& name, const QVariant& vorname, int clnr);
    int count(const QString& sql);

    testenv::IsolatedHome home;
    std::unique_ptr<mainfixture::EventFolder> folder;
    std::unique_ptr<dbase::TDatabase> db;
    std::unique_ptr<dbase::TQuery> query;
};

}  // namespace clubtest

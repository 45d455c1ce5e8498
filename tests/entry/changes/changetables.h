#pragma once
// An event folder with a connection of its own, for the change statements.

#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>

namespace changetest {

class ChangeTables : public ::testing::Test {
  protected:
    explicit ChangeTables(const std::vector<mainfixture::Participant>& participants);

    // One field of every row of a table that matches the condition, in
    // table order (e.g. rows("fahrer", "clnr", "pnmr = 1012")).
    QStringList rows(const QString& table, const QString& field, const QString& where = "1 = 1");

    testenv::IsolatedHome home;
    mainfixture::EventFolder folder;
    dbase::TDatabase db;
    dbase::TQuery query{db};
};

mainfixture::Participant participant(int startnr, int klasse, int pnmr = 0, int clubnummer = 1);

}  // namespace changetest

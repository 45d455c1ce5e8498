#pragma once
// A temporary event folder with a connection, for the entry's statements.

#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>

namespace entrytest {

class EntryTables : public ::testing::Test {
  protected:
    void SetUp() override;
    // The event folder with these participants (and their drivers and clubs).
    void fill(const std::vector<mainfixture::Participant>& participants);
    // A driver who is not a participant of the day.
    void addDriver(int pnmr, const QString& name, const QString& vorname, int clnr);
    // Participants numbered first..last in one class.
    static std::vector<mainfixture::Participant> numbered(int klasse, int first, int last);

    testenv::IsolatedHome home;
    std::unique_ptr<mainfixture::EventFolder> folder;
    std::unique_ptr<dbase::TDatabase> db;
    std::unique_ptr<dbase::TQuery> query;
};

}  // namespace entrytest

#include "core/data/exclusive.h"

#include "platform/dbase/database.h"

#include <exception>

namespace {

// Puts the table back as the caller had it after a failed exclusive open.
// Reopening a shared table can fail as well (the other holder may lock it
// entirely); then the operator learns of both failures.
void restoreAfterFailure(dbase::TTable& table, bool wasOpen, bool wasExclusive, const std::exception_ptr& cause) {
    if (!wasExclusive) {
        table.Close();
        table.setExclusive(false);
    }
    if (!wasOpen || table.Active()) std::rethrow_exception(cause);
    try {
        table.Open();
    } catch (const dbase::EDatabaseError& reopenError) {
        try {
            std::rethrow_exception(cause);
        } catch (const dbase::EDatabaseError& first) {
            throw dbase::EDatabaseError(first.message() + "\n" + reopenError.message());
        }
    }
    std::rethrow_exception(cause);
}

}  // namespace

void pruefeExklusiv(dbase::TTable& table) {
    const bool wasOpen = table.Active();
    const bool wasExclusive = table.Exclusive();
    if (!wasExclusive) {
        table.Close();
        table.setExclusive(true);
    }
    try {
        table.Open();
    } catch (...) {
        restoreAfterFailure(table, wasOpen, wasExclusive, std::current_exception());
    }
    if (!wasExclusive) {
        table.Close();
        table.setExclusive(false);
    }
    if (wasOpen) table.Open();
}

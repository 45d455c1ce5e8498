#include "core/logs/timedifference.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TimeDifference, HundredthsAndBack) {
    EXPECT_EQ(logs::zeitInHundertstel("10:12:05,20"), 12 * 6000 + 5 * 100 + 20);
    // The hours are not read.
    EXPECT_EQ(logs::zeitInHundertstel("23:12:05,20"), logs::zeitInHundertstel("10:12:05,20"));
    EXPECT_EQ(logs::hundertstelInZeit(12345), "2:03,45");
    EXPECT_EQ(logs::hundertstelInZeit(0), "0:00,00");
    EXPECT_EQ(logs::hundertstelInZeit(-6225), "-1:02,25");
}

TEST(TimeDifference, LowestSelectedLineMinusTheOneAboveIt) {
    struct Case {
        QStringList selected;
        const char* label;
    };
    const Case cases[] = {
        {{" 0012 10:12:05,20 00", " 0013 10:13:07,45 00"}, "1:02,25"},
        // One line: its own minutes, seconds and hundredths.
        {{" 0012 10:12:05,20 00"}, "12:05,20"},
        // Lines above the two lowest are not read, not even when they hold no time.
        {{"kein Zeitstempel", "T 10:12:05,20", "T 10:13:07,45"}, "1:02,25"},
        // Wrong order gives a negative difference.
        {{"T 10:13:07,45", "T 10:12:05,20"}, "-1:02,25"},
    };
    for (const Case& c : cases) {
        const auto label = logs::zeitDifferenz(c.selected);
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(*label, QString::fromUtf8(c.label)) << c.selected.join('|').toStdString();
    }
    EXPECT_FALSE(logs::zeitDifferenz({}).has_value());
}

TEST(TimeDifference, LineWithoutTimeRaises) {
    EXPECT_THROW(logs::zeitDifferenz({"T 10:12:05,20", " Datei angelegt"}), std::runtime_error);
}

TEST(TimeDifference, TransferSplitsMinutesAndSeconds) {
    const logs::TransferTime t = logs::splitTransferTime("1:02,25");
    EXPECT_EQ(t.minutes, "1");
    EXPECT_EQ(t.seconds, "02,25");
    EXPECT_EQ(logs::splitTransferTime("12:05,20").minutes, "12");
}

}  // namespace

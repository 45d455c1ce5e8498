// When received bytes are reported: a burst is held while its bytes keep
// coming and reported once, at its end character, after a pause or after
// the longest hold.
#include <gtest/gtest.h>

#include "platform/comm/receiveburst.h"

namespace {

using namespace std::chrono_literals;
using comm::ReceiveBurst;

TEST(ReceiveBurst, ThePauseIsThreeCharactersAtTheLineSpeedAndAtLeastAMillisecond) {
    ReceiveBurst burst;
    burst.setLine(9600, 8, false, 0);  // 10 bits a character
    EXPECT_EQ(burst.pause(), 3 * 1041us);
    burst.setLine(2400, 7, true, 2);  // 11 bits
    EXPECT_EQ(burst.pause(), 3 * 4583us);
    burst.setLine(115200, 8, false, 0);
    EXPECT_EQ(burst.pause(), 1ms);
}

TEST(ReceiveBurst, BytesAreHeldUntilTheLineEndsOrPausesOrHeldTooLong) {
    const ReceiveBurst::Clock::time_point t0{};
    ReceiveBurst burst;
    burst.setLine(9600, 8, false, 0);

    // A line: held character by character, reported at its end.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(burst.arrived(t0 + i * 1ms, false));
        EXPECT_FALSE(burst.due(t0 + i * 1ms + 500us)) << i;
    }
    EXPECT_TRUE(burst.arrived(t0 + 20ms, true));
    EXPECT_FALSE(burst.holding());

    // A line cut short: reported once the line has been quiet for the pause.
    EXPECT_FALSE(burst.arrived(t0 + 30ms, false));
    EXPECT_EQ(burst.dueAt(), t0 + 30ms + burst.pause());
    EXPECT_FALSE(burst.due(t0 + 31ms));
    EXPECT_TRUE(burst.due(t0 + 34ms));
    EXPECT_FALSE(burst.due(t0 + 40ms));  // reported once

    // Bytes without a pause: reported when held for the longest time.
    for (int i = 0; i < 150; ++i) burst.arrived(t0 + 100ms + i * 1ms, false);
    EXPECT_EQ(burst.dueAt(), t0 + 100ms + ReceiveBurst::longestHold);
    EXPECT_TRUE(burst.due(t0 + 200ms));

    // Bytes read meanwhile need no report.
    burst.arrived(t0 + 300ms, false);
    burst.clear();
    EXPECT_FALSE(burst.due(t0 + 400ms));
    EXPECT_EQ(burst.dueAt(), std::nullopt);
}

}  // namespace

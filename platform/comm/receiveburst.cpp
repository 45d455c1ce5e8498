/*
 * Decides when held received bytes are reported: arrived starts or extends a hold unless the bytes
 * end a burst, due releases the hold once dueAt has passed, and setLine sets the quiet pause that
 * dueAt adds to the last arrival.
 */
#include "platform/comm/receiveburst.h"

#include <algorithm>

namespace comm {

void ReceiveBurst::setLine(uint32_t baudRate, uint8_t dataBits, bool parity, uint8_t stopBitsCode) {
    if (baudRate == 0) return;
    const uint32_t bits = 1 + dataBits + (parity ? 1 : 0) + (stopBitsCode == 0 ? 1 : 2);
    // At 9600 baud with 8 data bits, no parity and one stop bit, bits is 10 and a character 1041
    // µs after integer division, so the pause is 3123 µs; at 115200 baud three characters are 258
    // µs and the millisecond floor applies.
    const auto character = std::chrono::microseconds(1'000'000LL * bits / baudRate);
    pause_ = std::max<Clock::duration>(3 * character, std::chrono::milliseconds(1));
}

bool ReceiveBurst::arrived(Clock::time_point now, bool endsBurst) {
    if (endsBurst) {
        held_ = false;
        return true;
    }
    // Only the first byte of a hold sets first_, so longestHold counts from there however busy the
    // line stays.
    if (!held_) first_ = now;
    held_ = true;
    last_ = now;
    return false;
}

bool ReceiveBurst::due(Clock::time_point now) {
    // dueAt is dereferenced only after held_ was found true, which is exactly when it has a value.
    if (!held_ || now < *dueAt()) return false;
    held_ = false;
    return true;
}

std::optional<ReceiveBurst::Clock::time_point> ReceiveBurst::dueAt() const {
    if (!held_) return std::nullopt;
    return std::min(last_ + pause_, first_ + longestHold);
}

}  // namespace comm

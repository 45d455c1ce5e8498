#pragma once
// When received bytes are reported as one arrival (EV_RXCHAR). A device
// sends a line as a burst of characters; like a serial adapter that sends
// on what it has received after a pause or at once on its event character,
// the bytes of a burst are held and reported together: at once when the
// event character (a line's end) or a nearly full queue arrives, otherwise
// once the line has been quiet for a few character times, and never later
// than a fixed time after the first held byte.

#include <chrono>
#include <cstdint>
#include <optional>

namespace comm {

class ReceiveBurst {
  public:
    using Clock = std::chrono::steady_clock;

    // The pause that ends a burst: three characters at the line's speed
    // (start bit, data bits, parity, stop bits), at least a millisecond.
    void setLine(uint32_t baudRate, uint8_t dataBits, bool parity, uint8_t stopBitsCode);
    Clock::duration pause() const { return pause_; }
    static constexpr Clock::duration longestHold = std::chrono::milliseconds(100);

    // Bytes arrived at `now`; true when they are to be reported at once.
    bool arrived(Clock::time_point now, bool endsBurst);
    // Whether held bytes are due at `now`; they are then no longer held.
    bool due(Clock::time_point now);
    // When held bytes become due; nothing when none are held.
    std::optional<Clock::time_point> dueAt() const;
    // The held bytes are reported (or gone) otherwise.
    void clear() { held_ = false; }
    bool holding() const { return held_; }

  private:
    Clock::duration pause_ = std::chrono::microseconds(3125);  // 9600 baud
    bool held_ = false;
    Clock::time_point first_{};
    Clock::time_point last_{};
};

}  // namespace comm

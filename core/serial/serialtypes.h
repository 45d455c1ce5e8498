#pragma once
#include <cstdint>
#include <initializer_list>

// Enumerations and sets of the serial-port component, in declared order.
namespace serialport {

enum TBaudRate {
    brCustom,
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200,
    br128000,
    br256000
};
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };
enum TSerialEvent { evRxChar, evTxEmpty, evRxFlag, evRing, evBreak, evCTS, evDSR, evError, evRLSD, evRx80Full };
enum TSyncMethod { smThreadSync, smWindowSync, smNone };
enum TSerialError { ceFrame, ceRxParity, ceOverrun, ceBreak, ceIO, ceMode, ceRxOver, ceTxFull };
enum TSerialSignal { csCTS, csDSR, csRing, csRLSD };
// Groups of settings the store and load operations cover, in stored order.
enum TStoredGroup { sgBasic, sgMiscellaneous, sgParity, sgBuffer, sgTimeouts, sgFlowControl };

// A set of enumeration values, as the component's set types are.
template <class E>
class EnumSet {
  public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> values) {
        for (E v : values) bits_ |= bit(v);
    }
    static constexpr EnumSet fromBits(uint32_t bits) {
        EnumSet s;
        s.bits_ = bits;
        return s;
    }
    constexpr bool contains(E v) const { return bits_ & bit(v); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr uint32_t bits() const { return bits_; }
    constexpr EnumSet& operator+=(E v) {
        bits_ |= bit(v);
        return *this;
    }
    constexpr EnumSet& operator-=(E v) {
        bits_ &= ~bit(v);
        return *this;
    }
    constexpr bool operator==(const EnumSet&) const = default;

  private:
    static constexpr uint32_t bit(E v) { return uint32_t(1) << static_cast<int>(v); }
    uint32_t bits_ = 0;
};

using TSerialEvents = EnumSet<TSerialEvent>;
using TSerialErrors = EnumSet<TSerialError>;
using TSerialSignals = EnumSet<TSerialSignal>;
using TStoredGroups = EnumSet<TStoredGroup>;

inline constexpr TSerialEvents allSerialEvents = TSerialEvents::fromBits(0x3FF);

// The rate the device is given for a table rate (brCustom: 0, the custom field is used).
uint32_t baudRateValue(TBaudRate rate);

}  // namespace serialport

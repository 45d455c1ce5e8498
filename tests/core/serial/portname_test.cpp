/*
 * NormalizePortName turns a name into COM1 to COM16, ignoring case, taking a bare number, keeping
 * an inner space and sending out-of-range numbers to COM1. Trailing spaces, trailing letters or no
 * number at all throw EConvertError.
 */
#include <gtest/gtest.h>

#include "core/serial/portname.h"

namespace {

TEST(NormalizePortName, NamesBecomeCom1To16) {
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "COM1"}, {"COM16", "COM16"}, {"com5", "COM5"},  {"Com3", "COM3"},  {"7", "COM7"},
        {"COM0", "COM1"}, {"COM17", "COM1"},  {"COM50", "COM1"}, {"COM-2", "COM1"}, {"COM 4", "COM4"}};
    for (auto [name, expected] : cases) EXPECT_EQ(serialport::NormalizePortName(name), QString(expected)) << name;
}

TEST(NormalizePortName, NoNumberIsAConversionError) {
    for (const char* name : {"COMX", "-----", "COM", "", "COM4 ", "COM1a"})
        EXPECT_THROW(serialport::NormalizePortName(name), serialport::EConvertError) << name;
}

}  // namespace

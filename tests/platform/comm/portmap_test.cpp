/*
 * Tests how Windows COM port names are turned into Linux device paths. The tests cover the default
 * device for each COM number, reading a number from the port names the serial component passes,
 * and the [Ports] section of ports.ini. devicePathForPort joins these: an isolated settings folder
 * decides whether a ports.ini override applies or the default is used.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/comm/portmap.h"
#include "tests/support/testenv.h"

namespace {

TEST(PortMap, DefaultDevicesCoverCom1To16) {
    // COM1–4 map to ttyS0–3, COM5–12 to ttyUSB0–7 (COM12 is ttyUSB7, 12 − 5) and COM13–16 to
    // ttyACM0–3; numbers outside 1–16 give an empty path.
    const std::pair<int, const char*> cases[] = {{1, "/dev/ttyS0"},
                                                 {4, "/dev/ttyS3"},
                                                 {5, "/dev/ttyUSB0"},
                                                 {12, "/dev/ttyUSB7"},
                                                 {13, "/dev/ttyACM0"},
                                                 {16, "/dev/ttyACM3"},
                                                 {0, ""},
                                                 {17, ""}};
    for (auto [number, path] : cases) EXPECT_EQ(comm::defaultDevicePath(number), QString(path)) << number;
}

TEST(PortMap, ComNumbersFromTheNamesTheComponentUses) {
    const std::pair<const char*, int> cases[] = {{"COM2", 2}, {R"(\\.\COM16)", 16}, {"com5", 5},
                                                 {"COM", 0},  {"LPT1", 0},          {"/dev/ttyS0", 0}};
    for (auto [name, number] : cases) EXPECT_EQ(comm::comPortNumber(name), number) << name;
}

TEST(PortMap, PortsSectionOverridesOnlyWhatItNames) {
    // Only the [Ports] section counts, whatever its case. Keys and values are trimmed; comment
    // lines, lines without '=' and an empty value such as COM2= add nothing. That leaves one
    // entry.
    const auto map = comm::parsePortMap(
        "[other]\r\nCOM1=/dev/wrong\r\n[Ports]\r\n; comment\r\n com5 = /dev/ttyUSB3 \r\nCOM2=\r\nnoise\r\n");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(5), "/dev/ttyUSB3");
}

TEST(PortMap, DevicePathReadsPortsIniInTheSettingsFolder) {
    testenv::IsolatedHome home;
    // With no ports.ini yet, the default applies. Once the file exists, it overrides only COM5:
    // COM6 keeps its default, and COM99 still maps to nothing.
    EXPECT_EQ(comm::devicePathForPort(R"(\\.\COM5)"), "/dev/ttyUSB0");
    QDir().mkpath(home.configDir());
    QFile file(home.configDir() + "/ports.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ports]\nCOM5=/dev/ttyS7\n");
    file.close();
    EXPECT_EQ(comm::devicePathForPort(R"(\\.\COM5)"), "/dev/ttyS7");
    EXPECT_EQ(comm::devicePathForPort("COM6"), "/dev/ttyUSB1");
    EXPECT_EQ(comm::devicePathForPort("COM99"), "");
}

}  // namespace

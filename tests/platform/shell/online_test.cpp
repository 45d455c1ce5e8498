/*
 * Tests deciding whether the machine is online from a routing table in the kernel's text layout.
 * hasDefaultRoute parses table text that is passed in, and onlineByRouteFile reads that text from
 * a file first. The table helper puts the column header in front of the rows, because the first
 * line is never taken as a route.
 */
#include "platform/shell/online.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

const char* const header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

QString table(const QString& rows) { return QString::fromLatin1(header) + rows; }

}  // namespace

TEST(OnlineState, DefaultRouteDecidesFromTheRoutingTable) {
    struct Case {
        const char* name;
        QString rows;
        bool online;
    };
    // Each case is named for the reason of its result; the host-mask row and the truncated row
    // show that a zero destination alone is not enough.
    const Case cases[] = {
        {"empty table", "", false},
        {"local network only", "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
        {"default route up",
         "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
         "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
         true},
        {"default route down", "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"zero destination with a host mask", "tun0\t00000000\t00000000\t0001\t0\t0\t0\tFFFFFFFF\t0\t0\t0\n", false},
        {"truncated line", "eth0\t00000000\t0102A8C0\t0003\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::hasDefaultRoute(table(c.rows)), c.online) << c.name;
}

TEST(OnlineState, HeaderLineIsNeverARoute) {
    // Without the header this single default-route row is the first line, and so it is skipped.
    EXPECT_FALSE(shell::hasDefaultRoute("eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"));
}

TEST(OnlineState, ReadsTheFileAndMissingFileIsOffline) {
    QTemporaryDir dir;
    const QString path = dir.filePath("route");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table("wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n").toLatin1());
    file.close();
    EXPECT_TRUE(shell::onlineByRouteFile(path));
    // A file that cannot be read counts as offline rather than an error.
    EXPECT_FALSE(shell::onlineByRouteFile(dir.filePath("missing")));
}

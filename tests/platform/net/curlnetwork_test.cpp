#include "platform/net/curlnetwork.h"
#include "platform/net/fakenetwork.h"
#include "platform/net/icmpecho.h"
#include "tests/platform/net/loopbackserver.h"

#include <gtest/gtest.h>

namespace {

// Content-Length and Connection: close tell the client where the body ends; status may carry extra
// header lines after the status text, as the redirect test uses.
QByteArray response(const char* status, const QByteArray& body) {
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QString url(const LoopbackServer& server) { return QString("http://127.0.0.1:%1/quirlversion.txt").arg(server.port()); }

TEST(CurlNetwork, GetSendsThePathAndTheHeadersAndReturnsTheBody) {
    LoopbackServer server(response("200 OK", "2041\r\n"));
    net::CurlNetwork network;
    const QByteArray body = network.httpGet(
        url(server), {{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}});
    EXPECT_EQ(body, "2041\r\n");
    // request() joins the server thread, so it waits until the one exchange is over.
    const QByteArray request = server.request();
    EXPECT_TRUE(request.startsWith("GET /quirlversion.txt HTTP/1.1\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("\r\nAccept: text/html, */*\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n")) << request.constData();
}

TEST(CurlNetwork, HttpErrorsAndRefusedConnectionsRaiseNetError) {
    net::CurlNetwork network;
    for (const char* status : {"404 Not Found", "500 Internal Server Error"}) {
        LoopbackServer server(response(status, "nope"));
        EXPECT_THROW(network.httpGet(url(server), {}), net::NetError) << status;
    }
    // The server destroyed at the end of the block leaves its port without a listener, so the next
    // connection there is refused.
    int closedPort = 0;
    {
        LoopbackServer server(response("200 OK", ""));
        closedPort = server.port();
    }
    try {
        network.httpGet(QString("http://127.0.0.1:%1/quirlversion.txt").arg(closedPort), {});
        ADD_FAILURE() << "no error";
    } catch (const net::NetError& e) {
        // The message must begin with the German prefix that names the URL fetched.
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith("Abruf von http://127.0.0.1:"));
    }
}

// Following the Location header would ask another address; getting the 302's own body back shows
// the client stopped at the first answer.
TEST(CurlNetwork, RedirectsAreNotFollowed) {
    LoopbackServer server(response("302 Found\r\nLocation: http://127.0.0.1:1/elsewhere", "moved"));
    net::CurlNetwork network;
    EXPECT_EQ(network.httpGet(url(server), {}), "moved");
}

// Passes as long as sendIcmpEcho returns without throwing or crashing.
TEST(IcmpEcho, NeverFailsWhetherOrNotTheKernelAllowsIt) {
    net::sendIcmpEcho("127.0.0.1", "127.0.0.1", 200);
    SUCCEED();
}

TEST(FakeNetwork, RecordsPingsAndRequestsAndFailsWithoutABody) {
    net::FakeNetwork fake;
    net::ScopedNetwork use(fake);
    net::network().ping("host", "host");
    // With no body set the fake throws NetError but still records the request, hence two recorded
    // requests after one success.
    EXPECT_THROW(net::network().httpGet("http://host/x", {}), net::NetError);
    fake.body = "7";
    EXPECT_EQ(net::network().httpGet("http://host/y", {}), "7");
    EXPECT_EQ(fake.pingedHosts, QStringList{"host"});
    ASSERT_EQ(fake.requests.size(), 2);
    EXPECT_EQ(fake.requests[1].url, "http://host/y");
}

}  // namespace

// platform/net against a server of the test on 127.0.0.1: the reachability
// probe, downloads with their failures (status, empty body, size cap, a
// stalling server, an untrusted certificate), and platform/shell's recorder.
#include "platform/net/HostProbe.h"
#include "platform/net/HttpGet.h"
#include "platform/net/ServiceConfig.h"
#include "platform/shell/DesktopOpen.h"
#include "tests/fixtures/LocalHttpServer.h"
#include "tests/fixtures/OfflineServices.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace caelivo;
using caelivo::testing::HttpAnswer;
using caelivo::testing::LocalHttpServer;

namespace {

// Tests may install their own services, which hold for the whole process, so TearDown restores the
// defaults even after a failed assertion.
class NetTest : public ::testing::Test {
protected:
    void TearDown() override { net::SetServices(net::ServiceConfig{}); }

    // Builds the address for a local server and downloads it with the time limit of the services
    // in force at the moment of the call, so SetServices has to come first to have an effect. The
    // tls flag only picks the scheme and must match the way the server was made. The default cap
    // is 1000 bytes.
    net::HttpResult get(const LocalHttpServer& server, bool tls, const QString& path, qint64 cap = 1000)
    {
        QUrl url;
        url.setScheme(tls ? u"https"_qs : u"http"_qs);
        url.setHost(u"127.0.0.1"_qs);
        url.setPort(server.port());
        url.setPath(path);
        return net::HttpGet(url, cap, net::Services().downloadTimeoutMs);
    }
};

TEST_F(NetTest, ProbeOpensAListeningPortAndNotAClosedOne)
{
    QTcpServer listening;
    // Port 0 lets the system pick a free one, so parallel runs don't collide. The port is read
    // back afterwards for the configuration.
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
    net::ServiceConfig config;
    config.probePort = listening.serverPort();
    net::SetServices(config);
    EXPECT_TRUE(net::HostReachable(u"127.0.0.1"_qs));
    // Blanks around the host name are ignored.
    EXPECT_TRUE(net::HostReachable(u" 127.0.0.1 "_qs));
    // A name goes through the lookup (from /etc/hosts; ::1 first is refused
    // and the next address is tried).
    EXPECT_TRUE(net::HostReachable(u"localhost"_qs));
    // The probe port is still open here, so the failure is due to the empty name alone.
    EXPECT_FALSE(net::HostReachable(u""_qs));

    // From here on the probe port is one where nobody listens, and the same two names must fail.
    net::SetServices(caelivo::testing::OfflineServices());
    EXPECT_FALSE(net::HostReachable(u"127.0.0.1"_qs));
    EXPECT_FALSE(net::HostReachable(u"localhost"_qs));
}

TEST_F(NetTest, DownloadSucceedsOnlyWithA2xxNonEmptyBodyWithinTheCap)
{
    LocalHttpServer server;
    // 1000 bytes under a cap of 1000 pass and 1001 fail, so the cap itself is still allowed. The
    // 204 is a success for HTTP but has nothing to hand out, so it counts as a failure like the
    // empty 200.
    const struct {
        const char* path;
        HttpAnswer answer;
        qint64 cap;
        bool ok;
    } cases[] = {
        {"/ok", {200, "7\r\n", false}, 1000, true},
        {"/exactly-at-cap", {200, QByteArray(1000, 'x'), false}, 1000, true},
        {"/over-cap", {200, QByteArray(1001, 'x'), false}, 1000, false},
        {"/large-over-cap", {200, QByteArray(300000, 'x'), false}, 65536, false},
        {"/empty", {200, "", false}, 1000, false},
        {"/no-content", {204, "", false}, 1000, false},
        {"/server-error", {500, "oops", false}, 1000, false},
        {"/missing", {404, "not here", false}, 1000, false},
    };
    for (const auto& c : cases) server.answer(QString::fromLatin1(c.path), c.answer);
    for (const auto& c : cases) {
        const net::HttpResult r = get(server, false, QString::fromLatin1(c.path), c.cap);
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error.toStdString();
        // A failed download gives no body at all. For the rows over the cap this means that the
        // part already read is not passed on as if it were the file.
        EXPECT_EQ(r.body, c.ok ? c.answer.body : QByteArray()) << c.path;
        if (c.answer.status != 200) {
            EXPECT_EQ(r.status, c.answer.status) << c.path;
        }
    }
}

TEST_F(NetTest, AStallingServerEndsInAFailureAtTheDeadline)
{
    LocalHttpServer server;
    // The 400 bytes are well within the default cap of 1000, so only the stall, set by the last
    // member, can make this fail.
    server.answer(u"/slow"_qs, {200, QByteArray(400, 'x'), true});
    net::ServiceConfig config;
    config.downloadTimeoutMs = 300;
    net::SetServices(config);
    const net::HttpResult r = get(server, false, u"/slow"_qs);
    EXPECT_FALSE(r.ok);
    // Whatever arrived before the deadline is dropped, not returned as a short file.
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(NetTest, NoServerIsAFailureNotAHang)
{
    // Used only for its closed port. The configuration is not installed, as HttpGet takes the
    // address and the limit directly.
    const net::ServiceConfig offline = caelivo::testing::OfflineServices();
    QUrl url(QStringLiteral("http://127.0.0.1/x"));
    url.setPort(offline.probePort);
    const net::HttpResult r = net::HttpGet(url, 1000, 2000);
    EXPECT_FALSE(r.ok);
    // Status 0 means that no HTTP answer came, which tells a dead connection from a server that
    // answered with an error.
    EXPECT_EQ(r.status, 0);
}

TEST_F(NetTest, TlsWorksWithATrustedCertificateAndFailsWithAnUntrustedOne)
{
    LocalHttpServer server(true);
    server.answer(u"/v.txt"_qs, {200, "12\n", false});

    // The last argument decides whether the client accepts the server's certificate. The server
    // and the file are the same in both halves, so the different outcome comes from that alone.
    net::SetServices(caelivo::testing::LocalServices(server, true, true));
    const net::HttpResult trusted = get(server, true, u"/v.txt"_qs);
    EXPECT_TRUE(trusted.ok) << trusted.error.toStdString();
    EXPECT_EQ(trusted.body, "12\n");

    net::SetServices(caelivo::testing::LocalServices(server, true, false));
    const net::HttpResult untrusted = get(server, true, u"/v.txt"_qs);
    EXPECT_FALSE(untrusted.ok);
    EXPECT_TRUE(untrusted.body.isEmpty());
    // The connection ends in the handshake, before any HTTP status could be sent.
    EXPECT_EQ(untrusted.status, 0);
}

TEST_F(NetTest, AnErrorAnswerKeepsItsBodyUpToItsOwnCap)
{
    LocalHttpServer server;
    const QByteArray reason = R"({"code":400,"msg":"Date must be between Jun 16, 1995 and Mar 10, 2024."})";
    server.answer(u"/bad"_qs, {400, reason, false});
    server.answer(u"/huge-error"_qs, {500, QByteArray(300000, 'e'), false});
    server.answer(u"/long-error"_qs, {429, QByteArray(1500, 'r'), false});

    const net::HttpResult bad = get(server, false, u"/bad"_qs);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.failure, net::HttpFailure::Status);
    EXPECT_EQ(bad.status, 400);
    // The text of an error answer goes into a member of its own and body stays empty, so a caller
    // can't take the server's complaint for the wanted file.
    EXPECT_EQ(bad.errorBody, reason);
    EXPECT_TRUE(bad.body.isEmpty());

    // Only the first bytes are kept, and a body far over the cap is no
    // reason to call the answer anything but an error status.
    const net::HttpResult huge = get(server, false, u"/huge-error"_qs, 1 << 20);
    // 300000 bytes are more than is kept, but the failure is still the status 500 and not the
    // size.
    EXPECT_EQ(huge.failure, net::HttpFailure::Status);
    EXPECT_EQ(huge.status, 500);
    // The expected text is exactly as long as the error cap, so the cap for a download of 1 MiB
    // must lie below the 300000 bytes sent.
    EXPECT_EQ(huge.errorBody, QByteArray(net::ErrorBodyCap(1 << 20), 'e'));
    // With a download cap of 1000 the error text is cut there too: of the 1500 bytes sent, the
    // first 1000 remain.
    const net::HttpResult small = get(server, false, u"/long-error"_qs, 1000);
    EXPECT_EQ(small.status, 429);
    EXPECT_EQ(small.errorBody, QByteArray(1000, 'r'));
}

TEST_F(NetTest, OnlyWebAddressesAreFetchedOrFollowed)
{
    LocalHttpServer server;
    const QString base = u"http://127.0.0.1:"_qs + QString::number(server.port());
    server.answer(u"/target"_qs, {200, "arrived", false});
    // The full address with the port is needed in the Location, as the server runs on a port
    // picked for this test. This redirect is the allowed case, which shows that the two below fail
    // for their scheme and not because redirects are refused in general.
    server.answer(u"/to-target"_qs, {302, "", false, {}, {{"Location", (base + u"/target"_qs).toLatin1()}}});
    server.answer(u"/to-file"_qs, {302, "", false, {}, {{"Location", "file:///etc/hostname"}}});
    server.answer(u"/to-ftp"_qs, {302, "", false, {}, {{"Location", "ftp://127.0.0.1/x"}}});

    const net::HttpResult followed = get(server, false, u"/to-target"_qs);
    EXPECT_TRUE(followed.ok) << followed.error.toStdString();
    EXPECT_EQ(followed.body, "arrived");
    for (const char* path : {"/to-file", "/to-ftp"}) {
        const net::HttpResult r = get(server, false, QString::fromLatin1(path));
        EXPECT_FALSE(r.ok) << path;
        EXPECT_TRUE(r.body.isEmpty()) << path;
    }
    // The requests of the redirects are forgotten, so the check at the end covers only the
    // addresses asked for directly.
    server.clearRequests();
    // Besides the other schemes, an address with no scheme and an empty one must fail as well.
    for (const char* address : {"file:///etc/hostname", "data:text/plain,hello", "ftp://127.0.0.1/x", "/relative", ""}) {
        const net::HttpResult r = net::HttpGet(QUrl(QString::fromLatin1(address)), 1000, 2000);
        EXPECT_FALSE(r.ok) << address;
        EXPECT_TRUE(r.body.isEmpty()) << address;
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NetTest, AnHttpsAnswerMayNotRedirectDownToHttp)
{
    LocalHttpServer secure(true);
    LocalHttpServer plain;
    plain.answer(u"/x"_qs, {200, "plain", false});
    const QByteArray target = "http://127.0.0.1:" + QByteArray::number(plain.port()) + "/x";
    secure.answer(u"/down"_qs, {301, "", false, {}, {{"Location", target}}});
    // The certificate has to be accepted, or the download would fail in the handshake and the
    // redirect would not be tested.
    net::SetServices(caelivo::testing::LocalServices(secure, true, true));
    const net::HttpResult r = get(secure, true, u"/down"_qs);
    EXPECT_FALSE(r.ok);
    // A failed result alone would not be enough: the plain server must not even have been asked,
    // as the request itself would already have gone out unencrypted.
    EXPECT_TRUE(plain.requests().isEmpty());
}

TEST_F(NetTest, FailureTextsNeverQuoteTheQuery)
{
    // A refused connection, an untrusted certificate and an error status:
    // whatever Qt writes, the key in the query stays out of the text.
    LocalHttpServer secure(true);
    const QString key = u"SECRETKEY0123456789abcdefghijklmnopqrstu"_qs;
    const net::ServiceConfig offline = caelivo::testing::OfflineServices();
    // The first address meets a closed port; the others reach a TLS server for whose certificate
    // this test sets up no trust.
    const QString addresses[] = {
        u"http://127.0.0.1:%1/planetary/apod?api_key=%2&date=2021-3-9"_qs.arg(offline.probePort).arg(key),
        u"https://127.0.0.1:%1/planetary/apod?api_key=%2&date=2021-3-9"_qs.arg(secure.port()).arg(key),
        u"https://localhost:%1/missing?api_key=%2"_qs.arg(secure.port()).arg(key),
    };
    for (const QString& address : addresses) {
        const net::HttpResult r = net::HttpGet(QUrl(address), 1000, 5000);
        EXPECT_FALSE(r.ok) << address.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
        // A failure text may end up in a message or a log, so the key must be missing from it,
        // while the check above makes sure that there is a text at all.
        EXPECT_FALSE(r.error.contains(key)) << r.error.toStdString();
    }
    // The same failure seen through its flag: a caller can tell a certificate problem from other
    // failures without reading the text.
    const net::HttpResult untrusted = net::HttpGet(QUrl(addresses[1]), 1000, 5000);
    EXPECT_TRUE(untrusted.tls) << untrusted.error.toStdString();
}

TEST(DesktopOpen, FilesAndWebOrMailLinksReachTheRecorderOtherSchemesNever)
{
    QList<QUrl> opened;
    // The recorder takes the place of the desktop, so nothing is really opened. Its true is what
    // the shell functions report for an address they let through.
    shell::SetOpenRecorder([&](const QUrl& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(shell::OpenFile(u"/tmp/Manual CV4.pdf"_qs));
    EXPECT_FALSE(shell::OpenFile(u""_qs));
    const struct {
        const char* link;
        bool accepted;
    } links[] = {
        {"https://example.org/a?b=c", true}, {"HTTP://example.org/", true},  {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false}, {"ftp://example.org/", false},
        {"relative/path.pdf", false},
    };
    // The scheme is compared without regard to case, since QUrl turns "HTTP" into lower case. A
    // relative path has no scheme and is refused.
    for (const auto& l : links) EXPECT_EQ(shell::OpenLink(QUrl(QString::fromLatin1(l.link))), l.accepted) << l.link;
    // The recorder holds a reference to the local list, so it has to be removed before the test
    // ends.
    shell::SetOpenRecorder(nullptr);

    // One file and three accepted links. A refused link that had still reached the recorder would
    // raise the count.
    ASSERT_EQ(opened.size(), 4);
    // The path with a blank must arrive as a proper file address. The links follow in the order of
    // the table, so the mail link is at index 3.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(u"/tmp/Manual CV4.pdf"_qs));
    EXPECT_EQ(opened[1].toString(), u"https://example.org/a?b=c"_qs);
    EXPECT_EQ(opened[3].scheme(), u"mailto"_qs);
}

}  // namespace

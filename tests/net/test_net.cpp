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

class NetTest : public ::testing::Test {
protected:
    void TearDown() override { net::SetServices(net::ServiceConfig{}); }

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
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
    net::ServiceConfig config;
    config.probePort = listening.serverPort();
    net::SetServices(config);
    EXPECT_TRUE(net::HostReachable(u"127.0.0.1"_qs));
    EXPECT_TRUE(net::HostReachable(u" 127.0.0.1 "_qs));
    // A name goes through the lookup (from /etc/hosts; ::1 first is refused
    // and the next address is tried).
    EXPECT_TRUE(net::HostReachable(u"localhost"_qs));
    EXPECT_FALSE(net::HostReachable(u""_qs));

    net::SetServices(caelivo::testing::OfflineServices());
    EXPECT_FALSE(net::HostReachable(u"127.0.0.1"_qs));
    EXPECT_FALSE(net::HostReachable(u"localhost"_qs));
}

TEST_F(NetTest, DownloadSucceedsOnlyWithA2xxNonEmptyBodyWithinTheCap)
{
    LocalHttpServer server;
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
        EXPECT_EQ(r.body, c.ok ? c.answer.body : QByteArray()) << c.path;
        if (c.answer.status != 200) EXPECT_EQ(r.status, c.answer.status) << c.path;
    }
}

TEST_F(NetTest, AStallingServerEndsInAFailureAtTheDeadline)
{
    LocalHttpServer server;
    server.answer(u"/slow"_qs, {200, QByteArray(400, 'x'), true});
    net::ServiceConfig config;
    config.downloadTimeoutMs = 300;
    net::SetServices(config);
    const net::HttpResult r = get(server, false, u"/slow"_qs);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(NetTest, NoServerIsAFailureNotAHang)
{
    const net::ServiceConfig offline = caelivo::testing::OfflineServices();
    QUrl url(QStringLiteral("http://127.0.0.1/x"));
    url.setPort(offline.probePort);
    const net::HttpResult r = net::HttpGet(url, 1000, 2000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
}

TEST_F(NetTest, TlsWorksWithATrustedCertificateAndFailsWithAnUntrustedOne)
{
    LocalHttpServer server(true);
    server.answer(u"/v.txt"_qs, {200, "12\n", false});

    net::SetServices(caelivo::testing::LocalServices(server, true, true));
    const net::HttpResult trusted = get(server, true, u"/v.txt"_qs);
    EXPECT_TRUE(trusted.ok) << trusted.error.toStdString();
    EXPECT_EQ(trusted.body, "12\n");

    net::SetServices(caelivo::testing::LocalServices(server, true, false));
    const net::HttpResult untrusted = get(server, true, u"/v.txt"_qs);
    EXPECT_FALSE(untrusted.ok);
    EXPECT_TRUE(untrusted.body.isEmpty());
    EXPECT_EQ(untrusted.status, 0);
}

TEST(DesktopOpen, FilesAndWebOrMailLinksReachTheRecorderOtherSchemesNever)
{
    QList<QUrl> opened;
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
    for (const auto& l : links) EXPECT_EQ(shell::OpenLink(QUrl(QString::fromLatin1(l.link))), l.accepted) << l.link;
    shell::SetOpenRecorder(nullptr);

    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(u"/tmp/Manual CV4.pdf"_qs));
    EXPECT_EQ(opened[1].toString(), u"https://example.org/a?b=c"_qs);
    EXPECT_EQ(opened[3].scheme(), u"mailto"_qs);
}

}  // namespace

// bench_news - the start-up's online services and the style switch: the news
// check when the version is unchanged (against a server on 127.0.0.1), the
// reachability probe of a closed local port, and a switch between two style
// sheets of the shown main window. Each benchmark checks its result.
#include "app/Appearance.h"
#include "app/News.h"
#include "core/Settings.h"
#include "platform/net/HostProbe.h"
#include "platform/net/ServiceConfig.h"
#include "tests/fixtures/LocalHttpServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

// The main window over fresh data files in its own folder, with the style
// sheets installed, shown offscreen.
struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(withStyles) { start({1280, 800}); }
    ~Session() { qApp->setStyleSheet(QString()); }
    static void withStyles(const QString& folder)
    {
        bench::BuildShippedFiles(folder);
        QDir(folder).mkpath(u"style"_qs);
        for (int s = 0; s <= 3; ++s)
            QFile::copy(QStringLiteral(CAELIVO_STYLE_SOURCES "/s%1.s").arg(s), folder + u'/' + StyleSheetPath(s));
    }
};

QString sheet(int s)
{
    QFile f(QStringLiteral(CAELIVO_STYLE_SOURCES "/s%1.s").arg(s));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void BM_NewsCheckUnchangedVersion(benchmark::State& state)
{
    Session session;
    caelivo::testing::LocalHttpServer server;
    server.answer(u"/cv4new.txt"_qs, {200, "5\r\n", false});
    server.answer(u"/cv4new.rtf"_qs, {200, "{\\rtf1 news}", false});
    net::SetServices(caelivo::testing::LocalServices(server, false));
    WriteSetting(u"VerzeNew"_qs, u"5"_qs);
    {
        QFile news(session.dir.filePath(u"cv4new.rtf"_qs));
        news.open(QIODevice::WriteOnly);
        news.write("{\\rtf1 news}");
    }
    server.clearRequests();
    for (auto _ : state) CheckNews();
    const QStringList requests = server.requests();
    if (requests.size() != state.iterations() || requests.contains(u"/cv4new.rtf"_qs) ||
        ReadSetting(u"VerzeNew"_qs, QString()) != u"5"_qs)
        state.SkipWithError("the unchanged version fetched the news or changed VerzeNew");
    net::SetServices(net::ServiceConfig{});
}
BENCHMARK(BM_NewsCheckUnchangedVersion)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ProbeClosedLocalPort(benchmark::State& state)
{
    net::SetServices(caelivo::testing::OfflineServices());
    int reachable = 0;
    for (auto _ : state) reachable += net::HostReachable(u"127.0.0.1"_qs);
    if (reachable != 0) state.SkipWithError("a closed port answered");
    net::SetServices(net::ServiceConfig{});
}
BENCHMARK(BM_ProbeClosedLocalPort)->Unit(benchmark::kMicrosecond);

// Two different sheets in turn, each applied to the whole shown window and
// its pending repaint done.
void BM_StyleSwitch(benchmark::State& state)
{
    Session session;
    const QString sheets[] = {sheet(1), sheet(2)};
    int turn = 0;
    bool right = true;
    for (auto _ : state) {
        turn = 1 - turn;
        WriteSetting(u"vzhled"_qs, QString::number(turn + 1));
        ApplyAppearance();
        QApplication::processEvents();
        right = right && qApp->styleSheet() == sheets[turn];
    }
    if (!right) state.SkipWithError("the style sheet did not switch");
}
BENCHMARK(BM_StyleSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}

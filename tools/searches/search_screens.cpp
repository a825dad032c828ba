// tools/searches/search_screens.cpp - pictures of the period searches for
// review: the three dialogs and a result window of each kind of search, for
// the shipped person 1, in Czech.
//
//   cmake --build build-debug --target search_screens
//   xvfb-run -a build-debug/tools/searches/search_screens build-debug/data <folder>
#include "analyses/AspectsOverPeriod.h"
#include "analyses/ConstellationSearch.h"
#include "analyses/Ephemeris.h"
#include "analyses/windows/AspectsOverPeriodWindow.h"
#include "analyses/windows/ConstellationWindow.h"
#include "analyses/windows/EphemerisWindow.h"
#include "analyses/windows/ResultWindow.h"
#include "app/MainWindow.h"
#include "core/CoreInit.h"
#include "forms/Clock.h"
#include "forms/MessageBox.h"
#include "platform/db/Connection.h"
#include "platform/net/ServiceConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using namespace caelivo;

namespace {

// Prints the reason to stderr and returns false, so a caller can report and give up in one
// statement, as in return fail(...).
bool fail(const QString& text)
{
    std::fprintf(stderr, "search_screens: %s\n", qPrintable(text));
    return false;
}

bool save(QWidget* w, const QString& path)
{
    // Lets pending layout and paint events run first, so the grab shows the finished widget.
    QApplication::processEvents();
    if (!w->grab().save(path, "PNG")) return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// Needs a live QApplication and absolute paths, because it changes the current folder partway
// through. Setup failures return at once; a failed picture is only remembered in ok.
bool shoot(const QString& dataFiles, const QString& outDir)
{
    // The program works on copies of the tables, so the built data folder stays as it was. Being
    // declared before the main window, the folder is removed only after that window is destroyed.
    QTemporaryDir home;
    if (!home.isValid()) return fail(QStringLiteral("no temporary folder"));
    for (const QString& f : QDir(dataFiles).entryList({QStringLiteral("*.dbm")}, QDir::Files))
        if (!QFile::copy(QDir(dataFiles).filePath(f), home.filePath(f))) return fail(QStringLiteral("cannot copy %1").arg(f));
    QDir::setCurrent(home.path());
    // Set before any window is built, since only QLocale objects default-constructed afterwards
    // pick up the new default.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QDir().mkpath(outDir);
    const auto path = [&](const char* name) { return QDir(outDir).filePath(QString::fromLatin1(name)); };

    auto w = std::make_unique<TForm1>();
    if (!w->FormCreate()) return fail(QStringLiteral("the data files do not open"));
    FrmDotaz = new TFrmDotaz(w.get());
    w->resize(1280, 800);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return fail(QStringLiteral("the window is not shown"));
    w->TimerTadyTed->stop();
    // The requests below carry no person, so the table has to stand on ID 1 before the click and
    // the searches.
    if (!w->tables().TableOsoby().locate(QStringLiteral("ID"), 1)) return fail(QStringLiteral("no person 1"));
    w->Button1Click();

    bool ok = true;
    // Uses show() rather than exec(), which would block waiting for a user. After one failed save,
    // ok short-circuits and later pictures are not written, though their windows still open and
    // close.
    const auto dialog = [&](QDialog* d, const char* name) {
        d->show();
        ok = ok && save(d, path(name));
        d->reject();
    };
    dialog(new TFrmAspektyObdobi(w.get()), "aspects-dialog.png");
    dialog(new TFrmKonstelace(w.get()), "constellation-dialog.png");
    dialog(new TFrmEfemeridy(w.get()), "ephemeris-dialog.png");

    const auto result = [&](const ResultTable& t, const char* name) {
        TFrmTabulka* r = OpenResultWindow(w.get(), t.source);
        r->ShowTable(t);
        ok = ok && save(r, path(name));
        r->close();
    };
    AspectsOverPeriodRequest aspects;
    // The order is month, year, month, year: here January to December 2026.
    aspects.period = {1, 2026, 12, 2026};
    aspects.transitEntries = OfferedPeriodTransitEntries();
    aspects.natalEntries = OfferedPeriodNatalEntries();
    result(SearchAspectsOverPeriod(aspects), "result-1-aspects.png");

    // One request serves all four kinds, so fields set for an earlier kind stay set: aspect is
    // still 3 when the house search runs. Set every field a new kind relies on.
    ConstellationRequest c;
    c.period = {1, 2020, 12, 2029};
    c.kind = ConstellationKind::Aspect;
    c.transitObject = 7;
    c.natalObject = 1;
    c.aspect = 3;
    result(SearchConstellation(c), "result-2-exact-aspect.png");
    c.kind = ConstellationKind::House;
    c.transitObject = 5;
    c.house = 1;
    result(SearchConstellation(c), "result-3-house.png");
    c.kind = ConstellationKind::Sign;
    c.transitObject = 3;
    c.sign = 1;
    result(SearchConstellation(c), "result-4-sign.png");
    c.kind = ConstellationKind::Return;
    c.returnItem = 6;
    c.sexColumn = true;
    // Cuts the span from the ten years used above to January through June 2026.
    c.period = {1, 2026, 6, 2026};
    result(SearchConstellation(c), "result-5-fertile.png");
    result(BuildEphemeris({3, 2026, 3, 2026}, 2), "result-6-ephemeris.png");

    // Clears the global before w is destroyed on return.
    FrmDotaz = nullptr;
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: search_screens <built data folder> <pictures folder>\n");
        return 2;
    }
    InitCore();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caelivo"));
    // Pins the clock to noon on 21 June 2026, so whatever reads ClockNow gives the same picture on
    // any day.
    ClockNow = [] { return QDateTime(QDate(2026, 6, 21), QTime(12, 0)); };
    // Points the news, picture and probe settings at the local machine; this must come before
    // shoot builds the main window.
    net::ServiceConfig offline;
    offline.newsScheme = QStringLiteral("http");
    offline.newsHost = offline.pictureHost = QStringLiteral("127.0.0.1");
    offline.newsPort = offline.probePort = 9;
    net::SetServices(offline);
    // Both paths are made absolute here, while relative arguments still resolve against the folder
    // the program was started in.
    const QString dataFiles = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString outDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    // Exit code 1 means a setup step or picture failed; 2 above is kept for wrong usage.
    return shoot(dataFiles, outDir) ? 0 : 1;
}

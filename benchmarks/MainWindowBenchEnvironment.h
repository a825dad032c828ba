// benchmarks/MainWindowBenchEnvironment.h - the main window over the data
// files of a fresh working directory (BenchEnvironment.h), shown offscreen:
// the common ground of the benchmarks of the windows and commands.
// RunWindowBenchmarks is their main: an offscreen QApplication, start-up
// messages printed instead of waiting for a click.
#pragma once

#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "drawing/DrawingState.h"
#include "forms/MessageBox.h"
#include "forms/StartupMessages.h"
#include "platform/db/Connection.h"
#include "platform/net/ServiceConfig.h"
#include "tests/fixtures/OfflineServices.h"

#include <QApplication>
#include <QSize>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "BenchEnvironment.h"

namespace caelivo::bench {

struct MainWindowSession : WorkingDirectory {
    std::unique_ptr<TForm1> window;

    // A fresh working directory filled by `fill` (by default the data files
    // built from their sources); the window is not made yet.
    explicit MainWindowSession(const std::function<void(const QString&)>& fill = BuildShippedFiles)
        : WorkingDirectory(fill)
    {
    }
    ~MainWindowSession()
    {
        window.reset();
        FrmDotaz = nullptr;
    }
    MainWindowSession(const MainWindowSession&) = delete;
    MainWindowSession& operator=(const MainWindowSession&) = delete;

    // The core started afresh and the main window opened over the folder's
    // files and shown at `size`; with `settle` the pending events (layout,
    // first paint) are handled before it returns.
    void start(QSize size = {1000, 800}, bool settle = true)
    {
        ResetCoreState();
        ResetDrawingState();
        InitCore();
        // The first showing probes the news host: never beyond this machine.
        net::SetServices(caelivo::testing::OfflineServices());
        window = std::make_unique<TForm1>();
        if (!window->FormCreate()) qFatal("the data files did not open");
        FrmDotaz = new TFrmDotaz(window.get());
        window->resize(size);
        window->show();
        if (settle) QApplication::processEvents();
    }

    // The benchmark person (AddBenchPerson) as the natal chart, then with
    // `transit` the transit chart shown over it.
    void showBenchPerson(bool transit)
    {
        if (!window->tables().TableOsoby().locate(u"ID"_qs, kBenchPersonId)) qFatal("the person is missing");
        window->Button1Click();
        if (transit) window->Label5Click();
        if (ChartMode != (transit ? 4 : 2)) qFatal("the chart of the benchmark person is not shown");
    }
    static constexpr int kBenchPersonId = 4242;
};

// The benchmark person in personal.dbm: born 1975-04-12 14:30 at Praha.
inline void InsertBenchPerson(db::Connection& personal)
{
    personal.exec(u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) values (?, 'Bench', 1, ?, 479, 1, 0)"_qs,
                  {MainWindowSession::kBenchPersonId, EncodeDateTime(CalendarMoment{1975, 4, 12, 14, 30, 0, 0})});
}

// The shipped files with the benchmark person added.
inline void AddBenchPerson(const QString& folder)
{
    BuildShippedFiles(folder);
    db::Connection c;
    c.open(folder + u"/personal.dbm"_qs, db::OpenMode::ReadWrite);
    InsertBenchPerson(c);
}

// personal.dbm with 10,000 persons (IDs 1001 to 11000) and 50,000 events
// (five a person), as a user's grows.
inline void AddPersonsAndEvents(const QString& personal)
{
    db::Connection c;
    c.open(personal, db::OpenMode::ReadWrite);
    c.begin();
    c.exec(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000) "
           "insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) "
           "select 1000 + i, printf('Person %05d Novák', i), i % 3, 20000 + i, 479, 1, 0 from n"_qs);
    c.exec(u"with recursive n(i) as (select 1 union all select i + 1 from n where i < 50000) "
           "insert into Event (ID, Osoba, Nazev, Datum, Misto, Zona) "
           "select 2000000000 + i, 1000 + i % 10000 + 1, printf('Event %d', i), 30000 + i, 479, 1 from n"_qs);
    c.commit();
}

inline int RunWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartupMessageSink = [](const StartupMessage& m) { std::fprintf(stderr, "%s\n", qPrintable(m.text)); };
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

}  // namespace caelivo::bench

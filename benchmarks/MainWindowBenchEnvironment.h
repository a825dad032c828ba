// benchmarks/MainWindowBenchEnvironment.h - the main window over the data
// files of a fresh working directory (BenchEnvironment.h), shown offscreen:
// the common ground of the benchmarks of the windows and commands.
// RunWindowBenchmarks is their main: an offscreen QApplication, start-up
// messages printed instead of waiting for a click.
#pragma once

#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "drawing/DrawingState.h"
#include "forms/MessageBox.h"
#include "forms/StartupMessages.h"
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
};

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

// bench_app - the main window and application shell: start to the first
// drawn chart (inside this process, and the whole built program started
// offscreen, with its memory and idle load), the data-file check with the
// refresh of BackUp, the compute driver's here-and-now slot behind a transit
// chart, a person chosen to the chart drawn, the person search, the hover
// (a miss, a body, entering and leaving with the redraw), one animation tick
// and the language switch with every caption. Each benchmark checks its
// result.
#include "app/AnimationWindow.h"
#include "forms/Clock.h"
#include "drawing/ComputeDriver.h"
#include "app/DataFileGuard.h"
#include "app/Hover.h"
#include "core/Asteroids.h"
#include "core/CoreInit.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "drawing/ChartPicture.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include <unistd.h>

#include "MainWindowBenchEnvironment.h"

using namespace caelivo;

namespace {

const QStringList kFiles = {u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs, u"color"_qs};

// The shipped data files, built once.
const QTemporaryDir& shipped()
{
    static QTemporaryDir dir;
    static const bool built = [] {
        bench::BuildShippedFiles(dir.path());
        return true;
    }();
    (void)built;
    return dir;
}

void copyShipped(const QString& to)
{
    for (const QString& f : kFiles) {
        QFile::remove(to + u'/' + f + u".dbm"_qs);
        QFile::copy(shipped().filePath(f + u".dbm"_qs), to + u'/' + f + u".dbm"_qs);
    }
}

// A fresh working directory with the shipped files, the main window not yet
// made; start() opens it at 1280 x 800 without waiting for its first paint.
struct Session : bench::MainWindowSession {
    Session() : bench::MainWindowSession(copyShipped) {}
    void start() { MainWindowSession::start({1280, 800}, false); }
};

void BM_StartToFirstDrawnChart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        state.ResumeTiming();
        session->start();
        if (Image1().bitmap().isNull() || Persons[0].MistoID != 479) state.SkipWithError("no here-and-now chart drawn");
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
// Each repetition one start; the median of the repetitions is the figure
// (a start the machine's load slowed does not move it).
BENCHMARK(BM_StartToFirstDrawnChart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// The first person loaded after the start, to the chart drawn: the first
// use of the places after the start's here-and-now chart. The person was
// born at a place other than the home place.
void BM_FirstPersonAfterStart(benchmark::State& state)
{
    constexpr int kPerson = 990001;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        {
            db::Connection c;
            c.open(session->dir.filePath(u"personal.dbm"_qs), db::OpenMode::ReadWrite);
            c.exec(u"insert into Osoby (ID, Jmeno, Sex, Datum, Misto, Zona, Necas) "
                   "select ?, 'First Person', 1, 30000.5, ID, 1, 0 from Mista where ID <> 479 order by ID limit 1"_qs,
                   {kPerson});
        }
        session->start();
        db::Dataset& persons = session->window->tables().TableOsoby();
        if (!persons.locate(u"ID"_qs, kPerson)) state.SkipWithError("the person is missing");
        state.ResumeTiming();
        session->window->Button1Click();
        state.PauseTiming();
        if (Persons[2].ID != kPerson || Persons[2].MistoID == 479) state.SkipWithError("the person was not loaded");
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPersonAfterStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// One step of every start: the asteroids' epochs (some twenty thousand rows
// of program.dbm) read into the core.
void BM_StartStepAsteroidEpochs(benchmark::State& state)
{
    QTemporaryDir dir;
    copyShipped(dir.path());
    db::Connection program;
    program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadOnly);
    db::Dataset asteroids(u"Asteroid"_qs);
    asteroids.setOrder(u"ID"_qs);
    asteroids.openTable(program, u"Asteroid"_qs);
    LoadAsteroids(asteroids);
    for (auto _ : state) LoadAsteroidEpochs(program);
    if (AsteroidEpochCount(1) < 700) state.SkipWithError("the epochs were not read");
    state.counters["epochs_of_Ceres"] = AsteroidEpochCount(1);
}
BENCHMARK(BM_StartStepAsteroidEpochs)->Unit(benchmark::kMillisecond);

void BM_CheckAndRefreshDataFiles(benchmark::State& state)
{
    QTemporaryDir dir;
    copyShipped(dir.path());
    bench::AddPersonsAndEvents(dir.filePath(u"personal.dbm"_qs));
    double bytes = 0;
    for (int i = 0; i < 5; ++i) bytes += QFileInfo(dir.filePath(kFiles[i] + u".dbm"_qs)).size();
    for (auto _ : state) {
        const DataFilesOutcome out = PrepareDataFiles(dir.path(), QDateTime::currentDateTime());
        if (!out.goOn) state.SkipWithError("the files did not pass");
    }
    state.counters["MB"] = bytes / 1e6;
    // Seconds per megabyte of the five checked files.
    state.counters["s_per_MB"] =
        benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The check and the copies wait on the disk: wall time, the rate too.
BENCHMARK(BM_CheckAndRefreshDataFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// Compute driver: slot 0 while the transit chart is shown (mode 4).
void computeHereAndNowBehindTransit(benchmark::State& state, bool thirtyObjects)
{
    Session session;
    session.start();
    if (thirtyObjects) {
        const int objects[30] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                                 16,  17,  18,  19,  20,  101, 102, 103, 104, 201, 209, 301, 310, 333, 348};
        for (int i = 0; i < 30; ++i) ObjectList[i + 1].Cislo = objects[i];
        for (int s = 0; s <= 4; ++s)
            for (int i = 1; i <= 30; ++i) ObjectVisible[s][i] = 1;
        CountObjectsByCategory();
        FillObjectNames();
    }
    FilterComputableObjects();
    ChartMode = 4;
    double jd = Persons[0].JD;
    for (auto _ : state) {
        Persons[0].JD = jd;
        jd += 1.0 / 1440;
        ComputeChart(0);
        benchmark::DoNotOptimize(BodyPositions[0][1].delka);
    }
    if (ChartObjectCounts[0][1] != (thirtyObjects ? 30 : 20)) state.SkipWithError("not every object was active");
    state.counters["objects"] = ChartObjectCounts[0][1];
}

void BM_ComputeChart0Mode4Default(benchmark::State& state)
{
    computeHereAndNowBehindTransit(state, false);
}
BENCHMARK(BM_ComputeChart0Mode4Default)->Unit(benchmark::kMicrosecond);

void BM_ComputeChart0Mode4ThirtyObjects(benchmark::State& state)
{
    computeHereAndNowBehindTransit(state, true);
}
BENCHMARK(BM_ComputeChart0Mode4ThirtyObjects)->Unit(benchmark::kMicrosecond);

void BM_PersonChosenToChartDrawn(benchmark::State& state)
{
    Session session;
    bench::AddPersonsAndEvents(session.dir.filePath(u"personal.dbm"_qs));
    session.start();
    db::Dataset& persons = session.window->tables().TableOsoby();
    int id = 1001;
    for (auto _ : state) {
        persons.locate(u"ID"_qs, id);
        session.window->Button1Click();
        if (Persons[2].ID != id) state.SkipWithError("the person was not loaded");
        id = id == 1100 ? 1001 : id + 1;
    }
}
BENCHMARK(BM_PersonChosenToChartDrawn)->Unit(benchmark::kMillisecond);

void BM_FilterTenThousandPersons(benchmark::State& state)
{
    Session session;
    bench::AddPersonsAndEvents(session.dir.filePath(u"personal.dbm"_qs));
    session.start();
    session.window->CornerButton8Click();
    state.counters["persons"] = session.window->tables().TableOsoby().recordCount();
    const QString texts[2] = {u"nová"_qs, u"0042"_qs};
    int expected[2] = {10000, 10};  // every "Novák" has "nová"; "0042" in ten numbers
    int k = 0;
    for (auto _ : state) {
        session.window->SearchOsoba->setText(texts[k]);
        session.window->SearchOsobaChange();
        const int rows = session.window->GridOsobyPopup->model()->rowCount();
        if (rows < expected[k]) state.SkipWithError("the filter lost persons");
        k = 1 - k;
    }
}
BENCHMARK(BM_FilterTenThousandPersons)->Unit(benchmark::kMillisecond);

// ---- hover, animation, language ------------------------------------------

// A session showing the natal chart of a stored person, in mode 2 or (with
// the transit slot around it) mode 4, at a 1000 x 800 window.
struct ChartSession : Session {
    explicit ChartSession(int mode)
    {
        MainWindowSession::start({1000, 800});
        db::Dataset& persons = window->tables().TableOsoby();
        persons.first();
        window->Button1Click();
        if (mode == 4) {
            window->InitTransitSlot();
            ChartMode = 4;
            window->ShowChartInPanel();
        }
    }
    static int sunEntry()
    {
        for (int j = 1; j <= 30; ++j)
            if (ObjectList[j].Cislo == 1) return j;
        return 0;
    }
    static QPointF glyphCentre(int slot, int entry)
    {
        const PointF g = GlyphPositions[slot][entry];
        return {g.x + GlyphSize / 2, g.y + GlyphSize / 2};
    }
    static QPointF emptyPoint() { return {2, 2}; }
};

void BM_HoverMiss(benchmark::State& state)
{
    ChartSession session(2);
    session.window->Image1MouseMove(ChartSession::emptyPoint());
    for (auto _ : state) {
        session.window->Image1MouseMove(ChartSession::emptyPoint());
        if (HoveredObject != 0) state.SkipWithError("a hit off every item");
    }
}
BENCHMARK(BM_HoverMiss)->Unit(benchmark::kMicrosecond);

void BM_HoverOnBody(benchmark::State& state)
{
    ChartSession session(2);
    const int sun = ChartSession::sunEntry();
    const QPointF p = ChartSession::glyphCentre(2, sun);
    session.window->Image1MouseMove(p);
    for (auto _ : state) {
        session.window->Image1MouseMove(p);
        if (HoveredObject != sun || session.window->StatusDelka->text().isEmpty()) state.SkipWithError("the Sun was not found");
    }
}
BENCHMARK(BM_HoverOnBody)->Unit(benchmark::kMicrosecond);

// Entering and leaving a body: each move redraws.
void hoverEnterLeave(benchmark::State& state, int mode)
{
    ChartSession session(mode);
    const int sun = ChartSession::sunEntry();
    const int slot = mode == 4 ? 4 : 2;
    const int code = mode == 4 ? 100 + sun : sun;
    const QPointF points[2] = {ChartSession::glyphCentre(slot, sun), ChartSession::emptyPoint()};
    session.window->Image1MouseMove(points[1]);
    int k = 0;
    for (auto _ : state) {
        session.window->Image1MouseMove(points[k]);
        if (HoveredObject != (k == 0 ? code : 0) || session.window->LastHoveredObject != HoveredObject)
            state.SkipWithError("no redraw for the hovered item");
        k = 1 - k;
    }
}
void BM_HoverEnterLeaveOneChart(benchmark::State& state)
{
    hoverEnterLeave(state, 2);
}
BENCHMARK(BM_HoverEnterLeaveOneChart)->Unit(benchmark::kMillisecond);
void BM_HoverEnterLeaveTwoCharts(benchmark::State& state)
{
    hoverEnterLeave(state, 4);
}
BENCHMARK(BM_HoverEnterLeaveTwoCharts)->Unit(benchmark::kMillisecond);

void BM_AnimationTick(benchmark::State& state)
{
    ChartSession session(2);
    auto* animation = new TFrmAnimace(session.window.get());
    animation->TrackKrok->setValue(1);
    for (auto _ : state) {
        const double before = Persons[2].JD;
        animation->Timer1Timer();
        if (std::abs(Persons[2].JD - before - 1.0 / 1440) > 1e-8) state.SkipWithError("the slot did not move one minute");
    }
}
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ApplyLanguageAndCaptions(benchmark::State& state)
{
    Session session;
    session.start();
    int language = 0;
    for (auto _ : state) {
        UiLanguage = byte(language);
        session.window->ApplyLanguage();
        session.window->LocaliseMainForm();
        if (session.window->Label7->text() != PhraseText(523) + u" (F5)"_qs) state.SkipWithError("captions not set");
        language = (language + 1) % 3;
    }
}
BENCHMARK(BM_ApplyLanguageAndCaptions)->Unit(benchmark::kMillisecond);

// ---- the whole program ----------------------------------------------------------------------

constexpr int kProgramWaitMs = 20000;

// The program built beside this benchmark, or another build named by
// CAELIVO_BENCH_PROGRAM (to compare two builds on the same machine).
QString programPath()
{
    return qEnvironmentVariable("CAELIVO_BENCH_PROGRAM", QStringLiteral(CAELIVO_PROGRAM));
}

// The built program started offscreen in `dir`, its "Caelivo ready" line
// awaited (the main window shown with its first chart drawn). Returns the
// milliseconds from the start to that line, or -1 when it did not come.
struct RunningProgram {
    QProcess process;
    double readyMs = -1;

    explicit RunningProgram(const QString& dir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir);
        process.setProgram(programPath());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        process.start();
        QByteArray said;
        while (!said.contains("Caelivo ready\n") && process.waitForReadyRead(kProgramWaitMs))
            said += process.readAllStandardOutput();
        if (said.contains("Caelivo ready\n"))
            readyMs = double(clock.nsecsElapsed()) / 1e6;
    }
    // Ended as the desktop ends it at log-out: the window closes and the
    // program saves and leaves.
    ~RunningProgram()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(kProgramWaitMs)) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Resident memory in MB, from the kernel's account of the process.
    double residentMB() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        return -1;
    }
    // CPU seconds used so far (user and system).
    double cpuSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        // Fields after the command name in brackets: utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
};

// Start of the whole program to its first drawn chart: process start,
// display connection, fonts, the data-file check and the main window. Fresh:
// the shipped files alone, as after installing (the first start makes
// BackUp); existing: a data directory the program has already run in.
void wholeProgramStart(benchmark::State& state, bool fresh)
{
    constexpr int kStarts = 9;
    QTemporaryDir existing;
    copyShipped(existing.path());
    if (!fresh && RunningProgram(existing.path()).readyMs < 0) {
        state.SkipWithError("the program did not get ready");
        return;
    }
    for (auto _ : state) {
        std::vector<double> ms;
        for (int i = 0; i < kStarts; ++i) {
            std::unique_ptr<QTemporaryDir> freshDir;
            if (fresh) {
                freshDir = std::make_unique<QTemporaryDir>();
                copyShipped(freshDir->path());
            }
            auto program = std::make_unique<RunningProgram>(fresh ? freshDir->path() : existing.path());
            if (program->readyMs < 0) {
                state.SkipWithError("the program did not get ready");
                return;
            }
            ms.push_back(program->readyMs);
            program.reset();  // ended outside the measured time
        }
        // The median of the starts is the figure: one start that the
        // machine's load held up does not move it. Mean and worst beside it.
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];
        state.SetIterationTime(median / 1000.0);
        state.counters["mean_ms"] = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
        state.counters["worst_ms"] = ms.back();
        state.counters["starts"] = double(ms.size());
    }
}
void BM_WholeProgramStartExistingDirectory(benchmark::State& state) { wholeProgramStart(state, false); }
BENCHMARK(BM_WholeProgramStartExistingDirectory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
void BM_WholeProgramStartFreshDirectory(benchmark::State& state) { wholeProgramStart(state, true); }
BENCHMARK(BM_WholeProgramStartFreshDirectory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The program once started and left alone: its resident memory after the
// start, and the share of a core it uses while idle over three seconds.
void BM_WholeProgramIdle(benchmark::State& state)
{
    QTemporaryDir dir;
    copyShipped(dir.path());
    RunningProgram(dir.path());  // the first start makes BackUp; measure an ordinary one
    for (auto _ : state) {
        RunningProgram program(dir.path());
        if (program.readyMs < 0) {
            state.SkipWithError("the program did not get ready");
            break;
        }
        QThread::msleep(1000);  // the start's own deferred work settles
        const double rss = program.residentMB();
        const double cpuBefore = program.cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(3000);
        const double idleShare = (program.cpuSeconds() - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9);
        state.counters["RSS_MB"] = rss;
        state.counters["idle_CPU_pct"] = 100.0 * idleShare;
    }
}
BENCHMARK(BM_WholeProgramIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv);
}

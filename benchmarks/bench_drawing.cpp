// The chart picture: whole redraws of the fixture charts at 1000 x 1000 on
// the bitmap (the same chart again, which takes the kept layers of wheel
// and lines, and a chart that turns a little at every redraw, which paints
// every call), on a canvas that discards its calls, and the placement of
// two crowded rings. Each benchmark checks its result, so a faster but wrong
// build is caught.
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingState.h"
#include "drawing/GlyphPlacement.h"
#include "drawing/RedrawChart.h"
#include "drawing/Wheel.h"
#include "platform/canvas/QtCanvas.h"
#include "tests/drawing/FixtureCharts.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchEnvironment.h"

using namespace caelivo;

namespace {

// The core's tables open, the picture sized and the fixture charts loaded.
struct Environment : bench::CoreBenchEnvironment {
    Environment()
    {
        SelectLanguageColumns(2);
        SetFormatLocale(QLocale::c());
        MainFormReady = 1;
        Image1().setPanelSize(1014, 1014);
        caelivo::testing::LoadFixtureCharts();
    }
};

Environment& env()
{
    static auto* e = new Environment;
    return *e;
}

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

// A canvas that measures text as every canvas does and counts the calls it
// is given instead of drawing them.
class DiscardingCanvas : public canvas::Canvas {
public:
    void clear(const QColor&) override {}
    long calls = 0;
    long lines = 0;

protected:
    void line(QPointF, QPointF, double) override
    {
        ++calls;
        ++lines;
    }
    void ellipse(const QRectF&, double) override { ++calls; }
    void filledEllipse(const QRectF&, double) override { ++calls; }
    void arc(QPointF, double, double, double, double, double) override { ++calls; }
    void rectangle(const QRectF&, double) override { ++calls; }
    void filledRoundedRect(const QRectF&, double, double, double) override { ++calls; }
    void filledText(const QRectF&, const QString&, bool, canvas::HAlign, canvas::VAlign, double) override { ++calls; }
};

// The charts and settings of one case.
void setUpCase(int mode, bool worst)
{
    env();
    ChartMode = byte(mode);
    HoveredObject = 0;
    caelivo::testing::ChooseObjects(worst ? caelivo::testing::ThirtyObjects() : caelivo::testing::DefaultObjects());
    caelivo::testing::ComputeFixtureAspects(worst ? 20 : 5);
    WriteSettingFlag(u"KreslitDekany"_qs, worst);
    WriteSettingFlag(u"AspektSymbolMys"_qs, !worst);
    WriteSetting(u"ZoomObjektu"_qs, u"10"_qs);
}

// Aspect lines the grid holds for the base pass of a mode (cells of
// entries and cusps, as the lines are drawn).
int aspectCells(int mode)
{
    int n = 0;
    const auto& g = AspectGrid[mode];
    if (mode <= 2) {
        for (int i = 1; i <= 42; ++i)
            for (int j = i + 1; j <= 42; ++j) n += g[i][j].Aspect != 0;
    } else {
        for (int i = 1; i <= 42; ++i)
            for (int j = 1; j <= 42; ++j) n += g[i][j].Aspect != 0;
    }
    return n;
}

// The picture holds the Sun's yellow disc where the placement put it.
void checkSunDisc(int slot)
{
    const PointF sun = GlyphPositions[slot][1];
    const double s = Image1().deviceScale();
    const QColor c = Image1().bitmap().pixelColor(int((sun.x + GlyphSize / 2) * s), int((sun.y + GlyphSize / 4) * s));
    check(c == QColor(u"yellow"_qs), "the Sun's disc is yellow");
}

canvas::QtCanvas& bitmapCanvas()
{
    Image1().setCanvas(nullptr);
    auto* qt = dynamic_cast<canvas::QtCanvas*>(&Image1().canvas());
    check(qt != nullptr, "the bitmap has its canvas");
    return *qt;
}

void BM_RedrawBitmap(benchmark::State& st, int mode, bool worst)
{
    setUpCase(mode, worst);
    canvas::QtCanvas& cv = bitmapCanvas();
    const long reused = cv.layersReused();
    for (auto _ : st) RedrawChart();
    check(Image1().bitmap().size() == QSize(1000, 1000), "the bitmap fills the image");
    checkSunDisc(2);
    if (mode == 4) checkSunDisc(4);
    st.counters["reused"] = benchmark::Counter(double(cv.layersReused() - reused), benchmark::Counter::kAvgIterations);
}

// Every redraw with the base chart's ascendant a hundredth of a degree on
// from the one before, so the wheel turns and no layer is taken from a kept
// copy.
void BM_RedrawBitmapTurning(benchmark::State& st, int mode, bool worst)
{
    setUpCase(mode, worst);
    canvas::QtCanvas& cv = bitmapCanvas();
    cv.dropLayers();
    const long reused = cv.layersReused();
    const double ascendant = PointPositions[2][13].delka;
    long step = 0;
    for (auto _ : st) {
        PointPositions[2][13].delka = ascendant + 0.01 * double(++step % 100000);
        RedrawChart();
    }
    check(cv.layersReused() == reused, "nothing taken from a kept layer");
    check(WheelRotation == PointPositions[2][13].delka, "the wheel turned");
    checkSunDisc(2);
    if (mode == 4) checkSunDisc(4);
    PointPositions[2][13].delka = ascendant;
}

void BM_RedrawDiscarding(benchmark::State& st)
{
    setUpCase(4, true);
    DiscardingCanvas discard;
    Image1().setCanvas(&discard);
    long calls = 0;
    for (auto _ : st) {
        discard.calls = discard.lines = 0;
        RedrawChart();
        calls = discard.calls;
    }
    Image1().setCanvas(nullptr);
    // Ticks, leaders and at least one line per aspect cell.
    check(discard.lines >= 360 + 60 + aspectCells(4), "every line is drawn");
    check(GlyphPositions[4][30].x != 0 && GlyphPositions[2][30].x != 0, "both rings placed");
    st.counters["calls"] = double(calls);
}

void BM_PlaceCrowdedRings(benchmark::State& st)
{
    env();
    WriteSetting(u"ZoomObjektu"_qs, u"15"_qs);
    ChartMode = 4;
    caelivo::testing::ChooseObjects(caelivo::testing::ThirtyObjects());
    for (int j = 1; j <= 30; ++j) {
        const int object = ObjectList[j].Cislo;
        const double longitude = 100 + 0.1 * j;
        for (const int slot : {2, 4}) {
            if (object <= 10) BodyPositions[slot][object].delka = longitude;
            else if (object <= 20) PointPositions[slot][object].delka = longitude;
            else if (object <= 199) AsteroidPositions[slot][object - 100].delka = longitude;
            else if (object <= 299) ArabicParts[slot][object - 200].delka = longitude;
            else StarPositions[slot][object - 300].delka = longitude;
        }
    }
    DiscardingCanvas discard;
    Image1().setCanvas(&discard);
    ComputeDrawingGeometry();
    DrawWheel();
    for (auto _ : st) {
        discard.lines = 0;
        PlaceGlyphsInside(2);
        PlaceGlyphsOutside(4);
    }
    Image1().setCanvas(nullptr);
    WriteSetting(u"ZoomObjektu"_qs, u"10"_qs);
    check(discard.lines == 60, "sixty leaders");
    for (int j = 2; j <= 30; ++j)
        for (int i = 1; i < j; ++i)
            check(std::fabs(GlyphPositions[2][i].x - GlyphPositions[2][j].x) >= GlyphSize + 2 ||
                      std::fabs(GlyphPositions[2][i].y - GlyphPositions[2][j].y) >= GlyphSize + 2,
                  "inner glyphs clear of each other");
    caelivo::testing::LoadFixtureCharts();
}

BENCHMARK_CAPTURE(BM_RedrawBitmap, Mode4Default, 4, false)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RedrawBitmap, Mode2Default, 2, false)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RedrawBitmap, Mode4Worst, 4, true)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RedrawBitmapTurning, Mode4Default, 4, false)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RedrawBitmapTurning, Mode2Default, 2, false)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RedrawBitmapTurning, Mode4Worst, 4, true)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawDiscarding)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlaceCrowdedRings)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The Sun window's computation of a day and its diagram, and the date
// calculator's shift and difference rows. Results are checked so that a
// broken computation cannot pass as a fast one.
#include "analyses/DateCalculator.h"
#include "analyses/SunDay.h"
#include "analyses/windows/SunDiagram.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "platform/canvas/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace caelivo;

const double kJune = static_cast<double>(DayNumberOf(2025, 6, 21));

// Praha on the longest day.
void BM_ComputeSunDay(benchmark::State& state)
{
    ResetCoreState();
    for (auto _ : state) {
        const SunDayResult r = ComputeSunDay(kJune, 0.5, 50.0755, 14.4378, 2);
        if (r.polar != 0 || r.length < 16 || r.length > 16.5) throw std::runtime_error("wrong day length");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComputeSunDay)->Unit(benchmark::kMicrosecond);

// The diagram at the picture size of the window's default 725 x 615.
void BM_DrawSunDiagram(benchmark::State& state)
{
    ResetCoreState();
    const SunDayResult day = ComputeSunDay(kJune, 0.5, 50.0755, 14.4378, 2);
    QImage picture(QSize(689, 329), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A canvas of its own each time, as the window draws: no kept layers.
        canvas::QtCanvas canvas(&picture);
        picture.fill(QColor::fromRgba(kSunBackground));
        if (!DrawSunDiagram(canvas, picture.size(), day, 0.5, QStringLiteral("Praha, 21.6.2025, 12:00 UT+2:00")))
            throw std::runtime_error("not drawn");
    }
    // The sky of noon above the horizon.
    if (picture.pixel(40, 30) != 0xFF87CEFA) throw std::runtime_error("no sky");
}
BENCHMARK(BM_DrawSunDiagram)->Unit(benchmark::kMillisecond);

void BM_DateShiftAndDifference(benchmark::State& state)
{
    const double base = EncodeDateTime(CalendarMoment{1850, 6, 1, 10, 0, 0, 0});
    const QLocale locale(QLocale::Czech, QLocale::CzechRepublic);
    for (auto _ : state) {
        const std::optional<double> r = ShiftMoment(base, {100, 20, 3, 4, 5}, false);
        if (!r) throw std::runtime_error("no result");
        const DifferenceRows rows = FormatDifference(DifferenceMilliseconds(base, *r), locale);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_DateShiftAndDifference)->Unit(benchmark::kMicrosecond);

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

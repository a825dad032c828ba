// Settings, phrases and formatters of the core over real data files.
// Each benchmark checks its result, so a faster but wrong build is caught.
#include "core/ChartModel.h"
#include "core/CoreInit.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "BenchEnvironment.h"

using namespace caelivo;

namespace {

// Also the modulus in keys(), so a key drawn there with a stored prefix always names an existing
// setting.
constexpr int kSettingKeys = 2000;

// The data files of a temporary working directory with 2,000 settings.
struct Environment : bench::CoreBenchEnvironment {
    // The base is built first and takes addSettings as its argument; the language columns and
    // locale follow because the expected texts, such as "Aries" for phrase 858, depend on them.
    Environment() : CoreBenchEnvironment(addSettings)
    {
        SelectLanguageColumns(2);
        SetFormatLocale(QLocale::c());
    }

    // Odd numbers store "1" and even ones "0": Setting3 and Setting1 therefore read as 1 and true,
    // which the checks of the hit benchmarks rely on.
    static void addSettings(db::Connection& personal)
    {
        // One transaction for all the rows, so the set-up does not pay for a commit per insert.
        personal.begin();
        for (int i = 1; i <= kSettingKeys; ++i)
            personal.exec(u"insert into Sets (Klic, Value) values (?, ?)"_qs,
                          {QStringLiteral("Setting%1").arg(i), QString::number(i % 2)});
        personal.commit();
    }
};

// Built on the first call and kept until the process ends, so the benchmarks share one set of
// settings, including what BM_WriteSettingWithCommit leaves in Setting77.
Environment& env()
{
    static auto* e = new Environment;
    return *e;
}

// Ends the whole process with status 1, so no later benchmark runs after a wrong result.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::exit(1);
    }
}

// The fixed seed gives the same 256 keys on each run, numbered 1 to 2000 with repeats possible.
// The count must stay a power of two, because callers wrap their index with & 255 (256 & 255 is
// 0).
QStringList keys(const char* prefix)
{
    QStringList k;
    std::mt19937 random(42);
    for (int i = 0; i < 256; ++i) k << QStringLiteral("%1%2").arg(QLatin1StringView(prefix)).arg(1 + random() % kSettingKeys);
    return k;
}

// The settings are stored as "Setting...", but asked for here in upper case and in the check in
// lower case, so a hit depends on the lookup ignoring case. A miss would return the fallback "x"
// and fail the check.
void BM_ReadSettingHit(benchmark::State& st)
{
    env();
    const QStringList k = keys("SETTING");
    int i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(ReadSetting(k[i++ & 255], u"x"_qs));
    check(ReadSetting(u"setting3"_qs, u"x"_qs) == u"1", "setting3");
}
BENCHMARK(BM_ReadSettingHit);

void BM_ReadSettingMiss(benchmark::State& st)
{
    env();
    const QStringList k = keys("Missing");
    int i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(ReadSetting(k[i++ & 255], u"x"_qs));
    check(ReadSetting(k[0], u"x"_qs) == u"x", "missing key");
}
BENCHMARK(BM_ReadSettingMiss);

// The fallback is false, so a true result for Setting1 can only come from the stored "1".
void BM_ReadSettingFlagHit(benchmark::State& st)
{
    env();
    const QStringList k = keys("Setting");
    int i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(ReadSettingFlag(k[i++ & 255], false));
    check(ReadSettingFlag(u"Setting1"_qs, false), "Setting1");
}
BENCHMARK(BM_ReadSettingFlagHit);

// The fallback is true here, the opposite of the hit case, so the check shows that it is passed
// through.
void BM_ReadSettingFlagMiss(benchmark::State& st)
{
    env();
    const QStringList k = keys("Missing");
    int i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(ReadSettingFlag(k[i++ & 255], true));
    check(ReadSettingFlag(k[0], true), "missing flag");
}
BENCHMARK(BM_ReadSettingFlagMiss);

void BM_PhraseText(benchmark::State& st)
{
    env();
    int id = 858;
    for (auto _ : st) {
        benchmark::DoNotOptimize(PhraseText(id));
        id = id == 869 ? 858 : id + 1;
    }
    check(PhraseText(858) == u"Aries", "phrase 858");
}
BENCHMARK(BM_PhraseText);

// Keeps x below 360 with a single subtraction, which suffices while step is under 360: with 7.123,
// the 51st value would be 363.273 and becomes 3.273.
template <QString (*Format)(double)>
void formatBenchmark(benchmark::State& st, double step, const char* probeText, double probe)
{
    env();
    double x = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(Format(x));
        x += step;
        if (x >= 360) x -= 360;
    }
    check(Format(probe) == QString::fromUtf8(probeText), probeText);
}

void BM_FormatDegMin(benchmark::State& st) { formatBenchmark<FormatDegMin>(st, 7.123, "12° 30´", 12.5); }
BENCHMARK(BM_FormatDegMin);
void BM_FormatZoneOffset(benchmark::State& st) { formatBenchmark<FormatZoneOffset>(st, 0.25, "+5:45", 5.75); }
BENCHMARK(BM_FormatZoneOffset);
// 125.5 is four signs of 30 degrees plus 5.5, hence 5 degrees 30 minutes in the fifth sign, Leo.
void BM_FormatSignPosition(benchmark::State& st) { formatBenchmark<FormatSignPosition>(st, 7.123, "5 Leo 30", 125.5); }
BENCHMARK(BM_FormatSignPosition);
void BM_FormatLongitude(benchmark::State& st) { formatBenchmark<FormatLongitude>(st, 7.123, "5 Leo 30", 125.5); }
BENCHMARK(BM_FormatLongitude);

// Each write in a run stores a new number, so none repeats the value before it. The check queries
// the table itself instead of calling ReadSetting, so a value held only in memory would not pass.
void BM_WriteSettingWithCommit(benchmark::State& st)
{
    Environment& e = env();
    int i = 0;
    for (auto _ : st) WriteSetting(u"Setting77"_qs, QString::number(++i));
    const auto stored = e.personal.query(u"select Value from Sets where Klic = 'Setting77'"_qs);
    check(stored.rows.value(0).value(0).toString() == QString::number(i), "written value in the file");
}
BENCHMARK(BM_WriteSettingWithCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

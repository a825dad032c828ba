// bench_texts - the shipped interpretation texts: texty.dbm built from its
// sources by mkdbm, and the checks of the shipped texts over the built file
// (keys, titles, word counts, rulers of the degree, characters, repeated
// sentences, alike texts and hunspell's spelling), on whatever blocks the
// sources hold. The checks report their texts and faults as counters; on
// the shipped texts the faults are 0.
#include "tests/data/ShippedTextChecks.h"
#include "tests/fixtures/DataFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace caelivo;
using namespace caelivo::texty;

namespace {

void BM_BuildTextyDbm(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        const QString error = caelivo::testing::buildDataFiles(dir.path(), {u"texty"_qs});
        if (!error.isEmpty()) state.SkipWithError(qPrintable(error));
    }
    state.counters["MB"] = double(QFileInfo(dir.filePath(u"texty.dbm"_qs)).size()) / (1024 * 1024);
}
BENCHMARK(BM_BuildTextyDbm)->Unit(benchmark::kMillisecond)->Iterations(3);

QSet<QString> allowlist(const char* language)
{
    QSet<QString> words;
    QFile f(QStringLiteral(CAELIVO_TEXTY_ALLOWLISTS "/texty-allow-%1.txt").arg(QLatin1StringView(language)));
    if (f.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!line.trimmed().isEmpty()) words.insert(line.trimmed());
    return words;
}

void BM_ShippedTextChecks(benchmark::State& state)
{
    QTemporaryDir dir;
    QString error = caelivo::testing::buildDataFiles(dir.path(), {u"texty"_qs});
    PhraseBook phrases;
    if (error.isEmpty()) phrases.load(caelivo::testing::dataSourcesDir() + u"/program/Fraze.tsv"_qs, &error);
    if (!error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const Allowlists allowed{allowlist("cs"), allowlist("sk"), allowlist("en")};
    qsizetype faults = 0, texts = 0;
    for (auto _ : state) {
        ShippedTexts t;
        if (!ReadShippedTexts(dir.filePath(u"texty.dbm"_qs), caelivo::testing::dataSourcesDir() + u"/texty"_qs, &t,
                              &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        faults = CheckKeys(t).size() + CheckTitles(t, phrases).size() + CheckWordCounts(t).size() +
                 CheckDegreeRulers(t, phrases).size() + CheckCharacters(t).size() + CheckRepeatedSentences(t).size() +
                 CheckAlikeTexts(t).size() + CheckSpelling(t, allowed).size();
        texts = 0;
        for (const auto& rules : t.rules) texts += qsizetype(rules.size());
        texts += qsizetype(t.symbols.size()) * kLanguages;
    }
    state.counters["texts"] = double(texts);
    state.counters["faults"] = double(faults);
}
BENCHMARK(BM_ShippedTextChecks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

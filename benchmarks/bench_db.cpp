// benchmarks/bench_db.cpp - speed of the dataset layer on files the size the
// program meets: 20,000 places, 30,000 time changes, 2,000 phrases, a 10 MB
// personal file.
//
// Every file is built in a temporary folder from a fixed random seed, so each
// run measures the same data. Every benchmark checks what it got (the row a
// locate found, the order a sort gave, the rows an apply wrote), so a faster
// build that is wrong fails instead of looking good.
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <random>
#include <vector>

using namespace caelivo;
using namespace caelivo::db;

namespace {

constexpr int kPlaces = 20000;
constexpr int kChangesStates = 150;
constexpr int kChangesYears = 200;  // 150 states x 200 years = 30,000 rows
constexpr int kPhrases = 2000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Opens a new, empty data file (an empty file is an empty database).
void createFile(Connection& c, const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.close();
    c.open(path, OpenMode::ReadWrite);
}

// Czech-like place names from syllables, with the diacritics and the "ch"
// that make collation work.
QString placeName(std::mt19937& rng)
{
    static const char* const kPrefix[] = {"", "", "", "", "", "Horní ", "Dolní ", "Nové ", "Staré ", "Velké ", "Malé "};
    static const char* const kStart[] = {
        "Bě", "Bo", "Br", "Bu", "Ce", "Ch", "Čá", "Če", "Čí", "Dě", "Do", "Dr", "Fr", "Ha", "Ho", "Hr", "Ja", "Je", "Ji",
        "Ka", "Kl", "Ko", "Kr", "Ku", "La", "Le", "Li", "Lu", "Ma", "Mě", "Mi", "Mo", "Na", "Ne", "No", "Ol", "Op", "Os",
        "Pa", "Pe", "Pí", "Pl", "Po", "Pr", "Ra", "Ro", "Ru", "Ře", "Ří", "Sa", "Se", "Sl", "St", "Su", "Sv", "Ša", "Še",
        "Šu", "Ta", "Te", "Tr", "Tř", "Úl", "Ús", "Va", "Ve", "Vl", "Vo", "Vr", "Za", "Zb", "Zl", "Žá", "Že", "Ži", "chr"};
    static const char* const kMiddle[] = {"", "ro", "la", "ko", "mě", "ni", "stra", "ho", "če", "ři", "bo", "vo", "da",
                                          "lí", "ně", "tu", "cha", "ží"};
    static const char* const kEnd[] = {"ice", "ov", "ín", "any", "ec", "ná", "ky", "ou", "nice", "tín", "čany", "ves",
                                       "hora", "kov", "štejn", "řice", "ník", "ná Lhota", "ý Újezd", "chov"};
    auto pick = [&](const auto& list) { return QString::fromUtf8(list[rng() % std::size(list)]); };
    QString name = pick(kPrefix) + pick(kStart) + pick(kMiddle) + pick(kEnd);
    name[0] = name[0].toUpper();
    return name;
}

QString withoutMarks(const QString& s)
{
    QString out;
    for (QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

// Mista(ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat): 20,000 places.
const QString& placesFile()
{
    static const QString path = [] {
        const QString p = folder().filePath("places.dbm");
        Connection c;
        createFile(c, p);
        c.exec("CREATE TABLE Mista(ID INTEGER PRIMARY KEY AUTOINCREMENT, NazevCZ TEXT, NazevSK TEXT, NazevEN TEXT,"
               " Sirka REAL, Delka REAL, Stat INTEGER)");
        std::mt19937 rng(20240501);
        std::uniform_real_distribution<double> lat(48.5, 51.1), lon(12.0, 22.6);
        c.begin();
        for (int i = 0; i < kPlaces; ++i) {
            const QString cz = placeName(rng);
            QString sk = cz;
            sk.replace(u'ě', u'e').replace(u'ř', u'r').replace(u'ů', u'ô');
            c.exec("INSERT INTO Mista(NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)",
                   {cz, sk, withoutMarks(cz), lat(rng), lon(rng), int(rng() % 3) + 1});
        }
        c.commit();
        return p;
    }();
    return path;
}

// LC(ID, Stat, Rok, Posun, Letni): one row per state and year, in a shuffled order.
const QString& changesFile()
{
    static const QString path = [] {
        const QString p = folder().filePath("lunar.dbm");
        Connection c;
        createFile(c, p);
        c.exec("CREATE TABLE LC(ID INTEGER PRIMARY KEY, Stat INTEGER, Rok INTEGER, Posun REAL, Letni INTEGER)");
        std::vector<int> keys(kChangesStates * kChangesYears);
        for (size_t i = 0; i < keys.size(); ++i)
            keys[i] = int(i);
        std::mt19937 rng(7);
        std::shuffle(keys.begin(), keys.end(), rng);
        c.begin();
        for (int k : keys)
            c.exec("INSERT INTO LC(Stat, Rok, Posun, Letni) VALUES (?, ?, ?, ?)",
                   {k / kChangesYears + 1, 1800 + k % kChangesYears, (k % 25 - 12) / 2.0, k % 2});
        c.commit();
        return p;
    }();
    return path;
}

// Texty(ID, Text): 2,000 phrases.
const QString& phrasesFile()
{
    static const QString path = [] {
        const QString p = folder().filePath("texty.dbm");
        Connection c;
        createFile(c, p);
        c.exec("CREATE TABLE Texty(ID INTEGER PRIMARY KEY, Text TEXT)");
        c.begin();
        for (int i = 1; i <= kPhrases; ++i)
            c.exec("INSERT INTO Texty VALUES (?, ?)", {i, QStringLiteral("Fráze číslo %1").arg(i)});
        c.commit();
        return p;
    }();
    return path;
}

// About 10 MB of persons with notes, and an index.
const QString& personalFile()
{
    static const QString path = [] {
        const QString p = folder().filePath("personal.dbm");
        Connection c;
        createFile(c, p);
        c.exec("CREATE TABLE Osoby(ID INTEGER PRIMARY KEY AUTOINCREMENT, Jmeno TEXT, Prijmeni TEXT, Narozeni REAL,"
               " Misto INTEGER, Poznamka TEXT)");
        c.exec("CREATE INDEX OsobyPrijmeni ON Osoby(Prijmeni)");
        std::mt19937 rng(99);
        c.begin();
        while (QFileInfo(p).size() < 10'000'000) {
            for (int i = 0; i < 1000; ++i) {
                QString note;
                for (int w = 0; w < 20; ++w)
                    note += placeName(rng) + u' ';
                c.exec("INSERT INTO Osoby(Jmeno, Prijmeni, Narozeni, Misto, Poznamka) VALUES (?, ?, ?, ?, ?)",
                       {placeName(rng), placeName(rng), 20000.0 + rng() % 30000, int(rng() % kPlaces), note});
            }
            c.commit();
            c.begin();
        }
        c.commit();
        return p;
    }();
    return path;
}

void BM_OpenPlaces(benchmark::State& state)
{
    Connection c;
    c.open(placesFile(), OpenMode::ReadOnly);
    for (auto _ : state) {
        Dataset ds("Mista");
        ds.openTable(c, "Mista");
        if (ds.recordCount() != kPlaces || ds.fieldCount() != 7)
            state.SkipWithError("wrong row or field count");
        benchmark::DoNotOptimize(ds.recordCount());
    }
    state.counters["rows"] = kPlaces;
}
BENCHMARK(BM_OpenPlaces)->Unit(benchmark::kMillisecond);

// True when the field is in Czech collation order in the dataset.
bool inCzechOrder(const Dataset& ds, const QString& field)
{
    QCollator czech{QLocale(QLocale::Czech)};
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    const int f = ds.requireField(field);
    for (int r = 1; r < ds.recordCount(); ++r)
        if (czech.compare(ds.valueAt(r - 1, f).toString(), ds.valueAt(r, f).toString()) > 0)
            return false;
    return true;
}

// The first order by a text column: sort keys computed, then sorted.
void BM_OrderPlacesFirstTime(benchmark::State& state)
{
    Connection c;
    c.open(placesFile(), OpenMode::ReadOnly);
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = std::make_unique<Dataset>("Mista");
        ds->openTable(c, "Mista");
        state.ResumeTiming();
        ds->setOrder("NazevCZ");
        state.PauseTiming();
        if (!inCzechOrder(*ds, "NazevCZ"))
            state.SkipWithError("not in Czech order");
        ds.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OrderPlacesFirstTime)->Unit(benchmark::kMillisecond);

// Switching between orders once the keys are known (the grid's column clicks).
void BM_SwitchPlacesOrder(benchmark::State& state)
{
    Connection c;
    c.open(placesFile(), OpenMode::ReadOnly);
    Dataset ds("Mista");
    ds.openTable(c, "Mista");
    ds.setOrder("NazevCZ");
    ds.setOrder("Sirka");
    for (auto _ : state) {
        ds.setOrder("NazevCZ");
        ds.setOrder("Sirka");
    }
    ds.setOrder("NazevCZ");
    if (!inCzechOrder(ds, "NazevCZ"))
        state.SkipWithError("not in Czech order");
    state.counters["sorts/iter"] = 2;
}
BENCHMARK(BM_SwitchPlacesOrder)->Unit(benchmark::kMillisecond);

// Typing into the search box of the places window: prefixes of real names,
// and one that matches nothing (a scan of every row).
void BM_PrefixLocatePlaces(benchmark::State& state)
{
    const bool found = state.range(0) != 0;
    Connection c;
    c.open(placesFile(), OpenMode::ReadOnly);
    Dataset ds("Mista");
    ds.openTable(c, "Mista");
    ds.setOrder("NazevCZ");
    const int f = ds.requireField("NazevCZ");
    std::mt19937 rng(3);
    QStringList prefixes;
    std::vector<int> expected;
    for (int i = 0; i < 64; ++i) {
        const QString prefix = found ? ds.valueAt(int(rng() % kPlaces), f).toString().left(4).toLower()
                                     : QStringLiteral("qx%1").arg(i);
        int first = -1;
        for (int r = 0; r < ds.recordCount() && first < 0; ++r)
            if (ds.valueAt(r, f).toString().startsWith(prefix, Qt::CaseInsensitive))
                first = r;
        prefixes << prefix;
        expected.push_back(first);
    }
    size_t i = 0;
    for (auto _ : state) {
        const bool hit = ds.locatePrefix("NazevCZ", prefixes[i]);
        if (hit != (expected[i] >= 0) || (hit && ds.recNo() != expected[i]))
            state.SkipWithError("wrong row");
        i = (i + 1) % expected.size();
    }
}
BENCHMARK(BM_PrefixLocatePlaces)->Arg(1)->Arg(0)->ArgName("found")->Unit(benchmark::kMicrosecond);

// Locating the time change of a state and year, as every chart does.
void BM_LocateStatRok(benchmark::State& state)
{
    Connection c;
    c.open(changesFile(), OpenMode::ReadOnly);
    Dataset ds("LC");
    ds.openTable(c, "LC");
    const QStringList fields{"Stat", "Rok"};
    const int posun = ds.requireField("Posun");
    std::mt19937 rng(11);
    std::vector<QVariantList> keys;
    std::vector<double> expected;
    for (int i = 0; i < 1024; ++i) {
        const int k = int(rng() % (kChangesStates * kChangesYears));
        keys.push_back({k / kChangesYears + 1, 1800 + k % kChangesYears});
        expected.push_back((k % 25 - 12) / 2.0);
    }
    ds.locate(fields, keys.front());  // the index is built once, on first use
    size_t i = 0;
    for (auto _ : state) {
        if (!ds.locate(fields, keys[i]) || ds.valueAt(ds.recNo(), posun).toDouble() != expected[i])
            state.SkipWithError("wrong row");
        i = (i + 1) & 1023;
    }
}
BENCHMARK(BM_LocateStatRok)->Unit(benchmark::kNanosecond);

// A phrase lookup: findRow on the integer key, then the text.
void BM_PhraseLookup(benchmark::State& state)
{
    Connection c;
    c.open(phrasesFile(), OpenMode::ReadOnly);
    Dataset ds("Texty");
    ds.openTable(c, "Texty");
    const QString id = QStringLiteral("ID");
    const int text = ds.requireField("Text");
    std::mt19937 rng(5);
    std::vector<int> ids(1024);
    for (int& v : ids)
        v = int(rng() % kPhrases) + 1;
    if (ds.valueAt(ds.findRow(id, 1234), text).toString() != QStringLiteral("Fráze číslo 1234"))
        state.SkipWithError("wrong phrase");
    size_t i = 0;
    for (auto _ : state) {
        const int row = ds.findRow(id, ids[i]);
        QVariant v = ds.valueAt(row, text);
        benchmark::DoNotOptimize(v);
        if (row != ids[i] - 1)
            state.SkipWithError("wrong row");
        i = (i + 1) & 1023;
    }
}
BENCHMARK(BM_PhraseLookup)->Unit(benchmark::kNanosecond);

// Applying 1,000 cached changes to the places file: 800 edits, 100 new rows
// and 100 deletions, in one transaction.
void BM_ApplyThousandChanges(benchmark::State& state)
{
    const QString path = folder().filePath("places-apply.dbm");
    QFile::remove(path);
    QFile::copy(placesFile(), path);
    Connection c;
    c.open(path, OpenMode::ReadWrite);
    c.enableWriteAheadLog();  // as the program's session writes its places
    Dataset ds("Mista");
    ds.openTable(c, "Mista");
    ds.setOrder("NazevCZ");
    ds.setCachedUpdates(true);
    std::mt19937 rng(13);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        const double mark = 1000.0 + round;
        for (int i = 0; i < 800; ++i) {
            ds.moveTo(int(rng() % ds.recordCount()));
            ds.edit();
            ds.setValue("Delka", mark);
            ds.post();
        }
        for (int i = 0; i < 100; ++i) {
            ds.moveTo(int(rng() % ds.recordCount()));
            ds.remove();
        }
        for (int i = 0; i < 100; ++i) {
            ds.insert();
            ds.setValue("NazevCZ", placeName(rng));
            ds.setValue("Sirka", mark);
            ds.post();
        }
        const int pending = ds.pendingUpdateCount();
        state.ResumeTiming();

        ds.applyUpdates();

        state.PauseTiming();
        auto countInFile = [&](const char* field) {
            return c.query(QStringLiteral("SELECT count(*) FROM Mista WHERE %1 = ?").arg(field), {mark}).rows[0][0].toInt();
        };
        int edited = 0;
        for (int r = 0; r < ds.recordCount(); ++r)
            edited += ds.valueAt(r, ds.requireField("Delka")).toDouble() == mark;
        if (ds.hasPendingUpdates() || pending < 900 || countInFile("Sirka") != 100 || countInFile("Delka") != edited ||
            c.rowCount("Mista") != ds.recordCount())
            state.SkipWithError("changes not written");
        state.ResumeTiming();
    }
    state.counters["changes"] = 1000;
}
// The apply waits on the disk: wall time.
BENCHMARK(BM_ApplyThousandChanges)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start-up check of the personal file and its backup, on wall time (it
// waits on the disk), as the program takes them: through a second, read-only
// connection.
void BM_IntegrityAndBackup10MB(benchmark::State& state)
{
    Connection c;
    c.open(personalFile(), OpenMode::ReadOnly);
    const QString target = folder().filePath("personal-backup.dbm");
    const qint64 size = QFileInfo(personalFile()).size();
    for (auto _ : state) {
        if (c.integrityCheck() != QStringLiteral("ok"))
            state.SkipWithError("integrity check failed");
        c.backupTo(target);
        if (QFileInfo(target).size() != size)
            state.SkipWithError("backup of the wrong size");
    }
    state.counters["MB"] = double(size) / 1e6;
    state.counters["s_per_MB"] =
        benchmark::Counter(double(size) / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IntegrityAndBackup10MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

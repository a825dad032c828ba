// The shipped asteroids against the library ephemeris (libswe with its main
// asteroid file, a numerical integration): Ceres to Vesta, Chiron and Pholus
// over 1800-2200 from the nearest of the epochs of table AsteroidEpoch, and
// within a year either side of the single elements of table Asteroid when
// there are no epochs. The library is given our universal-time Julian day as
// TT (delta T 0) and asked for geometric positions on the mean equinox of
// date. The worst differences are printed for the record.
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "tests/fixtures/DataFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using namespace caelivo;

namespace {

constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT | SEFLG_SPEED;

constexpr double kJd1800 = 2378497.5;  // 1800-01-02, where the library's files begin
constexpr double kJd2200 = 2524593.5;

// Loads table Asteroid and, with `epochs`, table AsteroidEpoch of the shipped
// program.dbm; returns each asteroid's epochs by name.
std::map<QString, std::vector<double>> LoadShippedAsteroids(bool epochs)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    EXPECT_EQ(caelivo::testing::buildDataFiles(dir.path(), {u"program"_qs}), u""_qs);
    db::Connection program;
    program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadOnly);
    db::Dataset table(u"Asteroid"_qs);
    table.openTable(program, u"Asteroid"_qs);
    LoadAsteroids(table);
    std::map<QString, std::vector<double>> byName;
    if (!epochs) return byName;
    LoadAsteroidEpochs(program);
    db::Dataset epochTable(u"AsteroidEpoch"_qs);
    epochTable.openTable(program, u"AsteroidEpoch"_qs);
    const int name = epochTable.requireField(u"Nazev"_qs), jd = epochTable.requireField(u"JD"_qs);
    for (int row = 0; row < epochTable.recordCount(); ++row)
        byName[epochTable.valueAt(row, name).toString()].push_back(epochTable.valueAt(row, jd).toDouble());
    for (auto& [n, jds] : byName) std::sort(jds.begin(), jds.end());
    return byName;
}

struct LibraryCase {
    int row, ipl;
    const char* name;
};

const LibraryCase kLibraryCases[] = {{1, SE_CERES, "Ceres"}, {2, SE_PALLAS, "Pallas"},  {3, SE_JUNO, "Juno"},
                                     {4, SE_VESTA, "Vesta"}, {17, SE_CHIRON, "Chiron"}, {22, SE_PHOLUS, "Pholus"}};

struct AsteroidLibrary {
    AsteroidLibrary()
    {
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        swe_set_delta_t_userdef(0);
    }
    ~AsteroidLibrary() { swe_close(); }
};

}  // namespace

// Random moments of 1800-2200 (a fixed seed): each from the epoch nearest to
// it, within 0.05 degrees of the library.
TEST(AsteroidsAgainstLibrary, FromTheNearestEpoch1800To2200)
{
    ResetCoreState();
    LoadShippedAsteroids(true);
    AsteroidLibrary lib;
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> pick(kJd1800, kJd2200);
    for (const LibraryCase& c : kLibraryCases) {
        ASSERT_EQ(AsteroidNames[c.row], QString::fromLatin1(c.name));
        ASSERT_GT(AsteroidEpochCount(c.row), 700) << c.name;
        double worstLon = 0, worstLat = 0, worstAt = 0;
        for (int n = 0; n < 400; ++n) {
            const double jd = pick(rng);
            CalcAsteroid(jd, c.row, 0);
            const AsteroidPosition& p = AsteroidPositions[0][c.row];
            double x[6] = {};
            char err[AS_MAXCH] = "";
            const int ret = swe_calc_ut(jd, c.ipl, kGeometric, x, err);
            ASSERT_TRUE(ret >= 0 && (ret & SEFLG_SWIEPH)) << c.name << ": " << err;
            const double dLon = std::fabs(std::remainder(p.delka - x[0], 360.0));
            if (dLon > worstLon) worstAt = jd;
            worstLon = std::max(worstLon, dLon);
            worstLat = std::max(worstLat, std::fabs(p.sirka - x[1]));
            ASSERT_LE(dLon, 0.05) << c.name << " longitude at JD " << jd;
            ASSERT_LE(std::fabs(p.sirka - x[1]), 0.05) << c.name << " latitude at JD " << jd;
            ASSERT_LE(std::fabs(p.Vzdalenost_Geo - x[2]), 0.001 * x[2]) << c.name << " distance at JD " << jd;
        }
        std::printf("%-7s 1800-2200 worst longitude %.4f deg (JD %.1f), latitude %.4f deg\n", c.name, worstLon,
                    worstAt, worstLat);
    }
}

// Where the nearest epoch changes, halfway between two, the position of
// each asteroid moves by no more than the goal.
TEST(AsteroidEpochs, NoStepHalfwayBetweenEpochs)
{
    ResetCoreState();
    const std::map<QString, std::vector<double>> epochs = LoadShippedAsteroids(true);
    double worstOfAll = 0;
    for (int k = 1; k <= kAsteroidCount; ++k) {
        const auto found = epochs.find(AsteroidNames[k]);
        ASSERT_NE(found, epochs.end()) << AsteroidNames[k].toStdString();
        const std::vector<double>& jds = found->second;
        ASSERT_EQ(AsteroidEpochCount(k), static_cast<int>(jds.size()));
        double worst = 0;
        for (std::size_t e = 1; e < jds.size(); ++e) {
            const double half = (jds[e - 1] + jds[e]) / 2;
            CalcAsteroid(half - 1e-5, k, 0);
            const AsteroidPosition before = AsteroidPositions[0][k];
            CalcAsteroid(half + 1e-5, k, 0);
            const AsteroidPosition& after = AsteroidPositions[0][k];
            const double step = std::hypot(std::remainder(after.delka - before.delka, 360.0), after.sirka - before.sirka);
            worst = std::max(worst, step);
            ASSERT_LE(step, 0.05) << AsteroidNames[k].toStdString() << " at JD " << half;
        }
        worstOfAll = std::max(worstOfAll, worst);
        std::printf("%-9s worst step between epochs %.4f deg\n", qPrintable(AsteroidNames[k]), worst);
    }
    std::printf("worst step of all %.4f deg\n", worstOfAll);
}

// Without table AsteroidEpoch each asteroid runs on the single elements of
// table Asteroid, which are good near their own epoch.
TEST(AsteroidsAgainstLibrary, SingleElementsWithinAYearOfTheirEpoch)
{
    ResetCoreState();
    LoadShippedAsteroids(false);
    AsteroidLibrary lib;
    for (const LibraryCase& c : kLibraryCases) {
        ASSERT_EQ(AsteroidEpochCount(c.row), 0);
        ASSERT_EQ(AsteroidNames[c.row], QString::fromLatin1(c.name));
        ASSERT_TRUE(AsteroidHasElements(c.row)) << c.name;
        const double epoch = AsteroidElements[c.row].JD;
        double worstLon = 0, worstLat = 0, worstDist = 0;
        int retrogradeMismatches = 0;
        for (double jd = epoch - 365; jd <= epoch + 365; jd += 7.3) {
            CalcAsteroid(jd, c.row, 0);
            const AsteroidPosition& p = AsteroidPositions[0][c.row];
            double x[6] = {};
            char err[AS_MAXCH] = "";
            const int ret = swe_calc_ut(jd, c.ipl, kGeometric, x, err);
            ASSERT_TRUE(ret >= 0 && (ret & SEFLG_SWIEPH)) << c.name << ": " << err;
            const double dLon = std::remainder(p.delka - x[0], 360.0);
            worstLon = std::max(worstLon, std::fabs(dLon));
            worstLat = std::max(worstLat, std::fabs(p.sirka - x[1]));
            worstDist = std::max(worstDist, std::fabs(p.Vzdalenost_Geo - x[2]) / x[2]);
            ASSERT_LE(std::fabs(dLon), 0.1) << c.name << " longitude at JD " << jd;
            ASSERT_LE(std::fabs(p.sirka - x[1]), 0.1) << c.name << " latitude at JD " << jd;
            ASSERT_LE(std::fabs(p.Vzdalenost_Geo - x[2]), 0.002 * x[2]) << c.name << " distance at JD " << jd;
            ASSERT_EQ(p.znameni, static_cast<int>(p.delka / 30) % 12 + 1);
            if (std::fabs(x[3]) > 0.01 && (p.retr != 0) != (x[3] < 0)) ++retrogradeMismatches;
        }
        EXPECT_EQ(retrogradeMismatches, 0) << c.name;
        std::printf("%-7s worst longitude %.4f deg, latitude %.4f deg, distance %.2g of itself\n", c.name, worstLon,
                    worstLat, worstDist);
    }
}

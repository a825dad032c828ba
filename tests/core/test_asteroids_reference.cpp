// The shipped asteroids against the library ephemeris (libswe with its main
// asteroid file, a numerical integration): Ceres to Vesta, Chiron and Pholus
// within a year either side of the elements' epoch. The library is given our
// universal-time Julian day as TT (delta T 0) and asked for geometric
// positions on the mean equinox of date. The two-body orbit and the
// low-precision Sun are good to 0.1 degrees there; the worst differences are
// printed for the record.
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "tests/fixtures/DataFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

using namespace caelivo;

namespace {

constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT | SEFLG_SPEED;

void LoadShippedAsteroids()
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(caelivo::testing::buildDataFiles(dir.path(), {u"program"_qs}), u""_qs);
    db::Connection program;
    program.open(dir.filePath(u"program.dbm"_qs), db::OpenMode::ReadOnly);
    db::Dataset table(u"Asteroid"_qs);
    table.openTable(program, u"Asteroid"_qs);
    LoadAsteroids(table);
}

}  // namespace

TEST(AsteroidsAgainstLibrary, WithinAYearOfTheElementsEpoch)
{
    ResetCoreState();
    LoadShippedAsteroids();
    swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
    swe_set_delta_t_userdef(0);
    const struct {
        int row, ipl;
        const char* name;
    } cases[] = {{1, SE_CERES, "Ceres"},    {2, SE_PALLAS, "Pallas"}, {3, SE_JUNO, "Juno"},
                 {4, SE_VESTA, "Vesta"},    {17, SE_CHIRON, "Chiron"}, {22, SE_PHOLUS, "Pholus"}};
    for (const auto& c : cases) {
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
    swe_close();
}

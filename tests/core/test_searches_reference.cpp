// The time searches against the library ephemeris (libswe): new and full
// moons 1900-2100 from the geometric Moon-Sun elongation, and the Sun's
// ingresses into the signs from its apparent longitude (aberration, no
// nutation), delta T 0. The library's moments are found by bisection to a
// tenth of a second. Worst differences are printed for the record.
#include "core/ChartModel.h"
#include "core/TimeSearch.h"
#include "tests/core/CoreFixture.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace caelivo {
namespace {

constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;
constexpr int kApparent = SEFLG_SWIEPH | SEFLG_NONUT;
constexpr double kMeanMonth = 29.530588853;

double Longitude(double jd, int ipl, int flags)
{
    double x[6] = {};
    char err[AS_MAXCH] = "";
    if (swe_calc_ut(jd, ipl, flags, x, err) < 0) ADD_FAILURE() << err;
    return x[0];
}

// The moment in [from, from + span] at which f (degrees, taken as an angle
// from the target) rises through 0.
double Root(const std::function<double(double)>& f, double from, double span)
{
    double a = from, fa = std::remainder(f(a), 360.0);
    for (double b = from + 0.25; b <= from + span; b += 0.25) {
        const double fb = std::remainder(f(b), 360.0);
        if (fa < 0 && fb >= 0 && fb - fa < 90) {
            while (b - a > 1e-6) {
                const double m = (a + b) / 2;
                (std::remainder(f(m), 360.0) < 0 ? a : b) = m;
            }
            return b;
        }
        a = b;
        fa = fb;
    }
    ADD_FAILURE() << "no root after JD " << from;
    return from;
}

class SearchesAgainstLibrary : public caelivo::testing::CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        swe_set_delta_t_userdef(0);
    }
    void TearDown() override
    {
        swe_close();
        CoreFixture::TearDown();
    }
};

TEST_F(SearchesAgainstLibrary, NewAndFullMoons1900To2100)
{
    double worst = 0;
    for (double lunation = 2415020.3; lunation < 2488069.5; lunation += 7 * kMeanMonth) {
        for (double target : {0.0, 180.0}) {
            const auto elongation = [target](double t) {
                return Longitude(t, SE_MOON, kGeometric) - Longitude(t, SE_SUN, kGeometric) - target;
            };
            const double reference = Root(elongation, lunation + target / 360 * kMeanMonth - 3, 6);
            const double found = FindMoonPhaseTime(reference + 0.3, target);
            ASSERT_NE(found, -1) << "phase " << target << " near JD " << reference;
            const double minutes = (found - reference) * 1440;
            worst = std::max(worst, std::fabs(minutes));
            ASSERT_LE(std::fabs(minutes), 4) << "phase " << target << " at JD " << reference;
        }
    }
    std::printf("new and full moons: worst %.2f min\n", worst);
}

TEST_F(SearchesAgainstLibrary, SunIngresses1900To2100)
{
    double worst = 0;
    for (int year = 1900; year <= 2100; year += 7) {
        const double march = 2415079.5 + (year - 1900) * 365.2422;  // about 1 March
        for (int sign = 0; sign < 12; ++sign) {
            const double target = sign * 30.0;
            const auto sun = [target](double t) { return Longitude(t, SE_SUN, kApparent) - target; };
            const double reference = Root(sun, march + 20 + sign * 30.44 - 6, 12);
            const double found = FindLongitudeTime(reference + 0.3, target, 1);
            ASSERT_NE(found, -1) << "sign " << sign << " in " << year;
            const double minutes = (found - reference) * 1440;
            worst = std::max(worst, std::fabs(minutes));
            ASSERT_LE(std::fabs(minutes), 12) << "sign " << sign << " at JD " << reference;
        }
    }
    std::printf("Sun ingresses: worst %.2f min\n", worst);
}

}  // namespace
}  // namespace caelivo

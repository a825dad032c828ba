// Sunrise, sunset, twilight and the Sun's altitude against the library
// ephemeris (libswe): swe_rise_trans_true_hor for the Sun's centre crossing
// the chosen altitude without refraction, and swe_azalt for the altitude.
// Each crossing takes the Sun's declination at a first estimate of it, which
// keeps sunrise and sunset within a minute up to 60 degrees. Delta T is 0 (the program uses universal time); years
// outside the library's files use its analytic model. Worst differences are
// printed for the record.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/SunRise.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

using namespace caelivo;

namespace {

struct SunriseLibrary {
    SunriseLibrary()
    {
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        swe_set_delta_t_userdef(0);
    }
    ~SunriseLibrary() { swe_close(); }

    // The next crossing after `from` (UT), or NaN when there is none.
    double crossing(double from, double lon, double lat, double altitude, bool rise, bool analytic)
    {
        double geopos[3] = {lon, lat, 0};
        double t = 0;
        char err[AS_MAXCH] = "";
        const int flags = analytic ? SEFLG_MOSEPH : SEFLG_SWIEPH;
        const int rsmi = (rise ? SE_CALC_RISE : SE_CALC_SET) | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
        const int ret = swe_rise_trans_true_hor(from, SE_SUN, nullptr, flags, rsmi, geopos, 0, 0, altitude, &t, err);
        return ret == 0 ? t : NAN;
    }
};

struct RiseCase {
    const char* what;
    int fromYear, toYear;
    double maxLatitude, altitude, toleranceMinutes;
    bool analytic;
};

}  // namespace

TEST(SunRiseAgainstLibrary, RiseAndSetTimes)
{
    const RiseCase cases[] = {
        {"sunrise to 50", 1900, 2100, 50, -0.5, 1, false},
        {"sunrise to 60", 1800, 2200, 60, -0.5, 1, false},
        {"sunrise in 1850", 1850, 1851, 60, -0.5, 1, false},
        {"sunrise in year 1", 1, 2, 50, -0.5, 3, true},
        {"sunrise in 3000", 2999, 3000, 50, -0.5, 2, true},
        {"civil twilight to 35", 1900, 2100, 35, -6, 1, false},
        {"nautical twilight to 35", 1900, 2100, 35, -12, 1, false},
        {"astronomical twilight to 35", 1900, 2100, 35, -18, 1, false},
        {"civil twilight to 56", 1900, 2100, 56, -6, 1, false},
        {"horizon to 50", 1900, 2100, 50, 0, 1, false},
    };
    SunriseLibrary lib;
    ResetCoreState();
    for (const RiseCase& c : cases) {
        const long first = DayNumberOf(c.fromYear, 1, 1), last = DayNumberOf(c.toYear, 12, 31);
        const long step = std::max(3L, (last - first) / 200);
        double worst = 0;
        int compared = 0;
        for (long day = first, n = 0; day <= last; day += step, ++n) {
            const double lat = -c.maxLatitude + std::fmod(n * 7.31, 2 * c.maxLatitude);
            const double lon = std::fmod(n * 37.7, 360.0) - 180;
            const double zone = std::nearbyint(lon / 15);
            SunRiseSet(static_cast<double>(day), lon, lat, zone, c.altitude, false);
            const SunRiseSetTimes r = SunRiseSetResult;
            if (r.rise < 0) continue;  // no crossing that day at a high latitude
            const double midnight = LocalToJulianDay(static_cast<double>(day), zone);
            const double rise = lib.crossing(midnight - 0.2, lon, lat, c.altitude, true, c.analytic);
            if (std::isnan(rise)) continue;
            const double set = lib.crossing(rise, lon, lat, c.altitude, false, c.analytic);
            const double dRise = (midnight + r.rise / 24 - rise) * 1440;
            const double dSet = (midnight + r.set / 24 - set) * 1440;
            worst = std::max({worst, std::fabs(dRise), std::fabs(dSet)});
            ASSERT_LE(std::fabs(dRise), c.toleranceMinutes) << c.what << ": rise on day " << day << " at " << lat << ", " << lon;
            ASSERT_LE(std::fabs(dSet), c.toleranceMinutes) << c.what << ": set on day " << day << " at " << lat << ", " << lon;
            ASSERT_NEAR(r.transit, r.rise + r.length / 2, 1e-12);
            ++compared;
        }
        EXPECT_GT(compared, 100) << c.what << ": too few days compared";
        std::printf("%-28s worst %.2f min over %d days\n", c.what, worst, compared);
    }
}

// Apparent altitude: the library's true altitude plus the same refraction
// term, at places and moments through the day (the right ascension in
// radians against the sidereal time in degrees would show here at once).
TEST(SunAltitudeAgainstLibrary, ThroughTheDay)
{
    SunriseLibrary lib;
    ResetCoreState();
    double worst = 0;
    for (int n = 0; n < 400; ++n) {
        const double local = DayNumberOf(1950, 1, 1) + n * 73.37;  // moments through the day
        const double lat = -60 + std::fmod(n * 11.3, 120.0);
        const double lon = std::fmod(n * 41.9, 360.0) - 180;
        const double zone = std::nearbyint(lon / 15);
        const double ours = SunAltitude(local, lat, lon, zone);
        const double jd = LocalToJulianDay(local, zone);
        double sun[6] = {}, geopos[3] = {lon, lat, 0}, azalt[3] = {};
        char err[AS_MAXCH] = "";
        ASSERT_GE(swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_EQUATORIAL, sun, err), 0) << err;
        swe_azalt(jd, SE_EQU2HOR, geopos, 0, 0, sun, azalt);
        double expected = azalt[1];
        if (expected > -50.0 / 60) expected += (1 - expected / 90) * 34 / 60;
        worst = std::max(worst, std::fabs(ours - expected));
        ASSERT_NEAR(ours, expected, 0.03) << "at " << lat << ", " << lon << " local " << local;
    }
    std::printf("Sun altitude worst %.4f deg\n", worst);
}

// The transit against the library's meridian transit (SE_CALC_MTRANSIT),
// at every latitude, polar day and night included: within a minute.
TEST(SunRiseAgainstLibrary, TransitAtEveryLatitude)
{
    const struct {
        const char* what;
        double lat, lon, zone;
    } places[] = {
        {"Praha", 50.08, 14.42, 1}, {"Sydney", -33.87, 151.21, 10}, {"Quito", -0.22, -78.51, -5},
        {"Tromso", 69.65, 18.96, 1}, {"Longyearbyen", 78.22, 15.65, 2}, {"date line", 10, 179.5, 12},
        {"west of zone", 40, -100, -5},
    };
    SunriseLibrary lib;
    ResetCoreState();
    for (const auto& p : places) {
        double worst = 0;
        for (long day = DayNumberOf(2024, 1, 1); day <= DayNumberOf(2025, 12, 31); day += 5) {
            const double hours = SolarTransit(static_cast<double>(day), p.lon, p.zone);
            ASSERT_GE(hours, 0) << p.what;
            ASSERT_LT(hours, 24) << p.what;
            const double midnight = LocalToJulianDay(static_cast<double>(day), p.zone);
            double geopos[3] = {p.lon, p.lat, 0};
            double t = 0;
            char err[AS_MAXCH] = "";
            // From an hour before local midnight, so a transit just after
            // midnight is not missed; the transit nearest ours is compared.
            ASSERT_EQ(swe_rise_trans(midnight - 1.0 / 24, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_MTRANSIT, geopos, 0, 0, &t, err), 0)
                << err;
            double minutes = (midnight + hours / 24 - t) * 1440;
            if (std::fabs(minutes) > 720) minutes -= std::copysign(1440.0, minutes);
            worst = std::max(worst, std::fabs(minutes));
            ASSERT_LE(std::fabs(minutes), 1.0) << p.what << " day " << day;
        }
        std::printf("transit %s: worst %.3f min\n", p.what, worst);
    }
}

// A place far from its zone's meridian: the transit wraps into the day.
TEST(SunRiseAgainstLibrary, TransitWrapsIntoTheDay)
{
    ResetCoreState();
    const double day = static_cast<double>(DayNumberOf(2024, 6, 1));
    // 179.5 degrees west kept at zone +12: noon falls a day later, near 24 h.
    const double t = SolarTransit(day, -179.5, 12);
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 24);
    EXPECT_NEAR(t, std::fmod(12 + 179.5 / 15 + 12, 24.0), 0.05);
}

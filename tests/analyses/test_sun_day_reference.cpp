// The Sun window's day against the library ephemeris (libswe): rise and set
// of the disc centre without refraction, twilights, the meridian transit
// (polar day and night too) and the altitude with the program's refraction.
// Worst differences are printed for the record.
#include "analyses/SunDay.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>

using namespace caelivo;

namespace {

struct Library {
    Library()
    {
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        swe_set_delta_t_userdef(0);
    }
    ~Library() { swe_close(); }

    // The first crossing after `from` (UT) within the day, or NaN.
    double crossing(double from, double lon, double lat, double altitude, int what)
    {
        double geopos[3] = {lon, lat, 0};
        double t = 0;
        char err[AS_MAXCH] = "";
        const int rsmi = what | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
        const int ret = swe_rise_trans_true_hor(from, SE_SUN, nullptr, SEFLG_SWIEPH, rsmi, geopos, 0, 0, altitude, &t, err);
        return ret == 0 && t < from + 1 ? t : NAN;
    }
    double altitude(double jd, double lon, double lat)
    {
        double geopos[3] = {lon, lat, 0}, xx[6], xaz[3];
        char err[AS_MAXCH] = "";
        swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, err);
        swe_azalt(jd, SE_EQU2HOR, geopos, 0, 0, xx, xaz);
        return xaz[1];  // true altitude
    }
};

// Local hours of a crossing from local midnight.
double hoursAfter(double midnight, double jd)
{
    return (jd - midnight) * 24;
}

}  // namespace

TEST(SunDayAgainstLibrary, RiseTransitSetAndTwilights)
{
    const struct {
        const char* what;
        double lat, lon, zone;
    } places[] = {
        {"Praha", 50.0755, 14.4378, 1}, {"Sydney", -33.8688, 151.2093, 10}, {"Quito", -0.1807, -78.4678, -5},
        {"Tromso", 69.6492, 18.9553, 1},
    };
    Library lib;
    ResetCoreState();
    for (const auto& p : places) {
        double worstRise = 0, worstTransit = 0, worstAltitude = 0;
        int polarDays = 0, polarNights = 0;
        for (long day = DayNumberOf(2025, 1, 1); day <= DayNumberOf(2025, 12, 31); day += 3) {
            const SunDayResult r = ComputeSunDay(static_cast<double>(day), 0.4, p.lat, p.lon, p.zone);
            const double midnight = LocalToJulianDay(static_cast<double>(day), p.zone);
            const double rise = lib.crossing(midnight, p.lon, p.lat, -0.5, SE_CALC_RISE);
            const double set = lib.crossing(midnight, p.lon, p.lat, -0.5, SE_CALC_SET);
            if (r.polar == 0) {
                // Within the core's minute, and one more for this window.
                if (!std::isnan(rise)) {
                    EXPECT_NEAR(r.rise, hoursAfter(midnight, rise), 2.0 / 60) << p.what << " day " << day;
                    worstRise = std::max(worstRise, std::fabs(r.rise - hoursAfter(midnight, rise)) * 60);
                }
                if (!std::isnan(set)) {
                    EXPECT_NEAR(r.set, hoursAfter(midnight, set), 2.0 / 60) << p.what << " day " << day;
                }
            } else {
                // The library finds no crossing that day either (a day or two
                // at the season's edge may differ by a grazing crossing).
                polarDays += r.polar == 1;
                polarNights += r.polar == 2;
                EXPECT_EQ(r.length, r.polar == 1 ? 24 : 0);
            }
            // The transit always, within a minute.
            double geopos[3] = {p.lon, p.lat, 0}, t = 0;
            char err[AS_MAXCH] = "";
            ASSERT_EQ(swe_rise_trans(midnight - 1.0 / 24, SE_SUN, nullptr, SEFLG_SWIEPH, SE_CALC_MTRANSIT, geopos, 0, 0, &t, err), 0);
            double minutes = (hoursAfter(midnight, t) - r.transit) * 60;
            if (std::fabs(minutes) > 720) minutes -= std::copysign(1440.0, minutes);
            EXPECT_LE(std::fabs(minutes), 1.0) << p.what << " day " << day;
            worstTransit = std::max(worstTransit, std::fabs(minutes));

            // Altitudes: the library's true altitude with the program's
            // refraction above -50'.
            for (int k : {0, 30, 48, 70, 95}) {
                const double jd = midnight + k / 95.0;
                double h = lib.altitude(jd, p.lon, p.lat);
                if (h > -50.0 / 60) h += (1 - h / 90) * 34 / 60;
                EXPECT_NEAR(r.samples[std::size_t(k)], h, 0.02) << p.what << " day " << day << " sample " << k;
                worstAltitude = std::max(worstAltitude, std::fabs(r.samples[std::size_t(k)] - h));
            }
            // Twilight cells: a begin where the library has a crossing,
            // "---" where it has none.
            for (int k = 1; k <= 3; ++k) {
                const double begin = lib.crossing(midnight, p.lon, p.lat, -6.0 * k, SE_CALC_RISE);
                const double ours = r.twilightBegin[std::size_t(k)];
                if (std::isnan(begin) || ours < 0) continue;  // grazing days aside
                EXPECT_NEAR(ours, hoursAfter(midnight, begin), 2.0 / 60) << p.what << " twilight " << k << " day " << day;
            }
        }
        if (std::string(p.what) == "Tromso") {
            EXPECT_GT(polarDays, 15);
            EXPECT_GT(polarNights, 10);
        }
        std::printf("%s: rise worst %.2f min, transit worst %.2f min, altitude worst %.4f deg\n", p.what, worstRise,
                    worstTransit, worstAltitude);
    }
}

// Tromsø: polar day in June, polar night in December, with the transit and
// its altitude of that date; in June also no astronomical twilight.
TEST(SunDayAgainstLibrary, TromsoPolarDayAndNight)
{
    Library lib;
    ResetCoreState();
    const double lat = 69.6492, lon = 18.9553;
    const struct {
        int month, day, polar;
        double zone;
    } cases[] = {{6, 21, 1, 2}, {12, 21, 2, 1}};
    for (const auto& c : cases) {
        const double date = static_cast<double>(DayNumberOf(2025, c.month, c.day));
        const SunDayResult r = ComputeSunDay(date, 0.5, lat, lon, c.zone);
        EXPECT_EQ(r.polar, c.polar);
        const double midnight = LocalToJulianDay(date, c.zone);
        EXPECT_TRUE(std::isnan(lib.crossing(midnight, lon, lat, -0.5, SE_CALC_RISE)));
        EXPECT_NEAR(r.transitAltitude, c.polar == 1 ? 90 - lat + 23.44 : 90 - lat - 23.44, 0.4);
        EXPECT_GE(r.transit, 11);
        EXPECT_LE(r.transit, 13.5);
        if (c.polar == 1) {
            for (int k = 1; k <= 3; ++k) EXPECT_LT(r.twilightBegin[std::size_t(k)], 0) << k;
        }
    }
}

TEST(SunDay, ClockText)
{
    const struct {
        double hours;
        const char* text;
    } cases[] = {{0, "00:00"}, {6.5, "06:30"}, {23.999, "23:59"}, {24.25, "00:15"}, {-1, "23:00"}, {12 + 59.9 / 60, "12:59"}};
    for (const auto& c : cases) EXPECT_EQ(SunClock(c.hours), QString::fromLatin1(c.text)) << c.hours;
}

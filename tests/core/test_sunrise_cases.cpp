// Sunrise's polar cases, its quiet variant, a date before 1899-12-30, and
// the refraction of the Sun's altitude.
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/SunRise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace caelivo;

namespace {

double Day(int y, int m, int d)
{
    return static_cast<double>(DayNumberOf(y, m, d));
}

}  // namespace

TEST(SunRiseSet, PolarDayAndNight)
{
    ResetCoreState();
    const struct {
        double date, lat;
        double rise, length;
    } cases[] = {
        {Day(2024, 6, 21), 70, -1, 24},  {Day(2024, 12, 21), 70, -2, 0},
        {Day(2024, 6, 21), 90, -1, 24},  {Day(2024, 12, 21), 90, -2, 0},
        {Day(2024, 6, 21), -90, -2, 0},  {Day(2024, 12, 21), -90, -1, 24},
        {Day(2024, 12, 21), -70, -1, 24},
    };
    for (const auto& c : cases) {
        SunRiseSetResult.transit = 99;
        SunRiseSet(c.date, 15, c.lat, 1, -0.5, false);
        EXPECT_EQ(SunRiseSetResult.rise, c.rise) << c.lat;
        EXPECT_EQ(SunRiseSetResult.set, c.rise) << c.lat;
        EXPECT_EQ(SunRiseSetResult.length, c.length) << c.lat;
        EXPECT_EQ(SunRiseSetResult.transit, 99) << "left as it was";
        SunRiseSetResult.length = 55;
        SunRiseSet(c.date, 15, c.lat, 1, -0.5, true);
        EXPECT_EQ(SunRiseSetResult.rise, -3);
        EXPECT_EQ(SunRiseSetResult.set, -3);
        EXPECT_EQ(SunRiseSetResult.length, 55);
    }
}

// The day is the codec's: a date-time number of 1850 with a time of day
// (negative, the time subtracted) is the same day as its date alone.
TEST(SunRiseSet, DateBeforeTheEpochOfDateTimeNumbers)
{
    ResetCoreState();
    const double date = Day(1850, 3, 15);
    ASSERT_LT(date, 0);
    SunRiseSet(date, 14.42, 50.09, 1, -0.5, false);
    const SunRiseSetTimes plain = SunRiseSetResult;
    SunRiseSet(CombineDateTime(date, 0.75), 14.42, 50.09, 1, -0.5, false);
    EXPECT_EQ(SunRiseSetResult.rise, plain.rise);
    EXPECT_NEAR(plain.rise, 6.1, 0.3);   // about 6:06 local mean time in Prague
    EXPECT_NEAR(plain.length, 11.8, 0.3);
    // West in its zone with a twilight in summer: the evening crossing passes midnight.
    SunRiseSet(Day(2024, 6, 21), -20.0, 58.0, 1, -6, false);
    EXPECT_GT(SunRiseSetResult.set, 24);
    EXPECT_LT(SunRiseSetResult.rise, 24);
}

// No refraction at or below -50'; about 34.3' just above; none at the zenith.
TEST(SunAltitude, RefractionBand)
{
    ResetCoreState();
    // The Sun crosses -50' somewhere in the evening; find the minute.
    const double date = Day(2024, 3, 20);
    double below = NAN, above = NAN;
    for (int minute = 17 * 60; minute < 20 * 60; ++minute) {
        const double h = SunAltitude(date + minute / 1440.0, 50, 14, 1);
        if (h <= -50.0 / 60) {
            below = h;
            break;
        }
        above = h;
    }
    ASSERT_FALSE(std::isnan(below));
    EXPECT_LT(below, -50.0 / 60 + 0.0);
    EXPECT_GT(above, -50.0 / 60 + 34.0 / 60);  // refraction lifted the last minute above
    // At the equator on the equinox the Sun culminates near the zenith,
    // where refraction adds nothing.
    double highest = -90;
    for (int minute = 11 * 60; minute < 13 * 60; ++minute) highest = std::max(highest, SunAltitude(date + minute / 1440.0, 0, 0, 0));
    EXPECT_GT(highest, 89.5);
    EXPECT_LE(highest, 90);
}

// Sidereal time, the angles, the vertex and the house systems against the
// library ephemeris (libswe): its mean sidereal time of the IAU 1976 model
// without nutation, and its houses at our own right ascension of the
// meridian and obliquity (swe_houses_armc), so that only the house
// geometry is compared. WorstHouse differences are printed for the record.
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Houses.h"
#include "core/Points.h"
#include "core/SiderealTime.h"
#include "core/TimeScales.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace caelivo;

namespace {

double AngleDiff(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

struct LibraryHouses {
    double cusps[13] = {};
    double ascmc[10] = {};
};

LibraryHouses LibraryAt(double ramc, double lat, double epsDegrees, char system)
{
    LibraryHouses h;
    swe_houses_armc(ramc, lat, epsDegrees, system, h.cusps, h.ascmc);
    return h;
}

// A moment and an east longitude whose sidereal time is `ramc` (to 1e-9 deg).
struct Chart {
    double jd, lon, ramc, eps;
};

Chart ChartAt(double jd, double ramc)
{
    const double lon = ramc - LocalSiderealTime(jd, 0);
    return {jd, lon, LocalSiderealTime(jd, lon), MeanObliquity(jd)};
}

// Moments in years 1, 1000, 2000 and 3000: the obliquity runs from 23.70
// to 23.30 degrees.
const double kMoments[] = {1721425.5 + 0.37, 2086302.5 + 0.61, 2451545.0 + 0.25, 2816788.5 + 0.83};

std::vector<double> Latitudes()
{
    std::vector<double> lats;
    for (double lat = -89; lat <= 65; lat += 1) lats.push_back(lat);
    for (double lat : {-66.6, -66.5, -0.5, 0.5, 65.5, 65.9}) lats.push_back(lat);
    return lats;
}

struct WorstHouse {
    double value = 0, ramc = 0, lat = 0;
    void take(double v, double r, double l)
    {
        if (std::fabs(v) > std::fabs(value)) value = v, ramc = r, lat = l;
    }
};

}  // namespace

// Whole seconds of the day exactly as the codec reads the moment, before
// 1900 too, and a moment rounding up into the next day.
TEST(SiderealTime, TimeOfDayAsTheCodecReadsIt)
{
    const CalendarMoment cases[] = {
        {1850, 6, 1, 13, 47, 12, 999}, {1, 1, 1, 0, 0, 0, 0},     {1899, 12, 29, 23, 59, 59, 500},
        {2000, 1, 1, 12, 0, 0, 0},     {3000, 12, 31, 6, 30, 1, 1},
    };
    for (const CalendarMoment& m : cases) {
        const double jd = JulianDayOf(m);
        EXPECT_EQ(WholeSecondsOfDay(jd), (m.hour * 60 + m.minute) * 60 + m.second) << m.year;
    }
    // 0.4 ms before midnight reads as the next day's 00:00:00.
    const double nearlyMidnight = JulianDayOf({1850, 6, 1}) + 1 - 0.0004 / 86400;
    EXPECT_EQ(CalendarOfJulianDay(nearlyMidnight).hour, 0);
    EXPECT_EQ(WholeSecondsOfDay(nearlyMidnight), 0);
}

// The fast reduction of the seconds gives WrapAngle's very number: whole
// days near and far, both signs, a last bit either side of a whole day.
TEST(SiderealTime, SecondsReducedAsWrapAngleDoes)
{
    std::vector<double> values = {0, -0.0, 1, 86400, -86400, 2 * 86400, 8 * 86400, 9 * 86400, 10 * 86400,
                                  -8 * 86400, -9 * 86400, -10 * 86400, 1e8, -1.7e8, 2000 * 86400.0};
    for (double whole : {86400.0, 5 * 86400.0, 9 * 86400.0, 1234 * 86400.0, -2 * 86400.0, -1999 * 86400.0}) {
        values.push_back(std::nextafter(whole, -INFINITY));
        values.push_back(std::nextafter(whole, INFINITY));
    }
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> far(-1.8e8, 1.8e8), near(-9 * 86400, 10 * 86400);
    for (int n = 0; n < 100000; ++n) values.push_back(n % 2 ? far(rng) : near(rng));
    for (double s : values) {
        const double expected = WrapAngle(s, 0, 86400, 86400);
        const double got = WrapSecondsOfDay(s);
        ASSERT_EQ(got, expected) << std::hexfloat << s;
        ASSERT_FALSE(std::signbit(got)) << s;
    }
}

TEST(SiderealTime, EqualsLibraryMeanSiderealTimeOnWholeSeconds)
{
    swe_set_astro_models(const_cast<char*>("0,0,0,0,0,0,0,1"), 0);  // sidereal time of IAU 1976
    std::mt19937_64 rng(4110);
    std::uniform_int_distribution<long> day(DayNumberOf(1, 1, 1), DayNumberOf(3000, 12, 31));
    std::uniform_int_distribution<int> second(0, 86399);
    std::uniform_real_distribution<double> longitude(-180, 180);
    double worst = 0;
    for (int n = 0; n < 20000; ++n) {
        const double jd = kJulianDayOfDateTimeZero + day(rng) + second(rng) / 86400.0;
        const double lon = n % 2 ? longitude(rng) : 0;
        const double ours = LocalSiderealTime(jd, lon);
        const double theirs = swe_sidtime0(jd, 0, 0) * 15 + lon;
        const double d = AngleDiff(ours, theirs) * 3600;
        worst = std::max(worst, std::fabs(d));
        ASSERT_LE(std::fabs(d), 0.01) << "JD " << jd << " lon " << lon;
        ASSERT_GE(ours, 0);
        ASSERT_LE(ours, 360);
    }
    std::printf("sidereal time: worst difference %.5f\"\n", worst);
}

TEST(Houses, AnglesVertexAndSystemsAgainstLibrary)
{
    struct Compared {
        int system;
        char code;
        const char* name;
    };
    const Compared exact[] = {{2, 'R', "Regiomontanus"}, {3, 'C', "Campanus"}, {5, 'E', "equal"},
                              {6, 'V', "Vehlow"},        {7, 'O', "Porphyry"}, {8, 'W', "whole sign"},
                              {9, 'D', "equal from MC"}, {11, 'N', "0 Aries"}};
    WorstHouse asc, mc, vertex, koch, polarPorphyry, exactWorst[std::size(exact)];
    // System 1 against Placidus: the largest difference allowed up to each
    // latitude (they grow with the obliquity; year 1's 23.70 degrees sets
    // them). Closer to the polar circle the two part ways: printed only.
    const struct {
        double upTo, bound;
    } bands[] = {{20, 0.01}, {35, 0.06}, {50, 0.35}, {60, 1.9}, {65, 8.3}, {90, 360}};
    WorstHouse semiArc[std::size(bands)];

    ResetCoreState();
    for (double jd : kMoments) {
        for (double lat : Latitudes()) {
            for (double r = 0.5; r < 360; r += 3) {
                const Chart c = ChartAt(jd, r);
                const double epsDeg = c.eps * kDeg;
                const bool polar = std::fabs(std::tan(lat / kDeg) * std::tan(c.eps)) > 1;
                for (int system = 1; system <= 4; ++system) {
                    CalcHouses(c.lon, lat, jd, 6, system);
                    const auto& ours = HouseCuspsAll[system];
                    const char code = system == 1 ? 'P' : system == 2 ? 'R' : system == 3 ? 'C' : 'K';
                    const LibraryHouses lib = LibraryAt(c.ramc, lat, epsDeg, code);
                    for (int h = 1; h <= 12; ++h) {
                        const double d = AngleDiff(ours[h], lib.cusps[h]);
                        if ((system == 1 || system == 4) && polar) {
                            polarPorphyry.take(d, c.ramc, lat);
                        } else if (polar) {
                            // Beyond the polar circle systems 2 and 3 follow their own
                            // steps, where the library turns the meridian over.
                        } else if (system == 4) {
                            koch.take(d, c.ramc, lat);
                        } else if (system == 1) {
                            int band = 0;
                            while (std::fabs(lat) > bands[band].upTo) ++band;
                            semiArc[band].take(d, c.ramc, lat);
                        }
                    }
                }
                CalcVertex(jd, lat, 6);
                const LibraryHouses lib = LibraryAt(c.ramc, lat, epsDeg, 'E');
                asc.take(AngleDiff(PointPositions[6][13].delka, lib.ascmc[0]), c.ramc, lat);
                mc.take(AngleDiff(PointPositions[6][15].delka, lib.ascmc[1]), c.ramc, lat);
                vertex.take(AngleDiff(PointPositions[6][19].delka, lib.ascmc[3]), c.ramc, lat);
                ASSERT_DOUBLE_EQ(AngleDiff(PointPositions[6][20].delka, PointPositions[6][19].delka + 180), 0);
                for (std::size_t s = 0; s < std::size(exact); ++s) {
                    // Rows 2 and 3 hold their system only after a call that chose it.
                    const int sys = exact[s].system;
                    if (sys == 2 || sys == 3) {
                        if (polar) continue;
                        CalcHouses(c.lon, lat, jd, 6, sys);
                    }
                    const LibraryHouses l = LibraryAt(c.ramc, lat, epsDeg, exact[s].code);
                    for (int h = 1; h <= 12; ++h)
                        exactWorst[s].take(AngleDiff(HouseCuspsAll[sys][h], l.cusps[h]), c.ramc, lat);
                }
            }
        }
    }
    auto report = [](const char* what, const WorstHouse& w) {
        std::printf("%-28s worst %.3g deg (RAMC %.2f, latitude %.2f)\n", what, w.value, w.ramc, w.lat);
    };
    report("ASC", asc);
    report("MC", mc);
    report("vertex", vertex);
    report("Koch", koch);
    report("1, 4 beyond polar circle", polarPorphyry);
    for (std::size_t s = 0; s < std::size(exact); ++s) report(exact[s].name, exactWorst[s]);
    for (std::size_t b = 0; b < std::size(bands); ++b) report("system 1 vs Placidus band", semiArc[b]);
    EXPECT_LE(std::fabs(asc.value), 1e-6);
    EXPECT_LE(std::fabs(mc.value), 1e-6);
    EXPECT_LE(std::fabs(vertex.value), 1e-6);
    EXPECT_LE(std::fabs(koch.value), 1e-6);
    EXPECT_LE(std::fabs(polarPorphyry.value), 1e-6);
    for (const WorstHouse& w : exactWorst) EXPECT_LE(std::fabs(w.value), 1e-6);
    for (std::size_t b = 0; b < std::size(bands); ++b)
        EXPECT_LE(std::fabs(semiArc[b].value), bands[b].bound) << "up to latitude " << bands[b].upTo;
}

// At a right ascension of the meridian of exactly 0 or 180 degrees the
// ascendant's and the vertex's steps would multiply zero by infinity; the
// results are the limits, which the library gives too.
TEST(Houses, AscendantAndVertexAtMeridianZeroAndHalfTurn)
{
    ResetCoreState();
    const double jd = 2451545.0;
    const double eps = MeanObliquity(jd);
    for (double ramc : {0.0, 180.0, 360.0}) {
        for (double lat : {-70.0, -45.0, 0.0, 23.0, 50.0, 65.0}) {
            const LibraryHouses lib = LibraryAt(ramc, lat, eps * kDeg, 'E');
            const double mc = MidheavenOf(ramc, eps);
            EXPECT_NEAR(AngleDiff(mc, lib.ascmc[1]), 0, 1e-9) << ramc << " " << lat;
            EXPECT_NEAR(AngleDiff(AscendantOf(ramc, std::tan(lat / kDeg), eps, mc), lib.ascmc[0]), 0, 1e-9)
                << ramc << " " << lat;
            PointPositions[6][15].delka = mc;
            CalcVertex(jd, lat, 6);
            EXPECT_NEAR(AngleDiff(PointPositions[6][19].delka, lib.ascmc[3]), 0, 1e-9) << ramc << " " << lat;
        }
    }
}

// The period searches against the library ephemeris (libswe): the stretches
// of the aspects over a period against the library's daily sweep of the same
// samples, the exact moments of returns against the library's crossings, and
// two published moments shown as the ephemeris' texts. The library runs with
// apparent positions without nutation and delta T 0, as the program's own
// ephemeris takes its Julian days as the theories' time argument.
#include "analyses/AspectsOverPeriod.h"
#include "analyses/ConstellationSearch.h"
#include "analyses/Ephemeris.h"
#include "core/Angles.h"
#include "core/Aspects.h"
#include "core/TimeScales.h"
#include "core/TimeSearch.h"
#include "tests/analyses/SearchFixture.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace caelivo {
namespace {

using testing::kPrague;

constexpr int kApparent = SEFLG_SWIEPH | SEFLG_NONUT;

double Longitude(double jd, int ipl)
{
    double x[6] = {};
    char err[AS_MAXCH] = "";
    if (swe_calc_ut(jd, ipl, kApparent, x, err) < 0) ADD_FAILURE() << err;
    return x[0];
}

int LibraryBody(int object)
{
    constexpr int kBodies[11] = {0, SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    return kBodies[object];
}

// The moment in (from, to] at which the body's longitude passes `target`,
// by bisection to a tenth of a second; -1 when it does not.
double LibraryCrossing(int object, double target, double from, double to)
{
    const auto offset = [&](double t) { return std::remainder(Longitude(t, LibraryBody(object)) - target, 360.0); };
    double a = from, fa = offset(a);
    const double step = object == 2 ? 0.05 : 0.5;
    for (double b = from + step; b <= to + 1e-9; b += step) {
        const double fb = offset(b);
        if (fa < 0 && fb >= 0 && fb - fa < 90) {
            while (b - a > 1e-6) {
                const double m = (a + b) / 2;
                (offset(m) < 0 ? a : b) = m;
            }
            return b;
        }
        a = b;
        fa = fb;
    }
    return -1;
}

class PeriodSearchesAgainstLibrary : public testing::SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        swe_set_delta_t_userdef(0);
    }
    void TearDown() override
    {
        swe_close();
        SearchFixture::TearDown();
    }

    static int entryOf(int object)
    {
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == object) return e;
        return 0;
    }
};

TEST_F(PeriodSearchesAgainstLibrary, StretchesEqualTheLibrarysDailySweep)
{
    natalAt(1985, 10, 20, 8, 15);
    const std::vector<int> transits = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> natals = {1, 2, 3, 5, 7, 11, 13, 15};
    AspectsOverPeriodRequest request;
    request.period = {1, 2003, 12, 2004};
    for (int n : natals) request.natalEntries.push_back(entryOf(n));
    for (int x : transits) request.transitEntries.push_back(entryOf(x));
    const ResultTable table = SearchAspectsOverPeriod(request);
    const int days = DayCount(request.period);
    const double startJd = LocalToJulianDay(PeriodFirstDay(request.period) + 0.5, 1);

    // Our in-orb days per pair, from the rows' first and last days.
    std::map<std::pair<int, int>, std::set<int>> ours;
    const auto dayOf = [&](const QString& text, int fallback) {
        const auto jd = ReadJulianDayText(text);
        return jd ? int(std::nearbyint(*jd - startJd)) + 1 : fallback;
    };
    for (int r = 1; r < table.rowCount(); ++r) {
        const auto& key = table.aspectKeys[r];
        const int first = dayOf(table.at(3, r).text, 1), last = dayOf(table.at(4, r).text, days);
        for (int d = first; d <= last; ++d) ours[{key[0], key[2]}].insert(d);
    }

    int compared = 0, skipped = 0;
    for (int d = 1; d <= days; ++d) {
        const double jd = startJd + d - 1;
        for (int x : transits) {
            const double lon = Longitude(jd, LibraryBody(x));
            for (int n : natals) {
                const double distance = ArcDistance(lon, LongitudeOf(n, 2));
                int kind = 0;
                for (int k = 1; k <= 20; ++k)
                    if (AspectVisible[5][k] && (!kind || std::fabs(distance - AspectList[k].Uhel) <
                                                             std::fabs(distance - AspectList[kind].Uhel)))
                        kind = k;
                const double orb = AspectOrb(n, x, kind, TransitOrbs);
                const double off = std::fabs(distance - AspectList[kind].Uhel);
                if (std::fabs(off - orb) < 0.05) {
                    ++skipped;
                    continue;
                }
                ++compared;
                const bool inOrb = off <= orb;
                const bool found = ours[{x, n}].count(d) == 1;
                EXPECT_EQ(found, inOrb) << "transit " << x << " natal " << n << " day " << d;
            }
        }
    }
    std::printf("pair-days compared %d, within 0.05 degrees of an orb bound %d\n", compared, skipped);
}

TEST_F(PeriodSearchesAgainstLibrary, ReturnMomentsAreTheFirstMinutePastTheCrossing)
{
    natalAt(1985, 10, 20, 8, 15);
    const struct Case {
        int item;          // 0 solar return, 3 lunar return
        PeriodChoice period;
        double toleranceMinutes;
    } cases[] = {
        {0, {1, 2000, 12, 2019}, 15},
        {3, {1, 2024, 12, 2024}, 4},
    };
    for (const Case& c : cases) {
        ConstellationRequest r;
        r.kind = ConstellationKind::Return;
        r.returnItem = c.item;
        r.period = c.period;
        const ResultTable t = SearchConstellation(r);
        const int body = c.item == 0 ? 1 : 2;
        const double target = LongitudeOf(body, 2);
        const double startJd = ConstellationStartJd(c.period);
        const int days = DayCount(c.period);

        std::vector<double> reference;
        for (double from = startJd; from < startJd + days;) {
            const double e = LibraryCrossing(body, target, from, startJd + days);
            if (e == -1) break;
            reference.push_back(e);
            from = e + 1;
        }
        ASSERT_EQ(t.rowCount() - 1, int(reference.size())) << "body " << body;
        double worst = 0;
        for (int k = 1; k < t.rowCount(); ++k) {
            const double e = ReadJulianDayText(t.at(2, k).text).value();
            // Our own ephemeris crossed in the minute before.
            const double before = ObjectLongitudeAt(body, e - kOneMinute), at = ObjectLongitudeAt(body, e);
            EXPECT_TRUE(InArc(at, before, target)) << "row " << k;
            const double minutes = (e - reference[k - 1]) * 1440;
            worst = std::max(worst, std::fabs(minutes));
            EXPECT_LE(std::fabs(minutes), c.toleranceMinutes) << "row " << k;
        }
        std::printf("body %d: %zu returns, worst %.2f min\n", body, reference.size(), worst);
    }
}

TEST_F(PeriodSearchesAgainstLibrary, PublishedMomentsShowAtTheirLocalMinute)
{
    place(0, kPrague);
    // The text of an event cell: its leading words, then "hh:nn" local time
    // at or after the published moment, within the tolerance.
    const auto expectEvent = [](const QString& text, const QString& words, double publishedLocalMinutes,
                                double toleranceMinutes) {
        ASSERT_TRUE(text.startsWith(words + u" "_qs)) << text.toStdString();
        const QString clock = text.mid(words.size() + 1, 5);
        const double minutes = clock.left(2).toInt() * 60 + clock.mid(3, 2).toInt();
        EXPECT_GE(minutes, std::floor(publishedLocalMinutes)) << text.toStdString();
        EXPECT_LE(minutes - publishedLocalMinutes, toleranceMinutes) << text.toStdString();
    };
    // Meeus, Astronomical Algorithms, example 49.a: new moon 1977-02-18
    // 03:37:42 TD, 04:37:42 in Prague (+1 h all year then). The program's
    // Julian days are the theories' time argument, so TD is compared as is.
    const ResultTable moon = BuildEphemeris({2, 1977, 2, 1977}, 2);
    EXPECT_EQ(moon.at(0, 18).text, u"18.02.1977"_qs);
    expectEvent(moon.at(6, 18).text, PhraseText(90), 4 * 60 + 37 + 42 / 60.0, 4);
    // The March equinox of 2000: 07:35:15 UT, 07:36:19 TD (USNO), 08:36:19
    // in Prague; the Sun's note follows the time without a blank.
    const ResultTable sun = BuildEphemeris({3, 2000, 3, 2000}, 1);
    EXPECT_EQ(sun.at(0, 20).text, u"20.03.2000"_qs);
    const QString equinox = sun.at(5, 20).text;
    expectEvent(equinox, SignNames[1], 8 * 60 + 36 + 19 / 60.0, 15);
    EXPECT_TRUE(equinox.endsWith(u"("_qs + PhraseText(82) + u")"_qs)) << equinox.toStdString();
    EXPECT_EQ(equinox.indexOf(u" ("_qs), -1);
}

}  // namespace
}  // namespace caelivo

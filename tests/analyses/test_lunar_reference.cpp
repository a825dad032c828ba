// The lunar calendar against the library ephemeris (libswe) for 2024 and
// 2025 at Praha: every event of the library's hourly sweep, refined by
// bisection to a second, must show on its local day (Europe/Prague by the
// system's tz database) within its tolerance, and the calendar shows no
// event the library lacks. The library runs on the program's Julian days as
// terrestrial time, apparent positions without nutation, as the program's
// own ephemeris does. Events within the tolerance of a local midnight may
// fall on either day and are left out of the day checks.
#include "analyses/LunarCalendar.h"
#include "core/DateCodec.h"
#include "core/Settings.h"
#include "tests/analyses/SearchFixture.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace caelivo {
namespace {

using testing::kPrague;

// Compares two independent computations of the Moon's events. LibraryMoon samples the ephemeris,
// Changes turns a sampled quantity into the moments where it flips, and LibraryEvents labels those
// moments with a Kind and a Prague time. CalendarEvents puts a computed LunarDay into the same
// Kinds, so the two sides can be matched day by day. The fixture sweeps the library once and
// shares the list among its tests; each test calls ComputeLunarMonth and then reads the result
// through LunarMonth().
enum class Kind { NewMoon, FullMoon, Quarter, Ingress, Node, Turn, Apogee, Perigee };

struct Event {
    Kind kind;
    double jd;        // universal
    QDateTime local;  // Europe/Prague
};

constexpr double kKmPerAu = 149597870.7;

// Angles are in degrees and dist is in kilometres. The speeds are per day, and distSpeed stays in
// AU because only its sign is used.
struct Moon {
    double lon, lat, dist, latSpeed, distSpeed, elongation;
};

Moon LibraryMoon(double jd)
{
    double m[6] = {}, s[6] = {};
    char err[AS_MAXCH] = "";
    // SEFLG_SPEED is what fills elements 3 to 5; without it both speeds read zero, and no turn or
    // apsis would be found.
    constexpr int flags = SEFLG_SWIEPH | SEFLG_NONUT | SEFLG_SPEED;
    if (swe_calc(jd, SE_MOON, flags, m, err) < 0) ADD_FAILURE() << err;
    if (swe_calc(jd, SE_SUN, flags, s, err) < 0) ADD_FAILURE() << err;
    // Adding 720 keeps the argument of fmod positive: with the Moon at 10 and the Sun at 350
    // degrees, 380 becomes an elongation of 20.
    return {m[0], m[1], m[2] * kKmPerAu, m[4], m[5], std::fmod(m[0] - s[0] + 720, 360)};
}

QDateTime PragueTime(double jd)
{
    static const QTimeZone prague("Europe/Prague");
    // Julian day 2451545.0 is noon of 1 January 2000, hence the 12:00 base. A jd of 2451545.5 adds
    // 43200000 ms and gives 01:00 on 2 January in Prague.
    const QDateTime utc = QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC)
                              .addMSecs(std::llround((jd - 2451545.0) * 86400000.0));
    return utc.toTimeZone(prague);
}

// The moments in [from, to] at which `key` changes, each refined to a second.
template <class Key>
std::vector<double> Changes(double from, double to, Key key)
{
    std::vector<double> out;
    auto a = from;
    auto ka = key(a);
    // The hourly step must be shorter than the time between two changes of the key: a value that
    // flips and flips back within one step goes unnoticed. A remainder of less than an hour before
    // `to` is not sampled.
    for (double b = from + 1 / 24.0; b <= to; b += 1 / 24.0) {
        const auto kb = key(b);
        if (kb != ka) {
            double lo = a, hi = b;
            while (hi - lo > 1 / 86400.0) {
                const double mid = (lo + hi) / 2;
                (key(mid) == ka ? lo : hi) = mid;
            }
            // hi is kept on the changed side, so evaluating the key at the returned moment gives
            // the new value. LibraryEvents relies on this to tell which quarter began.
            out.push_back(hi);
        }
        a = b;
        ka = kb;
    }
    return out;
}

std::vector<Event> LibraryEvents(double from, double to)
{
    std::vector<Event> events;
    auto add = [&](Kind k, double jd) { events.push_back({k, jd, PragueTime(jd)}); };
    // The key is the quadrant of the elongation, 0 to 3. The wrap from 360 to 0 is an ordinary
    // change from 3 to 0, which is the new moon.
    for (double jd : Changes(from, to, [](double t) { return int(LibraryMoon(t).elongation / 90); })) {
        const int quarter = int(LibraryMoon(jd).elongation / 90);
        add(quarter == 0 ? Kind::NewMoon : quarter == 2 ? Kind::FullMoon : Kind::Quarter, jd);
    }
    for (double jd : Changes(from, to, [](double t) { return int(LibraryMoon(t).lon / 30); })) add(Kind::Ingress, jd);
    for (double jd : Changes(from, to, [](double t) { return LibraryMoon(t).lat > 0; })) add(Kind::Node, jd);
    // A turn is the Moon's greatest latitude, north or south.
    for (double jd : Changes(from, to, [](double t) { return LibraryMoon(t).latSpeed > 0; })) add(Kind::Turn, jd);
    // A sign change of the distance speed is an apsis of either sort. Perigees lie well below
    // 390000 km and apogees well above, so the distance at that moment tells them apart.
    for (double jd : Changes(from, to, [](double t) { return LibraryMoon(t).distSpeed > 0; }))
        add(LibraryMoon(jd).dist > 390000 ? Kind::Apogee : Kind::Perigee, jd);
    return events;
}

// Minutes of tolerance; apsides are compared by day only, away from midnight.
double ToleranceMinutes(Kind k)
{
    switch (k) {
    case Kind::NewMoon: case Kind::FullMoon: case Kind::Quarter: return 4;
    case Kind::Ingress: return 5;
    case Kind::Node: return 30;
    case Kind::Turn: return 120;
    // For apsides this only sets the width of the midnight zone: one is checked only from 06:01 to
    // 17:59 local time, since 361 minutes at either end count as near.
    default: return 360;
    }
}

bool NearMidnight(const Event& e)
{
    const QTime t = e.local.time();
    const double minutes = t.hour() * 60 + t.minute() + t.second() / 60.0;
    // The extra minute widens the zone past the tolerance itself: a full moon counts as near
    // midnight before 00:05 and after 23:55.
    const double tol = ToleranceMinutes(e.kind) + 1;
    return minutes < tol || minutes > 1440 - tol;
}

// The calendar's events of one computed day, as local date-times.
std::vector<std::pair<Kind, double>> CalendarEvents(const LunarDay& d)
{
    std::vector<std::pair<Kind, double>> out;
    if (d.Faze[2]) out.push_back({Kind::NewMoon, d.PhaseTime});
    if (d.Faze[6]) out.push_back({Kind::FullMoon, d.PhaseTime});
    if (d.QuarterTime != 0) out.push_back({Kind::Quarter, d.QuarterTime});
    if (d.IngressTime != 0) out.push_back({Kind::Ingress, d.IngressTime});
    if (d.NodeTime != 0) out.push_back({Kind::Node, d.NodeTime});
    if (d.TurnTime != 0) out.push_back({Kind::Turn, d.TurnTime});
    // The calendar gives apsides as flags without a time; the 0 tells the matcher to compare the
    // day alone.
    if (d.Apogee) out.push_back({Kind::Apogee, 0});
    if (d.Perigee) out.push_back({Kind::Perigee, 0});
    return out;
}

double LocalDateTimeOf(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    return EncodeDateTime({d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec()});
}

class LunarAgainstLibrary : public testing::SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
        // Static, so the costly hourly sweep runs for the first test only; the path above must be
        // set before it. The range begins before the full moon of 27 December 2023, which the
        // backward search for the last phase needs on 1 January 2024.
        static const std::vector<Event> all = LibraryEvents(JulianDayOf({2023, 12, 20}), JulianDayOf({2026, 1, 12}));
        events = &all;
    }
    void TearDown() override
    {
        swe_close();
        SearchFixture::TearDown();
    }

    // Library events of one local day.
    std::vector<const Event*> eventsOn(const QDate& day) const
    {
        std::vector<const Event*> out;
        for (const Event& e : *events)
            if (e.local.date() == day) out.push_back(&e);
        return out;
    }

    const std::vector<Event>* events = nullptr;
};

TEST_F(LunarAgainstLibrary, EveryEventOnItsLocalDayWithinTolerance)
{
    for (int margin : {0, 3}) {
        int compared = 0;
        for (int year = 2024; year <= 2025; ++year)
            for (int month = 1; month <= 12; ++month) {
                ComputeLunarMonth(year, month, margin, kPrague);
                const LunarMonthState& s = LunarMonth();
                for (int d = 1; d <= s.DaysInShownMonth; ++d) {
                    const QDate date(year, month, d);
                    const LunarDay& day = s.LunarDays[d + s.PhaseMarginDays];
                    // A working copy: matched entries are taken out, and what is left at the end
                    // is what the library does not know.
                    auto shown = CalendarEvents(day);
                    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString() + " margin " + std::to_string(margin));
                    bool ambiguous = false;
                    for (const Event* e : eventsOn(date)) {
                        if (NearMidnight(*e)) {
                            ambiguous = true;
                            continue;
                        }
                        const double expected = LocalDateTimeOf(e->local);
                        auto it = std::find_if(shown.begin(), shown.end(), [&](const auto& p) {
                            return p.first == e->kind
                                && (p.second == 0 || std::abs(p.second - expected) * 1440 <= ToleranceMinutes(e->kind));
                        });
                        EXPECT_NE(it, shown.end()) << "missing event kind " << int(e->kind) << " at "
                                                   << e->local.toString(Qt::ISODate).toStdString();
                        if (it != shown.end()) {
                            shown.erase(it);
                            ++compared;
                        }
                    }
                    // The next and the previous day may hold an ambiguous event of this day.
                    for (const Event* e : eventsOn(date.addDays(1))) ambiguous |= NearMidnight(*e);
                    for (const Event* e : eventsOn(date.addDays(-1))) ambiguous |= NearMidnight(*e);
                    if (!ambiguous) {
                        EXPECT_TRUE(shown.empty()) << shown.size() << " events the library lacks, first kind " << int(shown.front().first);
                    }
                }
            }
        EXPECT_GT(compared, 500) << "the sweep should compare two years of events";
    }
}

TEST_F(LunarAgainstLibrary, UnsuitableDaysAreThoseWithQuarterNodeTurnOrApsis)
{
    for (int year = 2024; year <= 2025; ++year)
        for (int month = 1; month <= 12; ++month) {
            ComputeLunarMonth(year, month, 3, kPrague);
            const LunarMonthState& s = LunarMonth();
            for (int d = 1; d <= s.DaysInShownMonth; ++d) {
                const QDate date(year, month, d);
                bool expected = false, ambiguous = false;
                // Neighbouring days can only make the day ambiguous; expected comes from the day's
                // own events.
                for (int offset : {-1, 0, 1})
                    for (const Event* e : eventsOn(date.addDays(offset))) {
                        const bool marks = e->kind == Kind::Quarter || e->kind == Kind::Node || e->kind == Kind::Turn
                            || e->kind == Kind::Apogee || e->kind == Kind::Perigee;
                        if (!marks) continue;
                        if (NearMidnight(*e)) ambiguous = true;
                        else if (offset == 0) expected = true;
                    }
                if (ambiguous) continue;
                EXPECT_EQ(LunarDayUnsuitable(s.LunarDays[d + s.PhaseMarginDays]), expected)
                    << date.toString(Qt::ISODate).toStdString();
            }
        }
}

// The phase marks follow from the days of new and full moon alone: the day
// itself, `margin` days before and after, and waxing or waning between.
TEST_F(LunarAgainstLibrary, PhaseMarksFollowTheDaysOfNewAndFullMoon)
{
    std::map<QDate, Kind> phaseDays;
    std::vector<QDate> unsure;
    for (const Event& e : *events) {
        if (e.kind != Kind::NewMoon && e.kind != Kind::FullMoon) continue;
        phaseDays[e.local.date()] = e.kind;
        if (NearMidnight(e)) unsure.push_back(e.local.date());
    }
    for (int margin : {0, 2, 6}) {
        WriteSetting(QStringLiteral("PredNov"), QString::number(margin));
        ASSERT_EQ(LunarMarginSetting(), margin);
        for (int year = 2024; year <= 2025; ++year)
            for (int month = 1; month <= 12; ++month) {
                ComputeLunarMonth(year, month, LunarMarginSetting(), kPrague);
                const LunarMonthState& s = LunarMonth();
                for (int d = 1; d <= s.DaysInShownMonth; ++d) {
                    const QDate date(year, month, d);
                    // A phase that may fall one day off shifts its marks too, so the reach is
                    // margin + 1: with margin 2 and an unsure 10th, the 7th to the 13th are
                    // skipped.
                    if (std::any_of(unsure.begin(), unsure.end(), [&](const QDate& u) { return std::abs(u.daysTo(date)) <= margin + 1; }))
                        continue;
                    auto kindOn = [&](int offset) {
                        auto it = phaseDays.find(date.addDays(offset));
                        return it == phaseDays.end() ? -1 : int(it->second);
                    };
                    Arr<bool, 1, 8> expected{};
                    expected[2] = kindOn(0) == int(Kind::NewMoon);
                    expected[6] = kindOn(0) == int(Kind::FullMoon);
                    // With margin 2 and a new moon on the 10th, the 8th and 9th get mark 1 and the
                    // 11th and 12th mark 3.
                    for (int k = 1; k <= margin; ++k) {
                        expected[1] |= kindOn(k) == int(Kind::NewMoon);
                        expected[3] |= kindOn(-k) == int(Kind::NewMoon);
                        expected[5] |= kindOn(k) == int(Kind::FullMoon);
                        expected[7] |= kindOn(-k) == int(Kind::FullMoon);
                    }
                    int last = -1;
                    // Walks back from the day before to the latest new or full moon. It ends
                    // because the sweep holds a phase before the first tested day.
                    for (int k = 1; last < 0; ++k) last = kindOn(-k);
                    const bool phaseDay = expected[2] || expected[6];
                    // With margin 2, a new moon on the 1st and a full moon on the 15th leave the
                    // 4th to the 12th as waxing: the nearer marks take precedence.
                    expected[4] = !phaseDay && last == int(Kind::NewMoon) && !expected[3] && !expected[5];
                    expected[8] = !phaseDay && last == int(Kind::FullMoon) && !expected[7] && !expected[1];
                    const LunarDay& day = s.LunarDays[d + s.PhaseMarginDays];
                    for (int n = 1; n <= 8; ++n)
                        EXPECT_EQ(day.Faze[n], expected[n]) << date.toString(Qt::ISODate).toStdString() << " Faze" << n << " margin " << margin;
                }
            }
    }
}

}  // namespace
}  // namespace caelivo

// analyses/ConstellationSearch.cpp - the constellation search.
#include "analyses/ConstellationSearch.h"

#include "core/Angles.h"
#include "core/Aspects.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Moon.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Sun.h"
#include "core/TimeSearch.h"
#include "people/ZoneOffset.h"

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// The most a body's geocentric longitude moves in a day, with a fifth to
// spare (sidereal longitudes included); 0 for objects without a bound here.
double FastestDailyMotion(int object)
{
    // Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto.
    static constexpr double kDegreesPerDay[10] = {1.02, 15.4, 2.21, 1.26, 0.80, 0.25, 0.14, 0.07, 0.04, 0.04};
    if (object < 1 || object > 10) return 0;
    // The bound must not fall below the real motion, or transitAspect could skip over a crossing.
    // For the Moon it is 15.4 * 1.2 = 18.48 degrees a day.
    return kDegreesPerDay[object - 1] * 1.2;
}

// The shorter arc between two longitudes, 0 to 180 degrees.
double ArcDistance(double a, double b)
{
    // Longitudes 350 and 10 differ by 340, which folds to 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

QString siderealNote(bool sider)
{
    return sider ? QStringLiteral(" (") + PhraseText(533).toLower() + QLatin1Char(')') : QString();
}

// The natal object, transit object and aspect kind of an aspect or a
// return: items 0 to 2 the Sun, 3 to 5 the Moon; conjunction, opposition,
// square.
struct AspectTarget {
    int natal, transit, aspect;
};

AspectTarget aspectTargetOf(const ConstellationRequest& r)
{
    if (r.kind == ConstellationKind::Aspect) return {r.natalObject, r.transitObject, r.aspect};
    constexpr int kReturnAspects[3] = {1, 5, 3};
    // Item 4 gives body 2 with aspect kind 5, the Moon's opposition. Item 6 must not get here, as
    // it would yield body 3; ConstellationSource sends it to fertileDays instead.
    const int body = r.returnItem / 3 + 1;
    return {body, body, kReturnAspects[r.returnItem % 3]};
}

// The daily longitude of the sampled object, sidereal when asked.
double sampleLongitude(int object, double jd, bool sider)
{
    const double lon = ObjectLongitudeAt(object, jd);
    return sider ? ToSidereal(lon, jd) : lon;
}

// One search over one period. The constructor fixes the day count, the first sample and the source
// number; run picks the routine by that source, and the routine fills table_. The request and the
// progress callback are held by reference, so both must outlive the object.
class Search {
public:
    Search(const ConstellationRequest& request, const SearchProgress& progress)
        : r_(request), progress_(progress), sider_(ReadSettingFlag(QStringLiteral("Sider"), false))
    {
        days_ = DayCount(r_.period);
        startJd_ = ConstellationStartJd(r_.period);
        table_.source = std::uint8_t(ConstellationSource(r_));
    }

    ResultTable run()
    {
        switch (table_.source) {
        case kSourceExactAspect: transitAspect(); break;
        case kSourceHouseEntry: houseOrSignEntry(true); break;
        case kSourceSignEntry: houseOrSignEntry(false); break;
        default: fertileDays(); break;
        }
        // The table is moved out, so an object is good for one run.
        return std::move(table_);
    }

private:
    // Reports progress and tells the caller whether to go on. After false the routines return at
    // once, leaving the rows found so far in the table.
    bool step(int done)
    {
        if (progress_ && !progress_(done, days_)) {
            table_.stopped = true;
            return false;
        }
        return true;
    }

    QString titleStart() const { return Persons[2].Jmeno + QStringLiteral(": "); }

    // A row of a moment: the local date, "hh:nn" and the Julian day.
    int momentRow(double jd)
    {
        // Shared by transitAspect and fertileDays, whose first three columns are laid out alike,
        // with the Julian day in a column of width 0.
        const double local = LocalDateTimeAt(Persons[2].stat, jd);
        const int r = table_.addRow();
        table_.at(0, r).text = ShortDateText(local);
        table_.at(1, r).text = HourMinuteText(local);
        table_.at(2, r).text = JulianDayText(jd);
        table_.found = true;
        return r;
    }

    // Compares each daily sample with the one before: a target longitude in the arc between them
    // means an exact aspect on that day, which is then timed. It takes days_ + 1 sample moments,
    // from startJd_ to startJd_ + days_, so that the last day has both its ends.
    void transitAspect()
    {
        const AspectTarget a = aspectTargetOf(r_);
        table_.title = titleStart() + PhraseText(181) + QLatin1Char(' ') + ObjectDisplayName(a.transit) +
                       QLatin1Char(' ') + AspectList[a.aspect].Nazev + QLatin1Char(' ') +
                       ObjectDisplayName(a.natal) + siderealNote(sider_);
        table_.setColumns({177, 112, 0}, table_.defaultWidth);
        table_.widths[2] = 0;

        const double natal = LongitudeOf(a.natal, 2);
        // Without a usable natal longitude the table keeps its title and columns but has no rows.
        if (!std::isfinite(natal)) return;
        const double angle = AspectList[a.aspect].Uhel;
        const double t1 = WrapAngle(natal + angle, 0, 360, 360);
        // An aspect is exact on either side of the natal object: natal 350 with an angle of 90
        // gives the targets 80 and 260. For conjunction and opposition both sides are the same
        // point, so -1 marks the second target as absent.
        const double t2 = (a.aspect == 1 || a.aspect == 5) ? -1 : WrapAngle(natal - angle, 0, 360, 360);

        const double fastest = FastestDailyMotion(a.transit);
        // Throughout the loop y is the sample at startJd_ + t - 1, the start of day t.
        double y = sampleLongitude(a.transit, startJd_, sider_);
        for (int t = 1; t <= days_; ++t) {
            // Far from both targets the body cannot reach either before the
            // day it could first get there: those days' samples are skipped,
            // which finds exactly what sampling every day finds.
            if (fastest > 0) {
                // An absent second target counts as 360, more than any shorter arc, so it never
                // decides the minimum.
                const double distance = std::min(ArcDistance(y, t1), t2 < 0 ? 360.0 : ArcDistance(y, t2));
                // The Sun's bound is 1.224 degrees a day, so at 50 degrees from the target 50 /
                // 1.224 truncates to 40 and 39 days are skipped, at most 47.8 degrees of motion.
                // The limit days_ - t keeps the last day from being skipped.
                const int unreachable = std::min(int(distance / fastest) - 1, days_ - t);
                if (unreachable > 0) {
                    // Skipped days are still reported one by one, so the progress count has no
                    // gaps and a stop takes effect here too.
                    for (int skipped = t; skipped < t + unreachable; ++skipped)
                        if (!step(skipped)) return;
                    t += unreachable;
                    // Sampled again for the day before the new t; with the old value the arc
                    // tested below would span all the skipped days.
                    y = sampleLongitude(a.transit, startJd_ + t - 1, sider_);
                }
            }
            if (!step(t)) return;
            const double previous = y;
            const double jd = startJd_ + t;
            y = sampleLongitude(a.transit, jd, sider_);
            // The first target has precedence, and one day adds at most one row.
            double e;
            if (InArc(y, previous, t1))
                e = FindLongitudeTime(jd, t1, a.transit);
            else if (InArc(y, previous, t2))
                e = FindLongitudeTime(jd, t2, a.transit);
            else
                continue;
            // A result of -1 means no moment was found, and the day adds nothing. boundCrossing
            // treats the same result differently and falls back to the sample.
            if (e != -1) momentRow(e);
        }
    }

    // The moment the object crossed a bound between the sample before `jd`
    // and `jd`: the lower bound tried first, then the upper; when neither
    // can be timed, the sample's own moment.
    double boundCrossing(double jd, double lower, double upper, int object) const
    {
        // Entries and exits share this order of trials, because a body moving backwards enters
        // through the upper bound and leaves through the lower.
        double e = FindLongitudeTime(jd, lower, object);
        if (e == -1) e = FindLongitudeTime(jd, upper, object);
        return e == -1 ? jd : e;
    }

    // Follows the object through one stretch of longitude, a house or a sign, and writes a row for
    // each stay: entry and exit in columns 0 and 1, their Julian days in the hidden columns 2 and
    // 3.
    void houseOrSignEntry(bool house)
    {
        const int x = r_.transitObject;
        double lower, upper;
        QString what;
        if (house) {
            lower = Houses[2][r_.house].delka;
            // House 12 ends at the cusp of house 1.
            upper = Houses[2][r_.house == 12 ? 1 : r_.house + 1].delka;
            // "into house": the labels' phrase 419 reads "in house".
            what = PhraseText(2244) + QLatin1Char(' ') + RomanNumeral(r_.house);
        } else {
            // Sign 4 runs from 90 to 120. Sign 12 ends at 360, which is not wrapped to 0.
            lower = (r_.sign - 1) * 30.0;
            upper = lower + 30;
            // "into" before the sign's name in the genitive; the labels'
            // phrase 335 reads "Sign".
            what = PhraseText(2243) + QLatin1Char(' ') + PhraseText(881 + r_.sign);
        }
        table_.title = titleStart() + PhraseText(181) + QLatin1Char(' ') + ObjectDisplayName(x) + QLatin1Char(' ') +
                       what + siderealNote(sider_);
        table_.setColumns({295, 164, 0, 0}, table_.defaultWidth);
        table_.widths[2] = table_.widths[3] = 0;

        // These two carry the current stay from sample to sample: inside tells whether one is
        // open, and row is where its exit will be written.
        bool inside = false;
        int row = 0;
        const std::int32_t state = Persons[2].stat;
        for (int i = 0; i < days_; ++i) {
            if (!step(i)) return;
            const double jd = startJd_ + i;
            const double y = sampleLongitude(x, jd, sider_);
            const bool in = InArc(lower, upper, y);
            if (in && !inside) {
                row = table_.addRow();
                table_.found = true;
                // Already inside at the first sample, the object entered at an unknown earlier
                // time. Phrase 291 stands for the entry, and its Julian day stays empty.
                if (i == 0) {
                    table_.at(0, row).text = PhraseText(291);
                } else {
                    const double e = boundCrossing(jd, lower, upper, x);
                    table_.at(0, row).text = DateAndLongTimeText(LocalDateTimeAt(state, e));
                    table_.at(2, row).text = JulianDayText(e);
                }
                inside = true;
            } else if (inside && !in) {
                inside = false;
                const double e = boundCrossing(jd, lower, upper, x);
                table_.at(1, row).text = DateAndLongTimeText(LocalDateTimeAt(state, e));
                table_.at(3, row).text = JulianDayText(e);
            }
        }
        // A stay that lasted to the final sample has no exit time and gets phrase 293.
        for (int r = 1; r < table_.rowCount(); ++r)
            if (table_.at(1, r).text.isEmpty()) table_.at(1, r).text = PhraseText(293);
    }

    // Finds the moments when the angle between Moon and Sun returns to its natal value. It
    // compares daily samples as transitAspect does, but tests each day without skipping.
    void fertileDays()
    {
        table_.title = titleStart() + PhraseText(1269);
        if (r_.sexColumn)
            table_.setColumns({177, 112, 0, 298}, table_.defaultWidth);
        else
            table_.setColumns({177, 112, 0}, table_.defaultWidth);
        table_.widths[2] = 0;

        // Works in scratch slot 6 and overwrites its Sun and Moon. The Sun goes first, as the
        // Moon's phase angle is measured from the Sun of the same moment.
        const auto elongation = [](double jd) {
            CalcSun(jd, 6);
            CalcMoon(jd, 6);
            return BodyPositions[6][2].FazeStupne;
        };
        const double target = BodyPositions[2][2].FazeStupne;
        double current = elongation(startJd_);
        for (int d = 1; d <= days_; ++d) {
            if (!step(d)) return;
            const double previous = current;
            current = elongation(startJd_ + d);
            // The angle grows by roughly 12 degrees a day. With a target of 100, samples of 95 and
            // 107 enclose it and the day is searched.
            if (!InArc(current, previous, target)) continue;
            const double e = FindMoonPhaseTimeAlt(startJd_ + d, target);
            if (e == -1) continue;
            const int r = momentRow(e);
            // The Moon's tropical sign at the found minute, which the search
            // left in slot 6.
            if (r_.sexColumn)
                table_.at(3, r).text = PhraseText(SignOf(BodyPositions[6][2].delka) % 2 == 1 ? 250 : 251);
        }
    }

    const ConstellationRequest& r_;
    const SearchProgress& progress_;
    const bool sider_;
    int days_ = 0;
    double startJd_ = 0;
    ResultTable table_;
};

bool sampledTransit(int n)
{
    // The Moon passes this test, unlike the one for the period search. Asteroids depend on
    // HasLongitudeAt.
    if (n <= 0 || n >= 200) return false;
    if ((n >= kAscendant && n <= kImumCoeli) || n == kVertex || n == kAntiVertex) return false;
    return HasLongitudeAt(n);
}

}  // namespace

std::vector<int> OfferedConstellationTransits(int slot)
{
    std::vector<int> objects;
    for (int e = 1; e <= kObjectListEntries; ++e)
        if (ObjectActive[slot][e] && sampledTransit(ObjectList[e].Cislo)) objects.push_back(ObjectList[e].Cislo);
    return objects;
}

std::vector<int> OfferedConstellationNatals()
{
    // These are object numbers, whereas OfferedPeriodNatalEntries returns list positions; the two
    // results cannot be exchanged.
    std::vector<int> objects;
    for (int e = 1; e <= kObjectListEntries; ++e)
        if (ObjectActive[2][e] && ObjectList[e].Cislo > 0) objects.push_back(ObjectList[e].Cislo);
    return objects;
}

int ConstellationSource(const ConstellationRequest& request)
{
    switch (request.kind) {
    case ConstellationKind::Aspect: return kSourceExactAspect;
    case ConstellationKind::House: return kSourceHouseEntry;
    case ConstellationKind::Sign: return kSourceSignEntry;
    case ConstellationKind::Return: break;
    }
    // Returns split by item: 0 to 5 are handled as exact aspects of the Sun or Moon to itself, and
    // 6 leads to the fertile days.
    return request.returnItem < 6 ? kSourceExactAspect : kSourceFertileDays;
}

double ConstellationStartJd(const PeriodChoice& period)
{
    const double noon = PeriodFirstDay(period) + 0.5;
    // The state of slot 0 fixes just the sampling hour; found moments are shown at the state of
    // slot 2. A negative state means offset 0.
    const std::int32_t state = Persons[0].stat;
    return LocalToJulianDay(noon, state < 0 ? 0 : ZoneOffsetAt(state, noon));
}

ResultTable SearchConstellation(const ConstellationRequest& request, const SearchProgress& progress)
{
    // The search object lives for this one call, so its references to both arguments stay valid.
    return Search(request, progress).run();
}

}  // namespace caelivo

// analyses/AspectsOverPeriod.cpp - aspects of transits to the natal chart
// over a period.
#include "analyses/AspectsOverPeriod.h"

#include "core/Aberration.h"
#include "core/Aspects.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Moon.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "core/Planets.h"
#include "core/Points.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"
#include "people/ZoneOffset.h"

#include <algorithm>
#include <array>

namespace caelivo {
namespace {

// Samples a sky once a day in a scratch slot and joins consecutive days with an aspect into one
// table row. SearchAspectsOverPeriod sets up the slot and the object flags, then for each day lets
// ComputePeriodTransitDay write the positions and the aspect grid, and reads the grid for each
// checked pair. The steps hand their data on through global arrays, so slot 2 must already hold a
// computed natal chart and slot 5 must be left alone while a search runs.
constexpr int kPeriodSlot = 5;

using BodyRoutine = void (*)(double, int);
// Indexed by body number. Entries 1 and 2 are null because the Sun and the Moon are called
// directly; a loop over this table has to start at 3.
constexpr BodyRoutine kBodyRoutines[11] = {nullptr,     nullptr,    nullptr,     CalcMercury,
                                           CalcVenus,   CalcMars,   CalcJupiter, CalcSaturn,
                                           CalcUranus,  CalcNeptune, CalcPluto};

bool offeredAsTransit(int n)
{
    // The Moon's number 2 is refused here, yet slot 5 may still compute the Moon as the source of
    // the nodes and the apogee.
    return n > 0 && n < 200 && n != 2 && !(n >= kAscendant && n <= kImumCoeli) && n != kVertex && n != kAntiVertex;
}

// ObjectActive[2] as it was before the search, put back when the search
// ends by any path.
class NatalChoiceKept {
public:
    NatalChoiceKept() : saved_(ObjectActive[2]) {}
    ~NatalChoiceKept() { ObjectActive[2] = saved_; }
    NatalChoiceKept(const NatalChoiceKept&) = delete;
    NatalChoiceKept& operator=(const NatalChoiceKept&) = delete;

private:
    // The reference is stripped so that this member is a copy of the whole row; a reference would
    // follow the narrowed flags and restore nothing.
    std::remove_reference_t<decltype(ObjectActive[2])> saved_;
};

// Overwrites the flags of slots 2 and 5 for the whole object list, so the natal flags must have
// been saved before. With natal entries {1, 4}, just those two stay active in slot 2.
void prepareSlot(const AspectsOverPeriodRequest& request)
{
    for (int e = 1; e <= kObjectListEntries; ++e) ObjectActive[2][e] = ObjectActive[kPeriodSlot][e] = 0;
    for (int e : request.natalEntries) ObjectActive[2][e] = 1;
    for (int e : request.transitEntries) ObjectActive[kPeriodSlot][e] = 1;

    Clovek& slot = Persons[kPeriodSlot];
    const Clovek& transit = Persons[4];
    slot.ID = -1;
    slot.CasNeznamy = 1;
    // The place comes from the transit slot and has to be in before the search reads slot.stat for
    // its zone offset.
    CopySlotPlace(slot, transit);
    HousesKnown[kPeriodSlot] = 0;
    for (int k = 1; k <= 20; ++k) AspectVisible[kPeriodSlot][k] = AspectVisible[4][k];
}

// The local date of the sample `jd` at the slot's state.
QString sampleDate(double jd)
{
    return ShortDateText(LocalDateTimeAt(Persons[kPeriodSlot].stat, jd));
}

}  // namespace

std::vector<int> OfferedPeriodTransitEntries()
{
    // The result holds positions in ObjectList, ascending, and not object numbers; the request
    // expects the same positions.
    std::vector<int> entries;
    for (int e = 1; e <= kObjectListEntries; ++e)
        if (ObjectActive[4][e] && offeredAsTransit(ObjectList[e].Cislo)) entries.push_back(e);
    return entries;
}

std::vector<int> OfferedPeriodNatalEntries()
{
    // Reads the live flags of slot 2, which a running search narrows: called from its progress
    // callback, this would list just the checked entries.
    std::vector<int> entries;
    for (int e = 1; e <= kObjectListEntries; ++e)
        if (ObjectActive[2][e] && ObjectList[e].Cislo > 0) entries.push_back(e);
    return entries;
}

void ComputePeriodTransitDay(double jd, bool sider)
{
    // Reads the flags afresh on each call. A loop over many days reads them once and uses the
    // other overload.
    ComputePeriodTransitDay(jd, sider, PeriodTransitObjects::ofSlot());
}

PeriodTransitObjects PeriodTransitObjects::ofSlot()
{
    PeriodTransitObjects o;
    for (int b = 1; b <= kLastBody; ++b) o.body[b] = IsObjectShown(b, kPeriodSlot);
    for (int p = kFirstPoint; p <= kLastPoint; ++p) o.point[p - kFirstPoint] = IsObjectShown(p, kPeriodSlot);
    for (int a = 1; a <= kAsteroidCount; ++a)
        o.asteroid[a] = IsObjectShown(kAsteroidBase + a, kPeriodSlot) && AsteroidHasElements(a);
    // CalcMoon supplies the nodes and the apogee, so one of them being shown is what makes it run.
    // The flag body[2] has no part in this.
    o.moon = o.point[kAscendingNode - kFirstPoint] || o.point[kDescendingNode - kFirstPoint] ||
             o.point[kLunarApogee - kFirstPoint];
    return o;
}

void ComputePeriodTransitDay(double jd, bool sider, const PeriodTransitObjects& shown)
{
    const auto sidereal = [&](double& lon) {
        if (sider) lon = ToSidereal(lon, jd);
    };
    // The Sun is computed even when it is not checked, because routines further down start from
    // it.
    CalcSun(jd, kPeriodSlot);
    ApplyAberration(kPeriodSlot, 1);
    if (shown.moon) {
        CalcMoon(jd, kPeriodSlot);
        ApplyAberration(kPeriodSlot, 2);
        sidereal(BodyPositions[kPeriodSlot][2].delka);
    }
    for (int b = 3; b <= kLastBody; ++b) {
        if (!shown.body[b]) continue;
        kBodyRoutines[b](jd, kPeriodSlot);
        ApplyAberration(kPeriodSlot, b);
        sidereal(BodyPositions[kPeriodSlot][b].delka);
    }
    for (int a = 1; a <= kAsteroidCount; ++a) {
        if (!shown.asteroid[a]) continue;
        CalcAsteroid(jd, a, kPeriodSlot);
        sidereal(AsteroidPositions[kPeriodSlot][a].delka);
    }
    // The Sun's longitude turns sidereal after the routines that start from
    // the Sun of the moment.
    sidereal(BodyPositions[kPeriodSlot][1].delka);
    const bool cyclic = shown.point[kCyclicPoint - kFirstPoint];
    if (cyclic) CalcCyclicPoint(jd, kPeriodSlot);
    // The points are converted in place, so each is touched just on a day that computed it anew.
    // Without these guards a value left from an earlier day would be shifted again with every
    // sample.
    if (sider) {
        if (shown.moon)
            for (int p : {kAscendingNode, kDescendingNode, kLunarApogee}) sidereal(PointPositions[kPeriodSlot][p].delka);
        if (cyclic) sidereal(PointPositions[kPeriodSlot][kCyclicPoint].delka);
    }
    // Comes last so that the grid is built from the finished longitudes, sidereal ones included.
    CalcCrossAspects(kPeriodSlot);
}

QString AspectsOverPeriodTitle(const PeriodChoice& p)
{
    QString title = Persons[2].Jmeno + QStringLiteral(": ") + PhraseText(1227) + QLatin1Char(' ') +
                    QString::number(p.fromMonth) + QLatin1Char('/') + QString::number(p.fromYear) +
                    QStringLiteral(" - ") + QString::number(p.toMonth) + QLatin1Char('/') + QString::number(p.toYear);
    if (ReadSettingFlag(QStringLiteral("Sider"), false))
        title += QStringLiteral(" (") + PhraseText(533).toLower() + QLatin1Char(')');
    return title;
}

ResultTable SearchAspectsOverPeriod(const AspectsOverPeriodRequest& request, const SearchProgress& progress)
{
    // Must stand before prepareSlot, which clears the flags this object saves.
    const NatalChoiceKept kept;
    prepareSlot(request);

    const int days = DayCount(request.period);
    const double firstDay = PeriodFirstDay(request.period);
    Clovek& slot = Persons[kPeriodSlot];
    slot.Datum = firstDay;
    slot.Cas = 0.5;
    // A negative state takes offset 0 without a look-up.
    slot.Zona = slot.stat < 0 ? 0 : ZoneOffsetAt(slot.stat, firstDay + 0.5);
    slot.JD = LocalToJulianDay(firstDay + 0.5, slot.Zona);
    // Every sample at the same universal time: a later change of the
    // offset does not move it.
    const double startJd = slot.JD;
    const bool sider = ReadSettingFlag(QStringLiteral("Sider"), false);

    ResultTable table;
    table.source = kSourceAspectsOverPeriod;
    table.title = AspectsOverPeriodTitle(request.period);
    table.setColumns({310, 295, 164, 0, 0}, table.defaultWidth);
    table.widths = {200, table.defaultWidth, table.defaultWidth, 0, 0};

    // The pairs in list order: natal entry, then transit entry.
    std::vector<int> natal = request.natalEntries, transit = request.transitEntries;
    std::sort(natal.begin(), natal.end());
    std::sort(transit.begin(), transit.end());
    // Has to follow prepareSlot, since it reads the flags set there.
    const PeriodTransitObjects shown = PeriodTransitObjects::ofSlot();
    // For each natal and transit entry, the row of the stretch now running, or 0 for none. Zero
    // can serve as the mark because result rows count from 1.
    std::array<std::array<int, kObjectListEntries + 1>, kObjectListEntries + 1> firstRow{};
    for (int d = 1; d <= days; ++d) {
        // Stopping keeps the rows found so far; those still open are closed with phrase 293 after
        // the loop.
        if (progress && !progress(d, days)) {
            table.stopped = true;
            break;
        }
        const double jd = startJd + d - 1;
        ComputePeriodTransitDay(jd, sider, shown);
        for (int i : natal) {
            for (int j : transit) {
                const int a = AspectGrid[kPeriodSlot][i][j].Aspect;
                int& open = firstRow[i][j];
                // A stretch opens on the first day with an aspect and closes on the first day
                // without one, dated one day back. An aspect on days 3 to 5 opens its row at
                // startJd + 2, and day 6 closes it at startJd + 4, which is day 5.
                if (a > 0 && open == 0) {
                    const int r = table.addRow();
                    open = r;
                    table.found = true;
                    table.at(0, r).text = ObjectList[j].Nazev + QLatin1Char(' ') + AspectList[a].Nazev +
                                          QLatin1Char(' ') + ObjectList[i].Nazev;
                    table.aspectKeys[r] = {ObjectList[j].Cislo, a, ObjectList[i].Cislo};
                    // On day 1 the true beginning is unknown, so phrase 291 takes the place of the
                    // date and the Julian day in the hidden column 3 stays empty.
                    if (d > 1) {
                        table.at(1, r).text = sampleDate(jd);
                        table.at(3, r).text = JulianDayText(jd);
                    } else {
                        table.at(1, r).text = PhraseText(291);
                    }
                } else if (a == 0 && open != 0) {
                    table.at(2, open).text = sampleDate(jd - 1);
                    table.at(4, open).text = JulianDayText(jd - 1);
                    open = 0;
                }
            }
        }
    }
    // A row without an end date was still open at the last sample. It gets phrase 293, and its
    // Julian day in column 4 stays empty.
    for (int r = 1; r < table.rowCount(); ++r)
        if (table.at(2, r).text.isEmpty()) table.at(2, r).text = PhraseText(293);
    return table;
}

}  // namespace caelivo

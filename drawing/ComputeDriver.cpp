// drawing/ComputeDriver.cpp - the compute driver of a chart slot.
#include "drawing/ComputeDriver.h"

#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/ArabicParts.h"
#include "core/Aspects.h"
#include "core/Asteroids.h"
#include "core/Balance.h"
#include "core/ChartModel.h"
#include "core/Composite.h"
#include "core/DateCodec.h"
#include "core/Dignities.h"
#include "core/Houses.h"
#include "core/Moon.h"
#include "core/Objects.h"
#include "core/Planets.h"
#include "core/Points.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Stars.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"
#include "drawing/DrawingState.h"
#include "drawing/RedrawChart.h"

#include <bitset>
#include <cmath>
#include <optional>

namespace caelivo {
namespace {

int computationDepth = 0;
long computations = 0;

class Running {
public:
    Running() { ++computationDepth; }
    ~Running() { --computationDepth; }
};

// The calendar year of a slot's date; 0 when the date is no date at all.
int yearOf(double datum)
{
    try {
        return DecodeDateTime(datum).year;
    } catch (const DateRangeError&) {
        return 0;
    }
}

bool computable(int object, const Clovek& person)
{
    constexpr int kPluto = 10;
    const int year = yearOf(person.Datum);
    const ObjectKind kind = KindOf(object);
    if (object == kPluto) return year >= 1800 && year <= 2060;
    // Without a birth time there are no angles, no vertex and no parts.
    const bool needsTime = (object >= kAscendant && object <= kImumCoeli) || object == kVertex ||
                           object == kAntiVertex || kind == ObjectKind::ArabicPart;
    if (person.CasNeznamy && needsTime) return false;
    if (kind == ObjectKind::Asteroid)
        return year >= AsteroidYearFrom && year <= AsteroidYearTo && AsteroidHasElements(object - kAsteroidBase);
    return true;
}

// Which object numbers take part in the slot: IsObjectShown for all of
// them at once.
using ShownSet = std::bitset<kLastObjectNumber + 1>;

ShownSet shownIn(int slot)
{
    ShownSet shown;
    for (int e = 1; e <= 30; ++e) {
        const int n = ObjectList[e].Cislo;
        if (IsValidObjectNumber(n) && ObjectActive[slot][e]) shown.set(std::size_t(n));
    }
    return shown;
}

using BodyCalc = void (*)(double, int);
constexpr BodyCalc kBodyRoutines[10] = {CalcSun,     CalcMoon,  CalcMercury, CalcVenus,   CalcMars,
                                  CalcJupiter, CalcSaturn, CalcUranus, CalcNeptune, CalcPluto};

// House, natal house and sign of a point record, as the driver fills them:
// the house in the slot's cusps while they are known, the natal house in
// slots 3 and 4 while the natal cusps are known.
struct Placement {
    std::optional<HouseFinder> own;
    std::optional<HouseFinder> natal;
    template <class Record>
    void place(Record& r, bool withSign) const
    {
        if (own) r.Dum = byte((*own)(r.delka));
        if (natal) r.DumNat = byte((*natal)(r.delka));
        if (withSign) r.znameni = byte(SignOf(r.delka));
    }
};

void computeComposite()
{
    CalcComposite();
    CalcAspects(1);
    CalcDeclinationParallels(1);
    CalcLatitudeParallels(1);
    CalcChartBalance(1);
    CalcPlanetScores(1);
    RedrawChart();
}

}  // namespace

long ChartComputationCount()
{
    return computations;
}

bool ChartComputationRunning()
{
    return computationDepth > 0;
}

void CountObjectsByCategory()
{
    for (int g = 1; g <= 6; ++g) ObjectCounts[g] = 0;
    for (const Objekt& entry : ObjectList) {
        if (entry.Cislo == 0) continue;
        ++ObjectCounts[kGroupAll];
        if (const int g = CountGroupOf(entry.Cislo)) ++ObjectCounts[g];
    }
}

void FilterComputableObjects()
{
    const int n = ObjectCounts[kGroupAll];
    for (int s = 0; s <= 4; ++s) {
        for (int i = 1; i <= n; ++i) {
            ObjectComputable[s][i] = computable(ObjectList[i].Cislo, Persons[s]);
            ObjectActive[s][i] = ObjectComputable[s][i] && ObjectVisible[s][i];
        }
        for (int g = 1; g <= 6; ++g) ChartObjectCounts[s][g] = 0;
        for (int i = 1; i <= n; ++i) {
            const int object = ObjectList[i].Cislo;
            if (object == 0 || !ObjectActive[s][i]) continue;
            ++ChartObjectCounts[s][kGroupAll];
            if (const int g = CountGroupOf(object)) ++ChartObjectCounts[s][g];
        }
    }
}

void LoadSignRulers()
{
    for (int sign = 1; sign <= 12; ++sign) {
        const int ruler = ReadSettingInt(QStringLiteral("Vladce%1").arg(sign), 1);
        SignRulers[sign] = byte(KindOf(ruler) == ObjectKind::Body ? ruler : 1);
    }
}

void ComputeChart(int slot)
{
    if (slot < 0 || slot > 4) return;
    ++computations;
    const Running running;
    // A new computation is a new picture: nothing of it is under the mouse
    // yet. The here-and-now chart computed behind another mode changes
    // nothing on screen.
    if (slot != 0 || ChartMode == 0) ClearHover();
    if (slot == 1) {
        computeComposite();
        return;
    }
    Clovek& person = Persons[slot];
    const double J = person.JD;
    const bool known = HousesKnown[slot];
    const bool cross = slot >= 3;
    Placement at;
    if (cross && HousesKnown[2]) at.natal.emplace(2);
    const ShownSet shown = shownIn(slot);
    const auto isShown = [&shown](int object) { return shown.test(std::size_t(object)); };

    // 1, 2: the ten bodies, whether shown or not, and their aberration.
    for (int body = 1; body <= 10; ++body) kBodyRoutines[body - 1](J, slot);
    for (int body = 1; body <= 10; ++body) ApplyAberration(slot, body);

    // 3: every house system and the four angles.
    const int system = person.Dum >= 1 && person.Dum <= 16 ? person.Dum : 1;
    CalcHouses(person.MistoDelka, person.MistoSirka, J, slot, system);

    // 4: the slot's cusps, their signs and rulers.
    if (known) {
        for (int h = 1; h <= 12; ++h) {
            HouseCusp& cusp = Houses[slot][h];
            cusp.delka = HouseCuspsAll[system][h];
            cusp.znameni = byte(SignOf(cusp.delka));
            cusp.Vladce = SignRulers[cusp.znameni];
        }
        at.own.emplace(slot);
        if (at.natal)
            for (int h = 1; h <= 12; ++h) Houses[slot][h].DumNat = byte((*at.natal)(Houses[slot][h].delka));
        for (int h = 1; h <= 12; ++h) {
            HouseCusp& cusp = Houses[slot][h];
            cusp.DumVladce = byte((*at.own)(BodyPositions[slot][cusp.Vladce].delka));
        }
    }

    // 5: signs, rulers and houses of the bodies.
    for (int body = 1; body <= 10; ++body) {
        PL& p = BodyPositions[slot][body];
        p.znameni = byte(SignOf(p.delka));
        p.Vladce = SignRulers[p.znameni];
        at.place(p, false);
    }

    // 6: balance, ending with the dignities.
    CalcChartBalance(slot);

    // 7: the cyclic point and the vertex.
    if (isShown(kCyclicPoint)) CalcCyclicPoint(J, slot);
    if (isShown(kVertex) || isShown(kAntiVertex)) CalcVertex(J, person.MistoSirka, slot);

    // 8: points 11 to 20.
    if (ChartObjectCounts[slot][kGroupPoints] > 0) {
        for (int k = kFirstPoint; k <= kLastPoint; ++k) PointPositions[slot][k].Dum = 0;
        for (int k = kFirstPoint; k <= kLastPoint; ++k)
            if (isShown(k)) at.place(PointPositions[slot][k], true);
        if (known && (slot == 0 || slot == 2)) {
            // An angle that is its cusp exactly belongs to that house.
            constexpr int kAngleHouse[4] = {1, 7, 10, 4};
            for (int k = kAscendant; k <= kImumCoeli; ++k) {
                PointRecord& angle = PointPositions[slot][k];
                const int house = kAngleHouse[k - kAscendant];
                if (isShown(k) && angle.delka == Houses[slot][house].delka) angle.Dum = byte(house);
            }
        }
    }

    // 9: Arabic parts, which need the ASC.
    if (ChartObjectCounts[slot][kGroupParts] > 0 && isShown(kAscendant)) {
        CalcArabicParts(slot);
        for (int k = 1; k <= kPartCount; ++k)
            if (isShown(kPartBase + k)) at.place(ArabicParts[slot][k], true);
    }

    // 10: asteroids (their sign comes with the position).
    if (ChartObjectCounts[slot][kGroupAsteroids] > 0) {
        for (int k = 1; k <= kAsteroidCount; ++k) {
            if (!isShown(kAsteroidBase + k)) continue;
            CalcAsteroid(J, k, slot);
            at.place(AsteroidPositions[slot][k], false);
        }
    }

    // 11: fixed stars.
    if (ChartObjectCounts[slot][kGroupStars] > 0) {
        for (int k = 1; k <= kStarCount; ++k) {
            if (!isShown(kStarBase + k)) continue;
            CalcFixedStar(J, k, slot);
            at.place(StarPositions[slot][k], true);
        }
    }

    // 12: the sidereal zodiac.
    if (ReadSettingFlag(QStringLiteral("Sider"), false)) ChartToSidereal(slot);

    // 13, 14: aspects, strength points, parallels.
    if (cross)
        CalcCrossAspects(slot);
    else
        CalcAspects(slot);
    CalcPlanetScores(slot);
    CalcDeclinationParallels(slot);
    CalcLatitudeParallels(slot);

    // 15: the here-and-now slot is kept current while another chart is
    // shown, without touching the picture: the computation ends here.
    if (slot == 0 && ChartMode != 0) return;
    RedrawChart();
}

}  // namespace caelivo

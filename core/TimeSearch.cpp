// core/TimeSearch.cpp - the two-stage time search and its tracked values.
#include "core/TimeSearch.h"

#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Moon.h"
#include "core/Objects.h"
#include "core/Planets.h"
#include "core/Points.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"

#include <cmath>

namespace caelivo {
namespace {

// Finds when an angle of the sky reaches a target by recomputing positions at successive moments
// and testing the arc between neighbouring samples. The public searches differ only in the
// sampling function they hand to FindCrossingMinute: Moon phase with or without aberration, or an
// object's longitude. Samples overwrite shared position slots 5 or 6, so searches using the same
// slot must not overlap, and earlier contents of that slot are lost.
constexpr int kHourSamples = 29;    // a crossing later than this is not accepted
constexpr int kMinuteSamples = 68;

// The search accepts moments from a day before 0001-01-01 to a day after
// 3000-12-31 (its first sample lies a day earlier still).
bool SearchableMoment(double jd)
{
    static const double first = JulianDayOf({1, 1, 1}) - 1;
    static const double last = JulianDayOf({3000, 12, 31}) + 2;
    // A failed search's -1 passed in as a new start is refused here, so failure carries through
    // chained searches.
    return std::isfinite(jd) && jd != -1 && jd >= first && jd <= last;
}

double MoonPhaseSample(double t, int slot, bool aberration)
{
    CalcSun(t, slot);
    CalcMoon(t, slot);
    if (aberration) {
        ApplyAberration(slot, 1);
        ApplyAberration(slot, 2);
    }
    return BodyPositions[slot][2].FazeStupne;
}

using BodyRoutine = void (*)(double, int);
// Indexed by body number. The empty entries are never called, because ObjectLongitudeAt returns
// for the Sun and the Moon before it reaches the table.
constexpr BodyRoutine kPlanetRoutines[11] = {nullptr,   nullptr,     nullptr,   CalcMercury,
                                             CalcVenus, CalcMars,    CalcJupiter, CalcSaturn,
                                             CalcUranus, CalcNeptune, CalcPluto};

}  // namespace

double FindCrossingMinute(double jd, double target, const TrackedValue& value)
{
    if (!SearchableMoment(jd)) return -1;
    const double t0 = jd - 1;
    double previous = value(t0);
    int k = 1;
    for (;; ++k) {
        // The last hourly sample is t0 + 29 h, which is jd + 5 h, so a later crossing gives -1.
        if (k > kHourSamples) return -1;
        const double current = value(t0 + k / 24.0);
        if (InArc(current, previous, target)) break;
        previous = current;
    }
    // From the last hour before the crossing, whose value is `previous`.
    const double t1 = t0 + (k - 1) / 24.0;
    // For a crossing 30.5 minutes after jd, the hourly loop stops at k = 25, t1 is jd, and m = 31
    // returns jd + 31/1440. The loop runs eight minutes beyond the hour already known to hold the
    // target.
    for (int m = 1; m <= kMinuteSamples; ++m) {
        const double t = t1 + m / 1440.0;
        const double current = value(t);
        if (InArc(current, previous, target)) return t;
        previous = current;
    }
    return -1;
}

double FindMoonPhaseTime(double jd, double target)
{
    return FindCrossingMinute(jd, target, [](double t) { return MoonPhaseSample(t, 5, true); });
}

double FindMoonPhaseTimeAlt(double jd, double target)
{
    return FindCrossingMinute(jd, target, [](double t) { return MoonPhaseSample(t, 6, false); });
}

bool HasLongitudeAt(int obj)
{
    switch (KindOf(obj)) {
    case ObjectKind::Body: return true;
    case ObjectKind::Point:
        return obj == kAscendingNode || obj == kDescendingNode || obj == kLunarApogee || obj == kCyclicPoint;
    case ObjectKind::Asteroid: return AsteroidHasElements(obj - kAsteroidBase);
    default: return false;
    }
}

double ObjectLongitudeAt(int obj, double jd)
{
    constexpr int slot = 5;
    if (!HasLongitudeAt(obj)) return 0;
    if (obj == kCyclicPoint) {
        CalcCyclicPoint(jd, slot);
        return PointPositions[slot][kCyclicPoint].delka;
    }
    CalcSun(jd, slot);
    ApplyAberration(slot, 1);
    if (obj == 1) return BodyPositions[slot][1].delka;
    // The nodes and the apogee are read from the point records after the Moon's calculation, so
    // they share its branch.
    if (obj == 2 || obj == kAscendingNode || obj == kDescendingNode || obj == kLunarApogee) {
        CalcMoon(jd, slot);
        ApplyAberration(slot, 2);
        return obj == 2 ? BodyPositions[slot][2].delka : PointPositions[slot][obj].delka;
    }
    if (KindOf(obj) == ObjectKind::Body) {
        kPlanetRoutines[obj](jd, slot);
        ApplyAberration(slot, obj);
        return BodyPositions[slot][obj].delka;
    }
    CalcAsteroid(jd, obj - kAsteroidBase, slot);
    return AsteroidPositions[slot][obj - kAsteroidBase].delka;
}

double FindLongitudeTime(double jd, double target, int obj)
{
    // ObjectLongitudeAt answers 0 for objects it does not compute, which the search would take for
    // a real longitude; hence the test comes first.
    if (!HasLongitudeAt(obj) || !SearchableMoment(jd)) return -1;
    // The setting is chosen before sampling, so one search never mixes sidereal and tropical
    // values; the target must be given in the same zodiac.
    if (ReadSettingFlag(QStringLiteral("Sider"), false))
        return FindCrossingMinute(jd, target, [obj](double t) { return ToSidereal(ObjectLongitudeAt(obj, t), t); });
    return FindCrossingMinute(jd, target, [obj](double t) { return ObjectLongitudeAt(obj, t); });
}

}  // namespace caelivo

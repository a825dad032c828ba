// core/BodySpeed.h - the daily motion of a body from its longitude a few
// minutes later, shared by the planets, Venus and Pluto.
#pragma once

#include "core/ChartModel.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

namespace caelivo {

// The longest the longitude may stay exactly equal before the body counts
// as standing still (rychlost 0, not retrograde).
inline constexpr int kSpeedMinutesCap = 1440;

// Steps the moment by whole minutes after `jd` until `longitudeAt` (degrees)
// differs from `longitude1`, then writes `rychlost` (daily motion over the
// body's mean daily motion, taken the short way across 0/360) and `retr`.
template <class LongitudeAt>
void MeasureSpeed(double jd, double longitude1, int body, LongitudeAt&& longitudeAt, PL& out)
{
    double t = jd;
    int minutes = 0;
    double longitude2 = longitude1;
    while (longitude2 == longitude1 && minutes < kSpeedMinutesCap) {
        t += kOneMinute;
        ++minutes;
        longitude2 = longitudeAt(t);
    }
    if (longitude2 == longitude1) {
        out.rychlost = 0;
        out.retr = 0;
        return;
    }
    double d = longitude2 - longitude1;
    if (d > 300) d -= 360;
    if (d < -300) d += 360;
    out.retr = d < 0;
    out.rychlost = d / (MeanDailyMotion[body] * minutes / 1440);
}

}  // namespace caelivo

// core/TimeSearch.h - the minute at which a tracked angle reaches a value.
//
// One two-stage search serves every time search of the program: from one
// day before the given moment it samples the tracked value hourly until the
// target lies on the arc between two samples (InArc), then minute by minute
// from the last hour before; the result is the first sampled minute at or
// past the crossing. The windows are fixed: the crossing must show within
// the first 29 hours and then within the first 68 minutes, else the result
// is -1. Each sample computes in a scratch slot, so after a success that
// slot holds the positions of the returned minute.
#pragma once

#include <functional>

namespace caelivo {

// The tracked angle (degrees) at a moment (Julian day, universal time).
using TrackedValue = std::function<double(double jd)>;

// The search itself. -1 at once for a moment that is not a number, is -1,
// or lies more than a day outside the years 1 to 3000.
double FindCrossingMinute(double jd, double target, const TrackedValue& value);

// The Moon-Sun elongation (FazeStupne) reaching `target` degrees: the Sun
// and the Moon with aberration in slot 5.
double FindMoonPhaseTime(double jd, double target);
// The same in slot 6 without the aberration; slot 5 stays untouched.
double FindMoonPhaseTimeAlt(double jd, double target);

// Whether ObjectLongitudeAt computes object `obj`: bodies 1 to 10, points
// 11, 12, 17 and 18, and asteroids 101 to 126 that have elements.
bool HasLongitudeAt(int obj);

// Geocentric longitude (degrees) of object `obj` at `jd`, computed in slot 5
// (the Sun first, except for the cyclic point 18), with aberration for the
// bodies. 0 for an object it does not compute (HasLongitudeAt).
double ObjectLongitudeAt(int obj, double jd);

// The longitude of `obj` reaching `target` degrees, sidereal when setting
// Sider is on (read once). -1 without any sampling for an object
// ObjectLongitudeAt does not compute.
double FindLongitudeTime(double jd, double target, int obj);

}  // namespace caelivo

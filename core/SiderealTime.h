// core/SiderealTime.h - local sidereal time of a moment and place.
//
// Mean sidereal time of the IAU 1976 model (Aoki et al. 1982) without
// nutation, for universal time used as the time argument. Checked against
// the library ephemeris over the years 1 to 3000 in tests/core/test_houses_reference.cpp.
#pragma once

namespace caelivo {

// The universal time of day of a Julian day in whole seconds, 0..86399: the
// moment rounded to the millisecond as the date codec reads it, the
// milliseconds then dropped. Any finite day, before 1899-12-30 as well.
int WholeSecondsOfDay(double jd);

// Seconds brought into [0, 86400] exactly as WrapAngle(s, 0, 86400, 86400)
// brings them, without its remainder loop: the year 1 lies some 2000 days
// of seconds away from J2000.
double WrapSecondsOfDay(double s);

// Local sidereal time (the right ascension of the meridian) in degrees,
// 0..360, of the moment `jd` (universal time) at east longitude `lon`
// (degrees). NaN when either is not finite.
double LocalSiderealTime(double jd, double lon);

}  // namespace caelivo

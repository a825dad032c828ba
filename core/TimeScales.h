// core/TimeScales.h - time arguments of the ephemeris: centuries since
// J2000, mean obliquity, accumulated precession, the moment check of every
// body routine, and the Julian-to-Gregorian date shift of the persons window.
//
// Moments are Julian days in universal time, used directly as the time
// argument of every theory (no difference UT - TT is applied).
#pragma once

namespace caelivo {

inline constexpr double kJ2000 = 2451545.0;
inline constexpr double kDaysPerCentury = 36525.0;
inline constexpr double kOneMinute = 0.0006944444444444445;  // days

// Julian centuries since J2000.
inline double CenturiesSinceJ2000(double jd) { return (jd - kJ2000) / kDaysPerCentury; }

// Mean obliquity of the ecliptic of date (IAU 1980), radians.
double MeanObliquity(double jd);

// General precession in longitude accumulated from 2000-01-01 0 h to the
// moment, radians (negative before): the rate of the moment, 50.29097"
// plus 0.02222" per century per year, times the years counted as 365 days.
double PrecessionSinceJ2000(double jd);

// Every body routine calls this before it writes anything: a moment that is
// not finite or lies over 2,000,000 days from J2000 can only come from a
// fault upstream, and std::domain_error stops it before a series runs wild.
void CheckEphemerisMoment(double jd);

// The Gregorian date of a day whose Julian-calendar date was entered as if
// Gregorian: the whole-day date-time number plus the calendars' difference
// for that date (10 days in 1600, 13 from March 1900 to February 2100).
// January and February of year 1 give a day of year 0, returned as it is
// for the caller to refuse.
double JulianToGregorianDate(double date);

}  // namespace caelivo

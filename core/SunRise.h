// core/SunRise.h - sunrise, sunset and twilight, and the Sun's altitude.
//
// Both compute the Sun in scratch slot 6 and change nothing else of the
// charts; SunRiseSet writes SunRiseSetResult (core/ChartModel.h). Checked
// against the library ephemeris's rise and set times in
// tests/core/test_sunrise_reference.cpp.
#pragma once

namespace caelivo {

// The morning and evening crossings of `altitude` (degrees, the Sun's
// centre: -0.5 sunrise and sunset, -6, -12, -18 the twilights) on the local
// calendar date `date` (a date-time number; its time of day is ignored) at
// east longitude `lon`, north latitude `lat` (degrees) and zone `zone`
// (hours east). A first estimate from the Sun of local midnight, then each
// crossing once more with the Sun's declination at its estimate. With `quiet` both polar cases give -3 for rise and set and leave
// length and transit as they were.
void SunRiseSet(double date, double lon, double lat, double zone, double altitude, bool quiet);

// The local time (hours, 0 <= t < 24) of the Sun's transit on the local
// calendar date `date` at east longitude `lon` in zone `zone`: mean noon of
// the longitude less the equation of time. It does not depend on the
// latitude, so it is found in polar day and night too.
double SolarTransit(double date, double lon, double zone);

// The Sun's apparent altitude in degrees, with refraction above -50', at the
// local moment `moment` (a date-time number) in zone `zone`.
double SunAltitude(double moment, double lat, double lon, double zone);

}  // namespace caelivo

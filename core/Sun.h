// core/Sun.h - the geocentric Sun from the mean elements of the Earth-Moon
// barycentre with periodic terms, and what it leaves for the other bodies.
//
// Exports CalcSun, MeanDailyMotion and EvaluateSun; SunVector and
// SunLongitude live in the core state (core/ChartModel.h). Time: Julian day
// in universal time used as the theory's time argument; positions refer to
// the mean equinox of date, geometric (aberration comes later).
#pragma once

#include <array>

namespace caelivo {

// Mean daily motion in degrees per day of bodies 1..10 (index 0 unused),
// the divisor of each body's speed ratio `rychlost`.
inline constexpr std::array<double, 11> MeanDailyMotion = {
    0.0,
    0.9833333333333333,   // Sun 59'
    13.183333333333334,   // Moon 13 deg 11'
    0.9833333333333333,   // Mercury, as the Sun
    0.9833333333333333,   // Venus, as the Sun
    0.5166666666666667,   // Mars 31'
    0.2,                  // Jupiter 12'
    0.08333333333333333,  // Saturn 5'
    0.03333333333333333,  // Uranus 2'
    0.016666666666666666, // Neptune 1'
    0.008333333333333333, // Pluto 0.5'
};

// One evaluation of the Sun's theory at one moment.
struct SunState {
    double longitude = 0;    // L, radians in [0, 2 pi], equinox of date
    double distance = 0;     // R, AU
    double declination = 0;  // degrees
    double eccentricity = 0;
    double perihelion = 0;   // radians
    double inclination = 0;  // radians, on the J2000 ecliptic
    double x = 0, y = 0;     // geocentric, J2000 ecliptic and equinox, AU
    double cosLongitude = 1, sinLongitude = 0;  // of `longitude`
};

// The Sun at `jd`. Results of recent moments are kept and given back
// bit for bit: every planet evaluation asks for the Sun of its moment.
const SunState& EvaluateSun(double jd);

// Writes body 1 of `slot` (0..6) in BodyPositions, SunLongitude and
// SunVector for `jd`, with the speed from a second evaluation one minute
// later. std::domain_error for a moment no theory covers.
void CalcSun(double jd, int slot);

}  // namespace caelivo

// core/Planets.h - Mercury, Mars, Jupiter, Saturn, Uranus and Neptune from
// mean orbital elements with periodic terms (Simon et al. 1994, A&A 282,
// 663; core/PlanetElements.h, core/PlanetTerms.h).
//
// Time: Julian day in universal time used as the theory's time argument.
// Elements refer to the J2000 ecliptic and equinox; the geocentric longitude
// is carried to the equinox of date by the accumulated precession, the
// latitude onto the ecliptic of date.
// Positions are geometric (aberration comes later).
#pragma once

namespace caelivo {

struct GeocentricPosition {
    double longitude = 0;    // degrees, [0, 360], equinox of date
    double latitude = 0;     // degrees
    double declination = 0;  // degrees
};

// Places a planet from its six elements (a in AU, lambda in radians, k, h,
// q, p) at T (Julian centuries since J2000), precession P and obliquity eps
// (radians): Kepler's equation, the heliocentric position on the J2000
// ecliptic, plus SunVector. The longitude is that of the J2000 vector plus
// P; the latitude and declination are on the ecliptic of date (the
// heliocentric vector turned by the IAU 2006 precession of the ecliptic
// before the Sun is added). When
// `firstEvaluation` is set it writes the orbit fields (excentricita to
// Vzdalenost_Geo) of body `body` in `slot`. CalcSun must have run for the
// same moment just before.
GeocentricPosition PlanetFromElements(double a, double lambda, double k, double h, double q, double p, double T,
                                      double precession, double obliquity, int body, int slot,
                                      bool firstEvaluation);

// Each writes its body (3, 5, 6, 7, 8, 9) of `slot` (0..6) in BodyPositions
// with speed and retrograde flag, and overwrites slot 6's Sun, SunVector and
// SunLongitude through CalcSun. std::domain_error for a moment no theory
// covers.
void CalcMercury(double jd, int slot);
void CalcMars(double jd, int slot);
void CalcJupiter(double jd, int slot);
void CalcSaturn(double jd, int slot);
void CalcUranus(double jd, int slot);
void CalcNeptune(double jd, int slot);

}  // namespace caelivo

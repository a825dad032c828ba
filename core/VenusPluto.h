// core/VenusPluto.h - Venus from osculating elements that change linearly
// with the day count, and Pluto from a Fourier series in time.
//
// Time: Julian day in universal time used as the theory's time argument;
// mean equinox of date; geometric (aberration comes later).
#pragma once

namespace caelivo {

// Writes body 4 of `slot` (0..6) in BodyPositions with its speed. Leaves X
// and Y of SunVector pointing to its own Sun of the last minute evaluated.
// std::domain_error for a moment no theory covers.
void CalcVenus(double jd, int slot);

// Writes body 10 of `slot` (0..6) in BodyPositions with its speed. Calls
// CalcSun for slot 6 before each evaluation. The series plus its fitted
// correction (core/PlutoCorrectionData.h) holds for 1800-2100 to a few
// arcseconds; beyond those years the correction runs on from its end with
// the end's rate and levels off within about five years (no step in position
// or speed). std::domain_error for a moment no theory covers.
void CalcPluto(double jd, int slot);

// Pluto's heliocentric longitude L and latitude B (radians, ecliptic and
// equinox of date) and distance R (AU) at jd, from the series alone or with
// the fitted correction added (the generator of the correction,
// tools/fit_planets/fit_pluto, fits the difference between the two).
struct PlutoHeliocentric {
    double L, B, R;
};
PlutoHeliocentric PlutoSeriesAt(double jd);
PlutoHeliocentric PlutoCorrectionAt(double jd);  // L and B in arcseconds, R in AU

}  // namespace caelivo

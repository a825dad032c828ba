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
// CalcSun for slot 6 before each evaluation. The series holds for
// 1885-2030 to 15"; callers limit Pluto to the years 1800-2060.
// std::domain_error for a moment no theory covers.
void CalcPluto(double jd, int slot);

}  // namespace caelivo

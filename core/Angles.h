// core/Angles.h - small angle routines shared by every computation.
#pragma once

namespace caelivo {

// Sign 1 (Aries) to 12 (Pisces) of an ecliptic longitude in degrees. The
// longitude is first brought into 0..360, so 360 is Aries again; a value that
// is not a number counts as 0 degrees.
int SignOf(double longitude);

// The longitude brought into 0 <= x < 360 (NaN and infinities give 0).
double NormalizeDegrees(double longitude);

}  // namespace caelivo

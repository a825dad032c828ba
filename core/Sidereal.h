// core/Sidereal.h - the sidereal zodiac: tropical longitudes less the
// precession accumulated since 20 March 0 h of the year in setting JarniBod,
// when the two zodiacs coincided.
#pragma once

namespace caelivo {

// The year of setting JarniBod (default "221"); a value that is not a whole
// year 1..3000 gives 221.
int SiderealEpochYear();

// The sidereal shift at `jd` in degrees (positive after the epoch).
double SiderealShiftAt(double jd);

// `lon` (degrees) at `jd` in the sidereal zodiac, 0..360.
double ToSidereal(double lon, double jd);

// Shifts the computed chart of `slot` (0..5) in place: the longitudes, signs
// and rulers of every object of ObjectList shown in the slot and, when the
// slot has houses (slots 0..4), its cusps with their signs and rulers, the
// cusps' natal houses (slots 3 and 4) and the houses of their rulers.
// SiderealShift[slot] := minus the shift. The houses of the objects stay.
void ChartToSidereal(int slot);

}  // namespace caelivo

// core/Houses.h - the angles and the cusps of the sixteen house systems.
//
// CalcHouses fills HouseCuspsAll (every system, for the chart computed last)
// and points 13 to 16 of a slot; the compute driver copies the chart's own
// system into Houses. HouseOfLongitude is the one house rule of the program.
// Checked against the library ephemeris's houses in tests/core/test_houses_reference.cpp.
#pragma once

#include "core/SinCos.h"

namespace caelivo {

// Systems 1 to 4 (semi-arcs with solstitial poles, Regiomontanus, Campanus,
// Koch) are computed only below this northern latitude, in degrees.
inline constexpr double kQuadrantLatitudeLimit = 66;
// HouseCuspsAll[1][2] holds this while the place lies beyond the polar circle
// and system 1 has not been computed.
inline constexpr double kPolarCircleMarker = 999;

// Longitude of the meridian's ecliptic point for a right ascension of the
// meridian `ramc` (degrees), obliquity in radians; degrees 0..360.
double MidheavenOf(double ramc, double obliquity);

// The ecliptic point on the horizon of a place whose latitude has tangent
// `tanLatitude`, at right ascension of the meridian `ramc` (degrees): of the
// two, the one in the open half circle that follows `after` (degrees).
// With after = MC it is the ascendant; the vertex is the same construction
// for the co-latitude and the opposite meridian. Degrees 0..360.
double AscendantOf(double ramc, double tanLatitude, double obliquity, double after);

// The same two from the cosines and sines of the right ascension of the
// meridian and of the obliquity, for callers that have them already.
double MidheavenOf(const CosSin& ramc, const CosSin& obliquity);
double AscendantOf(const CosSin& ramc, double tanLatitude, const CosSin& obliquity, double after);

// Fills HouseCuspsAll[1..16][1..12] and points 13 (ASC), 14 (DSC), 15 (MC)
// and 16 (IC) of `slot` (0..6) for east longitude `lon` and north latitude
// `lat` (degrees) at `jd` (universal time). Systems 10, 14, 15 and 16 read the
// slot's Sun, Moon and ascending node. Of systems 1 to 4 only `system` is
// computed (a number outside 1..16 counts as 1); where it cannot be (at 66
// degrees north or more, and systems 1 and 4 beyond the polar circle) its
// row takes the Porphyry cusps of the same chart. The other rows of 1 to 4
// get fresh angles only. std::domain_error when an input is not finite or
// the moment lies far outside the years 1 to 3000.
void CalcHouses(double lon, double lat, double jd, int slot, int system);

// The house rule over the cusps Houses[slot] (slot 0..4) as they are when
// it is made, prepared once for many longitudes.
class HouseFinder {
public:
    explicit HouseFinder(int slot);
    // As HouseOfLongitude.
    int operator()(double longitude) const;

private:
    struct Arc {
        double lo, hi;
        bool wide, none;
    };
    Arc arcs_[13];
};

// The house (1..12) of a longitude in the cusps Houses[slot] (slot 0..4):
// the last house whose arc from its cusp to the next (InArc) holds it, so a
// longitude on a cusp belongs to the house that begins there, except on
// cusp 1, which gives house 12. 0 when no arc holds it (cusps not set).
int HouseOfLongitude(int slot, double longitude);

}  // namespace caelivo

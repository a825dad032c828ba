// core/Stars.h - the 65 fixed stars (objects 301 to 365).
//
// Each star is kept as its ecliptic longitude at 1980-01-01 0 h and carried
// to any moment by the general precession (core/TimeScales.h) and its own
// steady drift (core/StarsData.h, from a star catalogue); their names
// are phrases 922 to 986, set by the language switch.
#pragma once

#include "core/Objects.h"

namespace caelivo {

inline constexpr double kStarEpoch = 2444239.5;  // 1980-01-01 0 h

// StarList[1..65].StartPoloha from the star table.
void InitStarPositions();

// StarPositions[slot][star].delka (slot 0..4, star 1..65) at `jd`.
void CalcFixedStar(double jd, int star, int slot);

}  // namespace caelivo

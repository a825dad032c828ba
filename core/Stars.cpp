// core/Stars.cpp - the 65 fixed stars.
#include "core/Stars.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/StarsData.h"
#include "core/TimeScales.h"

namespace caelivo {

void InitStarPositions()
{
    for (int k = 1; k <= kStarCount; ++k)
        StarList[k].StartPoloha = kStarEntries[k - 1].longitude1980;
}

void CalcFixedStar(double jd, int star, int slot)
{
    const double precession = (PrecessionSinceJ2000(jd) - PrecessionSinceJ2000(kStarEpoch)) * kDeg;
    // The star's own drift against the precession: its proper motion, and
    // for a star far from the ecliptic the turn of the ecliptic itself.
    const double drift = kStarEntries[star - 1].driftPerCentury / 60 * (jd - kStarEpoch) / 36525;
    StarPositions[slot][star].delka = WrapAngle(StarList[star].StartPoloha + precession + drift, 0, 360, 360);
}

}  // namespace caelivo

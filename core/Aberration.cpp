// core/Aberration.cpp - annual aberration of a computed body.
#include "core/Aberration.h"

#include "core/Angles.h"
#include "core/ChartModel.h"

namespace caelivo {

void ApplyAberration(int slot, int body)
{
    PL& p = BodyPositions[slot][body];
    if (p.Vzdalenost_Geo != 0) p.delka -= 0.005691666666666666 / p.Vzdalenost_Geo;
    if (body == 1) p.delka -= 0.0044444444444444444;
    p.delka = Wrap360(p.delka);
}

}  // namespace caelivo

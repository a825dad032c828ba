// core/Points.cpp - the vertex with its opposite point, and the cyclic point.
#include "core/Points.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Houses.h"
#include "core/SinCos.h"
#include "core/TimeScales.h"

#include <cmath>

namespace caelivo {

void CalcVertex(double jd, double lat, int slot)
{
    const CosSin eps = CosSinOf(MeanObliquity(jd));
    const CosSin mc = CosSinOf(PointPositions[slot][15].delka * kRad);
    // The right ascension of the IC is the meridian's turned by a half turn;
    // the MC's own right ascension comes back from its longitude.
    const double ramcOpposite = ArcTangent2(mc.s * eps.c, mc.c) * kDeg + 180;
    const CosSin t = CosSinOf(ramcOpposite * kRad);
    const double ic = MidheavenOf(t, eps);
    double colatitude = 90 - std::fabs(lat);
    if (lat < 0) colatitude = -colatitude;
    const CosSin c = CosSinOf(colatitude * kRad);
    const double vertex = AscendantOf(t, c.s / c.c, eps, ic);
    PointPositions[slot][19].delka = vertex;
    PointPositions[slot][20].delka = Wrap360(vertex + 180);
}

void CalcCyclicPoint(double jd, int slot)
{
    constexpr double kJ1900 = 2415020.5;  // 1900-01-01 0 h
    PointPositions[slot][18].delka = Wrap360(138.75 + (jd - kJ1900) * 0.14082250009082367);
}

}  // namespace caelivo

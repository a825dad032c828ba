// core/Angles.cpp - small angle routines shared by every computation.
#include "core/Angles.h"

#include <cmath>

namespace caelivo {

double NormalizeDegrees(double longitude)
{
    if (!std::isfinite(longitude)) return 0.0;
    double x = std::fmod(longitude, 360.0);
    if (x < 0) x += 360.0;
    return x >= 360.0 ? 0.0 : x;  // -1e-17 + 360 rounds up to 360
}

int SignOf(double longitude)
{
    const int sign = static_cast<int>(NormalizeDegrees(longitude) / 30.0) + 1;
    return sign > 12 ? 12 : sign;
}

}  // namespace caelivo

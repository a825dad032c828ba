// core/MeanLongitudes.cpp - the mean longitudes.
#include "core/MeanLongitudes.h"

namespace caelivo {

// Evaluates each longitude as a straight line in T, not reduced to one turn: kEa at T = 1 gives
// 630.0611.
std::array<double, kMeanLongitudeCount> MeanLongitudesAt(double T)
{
    std::array<double, kMeanLongitudeCount> out{};
    for (int j = 0; j < kMeanLongitudeCount; ++j) out[j] = kMeanLongitudes[j].at0 + kMeanLongitudes[j].rate * T;
    return out;
}

}  // namespace caelivo

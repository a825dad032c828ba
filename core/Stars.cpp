// core/Stars.cpp - the 65 fixed stars.
#include "core/Stars.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/TimeScales.h"

namespace caelivo {
namespace {

// Ecliptic longitude at 1980-01-01 0 h in whole degrees and arcminutes,
// star k on row k; the star's name is phrase 921 + k.
struct StarLongitude {
    int degrees, minutes;
};

constexpr StarLongitude kStars[kStarCount] = {
    {2, 18},   {8, 53},   {14, 11},  {21, 37},  {30, 7},   {33, 41},  {37, 22},  {43, 41},  {44, 2},
    {55, 53},  {59, 42},  {65, 40},  {69, 30},  {76, 33},  {80, 40},  {81, 34},  {82, 5},   {82, 17},
    {83, 12},  {88, 17},  {88, 28},  {98, 49},  {103, 59}, {104, 41}, {108, 41}, {109, 58}, {112, 57},
    {115, 31}, {127, 4},  {127, 16}, {128, 26}, {147, 0},  {149, 33}, {161, 2},  {171, 20}, {189, 40},
    {193, 10}, {203, 33}, {203, 55}, {221, 36}, {222, 0},  {224, 48}, {229, 5},  {231, 46}, {233, 33},
    {239, 18}, {242, 54}, {249, 29}, {251, 40}, {262, 10}, {263, 45}, {269, 28}, {285, 2},  {289, 31},
    {300, 58}, {301, 29}, {303, 32}, {303, 46}, {323, 16}, {333, 4},  {333, 34}, {335, 4},  {345, 0},
    {353, 12}, {359, 5},
};

}  // namespace

void InitStarPositions()
{
    for (int k = 1; k <= kStarCount; ++k)
        StarList[k].StartPoloha = kStars[k - 1].degrees + kStars[k - 1].minutes / 60.0;
}

void CalcFixedStar(double jd, int star, int slot)
{
    const double precession = (PrecessionSinceJ2000(jd) - PrecessionSinceJ2000(kStarEpoch)) * kDeg;
    StarPositions[slot][star].delka = WrapAngle(StarList[star].StartPoloha + precession, 0, 360, 360);
}

}  // namespace caelivo

// core/Moon.cpp - the Moon, its phase, the mean nodes and the mean apogee.
//
// Mean arguments l, l', F, D of the IAU 1980 theory of nutation; the
// principal periodic terms of the lunar longitude, latitude and distance
// (37 + 2 terms in longitude, 21 pairs + 1 in latitude, 34 in distance).
#include "core/Moon.h"

#include "core/AngleCombinations.h"
#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/SinCos.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <cmath>

namespace caelivo {

namespace {

constexpr double kArcsec = kPi / 648000;

// Multipliers of l, l', F, D of the arguments A1..A37.
struct LunarArgument {
    signed char l, lp, F, D;
};

constexpr LunarArgument kArguments[37] = {
    {1, 0, 0, 0},  {1, 0, 0, -2}, {0, 0, 0, 2},  {2, 0, 0, 0},  {0, 1, 0, 0},   {0, 0, 2, 0},  {2, 0, 0, -2},
    {1, 1, 0, -2}, {1, 0, 0, 2},  {0, 1, 0, -2}, {1, -1, 0, 0}, {0, 0, 0, 1},   {1, 1, 0, 0},  {0, 0, 2, -2},
    {1, 0, 2, 0},  {1, 0, -2, 0}, {1, 0, 0, -4}, {3, 0, 0, 0},  {2, 0, 0, -4},  {1, -1, 0, -2}, {0, 1, 0, 2},
    {1, 0, 0, -1}, {0, 1, 0, 1},  {1, -1, 0, 2}, {2, 0, 0, 2},  {0, 0, 0, 4},   {3, 0, 0, -2}, {2, -1, 0, 0},
    {1, 0, -2, -2}, {2, 1, 0, -2}, {1, 0, 0, 1}, {0, 2, 0, -2}, {2, 1, 0, 0},   {0, 2, 0, 0},  {1, 2, 0, -2},
    {1, 0, -2, 2}, {0, 0, 2, 2},
};

// Longitude coefficients of sin(An), arcseconds.
constexpr double kLongitude[37] = {
    22640, -4586, 2370, 769, -666, -412, -212, -205, 192, -165, 147, -125, -109, -55, -45, 40, -38, 36, -31,
    28,    -24,   19,   18,  15,   14,   14,   -13,  10,   9,    -9,   -8,   -8,   -8,  -7,  -7,  -6,  -6,
};

// Latitude pairs: coefficients of sin(An + F) and sin(An - F), arcseconds.
constexpr double kLatitude[21][2] = {
    {1010, 1000}, {-167, -199}, {117, 624}, {62, 32}, {-6, -5}, {-6, 18461}, {-16, 2}, {-7, -9}, {15, 33},
    {-30, -8},    {7, 6},       {-5, -5},   {-5, -5}, {-2, 0},  {-1, 0},     {0, 3},   {-7, -3}, {4, 2},
    {-1, 2},      {0, 1},       {-1, -12},
};

// Distance coefficients of cos(An), kilometres; A15, A29 and A37 carry none.
constexpr double kDistance[37] = {
    -20905, -3699, -2956, -570, 49,  -3,  246, -152, -171, -205, -130, 109, 105, 10, 0,  80, -35, -23, -22,
    24,     31,    -8,    -17,  -13, -10, -12, 14,   -7,   0,    10,   6,   -10, 6,  1,  -5, 4,   0,
};

// sum of coefficient[n] times the chosen part of args[n], in four partial
// sums (one chain would wait on each addition).
template <std::size_t N>
double SumOfProducts(const double (&coefficient)[N], const CosSin* args, double CosSin::*part)
{
    double p[4] = {0, 0, 0, 0};
    std::size_t n = 0;
    for (; n + 4 <= N; n += 4)
        for (std::size_t j = 0; j < 4; ++j) p[j] += coefficient[n + j] * (args[n + j].*part);
    for (; n < N; ++n) p[0] += coefficient[n] * (args[n].*part);
    return (p[0] + p[1]) + (p[2] + p[3]);
}

// The latitude pairs as sums and differences: sin(A + F) and sin(A - F)
// are sin A cos F +- cos A sin F, so the latitude is cos F times one sum over
// sin A and sin F times one over cos A.
struct LatitudeCoefficients {
    double onSin[21], onCos[21];
};

constexpr LatitudeCoefficients kLatitudeOnSinCos = [] {
    LatitudeCoefficients c{};
    for (int n = 0; n < 21; ++n) {
        c.onSin[n] = kLatitude[n][0] + kLatitude[n][1];
        c.onCos[n] = kLatitude[n][0] - kLatitude[n][1];
    }
    return c;
}();

// A mean argument in arcseconds as a cubic in T.
struct Cubic {
    double c0, c1, c2, c3;
    double at(double T) const { return c0 + T * (c1 + T * (c2 + T * c3)); }
    // at(T2) - at(T1), free of the cancellation of two large values.
    double change(double T1, double T2) const
    {
        return (T2 - T1) * (c1 + c2 * (T1 + T2) + c3 * (T1 * T1 + T1 * T2 + T2 * T2));
    }
};

constexpr Cubic kL0{218 * 3600 + 18 * 60 + 59.956, 1732564372.833, -4.776, 0};  // mean longitude
constexpr Cubic kPerigee{83 * 3600 + 21 * 60 + 11.675, 14648449.36, -37.166, 0};
constexpr Cubic kNode{125 * 3600 + 2 * 60 + 40.398, -6962890.266, 7.474, 0};
// l, l', F, D: the bases of the arguments A1..A37.
constexpr Cubic kBases[4] = {
    {485866.733, 1717915922.633, 31.310, 0.064},
    {1287099.804, 129596581.224, -0.577, -0.012},
    {335778.877, 1739527263.137, -13.257, 0.011},
    {1072261.307, 1602961601.328, -6.891, 0.019},
};
enum { kL, kLp, kF, kD };

// Arcseconds brought into one turn, -648000..648000, exactly: k times
// 1296000 is an integer and the difference needs no more bits than x has.
double OneTurnArcsec(double x)
{
    constexpr double kShift = 0x1.8p52;  // rounds to an integer without a library call
    const double k = (x * (1.0 / 1296000) + kShift) - kShift;
    return x - k * 1296000;
}

constexpr std::array<AngleMultipliers, 37> ArgumentMultipliers()
{
    std::array<AngleMultipliers, 37> m{};
    for (int n = 0; n < 37; ++n) m[n] = {kArguments[n].l, kArguments[n].lp, kArguments[n].F, kArguments[n].D};
    return m;
}

constexpr auto kArgumentPlan = MakeCombinationPlan(ArgumentMultipliers());

// The longitude's own terms at one moment: the bases and the two further
// arguments, as cosines and sines, and L0 reduced to one turn (radians).
struct LongitudeArguments {
    CosSin base[kMaxCombinationBases];
    CosSin venusTerm;  // 18 V - 16 E - l + 26.54 deg
    CosSin node;       // N
    double L0;
};

LongitudeArguments LongitudeArgumentsAt(double T)
{
    LongitudeArguments a{};
    for (int j = 0; j < 4; ++j) a.base[j] = CosSinOf(OneTurnArcsec(kBases[j].at(T)) * kArcsec);
    const double V = 3.1761 + 1021.3286 * T;
    const double E = 1.7535 + 628.3076 * T;
    a.venusTerm = CosSinOf(18 * V - 16 * E - kBases[kL].at(T) * kArcsec + 26.54 / kDeg);
    a.node = CosSinOf(OneTurnArcsec(kNode.at(T)) * kArcsec);
    a.L0 = OneTurnArcsec(kL0.at(T)) * kArcsec;
    return a;
}

// The same a minute (or any short time) later, each angle turned by its
// own change: no sine of a large angle is taken again.
LongitudeArguments LongitudeArgumentsLater(const LongitudeArguments& a, double T1, double T2)
{
    LongitudeArguments b = a;
    for (int j = 0; j < 4; ++j) b.base[j] = AngleSum(a.base[j], CosSinOf(kBases[j].change(T1, T2) * kArcsec));
    const double dT = T2 - T1;
    const double dVenusTerm = (18 * 1021.3286 - 16 * 628.3076) * dT - kBases[kL].change(T1, T2) * kArcsec;
    b.venusTerm = AngleSum(a.venusTerm, CosSinOf(dVenusTerm));
    b.node = AngleSum(a.node, CosSinOf(kNode.change(T1, T2) * kArcsec));
    b.L0 = a.L0 + kL0.change(T1, T2) * kArcsec;
    return b;
}

// lambda - L0, radians, from the arguments A1..A37 and the two further terms.
double PeriodicLongitude(const LongitudeArguments& a, const CosSin* A)
{
    const double sumL = SumOfProducts(kLongitude, A, &CosSin::s);
    return (sumL + 14 * a.venusTerm.s + 7 * a.node.s) * kArcsec;
}

// L0 - F - N: the mean longitude is nearly the argument of latitude plus the
// node, which gives lambda's cosine and sine without a library call.
constexpr Cubic kL0OverFAndNode{kL0.c0 - kBases[kF].c0 - kNode.c0, kL0.c1 - kBases[kF].c1 - kNode.c1,
                                kL0.c2 - kBases[kF].c2 - kNode.c2, kL0.c3 - kBases[kF].c3 - kNode.c3};

struct LunarSeries {
    double longitude;  // lambda, radians, [0, 2 pi]
    CosSin cosSinLongitude;
    double latitude;   // radians
    double distance;   // km
    double meanNode;   // N, degrees in [0, 360]
    double meanPerigee;  // degrees, reduced to one turn
    double T;
    LongitudeArguments arguments;
};

LunarSeries Evaluate(double jd)
{
    LunarSeries out{};
    out.T = CenturiesSinceJ2000(jd);
    out.arguments = LongitudeArgumentsAt(out.T);
    CosSin A[kCombinationEntries<kArgumentPlan>];
    EvaluateCombinations<kArgumentPlan>(out.arguments.base, A);
    const double periodic = PeriodicLongitude(out.arguments, A);
    out.longitude = WrapAngle(out.arguments.L0 + periodic, 0, 2 * kPi, 2 * kPi);
    out.cosSinLongitude = AngleSum(AngleSum(out.arguments.base[kF], out.arguments.node),
                                   CosSinOf(kL0OverFAndNode.at(out.T) * kArcsec + periodic));

    const CosSin f = out.arguments.base[kF];
    const double beta = f.c * SumOfProducts(kLatitudeOnSinCos.onSin, A, &CosSin::s) +
                        f.s * SumOfProducts(kLatitudeOnSinCos.onCos, A, &CosSin::c);
    out.latitude = (beta - 8 * out.cosSinLongitude.s) * kArcsec;
    out.distance = 385000 + SumOfProducts(kDistance, A, &CosSin::c);
    out.meanNode = Wrap360(OneTurnArcsec(kNode.at(out.T)) / 3600);
    out.meanPerigee = OneTurnArcsec(kPerigee.at(out.T)) / 3600;
    return out;
}

// The longitude one minute after the evaluated moment.
double LongitudeAMinuteLater(double jd, const LunarSeries& now)
{
    const double T = CenturiesSinceJ2000(jd + kOneMinute);
    const LongitudeArguments later = LongitudeArgumentsLater(now.arguments, now.T, T);
    CosSin A[kCombinationEntries<kArgumentPlan>];
    EvaluateCombinations<kArgumentPlan>(later.base, A);
    return WrapAngle(later.L0 + PeriodicLongitude(later, A), 0, 2 * kPi, 2 * kPi);
}

}  // namespace

MoonPhaseResult MoonPhase(double moonLongitude, double sunLongitude)
{
    MoonPhaseResult r;
    double d = moonLongitude - sunLongitude;
    if (sunLongitude > moonLongitude) d += 360;
    const bool waxing = d < 180;
    const double e = waxing ? d : 360 - d;
    r.code = waxing ? 1 : 2;
    if (e > 175) r.code = 3;
    if (e < 5) r.code = 4;
    if (e > 85 && e < 95) r.code = waxing ? 5 : 6;
    // Whole degrees plus the whole arcminutes of the fraction.
    const double degrees = std::floor(e);
    const double eMinutes = degrees + std::floor((e - degrees) * 60) / 60;
    const double a = waxing ? eMinutes : 360 - eMinutes;
    r.age = a * 29.50305 / 360;
    r.elongation = d;
    return r;
}

void CalcMoon(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const LunarSeries now = Evaluate(jd);
    const double later = LongitudeAMinuteLater(jd, now);

    PL& moon = BodyPositions[slot][2];
    const double lambdaDeg = now.longitude * kDeg;
    moon.delka = lambdaDeg;
    moon.sirka = now.latitude * kDeg;
    moon.Vzdalenost_Geo = now.distance;
    const CosSin beta = CosSinOf(now.latitude), eps = CosSinOf(MeanObliquity(jd));
    const double sinDecl = beta.s * eps.c + beta.c * eps.s * now.cosSinLongitude.s;
    moon.deklinace = std::fabs(sinDecl) <= 1 ? ArcSineOf(sinDecl) * kDeg : 90.0;
    moon.retr = 0;

    double d = (later - now.longitude) * kDeg;
    if (d < -300) d += 360;
    moon.rychlost = d / (MeanDailyMotion[2] / 1440);

    const MoonPhaseResult phase = MoonPhase(lambdaDeg, SunLongitude);
    moon.FazeStupne = phase.elongation;
    moon.Faze = static_cast<byte>(phase.code);
    moon.Stari = phase.age;

    PointPositions[slot][11].delka = now.meanNode;
    PointPositions[slot][12].delka = Wrap360(now.meanNode + 180);
    PointPositions[slot][17].delka = Wrap360(now.meanPerigee + 180);
}

}  // namespace caelivo

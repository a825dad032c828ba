// core/Moon.cpp - the Moon, its phase, the mean nodes and the mean apogee.
//
// Mean arguments l, l', F, D of the IAU 1980 theory of nutation; the
// principal periodic terms of the lunar longitude, latitude and distance
// (37 + 2 terms in longitude, 21 pairs + 1 in latitude, 34 in distance).
#include "core/Moon.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <cmath>

namespace caelivo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = 180 / kPi;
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

struct CosSin {
    double c, s;
};

// x reduced to (-pi, pi]; the lunar arguments run to a few hundred
// thousand radians, where the product's rounding matches theirs.
inline double OneTurn(double x) { return x - 2 * kPi * std::nearbyint(x / (2 * kPi)); }

inline CosSin times(CosSin x, CosSin y) { return {x.c * y.c - x.s * y.s, x.s * y.c + x.c * y.s}; }

// cos and sin of k * x for k = -4..4, from one sine and cosine.
struct Multiples {
    CosSin m[9];
    explicit Multiples(double x)
    {
        m[4] = {1, 0};
        m[5] = {std::cos(x), std::sin(x)};
        m[6] = times(m[5], m[5]);
        m[7] = times(m[6], m[5]);
        m[8] = times(m[6], m[6]);
        for (int k = 1; k <= 4; ++k) m[4 - k] = {m[4 + k].c, -m[4 + k].s};
    }
    const CosSin& operator[](int k) const { return m[k + 4]; }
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

struct LunarSeries {
    double longitude;  // lambda, radians, reduced to [0, 2 pi]
    double latitude;   // radians
    double distance;   // km
    double meanNode;   // N, radians
    double meanPerigee;
};

// One evaluation; `full` adds latitude and distance (the speed needs the
// longitude only).
LunarSeries Evaluate(double jd, bool full)
{
    const double T = CenturiesSinceJ2000(jd);
    const double T2 = T * T, T3 = T2 * T;
    const double L0 = DmsToRad(218, 18, 59.956) + (1732564372.833 * T - 4.776 * T2) * kArcsec;
    const double l = (485866.733 + 1717915922.633 * T + 31.310 * T2 + 0.064 * T3) * kArcsec;
    const double lp = (1287099.804 + 129596581.224 * T - 0.577 * T2 - 0.012 * T3) * kArcsec;
    const double F = (335778.877 + 1739527263.137 * T - 13.257 * T2 + 0.011 * T3) * kArcsec;
    const double D = (1072261.307 + 1602961601.328 * T - 6.891 * T2 + 0.019 * T3) * kArcsec;
    const double N = DmsToRad(125, 2, 40.398) + (-6962890.266 * T + 7.474 * T2) * kArcsec;
    const double V = 3.1761 + 1021.3286 * T;
    const double E = 1.7535 + 628.3076 * T;

    const Multiples ml(OneTurn(l)), mlp(OneTurn(lp)), mF(OneTurn(F)), mD(OneTurn(D));
    CosSin A[37];
    for (int n = 0; n < 37; ++n) {
        const LunarArgument& a = kArguments[n];
        // Factors that are 1 are left out of the product.
        CosSin r = a.l ? ml[a.l] : CosSin{1, 0};
        if (a.lp) r = a.l ? times(r, mlp[a.lp]) : mlp[a.lp];
        if (a.F) r = (a.l || a.lp) ? times(r, mF[a.F]) : mF[a.F];
        if (a.D) r = (a.l || a.lp || a.F) ? times(r, mD[a.D]) : mD[a.D];
        A[n] = r;
    }

    const double sumL = SumOfProducts(kLongitude, A, &CosSin::s);
    double lambda = L0 + sumL * kArcsec + 14 * kArcsec * std::sin(18 * V - 16 * E - l + 26.54 / kDeg) +
                    7 * kArcsec * std::sin(N);
    lambda = WrapAngle(lambda, 0, 2 * kPi, 2 * kPi);

    LunarSeries out{lambda, 0, 0, N, 0};
    if (!full) return out;

    const CosSin f = mF[1];
    // sin(A + F) and sin(A - F) for the latitude pairs.
    double latitudeTerms[42];
    CosSin latitudeArgs[42];
    for (int n = 0; n < 21; ++n) {
        latitudeArgs[2 * n] = times(A[n], f);
        latitudeArgs[2 * n + 1] = times(A[n], {f.c, -f.s});
        latitudeTerms[2 * n] = kLatitude[n][0];
        latitudeTerms[2 * n + 1] = kLatitude[n][1];
    }
    const double beta = SumOfProducts(latitudeTerms, latitudeArgs, &CosSin::s);
    const double r = 385000 + SumOfProducts(kDistance, A, &CosSin::c);
    out.latitude = (beta - 8 * std::sin(lambda)) * kArcsec;
    out.distance = r;
    out.meanPerigee = DmsToRad(83, 21, 11.675) + (14648449.36 * T - 37.166 * T2) * kArcsec;
    return out;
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
    const LunarSeries now = Evaluate(jd, true);
    const double later = Evaluate(jd + kOneMinute, false).longitude;

    PL& moon = BodyPositions[slot][2];
    const double lambdaDeg = now.longitude * kDeg;
    moon.delka = lambdaDeg;
    moon.sirka = now.latitude * kDeg;
    moon.Vzdalenost_Geo = now.distance;
    const double eps = MeanObliquity(jd);
    const double sinDecl = std::sin(now.latitude) * std::cos(eps) +
                           std::cos(now.latitude) * std::sin(eps) * std::sin(now.longitude);
    moon.deklinace = std::fabs(sinDecl) <= 1 ? std::asin(sinDecl) * kDeg : 90.0;
    moon.retr = 0;

    double d = (later - now.longitude) * kDeg;
    if (d < -300) d += 360;
    moon.rychlost = d / (MeanDailyMotion[2] / 1440);

    const MoonPhaseResult phase = MoonPhase(lambdaDeg, SunLongitude);
    moon.FazeStupne = phase.elongation;
    moon.Faze = static_cast<byte>(phase.code);
    moon.Stari = phase.age;

    const double node = WrapAngle(now.meanNode * kDeg, 0, 360, 360);
    PointPositions[slot][11].delka = node;
    PointPositions[slot][12].delka = WrapAngle(node + 180, 0, 360, 360);
    PointPositions[slot][17].delka = WrapAngle(now.meanPerigee * kDeg + 180, 0, 360, 360);
}

}  // namespace caelivo

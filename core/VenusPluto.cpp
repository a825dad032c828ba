// core/VenusPluto.cpp - Venus and Pluto.
//
// Venus: the linear osculating elements of Venus and of the Sun published
// for computing positions with a pocket calculator (days since 1999-12-31
// 0 h; equinox of date). Pluto: a 24-harmonic Fourier fit of heliocentric
// longitude, latitude and distance to a numerical ephemeris, valid about
// 1885-2100.
#include "core/VenusPluto.h"

#include "core/Angles.h"
#include "core/BodySpeed.h"
#include "core/ChartModel.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <array>
#include <cmath>

namespace caelivo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = 180 / kPi;
constexpr double kRad = kPi / 180;

struct BodyEvaluation {
    double longitude = 0;    // degrees, [0, 360]
    double latitude = 0;     // degrees
    double declination = 0;  // degrees
    double helioLongitude = 0, helioLatitude = 0, helioDistance = 0, distance = 0, node = 0;
};

double Declination(double beta, double lambda, double eps)
{
    const double s = std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda);
    return std::fabs(s) <= 1 ? std::asin(s) : kPi / 2;
}

// One evaluation of Venus at t (the longitude only unless `full`);
// overwrites X and Y of SunVector.
BodyEvaluation EvaluateVenus(double t, bool full)
{
    const double d = t - 2451543.5;

    // The Sun by one step of Kepler's equation.
    const double ws = (282.9404 + 0.0000470935 * d) * kRad;
    const double es = 0.016709 - 0.000000001151 * d;
    const double Ms = (356.047 + 0.9856002585 * d) * kRad;
    const double Es = Ms + es * std::sin(Ms) * (1 + es * std::cos(Ms));
    const double xs = std::cos(Es) - es, ys = std::sqrt(1 - es * es) * std::sin(Es);
    const double rs = std::sqrt(xs * xs + ys * ys);
    const double ls = std::atan2(ys, xs) + ws;
    SunVector.X = rs * std::cos(ls);
    SunVector.Y = rs * std::sin(ls);

    const double N = (76.6799 + 0.000024658 * d) * kRad;
    const double i = (3.3946 + 0.0000000275 * d) * kRad;
    const double w = (54.891 + 0.0000138374 * d) * kRad;
    const double a = 0.72333;
    const double e = 0.006773 - 0.000000001302 * d;
    const double M = (48.0052 + 1.6021302244 * d) * kRad;
    const double E = M + e * std::sin(M) * (1 + e * std::cos(M));
    const double xv = a * (std::cos(E) - e), yv = a * std::sqrt(1 - e * e) * std::sin(E);
    const double v = std::atan2(yv, xv);
    const double r = std::sqrt(xv * xv + yv * yv);

    const double vw = v + w;
    const double xh0 = r * (std::cos(N) * std::cos(vw) - std::sin(N) * std::sin(vw) * std::cos(i));
    const double yh0 = r * (std::sin(N) * std::cos(vw) + std::cos(N) * std::sin(vw) * std::cos(i));
    const double zh0 = r * std::sin(vw) * std::sin(i);
    const double xg = xh0 + SunVector.X, yg = yh0 + SunVector.Y, zg = zh0;
    double lambda = std::atan2(yg, xg);
    if (lambda < 0) lambda += 2 * kPi;
    if (lambda >= 2 * kPi) lambda -= 2 * kPi;
    BodyEvaluation out;
    out.longitude = WrapAngle(lambda * kDeg, 0, 360, 360);
    if (!full) return out;

    // The heliocentric direction as angles, and the geocentric latitude.
    // Turning the geocentric vector to the equator and back, or rebuilding
    // the heliocentric one from its angles, gives the same vector, so the
    // latitude and longitude come from it directly.
    double lonH = std::atan2(yh0, xh0);
    if (lonH < 0) lonH += 2 * kPi;
    if (lonH >= 2 * kPi) lonH = 0;
    const double delta = std::sqrt(xg * xg + yg * yg + zg * zg);
    const double sinBeta = zg / delta;
    const double beta = std::fabs(sinBeta) <= 1 ? std::asin(sinBeta) : kPi / 2;
    out.latitude = beta * kDeg;
    out.declination = Declination(beta, lambda, MeanObliquity(t)) * kDeg;
    out.helioLongitude = lonH;
    out.helioLatitude = beta;
    out.helioDistance = r;
    out.distance = delta;
    out.node = N;
    return out;
}

// Pluto's series: amplitude and phase of harmonics k = 1.. of omega t.
struct Harmonic {
    double amplitude, phase;
};

constexpr Harmonic kPlutoL[24] = {
    {100356.4, 0.2437848}, {18307.8, 0.6671514}, {4809.1, 1.053564}, {1409.1, 1.431099}, {448.0, 1.87761},
    {179.3, 2.30195},      {79.7, 2.4031},       {14.6, 2.5975},     {3.9, 5.296},       {9.3, 4.64},
    {7.8, 3.806},          {5.6, 2.701},         {4.6, 1.502},       {4.0, 0.377},       {3.0, 5.559},
    {2.2, 4.028},          {3.2, 2.575},         {6.0, 2.001},       {8.7, 2.221},       {23.7, 2.887},
    {3.5, 0.396},          {0.7, 0.05},          {0.2, 5.38},        {0.1, 4.25},
};
constexpr Harmonic kPlutoB[23] = {
    {57494.7, 2.2502561}, {13980.4, 2.4986289}, {3955.7, 2.789709}, {1209.1, 3.100095}, {389.9, 3.4088},
    {127.0, 3.68492},     {38.2, 3.9293},       {10.3, 4.6163},     {6.4, 5.03},        {3.9, 4.859},
    {1.9, 4.03},          {1.4, 2.726},         {1.2, 1.599},       {1.1, 0.548},       {1.1, 5.891},
    {1.0, 5.251},         {0.7, 5.58},          {1.5, 0.481},       {3.4, 0.757},       {0.8, 4.518},
    {3.0, 1.96},          {0.4, 1.96},          {0.1, 1.66},
};
constexpr Harmonic kPlutoR[22] = {
    {9.5617, 4.969369}, {1.1609, 5.24815}, {0.2269, 5.53912}, {0.0573, 5.64936}, {0.0126, 5.2475},
    {0.0045, 3.2686},   {0.0051, 2.247},   {0.0053, 0.7},     {0.0033, 6.121},   {0.0029, 5.065},
    {0.0024, 4.024},    {0.002, 2.974},    {0.0016, 1.922},   {0.0013, 0.876},   {0.0011, 6.097},
    {0.001, 4.948},     {0.0009, 3.907},   {0.001, 3.174},    {0.001, 3.392},    {0.0043, 4.52},
    {0.0011, 1.721},    {0.0001, 2.14},
};

// sum A_k sin(k x + phi_k) = sum (A_k cos phi_k) sin kx + (A_k sin phi_k) cos kx.
template <std::size_t N>
struct SeriesCoefficients {
    std::array<double, N> sinPart, cosPart;
    explicit SeriesCoefficients(const Harmonic (&h)[N])
    {
        for (std::size_t k = 0; k < N; ++k) {
            sinPart[k] = h[k].amplitude * std::cos(h[k].phase);
            cosPart[k] = h[k].amplitude * std::sin(h[k].phase);
        }
    }
};

template <std::size_t N>
double SumSeries(const SeriesCoefficients<N>& s, const double* cosKx, const double* sinKx)
{
    double sum = 0;
    for (std::size_t k = 0; k < N; ++k) sum += s.sinPart[k] * sinKx[k] + s.cosPart[k] * cosKx[k];
    return sum;
}

BodyEvaluation EvaluatePluto(double t)
{
    static const SeriesCoefficients<24> seriesL(kPlutoL);
    static const SeriesCoefficients<23> seriesB(kPlutoB);
    static const SeriesCoefficients<22> seriesR(kPlutoR);

    CalcSun(t, 6);
    const SunState& sun = EvaluateSun(t);

    const double years = (t - kJ2000) / 365.25;
    const double x0 = std::remainder(0.0253333 * years, 2 * kPi);
    double cosKx[24], sinKx[24];
    cosKx[0] = std::cos(x0);
    sinKx[0] = std::sin(x0);
    for (int k = 1; k < 24; ++k) {
        cosKx[k] = cosKx[k - 1] * cosKx[0] - sinKx[k - 1] * sinKx[0];
        sinKx[k] = sinKx[k - 1] * cosKx[0] + cosKx[k - 1] * sinKx[0];
    }
    const double L = (SumSeries(seriesL, cosKx, sinKx) + 5275.67422 * years + 860205.103) * (kPi / 648000);
    const double B = (SumSeries(seriesB, cosKx, sinKx) - 1.23903 * years - 14129.118) * (kPi / 648000);
    const double R = SumSeries(seriesR, cosKx, sinKx) - 0.000431433 * years + 40.668607;

    // The series refers to the equinox of date, so the Sun of date is added
    // (SunVector is on the J2000 equinox).
    const double x = R * std::cos(B) * std::cos(L) + sun.distance * std::cos(sun.longitude);
    const double y = R * std::cos(B) * std::sin(L) + sun.distance * std::sin(sun.longitude);
    const double z = R * std::sin(B) + SunVector.Z;
    const double delta = std::sqrt(x * x + y * y + z * z);

    const double sinBeta = z / delta;
    const double beta = std::fabs(sinBeta) <= 1 ? std::asin(sinBeta) : kPi / 2;
    double lambda = std::atan2(y, x);
    if (lambda < 0) lambda += 2 * kPi;

    BodyEvaluation out;
    out.longitude = WrapAngle(lambda * kDeg, 0, 360, 360);
    out.latitude = beta * kDeg;
    out.declination = Declination(beta, lambda, MeanObliquity(t)) * kDeg;
    out.helioLongitude = L;
    out.helioLatitude = B;
    out.helioDistance = R;
    out.distance = delta;
    return out;
}

}  // namespace

void CalcVenus(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const BodyEvaluation v = EvaluateVenus(jd, true);
    PL& p = BodyPositions[slot][4];
    p.delka = v.longitude;
    p.sirka = v.latitude;
    p.deklinace = v.declination;
    p.delka_helio = v.helioLongitude;
    p.sirka_helio = v.helioLatitude;
    p.Vzdalenost_helio = v.helioDistance;
    p.Vzdalenost_Geo = v.distance;
    p.delka_uzlu = v.node;
    MeasureSpeed(jd, v.longitude, 4, [](double t) { return EvaluateVenus(t, false).longitude; }, p);
}

void CalcPluto(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const BodyEvaluation v = EvaluatePluto(jd);
    PL& p = BodyPositions[slot][10];
    p.delka = v.longitude;
    p.sirka = v.latitude;
    p.deklinace = v.declination;
    p.delka_helio = v.helioLongitude;
    p.sirka_helio = v.helioLatitude;
    p.Vzdalenost_helio = v.helioDistance;
    p.Vzdalenost_Geo = v.distance;
    MeasureSpeed(jd, v.longitude, 10, [](double t) { return EvaluatePluto(t).longitude; }, p);
}

}  // namespace caelivo

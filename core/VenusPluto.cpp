// core/VenusPluto.cpp - Venus and Pluto.
//
// Venus: the linear osculating elements of Venus and of the Sun published
// for computing positions with a pocket calculator (days since 1999-12-31
// 0 h; equinox of date). Pluto: a 24-harmonic Fourier fit of heliocentric
// longitude, latitude and distance to a numerical ephemeris, good for about
// 1885-2030, plus a correction fitted to the library ephemeris over
// 1800-2100 (core/PlutoCorrectionData.h, tools/fit_planets/fit_pluto).
#include "core/VenusPluto.h"

#include "core/Angles.h"
#include "core/BodySpeed.h"
#include "core/ChartModel.h"
#include "core/PlutoCorrectionData.h"
#include "core/SinCos.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <cmath>

namespace caelivo {

namespace {

struct BodyEvaluation {
    double longitude = 0;    // degrees, [0, 360]
    // The geocentric direction and its longitude in radians, from which the
    // next minute's longitude moves on without a new arc tangent.
    double x = 1, y = 0, lambda = 0;
    double latitude = 0;     // degrees
    double declination = 0;  // degrees
    double helioLongitude = 0, helioLatitude = 0, helioDistance = 0, distance = 0, node = 0;
};

// sin(beta) cos(eps) + cos(beta) sin(eps) sin(lambda) for the geocentric
// vector (x, y, z) at distance delta: cos(beta) sin(lambda) is y / delta.
double Declination(double y, double z, double delta, double eps)
{
    const CosSin e = CosSinOf(eps);
    const double s = (z * e.c + y * e.s) / delta;
    return std::fabs(s) <= 1 ? ArcSineOf(s) : kPi / 2;
}

// The angles of Venus's and its Sun's elements (degrees and degrees per
// day, d days after 1999-12-31 0 h), all linear in d.
struct LinearAngle {
    double at0, rate;
};

enum VenusAngle { kSunAnomaly, kSunPerihelion, kNode, kInclination, kPerihelion, kAnomaly, kVenusAngleCount };

constexpr LinearAngle kVenusAngles[kVenusAngleCount] = {
    {356.047, 0.9856002585},  // M of the Sun
    {282.9404, 0.0000470935}, // w of the Sun
    {76.6799, 0.000024658},   // N
    {3.3946, 0.0000000275},   // i
    {54.891, 0.0000138374},   // w
    {48.0052, 1.6021302244},  // M
};

// Their cosines and sines at one moment.
struct VenusMoment {
    double t = 0, d = 0;
    CosSin angle[kVenusAngleCount];
};

VenusMoment VenusMomentAt(double t)
{
    VenusMoment m;
    m.t = t;
    m.d = t - 2451543.5;
    for (int k = 0; k < kVenusAngleCount; ++k)
        m.angle[k] = CosSinOf((kVenusAngles[k].at0 + kVenusAngles[k].rate * m.d) * kRad);
    return m;
}

// The same angles at t, turned on from an earlier moment by their motion.
VenusMoment VenusMomentLater(const VenusMoment& from, double t)
{
    VenusMoment m;
    m.t = t;
    m.d = t - 2451543.5;
    const double dd = m.d - from.d;
    for (int k = 0; k < kVenusAngleCount; ++k)
        m.angle[k] = AngleSum(from.angle[k], CosSinOf(kVenusAngles[k].rate * dd * kRad));
    return m;
}

// The geocentric longitude of the direction (x, y), in radians and degrees:
// the previous evaluation's moved on by the angle between the directions,
// or from the arc tangent when there is none.
void TakeLongitude(double x, double y, const BodyEvaluation* previous, BodyEvaluation& out)
{
    double lambda;
    if (previous) {
        lambda = previous->lambda + AngleBetween(previous->x, previous->y, x, y);
    } else {
        lambda = ArcTangent2(y, x);
        if (lambda < 0) lambda += 2 * kPi;
        if (lambda >= 2 * kPi) lambda -= 2 * kPi;
    }
    out.x = x;
    out.y = y;
    out.lambda = lambda;
    out.longitude = WrapAngle(lambda * kDeg, 0, 360, 360);
}

// One evaluation of Venus (the longitude only for a speed evaluation after
// `previous`); overwrites X and Y of SunVector. E = M + e sin M (1 + e cos M)
// is a small turn of M.
BodyEvaluation EvaluateVenus(const VenusMoment& m, const BodyEvaluation* previous)
{
    const double d = m.d;
    const CosSin* a = m.angle;

    // The Sun by one step of Kepler's equation, its direction (xs, ys)
    // from the perihelion turned by w.
    const double es = 0.016709 - 0.000000001151 * d;
    const CosSin& Ms = a[kSunAnomaly];
    const CosSin Es = AngleSum(Ms, CosSinOf(es * Ms.s * (1 + es * Ms.c)));
    const double xs = Es.c - es, ys = std::sqrt(1 - es * es) * Es.s;
    const CosSin& ws = a[kSunPerihelion];
    SunVector.X = xs * ws.c - ys * ws.s;
    SunVector.Y = xs * ws.s + ys * ws.c;

    const double av = 0.72333;
    const double e = 0.006773 - 0.000000001302 * d;
    const CosSin& M = a[kAnomaly];
    const CosSin E = AngleSum(M, CosSinOf(e * M.s * (1 + e * M.c)));
    const double xv = av * (E.c - e), yv = av * std::sqrt(1 - e * e) * E.s;
    const double r = std::sqrt(xv * xv + yv * yv);
    // r cos(v + w) and r sin(v + w).
    const CosSin& w = a[kPerihelion];
    const double rc = xv * w.c - yv * w.s, rs = xv * w.s + yv * w.c;
    const CosSin &N = a[kNode], &i = a[kInclination];
    const double xh0 = N.c * rc - N.s * rs * i.c;
    const double yh0 = N.s * rc + N.c * rs * i.c;
    const double zh0 = rs * i.s;
    const double xg = xh0 + SunVector.X, yg = yh0 + SunVector.Y, zg = zh0;
    BodyEvaluation out;
    TakeLongitude(xg, yg, previous, out);
    if (previous) return out;

    // The heliocentric direction as an angle, and the geocentric latitude.
    // Turning the geocentric vector to the equator and back, or rebuilding
    // the heliocentric one from its angles, gives the same vector, so the
    // latitude and declination come from it directly.
    double lonH = ArcTangent2(yh0, xh0);
    if (lonH < 0) lonH += 2 * kPi;
    if (lonH >= 2 * kPi) lonH = 0;
    const double delta = std::sqrt(xg * xg + yg * yg + zg * zg);
    const double sinBeta = zg / delta;
    const double beta = std::fabs(sinBeta) <= 1 ? ArcSineOf(sinBeta) : kPi / 2;
    out.latitude = beta * kDeg;
    out.declination = Declination(yg, zg, delta, MeanObliquity(m.t)) * kDeg;
    out.helioLongitude = lonH;
    out.helioLatitude = beta;
    out.helioDistance = r;
    out.distance = delta;
    out.node = (kVenusAngles[kNode].at0 + kVenusAngles[kNode].rate * d) * kRad;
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

// Pluto's harmonics: the cosine and sine of omega t (t in Julian years
// since J2000), and L of the series with its cosine and sine, which the next
// minute's evaluation turns on instead of taking new sines.
struct PlutoMoment {
    double years = 0;
    CosSin base{1, 0};
    double L = 0;
    CosSin cosSinL{1, 0};
};

constexpr double kPlutoOmega = 0.0253333;  // radians per year

// L, B (radians) and R of the series at `years` since J2000, from the
// cosine and sine of omega t.
PlutoHeliocentric SeriesAt(double years, const CosSin& base)
{
    static const SeriesCoefficients<24> seriesL(kPlutoL);
    static const SeriesCoefficients<23> seriesB(kPlutoB);
    static const SeriesCoefficients<22> seriesR(kPlutoR);
    double cosKx[24], sinKx[24];
    cosKx[0] = base.c;
    sinKx[0] = base.s;
    for (int k = 1; k < 24; ++k) {
        cosKx[k] = cosKx[k - 1] * cosKx[0] - sinKx[k - 1] * sinKx[0];
        sinKx[k] = sinKx[k - 1] * cosKx[0] + cosKx[k - 1] * sinKx[0];
    }
    return {(SumSeries(seriesL, cosKx, sinKx) + 5275.67422 * years + 860205.103) * (kPi / 648000),
            (SumSeries(seriesB, cosKx, sinKx) - 1.23903 * years - 14129.118) * (kPi / 648000),
            SumSeries(seriesR, cosKx, sinKx) - 0.000431433 * years + 40.668607};
}

// The three sums c_j T_j(x) of the correction by Clenshaw's recurrence at
// two points x[0], x[1], all six in one pass (the six recurrences run side
// by side, so the second point costs little more than the first).
std::array<PlutoHeliocentric, 2> CorrectionSums(const double (&x)[2])
{
    constexpr std::size_t n = std::size(kPlutoCorrection);
    const double x0 = 2 * x[0], x1 = 2 * x[1];
    double l0 = 0, b0 = 0, r0 = 0, l1 = 0, b1 = 0, r1 = 0;     // b_{j+1}
    double l0p = 0, b0p = 0, r0p = 0, l1p = 0, b1p = 0, r1p = 0;  // b_{j+2}
    for (std::size_t j = n - 1; j > 0; --j) {
        const double* c = kPlutoCorrection[j];
        const double nl0 = x0 * l0 - l0p + c[0], nb0 = x0 * b0 - b0p + c[1], nr0 = x0 * r0 - r0p + c[2];
        const double nl1 = x1 * l1 - l1p + c[0], nb1 = x1 * b1 - b1p + c[1], nr1 = x1 * r1 - r1p + c[2];
        l0p = l0, b0p = b0, r0p = r0, l1p = l1, b1p = b1, r1p = r1;
        l0 = nl0, b0 = nb0, r0 = nr0, l1 = nl1, b1 = nb1, r1 = nr1;
    }
    const double* c = kPlutoCorrection[0];
    return {PlutoHeliocentric{x[0] * l0 - l0p + c[0], x[0] * b0 - b0p + c[1], x[0] * r0 - r0p + c[2]},
            PlutoHeliocentric{x[1] * l1 - l1p + c[0], x[1] * b1 - b1p + c[1], x[1] * r1 - r1p + c[2]}};
}

PlutoHeliocentric CorrectionSums(double x) { return CorrectionSums({x, x})[0]; }

// The correction at one end of its years (side 1: the last day, -1: the
// first) and its rate there per day: d/dx of T_j is j^2 at x = 1 and
// (-1)^(j+1) j^2 at x = -1, and dx/dt is 1 / half the span.
struct CorrectionEnd {
    PlutoHeliocentric value, rate;
};

CorrectionEnd CorrectionEndAt(double side)
{
    double rate[3] = {0, 0, 0}, sign = 1;  // side^(j + 1)
    for (std::size_t j = 1; j < std::size(kPlutoCorrection); ++j, sign *= side)
        for (int e = 0; e < 3; ++e) rate[e] += sign * kPlutoCorrection[j][e] * static_cast<double>(j * j);
    const double half = 0.5 * (kPlutoCorrectionTo - kPlutoCorrectionFrom);
    return {CorrectionSums(side), {rate[0] / half, rate[1] / half, rate[2] / half}};
}

// Beyond the ends of its years the correction leaves its end value with the
// end's rate and levels off over about five years: value and rate run on
// without a step, and the correction stays bounded however far one goes.
constexpr double kPlutoFadeDays = 5 * 365.25;

// The correction at t. A chart asks next for the minute after t (its
// speed): that one is computed in the same pass and kept.
PlutoHeliocentric CorrectionAt(double t)
{
    const double middle = 0.5 * (kPlutoCorrectionFrom + kPlutoCorrectionTo);
    const double half = 0.5 * (kPlutoCorrectionTo - kPlutoCorrectionFrom);
    const double x = (t - middle) / half;
    if (std::fabs(x) <= 1) {
        static double keptT = std::numeric_limits<double>::quiet_NaN();
        static PlutoHeliocentric kept{};
        if (std::memcmp(&t, &keptT, sizeof t) == 0) return kept;
        keptT = t + kOneMinute;
        const auto both = CorrectionSums({x, (keptT - middle) / half});
        kept = both[1];
        if (std::fabs((keptT - middle) / half) > 1) keptT = std::numeric_limits<double>::quiet_NaN();
        return both[0];
    }
    static const CorrectionEnd first = CorrectionEndAt(-1), last = CorrectionEndAt(1);
    const CorrectionEnd& end = x > 0 ? last : first;
    const double beyond = std::fabs(t - middle) - half;  // days
    // Moves on by rate * (t - end) at first.
    const double run = (x > 0 ? 1 : -1) * kPlutoFadeDays * -std::expm1(-beyond / kPlutoFadeDays);
    return {end.value.L + end.rate.L * run, end.value.B + end.rate.B * run, end.value.R + end.rate.R * run};
}

BodyEvaluation EvaluatePluto(double t, PlutoMoment& moment, const PlutoMoment* previous,
                             const BodyEvaluation* previousEvaluation)
{
    CalcSun(t, 6);
    const SunState& sun = EvaluateSun(t);

    const double years = (t - kJ2000) / 365.25;
    const CosSin base = previous ? AngleSum(previous->base, CosSinOf(kPlutoOmega * (years - previous->years)))
                                 : CosSinOf(kPlutoOmega * years);
    const PlutoHeliocentric series = SeriesAt(years, base);
    const PlutoHeliocentric correction = CorrectionAt(t);
    const double L = series.L + correction.L * (kPi / 648000);
    const double B = series.B + correction.B * (kPi / 648000);
    const double R = series.R + correction.R;
    const CosSin cosSinL = previous ? AngleSum(previous->cosSinL, CosSinOf(L - previous->L)) : CosSinOf(L);
    const CosSin cosSinB = CosSinOf(B);
    moment = {years, base, L, cosSinL};

    // The series refers to the equinox of date, so the Sun of date is added
    // (SunVector is on the J2000 equinox).
    const double x = R * cosSinB.c * cosSinL.c + sun.distance * sun.cosLongitude;
    const double y = R * cosSinB.c * cosSinL.s + sun.distance * sun.sinLongitude;
    const double z = R * cosSinB.s + SunVector.Z;
    const double delta = std::sqrt(x * x + y * y + z * z);

    BodyEvaluation out;
    TakeLongitude(x, y, previousEvaluation, out);
    if (previous) return out;  // a speed evaluation needs the longitude only

    const double sinBeta = z / delta;
    const double beta = std::fabs(sinBeta) <= 1 ? ArcSineOf(sinBeta) : kPi / 2;
    out.latitude = beta * kDeg;
    out.declination = Declination(y, z, delta, MeanObliquity(t)) * kDeg;
    out.helioLongitude = L;
    out.helioLatitude = B;
    out.helioDistance = R;
    out.distance = delta;
    return out;
}

}  // namespace

// The position fields both bodies write into their record.
static void WritePosition(const BodyEvaluation& v, PL& p)
{
    p.delka = v.longitude;
    p.sirka = v.latitude;
    p.deklinace = v.declination;
    p.delka_helio = v.helioLongitude;
    p.sirka_helio = v.helioLatitude;
    p.Vzdalenost_helio = v.helioDistance;
    p.Vzdalenost_Geo = v.distance;
}

void CalcVenus(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    VenusMoment moment = VenusMomentAt(jd);
    const BodyEvaluation v = EvaluateVenus(moment, nullptr);
    PL& p = BodyPositions[slot][4];
    WritePosition(v, p);
    p.delka_uzlu = v.node;
    BodyEvaluation last = v;
    MeasureSpeed(
        jd, v.longitude, 4,
        [&moment, &last](double t) {
            moment = VenusMomentLater(moment, t);
            last = EvaluateVenus(moment, &last);
            return last.longitude;
        },
        p);
}

PlutoHeliocentric PlutoSeriesAt(double jd)
{
    const double years = (jd - kJ2000) / 365.25;
    return SeriesAt(years, CosSinOf(kPlutoOmega * years));
}

PlutoHeliocentric PlutoCorrectionAt(double jd) { return CorrectionAt(jd); }

void CalcPluto(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    PlutoMoment moment;
    const BodyEvaluation v = EvaluatePluto(jd, moment, nullptr, nullptr);
    PL& p = BodyPositions[slot][10];
    WritePosition(v, p);
    BodyEvaluation last = v;
    MeasureSpeed(
        jd, v.longitude, 10,
        [&moment, &last](double t) {
            const PlutoMoment previous = moment;
            last = EvaluatePluto(t, moment, &previous, &last);
            return last.longitude;
        },
        p);
}

}  // namespace caelivo

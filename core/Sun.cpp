// core/Sun.cpp - the geocentric Sun.
//
// Mean elements of the Earth-Moon barycentre on the J2000 ecliptic with the
// periodic terms of the planetary theory of Simon et al. (1994, A&A 282,
// 663); the barycentre stands for the Earth. Checked against the library
// ephemeris 1800-2200 in tests/core/test_ephemeris_reference.cpp.
#include "core/Sun.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Kepler.h"
#include "core/MeanLongitudes.h"
#include "core/PlanetTerms.h"
#include "core/SinCos.h"
#include "core/TimeScales.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace caelivo {

namespace {

// Argument, then C and S of a, lambda, k and h in 1e-7 AU or radians.
struct SunTerm {
    TermArgument argument;
    double aC, aS, lC, lS, kC, kS, hC, hS;
};

//                 Me Ve  Ea  Ma  J  S  U  N
constexpr SunTerm kSunTerms[] = {
    {{{0, 0, 4, -8, 3, 0, 0, 0}}, 0, 0, 322, -97, 0, 0, 0, 0},
    {{{0, 0, 2, 0, -2, 0, 0, 0}}, 112, 0, 0, -206, 0, 0, 0, 0},
    {{{0, 2, -3, 0, 0, 0, 0, 0}}, 0, 15, 109, -2, -199, 0, 0, 199},
    {{{0, 0, 1, 0, -2, 0, 0, 0}}, 3, 6, 0, -13, 186, 0, 0, -186},
    {{{0, 1, -1, 0, 0, 0, 0, 0}}, 76, 0, 0, 166, 0, -2, 0, 0},
    {{{0, 0, 0, 0, 1, 0, 0, 0}}, 0, 0, 37, -125, -150, -3, 1, -151},
    {{{0, 2, -2, 0, 0, 0, 0, 0}}, -41, 0, 0, 127, 0, 0, 0, 0},
    {{{0, 1, -2, 0, 0, 0, 0, 0}}, 1, -3, -1, 3, 82, 0, 0, -82},
    {{{0, 8, -13, 0, 0, 0, 0, 0}}, 0, 0, 76, 49, -2, -1, -1, 2},
    {{{0, 0, 1, -2, 0, 0, 0, 0}}, -3, -3, 59, -65, -44, 1, 0, 45},
    {{{0, 3, -3, 0, 0, 0, 0, 0}}, -25, 0, 0, 60, 0, 0, 0, 0},
    {{{0, 0, 1, 0, -1, 0, 0, 0}}, 11, 0, -1, -51, -7, -1, -2, 1},
    {{{0, 1, 0, 0, 0, 0, 0, 0}}, 0, 0, 0, 0, 48, 0, 0, 48},
    {{{0, 3, -4, 0, 0, 0, 0, 0}}, 0, 5, 14, 0, -48, 0, 0, 48},
    {{{0, 3, -5, 0, 0, 0, 0, 0}}, -4, -1, 12, -46, -1, -29, -29, 1},
    {{{0, 0, 1, 0, -3, 0, 0, 0}}, 0, 0, 4, -3, 35, -6, -6, -35},
    {{{0, 0, 0, 0, 2, 0, 0, 0}}, 0, 0, 1, -4, -16, 22, -22, -17},
};

constexpr std::array<AngleMultipliers, std::size(kSunTerms)> SunArgumentMultipliers()
{
    std::array<AngleMultipliers, std::size(kSunTerms)> out{};
    for (std::size_t i = 0; i < std::size(kSunTerms); ++i) out[i] = kSunTerms[i].argument.n;
    return out;
}

constexpr auto kSunPlan = MakeCombinationPlan(SunArgumentMultipliers());

// The terms as rows of a, lambda, k and h together, and turned by a minute
// for the speed (core/PlanetTerms.h).
constexpr std::array<TermRow, std::size(kSunTerms)> kSunRows = [] {
    std::array<TermRow, std::size(kSunTerms)> rows{};
    for (std::size_t i = 0; i < std::size(kSunTerms); ++i) {
        const SunTerm& k = kSunTerms[i];
        rows[i] = TermRow{{k.aC, k.lC, k.kC, k.hC}, {k.aS, k.lS, k.kS, k.hS}, static_cast<int>(i)};
    }
    return rows;
}();

const std::array<TermRow, std::size(kSunTerms)>& SunRowsAMinuteLater()
{
    static const std::array<TermRow, std::size(kSunTerms)> rows = [] {
        std::array<TermRow, std::size(kSunTerms)> out{};
        for (std::size_t i = 0; i < std::size(kSunTerms); ++i)
            out[i] = TurnedByAMinute(kSunRows[i], kSunTerms[i].argument);
        return out;
    }();
    return rows;
}

// The sums of the terms (1e-7 units) of a, lambda, k, h.
using TermSums = std::array<double, 4>;

// The elements; the mean longitude lambda only as its offset from the
// Earth's mean longitude of the arguments, a small angle, so that lambda's
// cosine and sine are that longitude's turned by it.
struct Elements {
    double a, lambdaOverArgument, k, h, q, p;
};

// The mean longitude element, 1.7534703 + 628.3075849 T - 0.0000001 T^2.
constexpr double kLambda0 = 1.7534703, kLambda1 = 628.3075849, kLambda2 = -0.0000001;

Elements ElementsFrom(const TermSums& sum, double T)
{
    constexpr LinearLongitude earth = kMeanLongitudes[kEa];
    return {1.000001 + 1e-7 * sum[0],
            (kLambda0 - earth.at0) + (kLambda1 - earth.rate) * T + kLambda2 * T * T + 1e-7 * sum[1],
            -0.0037408 - 0.0000823 * T + 0.0000003 * T * T + 1e-7 * sum[2],
            0.0162845 - 0.0000620 * T - 0.0000003 * T * T + 1e-7 * sum[3],
            -0.0001135 * T + 0.0000001 * T * T,
            0.0000102 * T + 0.0000005 * T * T};
}

// The Earth's orbit at one moment, as far as the elements fix it.
struct Orbit {
    double e = 0;
    CosSin varpi{1, 0};     // perihelion, taken in [0, pi)
    double sinHalfI = 0;
    double R = 0;
    CosSin earth{1, 0};     // heliocentric direction of the Earth, J2000 ecliptic
    KeplerStep kepler{};
};

// `lambda` is the cosine and sine of the mean longitude element; Kepler's
// equation starts from delta0.
Orbit OrbitFrom(const Elements& el, const CosSin& lambda, double delta0)
{
    Orbit o;
    o.e = std::sqrt(el.k * el.k + el.h * el.h);
    // The perihelion from its tangent h/k alone, folded into [0, pi): the
    // cosine and sine are +-(k, h)/e with the sign that puts it there (sine
    // not negative; cosine 1 at 0). k = 0 takes pi/2.
    if (el.k != 0) {
        const double sign = el.h > 0 ? 1.0 : el.h < 0 ? -1.0 : (el.k > 0 ? 1.0 : -1.0);
        const double scale = sign / o.e;
        o.varpi = {el.k * scale, el.h * scale};
    } else {
        o.varpi = {0, 1};
    }
    o.sinHalfI = std::sqrt(el.q * el.q + el.p * el.p);
    const double cosI = o.sinHalfI <= 1 ? 1 - 2 * o.sinHalfI * o.sinHalfI : -1;
    // The node: atan(p/q) for q > 0, else 0.
    const CosSin node = el.q > 0 ? CosSin{el.q * (1 / o.sinHalfI), el.p * (1 / o.sinHalfI)} : CosSin{1, 0};

    const CosSin M = AngleSum(lambda, Negated(o.varpi));
    o.kepler = SolveKeplerNear(M, o.e, std::isnan(delta0) ? KeplerFirstGuess(M, o.e) : delta0);
    const CosSin E = o.kepler.E;
    // True anomaly nu from E: cos nu = (cos E - e)/(1 - e cos E),
    // sin nu = sqrt(1 - e^2) sin E/(1 - e cos E); pi for e >= 1.
    CosSin nu{-1, 0};
    if (o.e < 1) {
        const double d = 1 / (1 - o.e * E.c);
        nu = {(E.c - o.e) * d, std::sqrt(1 - o.e * o.e) * E.s * d};
    }
    // u = nu + varpi - node; the Earth's longitude is the node plus the
    // angle of (cos u, cos i sin u).
    const CosSin u = AngleSum(nu, AngleSum(o.varpi, Negated(node)));
    const double py = cosI * u.s;
    const double rho = 1 / std::sqrt(u.c * u.c + py * py);
    o.earth = AngleSum(node, {u.c * rho, py * rho});
    o.R = el.a * (1 - o.e * E.c);
    return o;
}

// The Sun's longitude of date, L = l + pi + P in [0, 2 pi], l the Earth's.
double LongitudeOfDate(const Orbit& o, double P)
{
    return WrapAngle(ArcTangent2(o.earth.s, o.earth.c) + kPi + P, 0, 2 * kPi, 2 * kPi);
}

// What the evaluation of a moment leaves for the longitude a minute later.
struct SunMoment {
    double T = 0, P = 0;
    double longitude = 0;  // L
    TermSums sumsLater{};
    double lambdaOverArgument = 0;
    CosSin cosSinLambda{1, 0};
    double e = 0;
    KeplerStep kepler{};
    CosSin earth{1, 0};
};

// The Sun's longitude one minute after the moment: the terms turned by a
// minute, Kepler's equation solved from the moment's solution, and the
// longitude moved on by the angle between the Earth's two directions; no
// sine of a large angle and no arc tangent is needed.
double LongitudeAMinuteLater(double jd, const SunMoment& m)
{
    const double t = jd + kOneMinute;
    const double T = CenturiesSinceJ2000(t);
    const Elements el = ElementsFrom(m.sumsLater, T);
    const double dLambda = kMeanLongitudes[kEa].rate * (T - m.T) + (el.lambdaOverArgument - m.lambdaOverArgument);
    const CosSin lambda = AngleSum(m.cosSinLambda, CosSinOf(dLambda));
    // delta moves with M at the rate e cos E / (1 - e cos E).
    const double rate = m.e * m.kepler.E.c / (1 - m.e * m.kepler.E.c);
    const Orbit o = OrbitFrom(el, lambda, m.kepler.delta + rate * dLambda);
    const double turn = AngleBetween(m.earth.c, m.earth.s, o.earth.c, o.earth.s);
    return WrapAngle(m.longitude + turn + (PrecessionSinceJ2000(t) - m.P), 0, 2 * kPi, 2 * kPi);
}

// The Sun at a moment, and its longitude a minute later for the speed.
struct SunEvaluation {
    SunState state;
    double laterLongitude = 0;
};

SunEvaluation Compute(double jd)
{
    const double P = PrecessionSinceJ2000(jd);
    const double T = CenturiesSinceJ2000(jd);
    const MeanLongitudeBases bases = MeanLongitudeBasesAt<kSunPlan>(T);
    CosSin args[kCombinationEntries<kSunPlan>];
    EvaluateCombinations<kSunPlan>(bases.data(), args);
    TermSums sums{}, sumsLater{};
    AddTermRows(kSunRows.data(), SunRowsAMinuteLater().data(), static_cast<int>(kSunRows.size()), args, sums.data(),
                sumsLater.data());
    const Elements el = ElementsFrom(sums, T);
    const CosSin lambda = AngleSum(bases[kEa], CosSinOf(el.lambdaOverArgument));
    const Orbit o = OrbitFrom(el, lambda, std::numeric_limits<double>::quiet_NaN());

    SunEvaluation out;
    SunState& s = out.state;
    s.longitude = LongitudeOfDate(o, P);
    s.distance = o.R;
    // sin L = -sin(l + P).
    const CosSin ofDate = AngleSum(o.earth, CosSinOf(P));
    s.cosLongitude = -ofDate.c;
    s.sinLongitude = -ofDate.s;
    const double sinDecl = CosSinOf(MeanObliquity(jd)).s * s.sinLongitude;
    s.declination = std::fabs(sinDecl) <= 1 ? ArcSineOf(sinDecl) * kDeg : 90.0;
    s.eccentricity = o.e;
    s.perihelion = el.k != 0 ? ArcTangent2(el.h / el.k, 1.0) : kPi / 2;
    if (s.perihelion < 0) s.perihelion += kPi;
    s.inclination = o.sinHalfI <= 1 ? WrapAngle(2 * ArcSineOf(o.sinHalfI), 0, kPi, kPi) : kPi;
    // The geocentric Sun on the J2000 ecliptic points away from the Earth.
    s.x = -o.R * o.earth.c;
    s.y = -o.R * o.earth.s;
    out.laterLongitude =
        LongitudeAMinuteLater(jd, {T, P, s.longitude, sumsLater, el.lambdaOverArgument, lambda, o.e, o.kepler, o.earth});
    return out;
}

// The few moments of one chart (the moment and the minute after it) come
// back again and again; a small ring keyed by the moment's exact bits.
struct SunCache {
    static constexpr int kSize = 4;
    double jd[kSize];
    bool used[kSize] = {};
    SunEvaluation evaluation[kSize];
    int next = 0;
};

SunCache cache;

const SunEvaluation& Lookup(double jd)
{
    for (int n = 0; n < SunCache::kSize; ++n)
        if (cache.used[n] && std::memcmp(&cache.jd[n], &jd, sizeof jd) == 0) return cache.evaluation[n];
    const int n = cache.next;
    cache.next = (n + 1) % SunCache::kSize;
    cache.evaluation[n] = Compute(jd);
    cache.jd[n] = jd;
    cache.used[n] = true;
    return cache.evaluation[n];
}

}  // namespace

const SunState& EvaluateSun(double jd) { return Lookup(jd).state; }

void CalcSun(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const SunEvaluation& evaluation = Lookup(jd);
    const SunState& now = evaluation.state;
    const double later = evaluation.laterLongitude;

    PL& sun = BodyPositions[slot][1];
    sun.delka = now.longitude * kDeg;
    sun.delka_helio = now.longitude + kPi;
    sun.Vzdalenost_Geo = now.distance;
    sun.sirka = 0;
    sun.sirka_helio = 0;
    sun.deklinace = now.declination;
    sun.excentricita = now.eccentricity;
    sun.delka_perihelia = now.perihelion * kDeg;
    sun.sklon_drahy = now.inclination * kDeg;
    sun.Vzdalenost_helio = 0;
    sun.retr = 0;

    double d = (later - now.longitude) * kDeg;
    if (d > 300) d -= 360;
    if (d < -300) d += 360;
    sun.rychlost = d / (MeanDailyMotion[1] / 1440);

    SunLongitude = sun.delka;
    SunVector = {now.x, now.y, 0.0};
}

}  // namespace caelivo

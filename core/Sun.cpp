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
#include "core/TimeScales.h"

#include <cmath>
#include <cstring>

namespace caelivo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = 180 / kPi;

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

// The arguments of the terms, prepared once.
const ArgumentList& SunArguments()
{
    static const ArgumentList list = [] {
        TermArgument args[std::size(kSunTerms)]{};
        for (std::size_t i = 0; i < std::size(kSunTerms); ++i) args[i] = kSunTerms[i].argument;
        return ArgumentList(args, static_cast<int>(std::size(kSunTerms)));
    }();
    return list;
}

SunState Compute(double jd)
{
    const double P = PrecessionSinceJ2000(jd);
    const double T = CenturiesSinceJ2000(jd);

    CosSin phi[std::size(kSunTerms)];
    SunArguments().evaluate(T, phi);
    double da = 0, dl = 0, dk = 0, dh = 0;
    for (std::size_t n = 0; n < std::size(kSunTerms); ++n) {
        const SunTerm& t = kSunTerms[n];
        const CosSin& f = phi[n];
        da += t.aC * f.c + t.aS * f.s;
        dl += t.lC * f.c + t.lS * f.s;
        dk += t.kC * f.c + t.kS * f.s;
        dh += t.hC * f.c + t.hS * f.s;
    }
    const double a = 1.000001 + 1e-7 * da;
    const double lambda = 1.7534703 + 628.3075849 * T - 0.0000001 * T * T + 1e-7 * dl;
    const double k = -0.0037408 - 0.0000823 * T + 0.0000003 * T * T + 1e-7 * dk;
    const double h = 0.0162845 - 0.0000620 * T - 0.0000003 * T * T + 1e-7 * dh;
    const double q = -0.0001135 * T + 0.0000001 * T * T;
    const double p = 0.0000102 * T + 0.0000005 * T * T;

    SunState s;
    const double e = std::sqrt(k * k + h * h);
    // Perihelion from the tangent alone, folded into [0, pi); k = 0 would
    // divide by zero and takes pi/2.
    double varpi = kPi / 2, cosVarpi = 0, sinVarpi = 1;
    if (k != 0) {
        varpi = std::atan(h / k);
        if (varpi < 0) varpi += kPi;
        // The same angle's cosine and sine: +-(k, h) / e, the sign that
        // puts the angle into [0, pi) (sine not negative; cosine 1 at 0).
        const double sign = h > 0 ? 1.0 : h < 0 ? -1.0 : (k > 0 ? 1.0 : -1.0);
        cosVarpi = sign * k / e;
        sinVarpi = sign * h / e;
    }
    const double sinHalfI = std::sqrt(q * q + p * p);
    const double i = sinHalfI <= 1 ? WrapAngle(2 * std::asin(sinHalfI), 0, kPi, kPi) : kPi;
    const double cosI = sinHalfI <= 1 ? 1 - 2 * sinHalfI * sinHalfI : -1;
    // The node: atan(p/q) for q > 0, else 0; its cosine and sine (q, p)/s.
    const double node = q > 0 ? std::atan(p / q) : 0.0;
    const double cosNode = q > 0 ? q / sinHalfI : 1, sinNode = q > 0 ? p / sinHalfI : 0;

    const KeplerSolution kepler = SolveKeplerWithSines(lambda - varpi, e);
    // True anomaly nu from E: cos nu = (cos E - e)/(1 - e cos E),
    // sin nu = sqrt(1 - e^2) sin E/(1 - e cos E); pi for e >= 1.
    double cosNu = -1, sinNu = 0;
    if (e < 1) {
        const double d = 1 - e * kepler.cosE;
        cosNu = (kepler.cosE - e) / d;
        sinNu = std::sqrt(1 - e * e) * kepler.sinE / d;
    }
    // u = nu + varpi - node by angle addition.
    const double cosW = cosVarpi * cosNode + sinVarpi * sinNode;
    const double sinW = sinVarpi * cosNode - cosVarpi * sinNode;
    const double cosU = cosNu * cosW - sinNu * sinW;
    const double sinU = sinNu * cosW + cosNu * sinW;
    const double py = cosI * sinU;
    const double l = node + std::atan2(py, cosU);
    const double L = WrapAngle(l + kPi + P, 0, 2 * kPi, 2 * kPi);
    const double R = a * (1 - e * kepler.cosE);

    // The geocentric Sun on the J2000 ecliptic points away from the Earth's
    // heliocentric direction l: (-R cos l, -R sin l), l = node + psi.
    const double rho = std::sqrt(cosU * cosU + py * py);
    const double cosPsi = cosU / rho, sinPsi = py / rho;
    const double cosL = cosNode * cosPsi - sinNode * sinPsi;
    const double sinL = sinNode * cosPsi + cosNode * sinPsi;

    const double sinDecl = std::sin(MeanObliquity(jd)) * std::sin(L);
    s.longitude = L;
    s.distance = R;
    s.declination = std::fabs(sinDecl) <= 1 ? std::asin(sinDecl) * kDeg : 90.0;
    s.eccentricity = e;
    s.perihelion = varpi;
    s.inclination = i;
    s.x = -R * cosL;
    s.y = -R * sinL;
    return s;
}

// The few moments of one chart (the moment and the minutes after it) come
// back again and again; a small ring keyed by the moment's exact bits.
struct SunCache {
    static constexpr int kSize = 4;
    double jd[kSize];
    bool used[kSize] = {};
    SunState state[kSize];
    int next = 0;
};

SunCache cache;

}  // namespace

const SunState& EvaluateSun(double jd)
{
    for (int n = 0; n < SunCache::kSize; ++n)
        if (cache.used[n] && std::memcmp(&cache.jd[n], &jd, sizeof jd) == 0) return cache.state[n];
    const int n = cache.next;
    cache.next = (n + 1) % SunCache::kSize;
    cache.state[n] = Compute(jd);
    cache.jd[n] = jd;
    cache.used[n] = true;
    return cache.state[n];
}

void CalcSun(double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const SunState now = EvaluateSun(jd);
    const double later = EvaluateSun(jd + kOneMinute).longitude;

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

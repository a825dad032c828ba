// core/Planets.cpp - the planets of the element family.
#include "core/Planets.h"

#include "core/Angles.h"
#include "core/BodySpeed.h"
#include "core/ChartModel.h"
#include "core/Kepler.h"
#include "core/PlanetElements.h"
#include "core/PlanetTerms.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <cmath>

namespace caelivo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
constexpr double kDeg = 57.29577951308232;

// The work shared by the full placement and the speed evaluations, which
// need the longitude only. The angles of the orbit enter through their
// cosines and sines where the formulas allow (the same values as the
// angles' own sines and cosines, without the inverse functions).
struct Placement {
    double e, varpi, i, node, E, l, r, x, y, z;
};

// `needHelioLongitude`: the full placement (node and heliocentric longitude
// as angles), not only the vector.
Placement Place(double a, double lambda, double k, double h, double q, double p, bool needHelioLongitude)
{
    Placement o{};
    o.e = std::sqrt(k * k + h * h);
    o.varpi = std::atan2(h, k);
    if (o.varpi < 0) o.varpi += kTwoPi;
    if (o.varpi >= kTwoPi) o.varpi = 0;

    // Inclination and node: sin(i/2) = s; the node's tangent is p/q, the
    // node taken in [0, pi) (q = 0 gives pi/2).
    const double s = std::sqrt(q * q + p * p);
    double cosNode = 0, sinNode = 1;
    o.node = kPi / 2;
    if (q != 0) {
        if (needHelioLongitude) o.node = WrapAngle(std::atan(p / q), 0, kPi, kPi);
        const bool upper = p > 0 || (p == 0 && q > 0);
        cosNode = (upper ? q : -q) / s;
        sinNode = (upper ? p : -p) / s;
    }
    double cosI = -1;  // i = pi when sin(i/2) > 1
    o.i = kPi;
    if (s <= 1) {
        o.i = WrapAngle(2 * std::asin(s), 0, kTwoPi, kTwoPi);
        cosI = 1 - 2 * s * s;
    }

    const KeplerSolution kepler = SolveKeplerWithSines(lambda - o.varpi, o.e);
    o.E = kepler.E;
    const double cosE = kepler.cosE, sinE = kepler.sinE;
    // True anomaly: the angle of (cos E - e, sqrt(1 - e^2) sin E); with
    // e >= 1 the orbit is no ellipse and nu is taken as pi/2.
    double cosNu = 0, sinNu = 1;
    if (o.e < 1) {
        const double xv = cosE - o.e, yv = std::sqrt(1 - o.e * o.e) * sinE;
        const double rv = std::sqrt(xv * xv + yv * yv);
        cosNu = xv / rv;
        sinNu = yv / rv;
    }
    // u = nu + varpi - node.
    const double cosVarpi = o.e > 0 ? k / o.e : 1, sinVarpi = o.e > 0 ? h / o.e : 0;
    const double cosW = cosVarpi * cosNode + sinVarpi * sinNode;
    const double sinW = sinVarpi * cosNode - cosVarpi * sinNode;
    const double cosU = cosNu * cosW - sinNu * sinW;
    const double sinU = sinNu * cosW + cosNu * sinW;

    // l - node is the angle of (cos u, cos i sin u).
    const double py = cosI * sinU;
    const double rho = std::sqrt(cosU * cosU + py * py);
    const double cosPsi = cosU / rho, sinPsi = py / rho;
    if (needHelioLongitude) {
        o.l = WrapAngle(o.node + std::atan2(py, cosU), 0, kTwoPi, kTwoPi);
        if (o.l == kTwoPi) o.l = 0;
    }
    const double betaH = o.i * sinPsi;
    o.r = a * (1 - o.e * cosE);
    const double cosL = cosNode * cosPsi - sinNode * sinPsi;
    const double sinL = sinNode * cosPsi + cosNode * sinPsi;
    const double rc = o.r * std::cos(betaH);
    o.x = rc * cosL + SunVector.X;
    o.y = rc * sinL + SunVector.Y;
    o.z = o.r * std::sin(betaH) + SunVector.Z;
    return o;
}

double GeocentricLongitude(const Placement& o, double precession)
{
    double lambdaG = std::atan2(o.y, o.x);
    if (lambdaG < 0) lambdaG += kTwoPi;
    return WrapAngle((lambdaG + precession) * kDeg, 0, 360, 360);
}

}  // namespace

GeocentricPosition PlanetFromElements(double a, double lambda, double k, double h, double q, double p,
                                      double precession, double obliquity, int body, int slot, bool firstEvaluation)
{
    const Placement o = Place(a, lambda, k, h, q, p, firstEvaluation);
    const double delta = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
    // |z| <= delta: beta's sine and cosine come from the vector itself.
    const double sinBeta = o.z / delta, cosBeta = std::sqrt(o.x * o.x + o.y * o.y) / delta;
    const double beta = std::asin(sinBeta);
    double lambdaG = std::atan2(o.y, o.x);
    if (lambdaG < 0) lambdaG += kTwoPi;
    const double lambdaDate = lambdaG + precession;
    const double sinDecl = sinBeta * std::cos(obliquity) + cosBeta * std::sin(obliquity) * std::sin(lambdaDate);
    const double decl = std::fabs(sinDecl) <= 1 ? std::asin(sinDecl) : kPi / 2;

    if (firstEvaluation) {
        PL& pl = BodyPositions[slot][body];
        pl.excentricita = o.e;
        pl.delka_perihelia = o.varpi * kDeg;
        pl.sklon_drahy = o.i * kDeg;
        pl.delka_uzlu = o.node;
        pl.delka_helio = o.l;
        pl.Vzdalenost_helio = o.r;
        pl.Vzdalenost_Geo = delta;
    }
    return {WrapAngle(lambdaDate * kDeg, 0, 360, 360), beta * kDeg, decl * kDeg};
}

namespace {

// The elements of a planet at moment t (CalcSun for slot 6 first, as
// every reader of SunVector does).
std::array<double, kElementCount> ElementsAt(ElementPlanet planet, double t)
{
    const double T = CenturiesSinceJ2000(t);
    CalcSun(t, 6);
    const MeanElements& mean = kMeanElements[planet];
    const std::array<double, kElementCount> terms = PlanetTermSums(planet, T);
    std::array<double, kElementCount> el;
    for (int e = 0; e < kElementCount; ++e) el[e] = mean.element[e](T) + terms[e];
    return el;
}

GeocentricPosition Evaluate(ElementPlanet planet, double t, int slot)
{
    const auto el = ElementsAt(planet, t);
    return PlanetFromElements(el[kA], el[kLambda], el[kK], el[kH], el[kQ], el[kP], PrecessionSinceJ2000(t),
                              MeanObliquity(t), kMeanElements[planet].body, slot, true);
}

// The speed's evaluations: the same placement, the longitude only.
double LongitudeAt(ElementPlanet planet, double t)
{
    const auto el = ElementsAt(planet, t);
    return GeocentricLongitude(Place(el[kA], el[kLambda], el[kK], el[kH], el[kQ], el[kP], false),
                               PrecessionSinceJ2000(t));
}

void CalcPlanet(ElementPlanet planet, double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const int body = kMeanElements[planet].body;
    const GeocentricPosition g = Evaluate(planet, jd, slot);
    PL& p = BodyPositions[slot][body];
    p.delka = g.longitude;
    p.sirka = g.latitude;
    p.deklinace = g.declination;
    MeasureSpeed(jd, g.longitude, body, [planet](double t) { return LongitudeAt(planet, t); }, p);
}

}  // namespace

void CalcMercury(double jd, int slot) { CalcPlanet(kMercury, jd, slot); }
void CalcMars(double jd, int slot) { CalcPlanet(kMars, jd, slot); }
void CalcJupiter(double jd, int slot) { CalcPlanet(kJupiter, jd, slot); }
void CalcSaturn(double jd, int slot) { CalcPlanet(kSaturn, jd, slot); }
void CalcUranus(double jd, int slot) { CalcPlanet(kUranus, jd, slot); }
void CalcNeptune(double jd, int slot) { CalcPlanet(kNeptune, jd, slot); }

}  // namespace caelivo

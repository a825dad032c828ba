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

// One evaluation of a planet at moment t.
GeocentricPosition Evaluate(ElementPlanet planet, double t, int slot, bool first)
{
    const double P = PrecessionSinceJ2000(t);
    const double T = CenturiesSinceJ2000(t);
    CalcSun(t, 6);
    const MeanElements& mean = kMeanElements[planet];
    const std::array<double, kElementCount> terms = PlanetTermSums(planet, T);
    double el[kElementCount];
    for (int e = 0; e < kElementCount; ++e) el[e] = mean.element[e](T) + terms[e];
    return PlanetFromElements(el[kA], el[kLambda], el[kK], el[kH], el[kQ], el[kP], P, MeanObliquity(t), mean.body,
                              slot, first);
}

void CalcPlanet(ElementPlanet planet, double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const int body = kMeanElements[planet].body;
    const GeocentricPosition g = Evaluate(planet, jd, slot, true);
    PL& p = BodyPositions[slot][body];
    p.delka = g.longitude;
    p.sirka = g.latitude;
    p.deklinace = g.declination;
    MeasureSpeed(jd, g.longitude, body, [&](double t) { return Evaluate(planet, t, slot, false).longitude; }, p);
}

}  // namespace

GeocentricPosition PlanetFromElements(double a, double lambda, double k, double h, double q, double p,
                                      double precession, double obliquity, int body, int slot, bool firstEvaluation)
{
    const double e = std::sqrt(k * k + h * h);
    double varpi = std::atan2(h, k);
    if (varpi < 0) varpi += kTwoPi;
    if (varpi >= kTwoPi) varpi = 0;

    const double sinHalfI = std::sqrt(q * q + p * p);
    const double i = sinHalfI <= 1 ? WrapAngle(2 * std::asin(sinHalfI), 0, kTwoPi, kTwoPi) : kPi;
    const double node = q != 0 ? WrapAngle(std::atan(p / q), 0, kPi, kPi) : kPi / 2;

    const double E = SolveKepler(lambda - varpi, e);
    const double nu = e < 1 ? 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2)) : kPi / 2;
    const double u = WrapAngle(nu + varpi - node, 0, kTwoPi, kTwoPi);
    double l = node + std::atan2(std::cos(i) * std::sin(u), std::cos(u));
    l = WrapAngle(l, 0, kTwoPi, kTwoPi);
    if (l == kTwoPi) l = 0;
    const double betaH = i * std::sin(l - node);
    const double r = a * (1 - e * std::cos(E));

    const double x = r * std::cos(betaH) * std::cos(l) + SunVector.X;
    const double y = r * std::cos(betaH) * std::sin(l) + SunVector.Y;
    const double z = r * std::sin(betaH) + SunVector.Z;
    const double delta = std::sqrt(x * x + y * y + z * z);
    const double sinBeta = z / delta;
    const double beta = std::fabs(sinBeta) <= 1 ? std::asin(sinBeta) : kPi / 2;
    double lambdaG = std::atan2(y, x);
    if (lambdaG < 0) lambdaG += kTwoPi;
    const double lambdaDate = lambdaG + precession;
    const double sinDecl = std::sin(beta) * std::cos(obliquity) +
                           std::cos(beta) * std::sin(obliquity) * std::sin(lambdaDate);
    const double decl = std::fabs(sinDecl) <= 1 ? std::asin(sinDecl) : kPi / 2;

    if (firstEvaluation) {
        PL& pl = BodyPositions[slot][body];
        pl.excentricita = e;
        pl.delka_perihelia = varpi * kDeg;
        pl.sklon_drahy = i * kDeg;
        pl.delka_uzlu = node;
        pl.delka_helio = l;
        pl.Vzdalenost_helio = r;
        pl.Vzdalenost_Geo = delta;
    }
    return {WrapAngle(lambdaDate * kDeg, 0, 360, 360), beta * kDeg, decl * kDeg};
}

void CalcMercury(double jd, int slot) { CalcPlanet(kMercury, jd, slot); }
void CalcMars(double jd, int slot) { CalcPlanet(kMars, jd, slot); }
void CalcJupiter(double jd, int slot) { CalcPlanet(kJupiter, jd, slot); }
void CalcSaturn(double jd, int slot) { CalcPlanet(kSaturn, jd, slot); }
void CalcUranus(double jd, int slot) { CalcPlanet(kUranus, jd, slot); }
void CalcNeptune(double jd, int slot) { CalcPlanet(kNeptune, jd, slot); }

}  // namespace caelivo

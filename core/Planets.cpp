// core/Planets.cpp - the planets of the element family.
#include "core/Planets.h"

#include "core/Angles.h"
#include "core/BodySpeed.h"
#include "core/ChartModel.h"
#include "core/Kepler.h"
#include "core/PlanetElements.h"
#include "core/PlanetTerms.h"
#include "core/SinCos.h"
#include "core/Sun.h"
#include "core/TimeScales.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace caelivo {

namespace {

struct Elements {
    double a, lambda, k, h, q, p;
};

// The planet's own mean longitude among the arguments of the terms: its
// lambda element differs from it by a small angle, so the element's cosine
// and sine are that longitude's (from the table of the arguments) turned by
// it.
constexpr MeanLongitude kOwnLongitude[kElementPlanetCount] = {kMe, kMa, kJu, kSa, kUr, kNe};

// lambda minus the own mean longitude at T, from the polynomials' and the
// terms' differences (free of the cancellation of two large values).
double LambdaOverOwnLongitude(ElementPlanet planet, double T, double lambdaTerms)
{
    const Polynomial& lambda = kMeanElements[planet].element[kLambda];
    const LinearLongitude& own = kMeanLongitudes[kOwnLongitude[planet]];
    return (lambda.c0 - own.at0) + ((lambda.c1 - own.rate) + lambda.c2 * T) * T + lambdaTerms;
}

// The planet placed in space from its elements. The angles of the orbit
// enter through their cosines and sines where the formulas allow (the same
// values as the angles' own, without the inverse functions).
struct Placement {
    double e = 0;
    double sinHalfI = 0, i = 0;
    CosSin node{0, 1};
    double py = 0, cosU = 0;  // l - node is the angle of (cosU, py)
    KeplerStep kepler{};
    double r = 0;
    double hx = 0, hy = 0, hz = 0;  // heliocentric, J2000 ecliptic, AU
    double x = 0, y = 0, z = 0;     // geocentric, J2000 ecliptic, AU
};

// `lambda` holds the cosine and sine of el.lambda; Kepler's equation
// starts from delta0 (NaN: a fresh solve).
Placement Place(const Elements& el, const CosSin& lambda, double delta0)
{
    Placement o;
    o.e = std::sqrt(el.k * el.k + el.h * el.h);
    const CosSin varpi = o.e > 0 ? CosSin{el.k * (1 / o.e), el.h * (1 / o.e)} : CosSin{1, 0};

    // Inclination and node: sin(i/2) = s; the node's tangent is p/q, the
    // node taken in [0, pi) (q = 0 gives pi/2).
    o.sinHalfI = std::sqrt(el.q * el.q + el.p * el.p);
    if (el.q != 0) {
        const bool upper = el.p > 0 || (el.p == 0 && el.q > 0);
        const double scale = (upper ? 1 : -1) / o.sinHalfI;
        o.node = {el.q * scale, el.p * scale};
    }
    double cosI = -1;  // i = pi when sin(i/2) > 1
    o.i = kPi;
    if (o.sinHalfI <= 1) {
        o.i = WrapAngle(2 * ArcSineOf(o.sinHalfI), 0, kTwoPi, kTwoPi);
        cosI = 1 - 2 * o.sinHalfI * o.sinHalfI;
    }

    const CosSin M = AngleSum(lambda, Negated(varpi));
    o.kepler = SolveKeplerNear(M, o.e, std::isnan(delta0) ? KeplerFirstGuess(M, o.e) : delta0);
    const CosSin E = o.kepler.E;
    // True anomaly: the angle of (cos E - e, sqrt(1 - e^2) sin E); with
    // e >= 1 the orbit is no ellipse and nu is taken as pi/2.
    CosSin nu{0, 1};
    if (o.e < 1) {
        const double xv = E.c - o.e, yv = std::sqrt(1 - o.e * o.e) * E.s;
        const double rv = 1 / std::sqrt(xv * xv + yv * yv);
        nu = {xv * rv, yv * rv};
    }
    // u = nu + varpi - node.
    const CosSin u = AngleSum(nu, AngleSum(varpi, Negated(o.node)));

    // l - node is the angle of (cos u, cos i sin u).
    o.cosU = u.c;
    o.py = cosI * u.s;
    const double rho = 1 / std::sqrt(u.c * u.c + o.py * o.py);
    const CosSin psi{u.c * rho, o.py * rho};
    // Heliocentric latitude i sin(l - node), the first-order form.
    const CosSin betaH = CosSinOf(o.i * psi.s);
    o.r = el.a * (1 - o.e * E.c);
    const CosSin l = AngleSum(o.node, psi);
    const double rc = o.r * betaH.c;
    o.hx = rc * l.c;
    o.hy = rc * l.s;
    o.hz = o.r * betaH.s;
    o.x = o.hx + SunVector.X;
    o.y = o.hy + SunVector.Y;
    o.z = o.hz + SunVector.Z;
    return o;
}

// The tilt of the ecliptic of date against that of J2000: the node Pi_A of
// the ecliptic of date on the J2000 ecliptic, from the J2000 equinox, and
// the inclination pi_A between them (IAU 2006 precession, Capitaine et al.
// 2003, arcseconds; T taken as the theories take it).
struct EclipticTilt {
    CosSin node, inclination;
};

// The planets of one chart share the moment: the tilt of the last moment is
// kept.
const EclipticTilt& EclipticTiltAt(double T)
{
    static double lastT = std::numeric_limits<double>::quiet_NaN();
    static EclipticTilt last{};
    if (std::memcmp(&T, &lastT, sizeof T) == 0) return last;
    constexpr double kArcsec = kPi / 648000;
    const double inclination =
        ((((-0.0000000022 * T + 0.000000113) * T - 0.00012559) * T - 0.0334926) * T + 46.998973) * T;
    const double node =
        ((((0.000000072 * T - 0.00004797) * T - 0.0005371) * T + 0.157992) * T - 867.95758) * T + 629546.7936;
    last = {CosSinOf(node * kArcsec), CosSinOf(inclination * kArcsec)};
    lastT = T;
    return last;
}

// The heliocentric J2000 vector turned onto the ecliptic of date about the
// node line (its longitudes stay counted from the J2000 equinox), plus the
// Sun, which lies in the ecliptic of date.
struct OfDate {
    double x, y, z;
};

OfDate GeocentricOnEclipticOfDate(const Placement& o, const EclipticTilt& tilt)
{
    const CosSin& N = tilt.node;
    const CosSin& i = tilt.inclination;
    const double along = o.hx * N.c + o.hy * N.s;    // along the node line
    const double across = -o.hx * N.s + o.hy * N.c;  // perpendicular to it in the J2000 ecliptic
    const double across2 = across * i.c + o.hz * i.s;
    const double z = -across * i.s + o.hz * i.c;
    return {along * N.c - across2 * N.s + SunVector.X, along * N.s + across2 * N.c + SunVector.Y, z};
}

// The geocentric longitude on the J2000 ecliptic, [0, 2 pi).
double GeocentricLongitude(const Placement& o)
{
    double lambdaG = ArcTangent2(o.y, o.x);
    if (lambdaG < 0) lambdaG += kTwoPi;
    return lambdaG;
}

// What an evaluation leaves for the one a minute later: the mean longitude
// element's cosine and sine with its moment and its offset from the own
// mean longitude, Kepler's solution, and the geocentric vector's direction
// with its longitude on the J2000 ecliptic.
struct EvaluationState {
    double T = 0, lambdaOver = 0;
    CosSin cosSinLambda{1, 0};
    double e = 0;
    KeplerStep kepler{};
    double x = 1, y = 0, lambdaG = 0;
};

// The evaluation at the requested moment; `lambda` holds the cosine and
// sine of el.lambda. Leaves in `state` all but the moment and the offset.
GeocentricPosition FirstEvaluation(const Elements& el, const CosSin& lambda, double T, double precession,
                                   double obliquity, int body, int slot, bool writeOrbit, EvaluationState& state)
{
    const Placement o = Place(el, lambda, std::numeric_limits<double>::quiet_NaN());
    const double lambdaG = GeocentricLongitude(o);
    state.cosSinLambda = lambda;
    state.e = o.e;
    state.kepler = o.kepler;
    state.x = o.x;
    state.y = o.y;
    state.lambdaG = lambdaG;

    const double lambdaDate = lambdaG + precession;
    // The latitude and the distance from the vector on the ecliptic of date,
    // where the Sun lies; the longitude stays that of the J2000 vector plus
    // the precession.
    const OfDate d = GeocentricOnEclipticOfDate(o, EclipticTiltAt(T));
    const double dx2y2 = d.x * d.x + d.y * d.y, delta = std::sqrt(dx2y2 + d.z * d.z);
    const double beta = ArcSineOf(d.z / delta);  // |z| <= delta
    // sin(declination) = sin beta cos eps + cos beta sin eps sin(lambda of
    // date), sin(lambda of date) being (y cos P + x sin P) / sqrt(x^2 + y^2)
    // of the J2000 vector.
    const CosSin P = CosSinOf(precession), eps = CosSinOf(obliquity);
    const double cosBetaSinLambda =
        (o.y * P.c + o.x * P.s) * std::sqrt(dx2y2 / (o.x * o.x + o.y * o.y)) / delta;
    const double sinDecl = d.z / delta * eps.c + cosBetaSinLambda * eps.s;
    const double decl = std::fabs(sinDecl) <= 1 ? ArcSineOf(sinDecl) : kPi / 2;

    if (writeOrbit) {
        PL& pl = BodyPositions[slot][body];
        double varpi = ArcTangent2(el.h, el.k);
        if (varpi < 0) varpi += kTwoPi;
        if (varpi >= kTwoPi) varpi = 0;
        const double node = el.q != 0 ? WrapAngle(ArcTangent2(el.p / el.q, 1.0), 0, kPi, kPi) : kPi / 2;
        double l = WrapAngle(node + ArcTangent2(o.py, o.cosU), 0, kTwoPi, kTwoPi);
        if (l == kTwoPi) l = 0;
        pl.excentricita = o.e;
        pl.delka_perihelia = varpi * kDeg;
        pl.sklon_drahy = o.i * kDeg;
        pl.delka_uzlu = node;
        pl.delka_helio = l;
        pl.Vzdalenost_helio = o.r;
        pl.Vzdalenost_Geo = delta;
    }
    return {WrapAngle(lambdaDate * kDeg, 0, 360, 360), beta * kDeg, decl * kDeg};
}

}  // namespace

GeocentricPosition PlanetFromElements(double a, double lambda, double k, double h, double q, double p, double T,
                                      double precession, double obliquity, int body, int slot, bool firstEvaluation)
{
    EvaluationState state;
    return FirstEvaluation({a, lambda, k, h, q, p}, CosSinOf(lambda), T, precession, obliquity, body, slot,
                           firstEvaluation, state);
}

namespace {

// The elements of a planet at moment t (T in centuries) from the sums of
// its periodic terms; CalcSun for slot 6 first, as every reader of
// SunVector does.
Elements ElementsAt(ElementPlanet planet, double t, double T, const std::array<double, kElementCount>& terms)
{
    CalcSun(t, 6);
    const MeanElements& mean = kMeanElements[planet];
    double el[kElementCount];
    for (int e = 0; e < kElementCount; ++e) el[e] = mean.element[e](T) + terms[e];
    return {el[kA], el[kLambda], el[kK], el[kH], el[kQ], el[kP]};
}

// A speed evaluation at t: the longitude only. Its mean longitude's cosine
// and sine are the previous evaluation's turned on (by the own longitude's
// motion and the change of the offset), Kepler's equation starts from the
// previous solution (delta moves with M at the rate e cos E / (1 - e cos E)),
// and the longitude moves on by the angle between the two geocentric
// directions.
double LongitudeAfter(ElementPlanet planet, double t, double T, const std::array<double, kElementCount>& terms,
                      EvaluationState& previous)
{
    const Elements el = ElementsAt(planet, t, T, terms);
    const double lambdaOver = LambdaOverOwnLongitude(planet, T, terms[kLambda]);
    const double dLambda =
        kMeanLongitudes[kOwnLongitude[planet]].rate * (T - previous.T) + (lambdaOver - previous.lambdaOver);
    const CosSin lambda = AngleSum(previous.cosSinLambda, CosSinOf(dLambda));
    const double cosE = previous.kepler.E.c;
    const double rate = previous.e * cosE / (1 - previous.e * cosE);
    const Placement o = Place(el, lambda, previous.kepler.delta + rate * dLambda);
    const double lambdaG = previous.lambdaG + AngleBetween(previous.x, previous.y, o.x, o.y);
    previous = {T, lambdaOver, lambda, o.e, o.kepler, o.x, o.y, lambdaG};
    return WrapAngle((lambdaG + PrecessionSinceJ2000(t)) * kDeg, 0, 360, 360);
}

void CalcPlanet(ElementPlanet planet, double jd, int slot)
{
    CheckEphemerisMoment(jd);
    const int body = kMeanElements[planet].body;
    // The terms of the moment and of the minute after it, from the
    // arguments of the moment.
    const double T = CenturiesSinceJ2000(jd), minuteLater = jd + kOneMinute;
    const TermSumsAndMinuteLater terms = PlanetTermSumsAndMinuteLater(planet, T, CenturiesSinceJ2000(minuteLater));
    const Elements el = ElementsAt(planet, jd, T, terms.now);
    EvaluationState state;
    state.T = T;
    state.lambdaOver = LambdaOverOwnLongitude(planet, T, terms.now[kLambda]);
    const CosSin lambda = AngleSum(PlanetMeanLongitudeAt(kOwnLongitude[planet], T), CosSinOf(state.lambdaOver));
    const GeocentricPosition g =
        FirstEvaluation(el, lambda, T, PrecessionSinceJ2000(jd), MeanObliquity(jd), body, slot, true, state);
    PL& p = BodyPositions[slot][body];
    p.delka = g.longitude;
    p.sirka = g.latitude;
    p.deklinace = g.declination;
    // Later minutes (a longitude that has not moved) take the arguments of
    // their own moment.
    MeasureSpeed(
        jd, g.longitude, body,
        [&](double t) {
            const double Tt = CenturiesSinceJ2000(t);
            return LongitudeAfter(planet, t, Tt, t == minuteLater ? terms.later : PlanetTermSums(planet, Tt), state);
        },
        p);
}

}  // namespace

void CalcMercury(double jd, int slot) { CalcPlanet(kMercury, jd, slot); }
void CalcMars(double jd, int slot) { CalcPlanet(kMars, jd, slot); }
void CalcJupiter(double jd, int slot) { CalcPlanet(kJupiter, jd, slot); }
void CalcSaturn(double jd, int slot) { CalcPlanet(kSaturn, jd, slot); }
void CalcUranus(double jd, int slot) { CalcPlanet(kUranus, jd, slot); }
void CalcNeptune(double jd, int slot) { CalcPlanet(kNeptune, jd, slot); }

}  // namespace caelivo

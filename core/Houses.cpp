// core/Houses.cpp - the angles and the cusps of the sixteen house systems.
//
// The quadrant systems 1 to 3 place each intermediate cusp with the pole
// formula: the ecliptic point of the house circle through the north and
// south points of the horizon at right ascension x with pole height P,
//     tan(lambda) = sin x / (cos x cos(eps) - tan P sin(eps)),
// the representative of lambda modulo 180 degrees inside its quadrant. It is
// written with atan2 so that no step divides by zero: at latitude 0 the
// poles are 0 and the formula gives its limit, and the angles at a right
// ascension of 0 or 180 degrees need no infinite tangent. Cosines, sines,
// arc tangents and arc sines are the inline ones of core/SinCos.h; the
// obliquity's cosine and sine are taken once per chart.
#include "core/Houses.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/SiderealTime.h"
#include "core/SinCos.h"
#include "core/TimeScales.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace caelivo {
namespace {

// An arcsine whose argument may lie a rounding step past +-1.
double ClampedAsin(double x)
{
    return ArcSineOf(x > 1 ? 1.0 : x < -1 ? -1.0 : x);
}

// atan2 folded into (-90, 90] degrees: the arctangent of the ratio.
double HalfTurnAngle(double y, double x)
{
    double a = ArcTangent2(y, x) * kDeg;
    if (a > 90) a -= 180;
    else if (a <= -90) a += 180;
    return a;
}

// The cusp congruent to `lambda` (degrees, in (-90, 90]) modulo 180 that lies
// strictly between lo and hi. Counting up from lambda by half turns, as the
// cusp's search does; when no value lies strictly inside (lambda on a bound
// of its quadrant), the search's own end: the first value past `bound`.
double CuspInQuadrant(double lambda, double lo, double hi, double bound)
{
    double r = lambda + 180 * std::ceil((lo - lambda) / 180);
    if (r <= lo) r += 180;
    if (r < hi) return Wrap360(r);
    return Wrap360(lambda + 180 * (std::floor((bound - lambda) / 180) + 1));
}

// A cusp of systems 1 to 3: the house circle at right ascension x (degrees)
// whose pole has tangent tanPole.
double PoleCusp(double x, double tanPole, const CosSin& eps, double lo, double hi, double bound)
{
    const CosSin xr = CosSinOf(Wrap360(x) * kRad);
    const double lambda = HalfTurnAngle(xr.s, xr.c * eps.c - tanPole * eps.s);
    return CuspInQuadrant(lambda, lo, hi, bound);
}

// The searches of the quadrant cusps without a bound of their own stop here.
constexpr double kDefaultSearchBound = 1000;

struct Angles {
    double mc, ic, asc, dsc;
};

struct PoleSystem {
    double offset11, tanPole11, offset12, tanPole12;
    double offset2, tanPole2, offset3, tanPole3;
    double bound11, bound12;
};

void PoleHouses(int system, const PoleSystem& p, const Angles& a, double ramc, const CosSin& eps)
{
    auto& cusps = HouseCuspsAll[system];
    const double hi11 = a.asc < a.mc ? a.asc + 360 : a.asc;
    const double hi2 = a.dsc < a.asc ? a.dsc + 360 : a.dsc;
    cusps[11] = PoleCusp(ramc + p.offset11, p.tanPole11, eps, a.mc, hi11, p.bound11);
    cusps[3] = PoleCusp(ramc + p.offset3, p.tanPole3, eps, a.asc, hi2, kDefaultSearchBound);
    cusps[2] = PoleCusp(ramc + p.offset2, p.tanPole2, eps, a.asc, hi2, kDefaultSearchBound);
    cusps[12] = PoleCusp(ramc + p.offset12, p.tanPole12, eps, a.mc, hi11, p.bound12);
    cusps[5] = Wrap360(cusps[11] + 180);
    cusps[6] = Wrap360(cusps[12] + 180);
    cusps[8] = Wrap360(cusps[2] + 180);
    cusps[9] = Wrap360(cusps[3] + 180);
    // Cusps out of order after a search that gave up are pushed on.
    if (cusps[2] > cusps[3] && std::fabs(cusps[2] - cusps[3]) < 180) {
        cusps[3] = Wrap360(cusps[3] + 90);
        cusps[9] = Wrap360(cusps[3] + 180);
    }
    if (cusps[5] > cusps[6] && std::fabs(cusps[5] - cusps[6]) < 180) {
        cusps[6] = Wrap360(cusps[6] + 90);
        cusps[12] = Wrap360(cusps[6] + 180);
    }
}

// System 1: the semi-arcs of the solstitial points (declination eps) cut into
// thirds give the poles; v is the ascensional difference of those points.
void SolsticeSemiArcHouses(const Angles& a, double ramc, const CosSin& eps, double v)
{
    const double cotEps = eps.c / eps.s;
    const double tan1 = CosSinOf(v / 3).s * cotEps;
    const double tan2 = CosSinOf(2 * v / 3).s * cotEps;
    PoleHouses(1, {30, tan1, 60, tan2, 120, tan2, 150, tan1, kDefaultSearchBound, kDefaultSearchBound}, a, ramc,
               eps);
}

void RegiomontanusHouses(const Angles& a, double ramc, const CosSin& eps, double tanPhi)
{
    const double tan1 = std::sin(30 * kRad) * tanPhi;
    const double tan2 = std::sin(60 * kRad) * tanPhi;
    PoleHouses(2, {30, tan1, 60, tan2, 120, tan2, 150, tan1, 5000, 1000}, a, ramc, eps);
}

void CampanusHouses(const Angles& a, double ramc, const CosSin& eps, double cosPhi, double tanPhi)
{
    const double h1 = ArcTangent2(std::tan(30 * kRad) * cosPhi, 1.0);
    const double h2 = ArcTangent2(std::tan(60 * kRad) * cosPhi, 1.0);
    const double tan1 = CosSinOf(h1).s * tanPhi;
    const double tan2 = CosSinOf(h2).s * tanPhi;
    PoleHouses(3, {h1 * kDeg, tan1, h2 * kDeg, tan2, 180 - h2 * kDeg, tan2, 180 - h1 * kDeg, tan1, 1000, 1000}, a,
               ramc, eps);
}

// System 4: the ascendants of the moments that divide the MC degree's
// diurnal semi-arc into thirds.
void KochHouses(const Angles& a, double ramc, const CosSin& eps, double tanPhi)
{
    const double ramcRad = ramc * kRad;
    const double delta = ClampedAsin(CosSinOf(a.mc * kRad).s * eps.s);
    const CosSin cosSinDelta = CosSinOf(delta);
    const double d = ClampedAsin(cosSinDelta.s / cosSinDelta.c * tanPhi);
    const double D = kPi / 2 + d;
    // The rising point at right ascension y of the meridian, modulo 180.
    auto C = [&](double y) {
        const CosSin cy = CosSinOf(y);
        return Wrap360(HalfTurnAngle(cy.c, -(tanPhi * eps.s + cy.s * eps.c)));
    };
    auto on = [](double c, double from, double to) { return InArc(from, to, c) ? c : Wrap360(c + 180); };
    auto& cusps = HouseCuspsAll[4];
    cusps[11] = on(C(ramcRad - 2 * D / 3), a.mc, a.asc);
    cusps[12] = on(C(ramcRad - D / 3), cusps[11], a.asc);
    cusps[2] = on(C(ramcRad + D / 3), cusps[12], a.ic);
    cusps[3] = on(C(ramcRad + 2 * D / 3), cusps[2], a.ic);
    cusps[1] = on(C(ramcRad), cusps[12], cusps[2]);
    cusps[10] = a.mc;
    cusps[4] = Wrap360(a.mc + 180);
    for (int h : {5, 6, 7, 8, 9}) cusps[h] = Wrap360(cusps[(h + 6 - 1) % 12 + 1] + 180);
}

void PorphyryHouses(const Angles& a)
{
    auto& cusps = HouseCuspsAll[7];
    double arc = a.asc - a.mc;
    if (!(a.asc > a.mc)) arc += 360;
    const double q1 = (180 - arc) / 3;
    cusps[1] = a.asc;
    cusps[2] = Wrap360(a.asc + q1);
    cusps[3] = Wrap360(a.asc + 2 * q1);
    cusps[8] = Wrap360(a.asc + q1 + 180);
    cusps[9] = Wrap360(a.asc + 2 * q1 + 180);
    const double c4 = a.mc + 180;
    const double q2 = (180 - 3 * q1) / 3;
    cusps[4] = Wrap360(c4);
    cusps[5] = Wrap360(c4 + q2);
    cusps[6] = Wrap360(c4 + 2 * q2);
    cusps[11] = Wrap360(c4 + q2 + 180);
    cusps[12] = Wrap360(c4 + 2 * q2 + 180);
    cusps[7] = Wrap360(a.asc + 180);
    cusps[10] = a.mc;
}

void EqualHouses(int slot, const Angles& a)
{
    const double sun = BodyPositions[slot][1].delka;
    const double moon = BodyPositions[slot][2].delka;
    const double node = PointPositions[slot][11].delka;
    const double wholeSign = 30 * std::trunc(a.asc / 30);
    auto& c = HouseCuspsAll;
    for (int k = 1; k <= 12; ++k) {
        c[5][k] = Wrap360(a.asc + 30 * (k - 1));
        c[6][k] = Wrap360(a.asc - 15 + 30 * (k - 1));
        c[8][k] = Wrap360(wholeSign + 30 * (k - 1));
        c[9][k] = Wrap360(k >= 10 ? a.mc + 30 * (k - 10) : a.mc + 60 + 30 * k);
        c[10][k] = Wrap360(sun + 30 * (k - 1));
        c[11][k] = 30 * (k - 1);
        c[12][k] = Wrap360(k >= 11 ? a.asc + 30 * (k - 11) : a.asc + 30 + 30 * k);
        c[13][k] = Wrap360(150 + 30 * k);
        c[14][k] = Wrap360(moon + 30 * (k - 1));
        c[15][k] = Wrap360(k >= 4 ? sun + 30 * (k - 4) : sun + 240 + 30 * k);
        c[16][k] = Wrap360(node + 30 * (k - 1));
    }
}

}  // namespace

double MidheavenOf(const CosSin& t, const CosSin& eps)
{
    double mc = ArcTangent2(t.s, t.c * eps.c) * kDeg;
    if (mc < 0) mc += 360;
    return Wrap360(mc);
}

double AscendantOf(const CosSin& t, double tanLatitude, const CosSin& eps, double after)
{
    double c = HalfTurnAngle(t.c, -(t.s * eps.c + tanLatitude * eps.s));
    if (c < 0) c += 180;
    double d = c - after;
    // A reference that is no number gives no point; any finite one is
    // reduced in one step (the same value as adding or taking 360 once).
    if (!std::isfinite(d)) return std::numeric_limits<double>::quiet_NaN();
    if (d < 0 || d >= 360) d -= 360 * std::floor(d / 360);
    if (!(d > 0 && d < 180)) c += 180;
    return Wrap360(c);
}

double MidheavenOf(double ramc, double obliquity)
{
    return MidheavenOf(CosSinOf(ramc * kRad), CosSinOf(obliquity));
}

double AscendantOf(double ramc, double tanLatitude, double obliquity, double after)
{
    return AscendantOf(CosSinOf(ramc * kRad), tanLatitude, CosSinOf(obliquity), after);
}

void CalcHouses(double lon, double lat, double jd, int slot, int system)
{
    if (!std::isfinite(lon) || !std::isfinite(lat))
        throw std::domain_error("The houses need a place with a finite latitude and longitude.");
    CheckEphemerisMoment(jd);
    if (system < 1 || system > 16) system = 1;

    auto& all = HouseCuspsAll;
    all[1][2] = 0;
    const CosSin eps = CosSinOf(MeanObliquity(jd));
    const double ramc = LocalSiderealTime(jd, lon);
    const CosSin phi = CosSinOf(lat * kRad);
    const double tanPhi = phi.s / phi.c;
    const CosSin t = CosSinOf(ramc * kRad);

    Angles a{};
    a.mc = MidheavenOf(t, eps);
    a.ic = Wrap360(a.mc + 180);
    const double polar = tanPhi * (eps.s / eps.c);
    const bool beyondPolarCircle = !(std::fabs(polar) <= 1);
    if (beyondPolarCircle) all[1][2] = kPolarCircleMarker;
    a.asc = AscendantOf(t, tanPhi, eps, a.mc);
    a.dsc = Wrap360(a.asc + 180);

    PointPositions[slot][13].delka = a.asc;
    PointPositions[slot][14].delka = a.dsc;
    PointPositions[slot][15].delka = a.mc;
    PointPositions[slot][16].delka = a.ic;
    for (int s : {1, 2, 3, 4, 7}) {
        all[s][10] = a.mc;
        all[s][4] = a.ic;
    }
    for (int s : {1, 2, 3, 4, 5, 7}) {
        all[s][1] = a.asc;
        all[s][7] = a.dsc;
    }
    EqualHouses(slot, a);
    PorphyryHouses(a);

    if (system > 4) return;
    const bool computable =
        lat < kQuadrantLatitudeLimit && !(beyondPolarCircle && (system == 1 || system == 4));
    if (!computable) {
        all[system] = all[7];
        return;
    }
    switch (system) {
    case 1: SolsticeSemiArcHouses(a, ramc, eps, ClampedAsin(polar)); break;
    case 2: RegiomontanusHouses(a, ramc, eps, tanPhi); break;
    case 3: CampanusHouses(a, ramc, eps, phi.c, tanPhi); break;
    case 4: KochHouses(a, ramc, eps, tanPhi); break;
    }
}

// InArc(cusp j, cusp j + 1, x) with the cusps reduced once: the arc's ends,
// whether it is the one through 0 (180 degrees or more apart), and whether a
// cusp is the mark -1, which lies on no arc.
HouseFinder::HouseFinder(int slot)
{
    const auto& cusps = Houses[slot];
    for (int j = 1; j <= 12; ++j) {
        const double a = cusps[j].delka, b = cusps[j % 12 + 1].delka;
        Arc& arc = arcs_[j];
        arc.none = a == -1.0 || b == -1.0;
        const double wa = Wrap360(a), wb = Wrap360(b);
        arc.lo = std::min(wa, wb);
        arc.hi = std::max(wa, wb);
        arc.wide = !(arc.hi - arc.lo < 180);
    }
}

int HouseFinder::operator()(double longitude) const
{
    if (longitude == -1.0) return 0;
    const double c = Wrap360(longitude);
    int house = 0;
    for (int j = 1; j <= 12; ++j) {
        const Arc& arc = arcs_[j];
        if (arc.none) continue;
        if (arc.wide ? (c >= arc.hi || c <= arc.lo) : (arc.lo <= c && c <= arc.hi)) house = j;
    }
    return house;
}

int HouseOfLongitude(int slot, double longitude)
{
    return HouseFinder(slot)(longitude);
}

}  // namespace caelivo

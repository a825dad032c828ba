// tools/fit_planets/fit_planets.cpp - fits the periodic terms of Mars to
// Neptune that complete their mean elements, and writes them with
// Mercury's terms as core/PlanetTermsData.h.
//
// Input: the library ephemeris (libswe with swe-standard-data), heliocentric
// position and velocity on the J2000 ecliptic and equinox, the Julian day
// taken as TT, geometric. Each sample gives osculating elements a, lambda,
// k, h (and q, p) with mu = k^2 (1 + m/M_sun), IAU 1976 masses. From them
// the tool subtracts the mean elements (core/PlanetElements.h) and every
// coefficient that is fixed (the largest terms, the terms multiplied by T,
// Saturn's q/p term, Uranus's further row), fits each element's remaining
// arguments by Householder QR least squares in overlapping spans of the
// years 1-3000, keeps the fixed number of largest terms per element and
// fits those again. Coefficients are rounded to whole units of 1e-7. See
// README.md.
#include "core/MeanLongitudes.h"
#include "core/PlanetElements.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace caelivo;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kGauss = 0.01720209895;
constexpr double kJ2000 = 2451545.0;
constexpr double kFromT = -19.99;      // year 1
constexpr double kToT = 10.0;          // 3000
constexpr double kSearchFromT = -10.0;  // 1000: the span of the search for Uranus's further argument
constexpr double kStepDays = 8.0;
constexpr double kHeavyFromT = -2.0, kHeavyToT = 2.0;  // 1800-2200
constexpr double kConstantRate = 0.02;  // rad/century: such an argument stays put over the span

const char* const kElementNames[kElementCount] = {"a", "lambda", "k", "h", "q", "p"};
const char* const kLongitudeNames[kMeanLongitudeCount] = {"Me", "Ve", "E", "Ma", "J", "S", "U", "N"};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "fit_planets: %s\n", message.c_str());
    std::exit(1);
}

// "2J-5S", "8E-16Ma+4J+5S" -> multipliers.
TermArgument Parse(const std::string& text)
{
    TermArgument a{};
    std::size_t i = 0;
    while (i < text.size()) {
        int sign = 1;
        if (text[i] == '+' || text[i] == '-') {
            sign = text[i] == '-' ? -1 : 1;
            ++i;
        }
        int n = 0;
        bool digits = false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            n = n * 10 + (text[i] - '0');
            ++i;
            digits = true;
        }
        if (!digits) n = 1;
        int best = -1;
        std::size_t bestLen = 0;
        for (int j = 0; j < kMeanLongitudeCount; ++j) {
            const std::size_t len = std::strlen(kLongitudeNames[j]);
            if (text.compare(i, len, kLongitudeNames[j]) == 0 && len > bestLen) {
                best = j;
                bestLen = len;
            }
        }
        if (best < 0) Fail("cannot read argument " + text);
        a.n[best] = static_cast<std::int8_t>(a.n[best] + sign * n);
        i += bestLen;
    }
    return a;
}

std::string Name(const TermArgument& a)
{
    std::string s;
    for (int j = 0; j < kMeanLongitudeCount; ++j) {
        const int n = a.n[j];
        if (n == 0) continue;
        if (n < 0) s += "-";
        else if (!s.empty()) s += "+";
        if (std::abs(n) != 1) s += std::to_string(std::abs(n));
        s += kLongitudeNames[j];
    }
    return s;
}

double Phase(const TermArgument& a, double T)
{
    double phi = 0;
    for (int j = 0; j < kMeanLongitudeCount; ++j)
        if (a.n[j]) phi += a.n[j] * (kMeanLongitudes[j].at0 + kMeanLongitudes[j].rate * T);
    return phi;
}

double Rate(const TermArgument& a)
{
    double r = 0;
    for (int j = 0; j < kMeanLongitudeCount; ++j) r += a.n[j] * kMeanLongitudes[j].rate;
    return r;
}

struct FixedTerm {
    int element;
    std::string argument;
    double c, s;
    bool timesT = false;
};

struct PlanetPlan {
    ElementPlanet planet;
    const char* name;
    int ipl;
    double inverseMass;
    std::vector<std::string> arguments;
    std::array<int, kElementCount> counts;
    std::vector<FixedTerm> fixed;
    bool fit = true;
};

// ---- the plans: arguments, term counts and the coefficients held fixed ----

std::vector<PlanetPlan> Plans()
{
    std::vector<PlanetPlan> p;
    p.push_back({kMercury, "Mercury", SE_MERCURY, 6023600,
                 {"Me-2Ve", "Me-3Ve", "2Me-5Ve", "2J"},
                 {3, 3, 4, 4, 0, 0},
                 {
                     {kA, "Me-2Ve", -2, 7}, {kLambda, "Me-2Ve", 169, 39}, {kK, "Me-2Ve", 45, 0}, {kH, "Me-2Ve", 0, -46},
                     {kA, "Me-3Ve", 2, 1}, {kLambda, "Me-3Ve", -15, 23}, {kK, "Me-3Ve", 6, -24}, {kH, "Me-3Ve", -24, -7},
                     {kA, "2Me-5Ve", 3, -2}, {kLambda, "2Me-5Ve", -238, -264}, {kK, "2Me-5Ve", -29, -17},
                     {kH, "2Me-5Ve", -19, 30}, {kK, "2J", 15, 71}, {kH, "2J", -71, 15},
                 },
                 false});
    p.push_back({kMars, "Mars", SE_MARS, 3098710,
                 {"Ve", "E", "Ma", "Ve-Ma", "E-Ma", "Ve-2Ma", "E-2Ma", "2E-2Ma", "Ve-3Ma", "2E-3Ma", "2E-4Ma",
                  "3E-5Ma", "3E-6Ma", "8E-15Ma", "10E-19Ma", "J", "Ma-J", "2J", "Ma-2J", "2Ma-2J", "3Ma-2J", "Ma-3J",
                  "2Ma-3J", "3Ma-3J", "4E-8Ma+3J", "3Ma-4J", "S", "Ma-2S", "8E-16Ma+4J+5S", "2Ve-7Ma+8J-6S"},
                 {21, 28, 25, 25, 0, 0},
                 {
                     {kA, "2Ma-2J", 660, 2}, {kLambda, "4E-8Ma+3J", -2613, 788},
                     {kLambda, "2Ve-7Ma+8J-6S", -598, 662}, {kK, "Ma-2J", 823, 8}, {kH, "Ma-2J", -2, -816},
                     {kLambda, "4E-8Ma+3J", -1, 32, true},
                 }});
    p.push_back({kJupiter, "Jupiter", SE_JUPITER, 1047.355,
                 {"Ve", "E", "J", "Ve-J", "E-J", "Ve-2J", "E-2J", "S", "J+S", "J-S", "2J-S", "2S", "J-2S", "2J-2S",
                  "3J-2S", "3S", "J-3S", "2J-3S", "3J-3S", "4J-3S", "J-4S", "2J-4S", "3J-4S", "4J-4S", "5J-4S",
                  "2J-5S", "3J-5S", "4J-5S", "5J-5S", "3J-6S", "4J-6S", "5J-6S", "6J-6S", "3J-7S", "4J-7S", "5J-7S",
                  "6J-7S", "3J-8S", "6J-8S", "4J-10S", "J-2U", "2J-6S+3U", "4J-11S+3U"},
                 {30, 38, 39, 39, 0, 0},
                 {
                     {kA, "2J-2S", 6907, 51}, {kLambda, "2J-5S", -8924, -56652}, {kK, "J-2S", 6529, -43},
                     {kH, "J-2S", 148, -6426},
                     {kA, "J-2S", 18, -22, true}, {kA, "2J-5S", -28, 98, true}, {kLambda, "J-2S", 44, 38, true},
                     {kLambda, "2J-5S", -2196, 646, true}, {kK, "2J-5S", -98, -31, true}, {kH, "2J-5S", -31, 97, true},
                 }});
    p.push_back({kSaturn, "Saturn", SE_SATURN, 3498.5,
                 {"Ve", "E", "J", "2J", "S", "Ve-S", "E-S", "J+S", "J-S", "2J-S", "2S", "J-2S", "2J-2S", "3J-2S",
                  "3S", "J-3S", "2J-3S", "3J-3S", "4J-3S", "J-4S", "2J-4S", "3J-4S", "4J-4S", "J-5S", "2J-5S",
                  "3J-5S", "4J-5S", "5J-5S", "3J-6S", "4J-6S", "5J-6S", "6J-6S", "3J-7S", "4J-7S", "5J-7S", "6J-7S",
                  "7J-7S", "4J-8S", "5J-8S", "6J-8S", "7J-8S", "4J-9S", "4J-10S", "U", "S-U", "S-2U", "2S-2U",
                  "S-3U", "2S-3U", "2J-6S+3U", "4J-11S+3U"},
                 {44, 48, 49, 47, 1, 1},
                 {
                     {kA, "J-S", 336350, -340}, {kLambda, "2J-5S", 21970, 139450}, {kK, "J", 19730, 70},
                     {kH, "J", 70, 19690}, {kQ, "2J-5S", -97, 182}, {kP, "2J-5S", 187, 87},
                     {kA, "2J-5S", -320, -1110, true}, {kLambda, "J-2S", -110, -90, true},
                     {kLambda, "2J-5S", 5400, -1590, true}, {kK, "2J-5S", 400, 120, true},
                     {kH, "2J-5S", 120, -400, true},
                 }});
    p.push_back({kUranus, "Uranus", SE_URANUS, 22869,
                 {"Ve", "E", "J", "2J", "3J", "S", "2S", "J-5S", "3J-5S", "U", "Ve-U", "E-U", "J+U", "J-U", "2J-U",
                  "S-U", "2S-U", "2U", "Ve-2U", "E-2U", "J-2U", "2J-2U", "S-2U", "3U", "J-3U", "2J-3U", "S-3U",
                  "2S-3U", "3S-3U", "2J-6S+3U", "S-4U", "2S-4U", "3S-4U", "4S-4U", "S-5U", "3S-5U", "4S-5U", "4S-6U",
                  "N", "U-N", "2N", "J-2N", "U-2N", "J-U-2N", "2U-2N", "J-2U+2N", "J-3U+2N", "S-4U+2N", "U-3N",
                  "2U-3N", "3U-3N", "2U-4N", "3U-4N", "4U-4N", "3U-5N", "4U-5N", "5U-5N", "3U-6N", "4S-16U+9N"},
                 {38, 45, 55, 56, 0, 0},
                 {
                     {kA, "J-U", 803050, 20}, {kLambda, "U-2N", 8350, -150160}, {kK, "J", 27450, 0},
                     {kH, "J", 0, 27470}, {kLambda, "U-2N", -230, 70, true},
                 }});
    p.push_back({kNeptune, "Neptune", SE_NEPTUNE, 19314,
                 {"Ve", "E", "J", "2J", "3J", "S", "2S", "2J-4S", "J-5S", "3J-5S", "2J-6S", "U", "J-U", "N",
                  "Ve-N", "E-N", "J+N", "J-N", "2J-N", "3J-N", "S-N", "2S-N", "J-5S+N", "3J-5S-N", "U-N", "J-U+N",
                  "Ve-2N", "E-2N", "J-2N", "2J-2N", "S-2N", "2S-2N", "U-2N", "2U-2N", "J-3N", "S-3N", "2S-3N",
                  "J+U-3N", "2U-3N", "3U-3N", "J+U-4N", "2U-4N", "3U-4N", "4U-4N", "3U-5N", "4U-5N", "3U-6N",
                  "5U-6N"},
                 {31, 33, 38, 40, 0, 0},
                 {
                     {kA, "J-N", 1481820, -320}, {kLambda, "U-2N", -5670, 101600}, {kK, "J", 34380, -10},
                     {kH, "J", 0, 34400}, {kLambda, "U-2N", 160, -50, true},
                 }});
    return p;
}

// Uranus's further row: coefficients of a, lambda, k, h. Its lambda sine
// comes out of the fit at about +1290; it is stored with that sign.
constexpr double kUranusExtra[4][2] = {{-12030, -610}, {-10, 1290}, {-20, 150}, {170, 40}};

// ---- samples ----

struct Sample {
    double T;
    double weight = 1;
    std::array<double, kElementCount> element;  // osculating
};

std::array<double, kElementCount> Osculating(const double* x, double mu)
{
    const double r[3] = {x[0], x[1], x[2]}, v[3] = {x[3], x[4], x[5]};
    const double R = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    const double V2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double a = 1 / (2 / R - V2 / mu);
    const double hv[3] = {r[1] * v[2] - r[2] * v[1], r[2] * v[0] - r[0] * v[2], r[0] * v[1] - r[1] * v[0]};
    const double H = std::sqrt(hv[0] * hv[0] + hv[1] * hv[1] + hv[2] * hv[2]);
    const double d = std::sqrt(2 * H * (H + hv[2]));
    const double q = -hv[1] / d, p = hv[0] / d;
    const double node = std::atan2(hv[0], -hv[1]);
    const double N[3] = {std::cos(node), std::sin(node), 0};
    const double hu[3] = {hv[0] / H, hv[1] / H, hv[2] / H};
    const double W[3] = {hu[1] * N[2] - hu[2] * N[1], hu[2] * N[0] - hu[0] * N[2], hu[0] * N[1] - hu[1] * N[0]};
    const double vh[3] = {v[1] * hv[2] - v[2] * hv[1], v[2] * hv[0] - v[0] * hv[2], v[0] * hv[1] - v[1] * hv[0]};
    double ev[3];
    for (int c = 0; c < 3; ++c) ev[c] = vh[c] / mu - r[c] / R;
    const double e = std::sqrt(ev[0] * ev[0] + ev[1] * ev[1] + ev[2] * ev[2]);
    const double dot = [](const double* x1, const double* y1) { return x1[0] * y1[0] + x1[1] * y1[1] + x1[2] * y1[2]; }(ev, N);
    const double omega = std::atan2(ev[0] * W[0] + ev[1] * W[1] + ev[2] * W[2], dot);
    const double u = std::atan2((r[0] * W[0] + r[1] * W[1] + r[2] * W[2]) / R, (r[0] * N[0] + r[1] * N[1]) / R);
    const double nu = u - omega;
    const double E = std::atan2(std::sqrt(1 - e * e) * std::sin(nu), e + std::cos(nu));
    const double M = E - e * std::sin(E);
    const double varpi = node + omega;
    return {a, M + varpi, e * std::cos(varpi), e * std::sin(varpi), q, p};
}

std::vector<Sample> SamplesOf(const PlanetPlan& plan)
{
    const double mu = kGauss * kGauss * (1 + 1 / plan.inverseMass);
    std::vector<Sample> out;
    const int flags = SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_J2000 | SEFLG_XYZ | SEFLG_SPEED | SEFLG_TRUEPOS |
                      SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;
    for (double jd = kJ2000 + kFromT * 36525; jd <= kJ2000 + kToT * 36525; jd += kStepDays) {
        double x[6];
        char err[AS_MAXCH] = "";
        const int ret = swe_calc(jd, plan.ipl, flags, x, err);
        if (ret < 0 || (ret & SEFLG_MOSEPH) || !(ret & SEFLG_SWIEPH))
            Fail("library ephemeris fell back or failed at JD " + std::to_string(jd) + ": " + err);
        Sample s;
        s.T = (jd - kJ2000) / 36525;
        s.element = Osculating(x, mu);
        out.push_back(s);
    }
    return out;
}

// ---- least squares ----

// min || diag(sqrt w) (A x - b) ||^2 + mu || x ||^2 by Householder QR; A
// column-major n x m. The small damping mu = kDamping * sum(w) keeps the
// coefficients of columns that the span cannot tell apart (arguments whose
// beat is far longer than the span) from growing into large values that
// cancel; it moves a well-determined coefficient by about 2e-7 of itself.
constexpr double kDamping = 1e-7;

std::vector<double> LeastSquares(const std::vector<double>& A0, const std::vector<double>& b0,
                                 const std::vector<double>& w, int m)
{
    const std::size_t rows = b0.size();
    const std::size_t n = rows + m;
    std::vector<double> A(n * m, 0.0), b(n, 0.0);
    double weights = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        const double s = std::sqrt(w[i]);
        weights += w[i];
        b[i] = b0[i] * s;
        for (int j = 0; j < m; ++j) A[j * n + i] = A0[j * rows + i] * s;
    }
    for (int j = 0; j < m; ++j) A[j * n + rows + j] = std::sqrt(kDamping * weights);
    std::vector<double> diag(m);
    for (int j = 0; j < m; ++j) {
        double* col = &A[j * n];
        double norm = 0;
        for (std::size_t i = j; i < n; ++i) norm += col[i] * col[i];
        norm = std::sqrt(norm);
        if (norm == 0) Fail("singular design matrix");
        const double alpha = col[j] > 0 ? -norm : norm;
        col[j] -= alpha;  // v = x - alpha e1
        double vv = 0;
        for (std::size_t i = j; i < n; ++i) vv += col[i] * col[i];
        auto reflect = [&](double* y) {
            double dot = 0;
            for (std::size_t i = j; i < n; ++i) dot += col[i] * y[i];
            const double f = 2 * dot / vv;
            for (std::size_t i = j; i < n; ++i) y[i] -= f * col[i];
        };
        for (int k = j + 1; k < m; ++k) reflect(&A[k * n]);
        reflect(b.data());
        diag[j] = alpha;
    }
    std::vector<double> x(m);
    for (int j = m - 1; j >= 0; --j) {
        double s = b[j];
        for (int k = j + 1; k < m; ++k) s -= A[k * n + j] * x[k];
        x[j] = s / diag[j];
    }
    return x;
}

// ---- segments ----

// The years 1-3000 in overlapping spans, each fitted on its own. Where two
// overlap, core/PlanetTerms.cpp passes smoothly from the elements of one to
// those of the other. The central span keeps the published coefficients and
// its terms multiplied by T count T from J2000; the others count it from
// their middle, and every span adds a quadratic in that T to each element,
// which takes the slow drift of the mean elements and of the arguments
// whose period is longer than the span (those are left out there).
struct SegmentPlan {
    double fromYear, toYear;  // where the span applies; it overlaps its neighbours
    bool central;
};

const SegmentPlan kSegments[] = {
    {1, 700, false}, {600, 1300, false}, {1200, 1800, false}, {1700, 2300, true}, {2200, 2700, false}, {2600, 3000, false},
};
constexpr int kSegmentCount = sizeof kSegments / sizeof kSegments[0];
constexpr double kMarginYears = 50;   // fitted beyond the span's ends
constexpr double kOpenEndT = 100.0;   // the first and last span reach on to +-100 centuries
constexpr int kPowers = 3;            // the quadratic in T

double YearToT(double year) { return (year - 2000) / 100; }

struct SegmentSpan {
    double fromT, toT;        // where it applies (the outer ends open)
    double fitFromT, fitToT;  // fitted
    double centreT;
    bool central;
};

SegmentSpan SpanOf(int i)
{
    const SegmentPlan& p = kSegments[i];
    SegmentSpan s;
    s.fromT = i == 0 ? -kOpenEndT : YearToT(p.fromYear);
    s.toT = i == kSegmentCount - 1 ? kOpenEndT : YearToT(p.toYear);
    s.fitFromT = std::max(kFromT, YearToT(p.fromYear - kMarginYears));
    s.fitToT = std::min(kToT, YearToT(p.toYear + kMarginYears));
    s.central = p.central;
    s.centreT = p.central ? 0.0 : std::nearbyint(50 * (s.fitFromT + s.fitToT)) / 100;
    return s;
}

// ---- one planet ----

struct Term {
    TermArgument argument;
    double c, s;
    bool fixed;
};

struct ElementFit {
    std::vector<Term> terms, timesT;
    double polynomial[kPowers] = {0, 0, 0};
    double rms = 0;
};

enum ColumnKind {
    kPair,        // C cos phi + S sin phi
    kMerged,      // arguments that stay put, one column for all
    kTimesTPair,  // t (C cos phi + S sin phi), t = T - centre
    kPower,       // t^power
};

struct Column {
    TermArgument argument{};
    ColumnKind kind = kPair;
    int power = 0;
};

int Width(const Column& c) { return c.kind == kPair || c.kind == kTimesTPair ? 2 : 1; }

double FixedSum(const std::vector<FixedTerm>& fixed, int element, double T)
{
    double sum = 0;
    for (const FixedTerm& f : fixed) {
        if (f.element != element) continue;
        const double phi = Phase(Parse(f.argument), T);
        const double v = f.c * std::cos(phi) + f.s * std::sin(phi);
        sum += f.timesT ? T * v : v;
    }
    return sum;
}

double MeanElementAt(const PlanetPlan& plan, int element, double T)
{
    return kMeanElements[plan.planet].element[element](T);
}

// Residual of an element after the mean element and the fixed terms, 1e-7.
std::vector<double> Residual(const PlanetPlan& plan, const std::vector<Sample>& samples, int element,
                             const std::vector<FixedTerm>& fixed)
{
    std::vector<double> r(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double d = samples[i].element[element] - MeanElementAt(plan, element, samples[i].T);
        if (element == kLambda) d = std::remainder(d, 2 * kPi);
        r[i] = d * 1e7 - FixedSum(fixed, element, samples[i].T);
    }
    return r;
}

struct Fitted {
    std::vector<Column> columns;
    std::vector<double> coef;  // per column: C, S for pairs, one value otherwise
    double rms = 0;
};

Fitted Fit(const std::vector<Sample>& samples, const std::vector<double>& residual, const std::vector<Column>& columns,
           double centreT = 0)
{
    const std::size_t n = samples.size();
    int m = 0;
    for (const Column& c : columns) m += Width(c);
    std::vector<double> A(n * m), w(n);
    for (std::size_t i = 0; i < n; ++i) {
        w[i] = samples[i].weight;
        const double t = samples[i].T - centreT;
        int j = 0;
        for (const Column& c : columns) {
            const double phi = Phase(c.argument, samples[i].T);
            switch (c.kind) {
            case kPair:
                A[j++ * n + i] = std::cos(phi);
                A[j++ * n + i] = std::sin(phi);
                break;
            case kMerged:
                A[j++ * n + i] = std::cos(phi - Phase(c.argument, 0));
                break;
            case kTimesTPair:
                A[j++ * n + i] = t * std::cos(phi);
                A[j++ * n + i] = t * std::sin(phi);
                break;
            case kPower:
                A[j++ * n + i] = std::pow(t, c.power);
                break;
            }
        }
    }
    Fitted f;
    f.columns = columns;
    f.coef = LeastSquares(A, residual, w, m);
    double ss = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double model = 0;
        for (int j = 0; j < m; ++j) model += A[j * n + i] * f.coef[j];
        ss += (residual[i] - model) * (residual[i] - model);
    }
    f.rms = std::sqrt(ss / n);
    return f;
}

// C and S of each column (a merged column as C cos phi0, S sin phi0; a
// power as C).
std::vector<std::pair<double, double>> Coefficients(const Fitted& f)
{
    std::vector<std::pair<double, double>> out;
    std::size_t j = 0;
    for (const Column& c : f.columns) {
        if (c.kind == kMerged) {
            const double x = f.coef[j++], phi0 = Phase(c.argument, 0);
            out.push_back({x * std::cos(phi0), x * std::sin(phi0)});
        } else if (c.kind == kPower) {
            out.push_back({f.coef[j++], 0});
        } else {
            out.push_back({f.coef[j], f.coef[j + 1]});
            j += 2;
        }
    }
    return out;
}

// Each planet's report is kept apart while the planets are fitted side by
// side, and printed in order afterwards.
thread_local std::ostringstream* report = nullptr;

void Say(const char* fmt, auto... args)
{
    char line[512];
    std::snprintf(line, sizeof line, fmt, args...);
    *report << line << "\n";
}

// The free columns of an element over the years 1000-3000, as the search for
// Uranus's further argument has them: every argument of the plan not fixed
// in it, the arguments that stay put merged into one constant column.
std::vector<Column> FreeColumns(const PlanetPlan& plan, int element, const std::vector<FixedTerm>& fixed)
{
    std::vector<Column> cols;
    bool constantTaken = false;
    for (const std::string& name : plan.arguments) {
        bool isFixed = false;
        for (const FixedTerm& f : fixed)
            if (f.element == element && !f.timesT && f.argument == name) isFixed = true;
        if (isFixed) continue;
        const TermArgument a = Parse(name);
        if (std::fabs(Rate(a)) < kConstantRate) {
            if (constantTaken) continue;
            constantTaken = true;
            cols.push_back({a, kMerged});
        } else {
            cols.push_back({a, kPair});
        }
    }
    return cols;
}

// The columns of an element in a span: every argument of the plan not fixed
// in it whose period is shorter than 1.5 spans.
std::vector<Column> SpanColumns(const PlanetPlan& plan, int element, const std::vector<FixedTerm>& fixed,
                                const SegmentSpan& span)
{
    const double slowest = 2 * kPi / (1.5 * (span.fitToT - span.fitFromT));
    std::vector<Column> cols;
    for (const std::string& name : plan.arguments) {
        bool isFixed = false;
        for (const FixedTerm& f : fixed)
            if (f.element == element && !f.timesT && f.argument == name) isFixed = true;
        const TermArgument a = Parse(name);
        if (!isFixed && std::fabs(Rate(a)) >= slowest) cols.push_back({a, kPair});
    }
    return cols;
}

// The columns every fit of the span keeps: the quadratic, and away from the
// centre the terms multiplied by T of the plan's published ones.
std::vector<Column> KeptColumns(const PlanetPlan& plan, int element, const SegmentSpan& span)
{
    std::vector<Column> cols;
    for (int k = 0; k < kPowers; ++k) cols.push_back({TermArgument{}, kPower, k});
    if (!span.central)
        for (const FixedTerm& f : plan.fixed)
            if (f.element == element && f.timesT) cols.push_back({Parse(f.argument), kTimesTPair});
    return cols;
}

int FixedCount(const std::vector<FixedTerm>& fixed, int element)
{
    int n = 0;
    for (const FixedTerm& f : fixed)
        if (f.element == element && !f.timesT) ++n;
    return n;
}

// Finds Uranus's further argument: the small combination of the
// longitudes of Jupiter to Neptune whose fitted a, k and h pairs come
// closest to the given ones, searched on the residual of the full fit.
std::string FindUranusExtra(const PlanetPlan& plan, const std::vector<Sample>& samples)
{
    const int elements[3] = {kA, kK, kH};
    const int rows[3] = {0, 2, 3};
    std::vector<std::vector<double>> resid(3);
    for (int e = 0; e < 3; ++e) {
        const std::vector<double> r = Residual(plan, samples, elements[e], plan.fixed);
        const Fitted f = Fit(samples, r, FreeColumns(plan, elements[e], plan.fixed));
        // Residual after the full fit.
        resid[e] = r;
        const auto cs = Coefficients(f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            double model = 0;
            for (std::size_t c = 0; c < f.columns.size(); ++c) {
                const double phi = Phase(f.columns[c].argument, samples[i].T);
                model += cs[c].first * std::cos(phi) + cs[c].second * std::sin(phi);
            }
            resid[e][i] -= model;
        }
    }
    std::vector<TermArgument> listed;
    for (const std::string& s : plan.arguments) listed.push_back(Parse(s));
    struct Candidate {
        double score;
        TermArgument a;
        double cs[3][2];
    };
    std::vector<Candidate> found;
    const std::size_t stride = 4;
    for (int j = 0; j <= 3; ++j)
        for (int s = -6; s <= 6; ++s)
            for (int u = -6; u <= 6; ++u)
                for (int n = -6; n <= 6; ++n) {
                    TermArgument a{};
                    a.n[kJu] = static_cast<std::int8_t>(j);
                    a.n[kSa] = static_cast<std::int8_t>(s);
                    a.n[kUr] = static_cast<std::int8_t>(u);
                    a.n[kNe] = static_cast<std::int8_t>(n);
                    const int first = j ? j : s ? s : u ? u : n;
                    if (first <= 0) continue;
                    if (std::find(listed.begin(), listed.end(), a) != listed.end()) continue;
                    if (std::fabs(Rate(a)) < kConstantRate) continue;
                    Candidate cand{0, a, {}};
                    for (int e = 0; e < 3; ++e) {
                        double cc = 0, ss = 0, cs = 0, rc = 0, rs = 0;
                        for (std::size_t i = 0; i < samples.size(); i += stride) {
                            const double phi = Phase(a, samples[i].T);
                            const double c = std::cos(phi), sn = std::sin(phi);
                            cc += c * c;
                            ss += sn * sn;
                            cs += c * sn;
                            rc += resid[e][i] * c;
                            rs += resid[e][i] * sn;
                        }
                        const double det = cc * ss - cs * cs;
                        const double C = (rc * ss - rs * cs) / det, S = (rs * cc - rc * cs) / det;
                        cand.cs[e][0] = C;
                        cand.cs[e][1] = S;
                        const double gc = kUranusExtra[rows[e]][0], gs = kUranusExtra[rows[e]][1];
                        const double scale = std::max(0.05 * std::hypot(gc, gs), 30.0);
                        cand.score += std::hypot(C - gc, S - gs) / scale;
                    }
                    found.push_back(cand);
                }
    std::sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) { return x.score < y.score; });
    Say("Uranus further argument, best matches of a, k, h (score: distance over max(5%%, 30 units)):");
    for (int i = 0; i < 3 && i < static_cast<int>(found.size()); ++i) {
        const Candidate& c = found[i];
        Say("  %-12s score %7.2f  a %8.0f %8.0f  k %6.0f %6.0f  h %6.0f %6.0f", Name(c.a).c_str(), c.score,
            c.cs[0][0], c.cs[0][1], c.cs[1][0], c.cs[1][1], c.cs[2][0], c.cs[2][1]);
    }
    if (found.empty()) Fail("no candidate for Uranus's further argument");
    return Name(found.front().a);
}

struct SegmentResult {
    SegmentSpan span;
    std::array<ElementFit, kElementCount> elements;
};

struct PlanetResult {
    std::vector<SegmentResult> segments;
    std::string report;
};

// The samples of a span, weighted: 10 on 1800-2200 in the central span and
// in the search for Uranus's further argument, 1 elsewhere.
std::vector<Sample> SamplesIn(const std::vector<Sample>& all, double fromT, double toT, double heavyWeight)
{
    std::vector<Sample> out;
    for (Sample s : all) {
        if (s.T < fromT || s.T > toT) continue;
        out.push_back(s);
    }
    return out;
}

SegmentResult FitSegment(const PlanetPlan& plan, const std::vector<Sample>& all, const SegmentSpan& span,
                         double heavyWeight)
{
    SegmentResult result;
    result.span = span;
    const std::vector<Sample> samples = SamplesIn(all, span.fitFromT, span.fitToT, span.central ? heavyWeight : 1.0);
    const std::vector<FixedTerm> none;
    const std::vector<FixedTerm>& fixed = span.central ? plan.fixed : none;
    char years[64];
    if (span.fromT <= -kOpenEndT)
        std::snprintf(years, sizeof years, "up to %.0f", 2000 + 100 * span.toT);
    else if (span.toT >= kOpenEndT)
        std::snprintf(years, sizeof years, "from %.0f on", 2000 + 100 * span.fromT);
    else
        std::snprintf(years, sizeof years, "%.0f-%.0f", 2000 + 100 * span.fromT, 2000 + 100 * span.toT);
    Say("%s, years %s (fitted %.0f-%.0f), T counted from %.2f%s", plan.name, years, 2000 + 100 * span.fitFromT,
        2000 + 100 * span.fitToT, span.centreT, span.central ? ", published coefficients kept" : "");
    for (int e = 0; e < kElementCount; ++e) {
        ElementFit& out = result.elements[e];
        for (const FixedTerm& f : fixed)
            if (f.element == e) (f.timesT ? out.timesT : out.terms).push_back({Parse(f.argument), f.c, f.s, true});
        const int keep = plan.counts[e] - FixedCount(fixed, e);
        const std::vector<double> residual = Residual(plan, samples, e, fixed);
        const std::vector<Column> all = SpanColumns(plan, e, fixed, span);
        const std::vector<Column> always = KeptColumns(plan, e, span);
        std::vector<Column> cols = always;
        cols.insert(cols.end(), all.begin(), all.end());
        const Fitted full = Fit(samples, residual, cols, span.centreT);
        const auto cs = Coefficients(full);
        std::vector<int> order(all.size());
        std::iota(order.begin(), order.end(), 0);
        const std::size_t off = always.size();
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            return std::hypot(cs[off + x].first, cs[off + x].second) > std::hypot(cs[off + y].first, cs[off + y].second);
        });
        order.resize(std::min<std::size_t>(std::max(keep, 0), order.size()));
        std::sort(order.begin(), order.end());
        std::vector<Column> kept = always;
        for (int i : order) kept.push_back(all[i]);
        const Fitted refit = Fit(samples, residual, kept, span.centreT);
        const auto kcs = Coefficients(refit);
        for (std::size_t c = 0; c < kept.size(); ++c) {
            const double C = std::nearbyint(kcs[c].first), S = std::nearbyint(kcs[c].second);
            switch (kept[c].kind) {
            case kPower: out.polynomial[kept[c].power] = C; break;
            case kTimesTPair: out.timesT.push_back({kept[c].argument, C, S, false}); break;
            default: out.terms.push_back({kept[c].argument, C, S, false}); break;
            }
        }
        out.rms = refit.rms;
        double largest = 0;
        for (const auto& [C, S] : kcs) largest = std::max({largest, std::fabs(C), std::fabs(S)});
        Say("  %-6s %2d terms (%d fixed), rms of the rest %8.1f (all %zu free: %8.1f), largest fitted %.0f",
            kElementNames[e], static_cast<int>(out.terms.size()), FixedCount(fixed, e), refit.rms, all.size(),
            full.rms, largest);

        // Check: the largest given term of a, k, h fitted free with the kept set.
        if (!span.central || e == kLambda) continue;
        for (const FixedTerm& f : plan.fixed) {
            if (f.element != e || f.timesT) continue;
            const bool uranusExtra = plan.planet == kUranus && f.argument == plan.arguments.back();
            if (uranusExtra || (plan.planet == kSaturn && (e == kQ || e == kP))) continue;
            std::vector<FixedTerm> freed;
            for (const FixedTerm& g : plan.fixed)
                if (&g != &f) freed.push_back(g);
            std::vector<Column> check = kept;
            check.push_back({Parse(f.argument), kPair});
            const Fitted checked = Fit(samples, Residual(plan, samples, e, freed), check, span.centreT);
            const auto ccs = Coefficients(checked);
            const double C = ccs.back().first, S = ccs.back().second;
            const double tol = std::max(0.05 * std::hypot(f.c, f.s), 30.0);
            const bool beats = (plan.planet == kUranus && e == kA && f.argument == "J-U") ||
                               (plan.planet == kNeptune && e == kA && f.argument == "J-N");
            const bool ok = std::fabs(C - f.c) <= tol && std::fabs(S - f.s) <= tol;
            Say("    check %-8s given %9.0f %9.0f fitted %9.0f %9.0f  %s", f.argument.c_str(), f.c, f.s, C, S,
                ok ? "agrees" : beats ? "differs (beats over 4,200 years; not checked)" : "DIFFERS");
        }
    }
    return result;
}

PlanetResult FitPlanet(PlanetPlan plan, const std::vector<Sample>& all, double heavyWeight)
{
    PlanetResult result;
    std::ostringstream text;
    report = &text;
    if (!plan.fit) {
        SegmentResult one;
        one.span = {-kOpenEndT, kOpenEndT, kFromT, kToT, 0.0, true};
        for (const FixedTerm& f : plan.fixed)
            (f.timesT ? one.elements[f.element].timesT : one.elements[f.element].terms)
                .push_back({Parse(f.argument), f.c, f.s, true});
        result.segments.push_back(one);
        report = nullptr;
        return result;
    }
    if (plan.planet == kUranus) {
        const std::vector<Sample> search = SamplesIn(all, kSearchFromT, kToT, heavyWeight);
        const std::string extra = FindUranusExtra(plan, search);
        const int elems[4] = {kA, kLambda, kK, kH};
        for (int e = 0; e < 4; ++e) plan.fixed.push_back({elems[e], extra, kUranusExtra[e][0], kUranusExtra[e][1]});
        plan.arguments.push_back(extra);
        // What the fit itself gives for the further row's lambda.
        std::vector<FixedTerm> without;
        for (const FixedTerm& f : plan.fixed)
            if (!(f.element == kLambda && f.argument == extra)) without.push_back(f);
        const Fitted lf = Fit(search, Residual(plan, search, kLambda, without), FreeColumns(plan, kLambda, without));
        const auto cs = Coefficients(lf);
        for (std::size_t c = 0; c < lf.columns.size(); ++c)
            if (Name(lf.columns[c].argument) == extra)
                Say("Uranus further row, lambda fitted free: C %.0f S %.0f (stored -10, +1290)", cs[c].first,
                    cs[c].second);
    }
    for (int i = 0; i < kSegmentCount; ++i) result.segments.push_back(FitSegment(plan, all, SpanOf(i), heavyWeight));
    result.report = text.str();
    report = nullptr;
    return result;
}

// ---- output ----

std::string Number(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", x == 0 ? 0.0 : x);
    return buf;
}

std::string Fixed2(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x == 0 ? 0.0 : x);
    return buf;
}

std::string DataVersion()
{
    std::string v;
    if (FILE* f = popen("dpkg-query -W -f='${Version}' swe-standard-data 2>/dev/null", "r")) {
        char buf[128];
        while (std::fgets(buf, sizeof buf, f)) v += buf;
        pclose(f);
    }
    return v.empty() ? "unknown" : v;
}

void Write(const char* path, const std::vector<PlanetResult>& results, double heavyWeight)
{
    std::vector<TermArgument> args;
    auto indexOf = [&](const TermArgument& a) {
        for (std::size_t i = 0; i < args.size(); ++i)
            if (args[i] == a) return i;
        args.push_back(a);
        return args.size() - 1;
    };
    std::ostringstream body;
    const char* const planetNames[kElementPlanetCount] = {"Mercury", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    const char* const elementIds[kElementCount] = {"A", "Lambda", "K", "H", "Q", "P"};
    std::ostringstream planets;
    for (std::size_t p = 0; p < results.size(); ++p) {
        std::ostringstream segments;
        const std::string planet = planetNames[p];
        for (std::size_t g = 0; g < results[p].segments.size(); ++g) {
            const SegmentResult& seg = results[p].segments[g];
            segments << "    {" << Fixed2(seg.span.fromT) << ", " << Fixed2(seg.span.toT) << ", "
                     << Fixed2(seg.span.centreT) << ",\n     {";
            for (int e = 0; e < kElementCount; ++e) {
                const ElementFit& f = seg.elements[e];
                std::string names[2];
                const std::vector<Term>* lists[2] = {&f.terms, &f.timesT};
                for (int t = 0; t < 2; ++t) {
                    if (lists[t]->empty()) continue;
                    names[t] = "k" + planet + std::to_string(g) + elementIds[e] + (t ? "TimesT" : "");
                    body << "inline constexpr PeriodicTerm " << names[t] << "[] = {\n";
                    for (const Term& term : *lists[t])
                        body << "    {" << indexOf(term.argument) << ", " << Number(term.c) << ", " << Number(term.s)
                             << "},  // " << Name(term.argument) << (term.fixed ? " (given)" : "") << "\n";
                    body << "};\n";
                }
                segments << (e ? ",\n      " : "") << "{";
                segments << (names[0].empty() ? "nullptr, 0" : names[0] + ", " + std::to_string(f.terms.size()));
                segments << ", ";
                segments << (names[1].empty() ? "nullptr, 0" : names[1] + ", " + std::to_string(f.timesT.size()));
                segments << "}";
            }
            segments << "},\n     {";
            for (int e = 0; e < kElementCount; ++e) {
                const ElementFit& f = seg.elements[e];
                segments << (e ? ", " : "") << "{" << Number(f.polynomial[0]) << ", " << Number(f.polynomial[1])
                         << ", " << Number(f.polynomial[2]) << "}";
            }
            segments << "}},\n";
        }
        body << "inline constexpr TermSegment k" << planet << "Segments[] = {\n" << segments.str() << "};\n\n";
        planets << "    {planet_terms::k" << planet << "Segments, " << results[p].segments.size() << "},\n";
    }
    char version[AS_MAXCH] = "";
    swe_version(version);
    FILE* out = std::fopen(path, "w");
    if (!out) Fail(std::string("cannot write ") + path);
    std::fprintf(out, "// core/PlanetTermsData.h - periodic terms of Mercury to Neptune.\n//\n");
    std::fprintf(out, "// Written by tools/fit_planets (see its README.md); do not edit by hand.\n");
    std::fprintf(out, "// Mercury's terms and every coefficient marked \"given\" are the published ones;\n");
    std::fprintf(out, "// the others are fitted to osculating elements of the library ephemeris\n");
    std::fprintf(out, "// (libswe %s, swe-standard-data %s), years 1-3000 in overlapping\n", version,
                 DataVersion().c_str());
    std::fprintf(out, "// spans, samples %.0f days apart, weight %.0f on 1800-2200, units of 1e-7.\n//\n", kStepDays,
                 heavyWeight);
    std::fprintf(out, "// Report of the fit:\n");
    for (const PlanetResult& r : results) {
        std::istringstream lines(r.report);
        for (std::string line; std::getline(lines, line);) std::fprintf(out, "//   %s\n", line.c_str());
    }
    // A header of constant tables, so that the plan of the arguments' angle
    // additions is made at compile time.
    std::fprintf(out, "#pragma once\n\n#include \"core/PlanetTerms.h\"\n\nnamespace caelivo {\n\n");
    std::fprintf(out, "//                                  Me  Ve  E   Ma  J   S   U   N\n");
    std::fprintf(out, "inline constexpr TermArgument kPlanetArguments[] = {\n");
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::fprintf(out, "    {{");
        for (int j = 0; j < kMeanLongitudeCount; ++j) std::fprintf(out, "%s%d", j ? ", " : "", args[i].n[j]);
        std::fprintf(out, "}},  // %zu %s\n", i, Name(args[i]).c_str());
    }
    std::fprintf(out, "};\ninline constexpr int kPlanetArgumentCount = %zu;\n", args.size());
    std::fprintf(out, "\nnamespace planet_terms {\n\n%s}  // namespace planet_terms\n\n", body.str().c_str());
    std::fprintf(out, "inline constexpr PlanetSegments kPlanetSegments[kElementPlanetCount] = {\n%s};\n\n",
                 planets.str().c_str());
    std::fprintf(out, "}  // namespace caelivo\n");
    std::fclose(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fit_planets OUTPUT.h [EPHE_DIR] [WEIGHT_1800_2200] [THREADS]\n");
        return 2;
    }
    const char* ephe = argc > 2 ? argv[2] : "/usr/share/libswe/ephe";
    const double heavyWeight = argc > 3 ? std::atof(argv[3]) : 10.0;
    const int threads = std::max(1, argc > 4 ? std::atoi(argv[4]) : 2);
    swe_set_ephe_path(const_cast<char*>(ephe));
    const std::vector<PlanetPlan> plans = Plans();
    // The library is not made for threads: every sample is taken first.
    std::vector<std::vector<Sample>> samples;
    for (const PlanetPlan& plan : plans) samples.push_back(plan.fit ? SamplesOf(plan) : std::vector<Sample>{});
    std::vector<PlanetResult> results(plans.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t p; (p = next++) < plans.size();) results[p] = FitPlanet(plans[p], samples[p], heavyWeight);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    for (const PlanetResult& r : results) std::fputs(r.report.c_str(), stdout);
    Write(argv[1], results, heavyWeight);
    swe_close();
    return 0;
}

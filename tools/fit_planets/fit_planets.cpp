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
// arguments by Householder QR least squares over the years 1000-3000,
// keeps the fixed number of largest terms per element and fits those again.
// Coefficients are rounded to whole units of 1e-7. See README.md.
#include "core/MeanLongitudes.h"
#include "core/PlanetElements.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

using namespace caelivo;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kGauss = 0.01720209895;
constexpr double kJ2000 = 2451545.0;
constexpr double kFromT = -10.0;  // 1000
constexpr double kToT = 10.0;     // 3000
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
    double weight;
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

std::vector<Sample> SamplesOf(const PlanetPlan& plan, double heavyWeight)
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
        s.weight = (s.T >= kHeavyFromT && s.T <= kHeavyToT) ? heavyWeight : 1.0;
        s.element = Osculating(x, mu);
        out.push_back(s);
    }
    return out;
}

// ---- least squares ----

// min || diag(sqrt w) (A x - b) || by Householder QR; A column-major n x m.
std::vector<double> LeastSquares(std::vector<double> A, std::vector<double> b, const std::vector<double>& w, int m)
{
    const std::size_t n = b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double s = std::sqrt(w[i]);
        b[i] *= s;
        for (int j = 0; j < m; ++j) A[j * n + i] *= s;
    }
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

// ---- one planet ----

struct Term {
    TermArgument argument;
    double c, s;
    bool fixed;
};

struct ElementFit {
    std::vector<Term> terms, timesT;
    double rms = 0;
};

struct Column {
    TermArgument argument;
    bool constant;  // one shared column for the arguments that stay put
};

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
    std::vector<double> coef;  // c, s per varying column; one value per constant column
    double rms = 0;
};

Fitted Fit(const std::vector<Sample>& samples, const std::vector<double>& residual, const std::vector<Column>& columns)
{
    const std::size_t n = samples.size();
    int m = 0;
    for (const Column& c : columns) m += c.constant ? 1 : 2;
    std::vector<double> A(n * m), w(n);
    for (std::size_t i = 0; i < n; ++i) {
        w[i] = samples[i].weight;
        int j = 0;
        for (const Column& c : columns) {
            const double phi = Phase(c.argument, samples[i].T);
            if (c.constant) {
                A[j++ * n + i] = std::cos(phi - Phase(c.argument, 0));
            } else {
                A[j++ * n + i] = std::cos(phi);
                A[j++ * n + i] = std::sin(phi);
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

// C and S of each column (a constant column as C cos phi0, S sin phi0).
std::vector<std::pair<double, double>> Coefficients(const Fitted& f)
{
    std::vector<std::pair<double, double>> out;
    std::size_t j = 0;
    for (const Column& c : f.columns) {
        if (c.constant) {
            const double x = f.coef[j++], phi0 = Phase(c.argument, 0);
            out.push_back({x * std::cos(phi0), x * std::sin(phi0)});
        } else {
            out.push_back({f.coef[j], f.coef[j + 1]});
            j += 2;
        }
    }
    return out;
}

std::ostringstream report;

void Say(const char* fmt, auto... args)
{
    char line[512];
    std::snprintf(line, sizeof line, fmt, args...);
    report << line << "\n";
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
}

// The free columns of an element: every argument of the plan not fixed in
// it, the arguments that stay put merged into one constant column.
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
            cols.push_back({a, true});
        } else {
            cols.push_back({a, false});
        }
    }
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

struct PlanetResult {
    std::array<ElementFit, kElementCount> elements;
};

PlanetResult FitPlanet(PlanetPlan plan, double heavyWeight)
{
    PlanetResult result;
    if (!plan.fit) {
        for (const FixedTerm& f : plan.fixed)
            (f.timesT ? result.elements[f.element].timesT : result.elements[f.element].terms)
                .push_back({Parse(f.argument), f.c, f.s, true});
        return result;
    }
    const std::vector<Sample> samples = SamplesOf(plan, heavyWeight);
    if (plan.planet == kUranus) {
        const std::string extra = FindUranusExtra(plan, samples);
        const int elems[4] = {kA, kLambda, kK, kH};
        for (int e = 0; e < 4; ++e) plan.fixed.push_back({elems[e], extra, kUranusExtra[e][0], kUranusExtra[e][1]});
        plan.arguments.push_back(extra);
        // What the fit itself gives for the further row's lambda.
        std::vector<FixedTerm> without;
        for (const FixedTerm& f : plan.fixed)
            if (!(f.element == kLambda && f.argument == extra)) without.push_back(f);
        const Fitted lf = Fit(samples, Residual(plan, samples, kLambda, without), FreeColumns(plan, kLambda, without));
        const auto cs = Coefficients(lf);
        for (std::size_t c = 0; c < lf.columns.size(); ++c)
            if (Name(lf.columns[c].argument) == extra)
                Say("Uranus further row, lambda fitted free: C %.0f S %.0f (stored -10, +1290)", cs[c].first,
                    cs[c].second);
    }
    for (int e = 0; e < kElementCount; ++e) {
        ElementFit& out = result.elements[e];
        for (const FixedTerm& f : plan.fixed)
            if (f.element == e) (f.timesT ? out.timesT : out.terms).push_back({Parse(f.argument), f.c, f.s, true});
        const int keep = plan.counts[e] - FixedCount(plan.fixed, e);
        if (keep <= 0) continue;
        const std::vector<double> residual = Residual(plan, samples, e, plan.fixed);
        const std::vector<Column> all = FreeColumns(plan, e, plan.fixed);
        const Fitted full = Fit(samples, residual, all);
        const auto cs = Coefficients(full);
        std::vector<int> order(all.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            return std::hypot(cs[x].first, cs[x].second) > std::hypot(cs[y].first, cs[y].second);
        });
        order.resize(std::min<std::size_t>(keep, order.size()));
        std::sort(order.begin(), order.end());
        std::vector<Column> kept;
        for (int i : order) kept.push_back(all[i]);
        const Fitted refit = Fit(samples, residual, kept);
        const auto kcs = Coefficients(refit);
        for (std::size_t c = 0; c < kept.size(); ++c)
            out.terms.push_back({kept[c].argument, std::nearbyint(kcs[c].first), std::nearbyint(kcs[c].second), false});
        out.rms = refit.rms;
        Say("%-8s %-6s %2d terms (%d fixed), rms of the rest %8.1f (all %zu free: %8.1f)", plan.name,
            kElementNames[e], plan.counts[e], FixedCount(plan.fixed, e), refit.rms, all.size(), full.rms);

        // Check: the largest given term of a, k, h fitted free with the kept set.
        if (e == kLambda) continue;
        for (const FixedTerm& f : plan.fixed) {
            if (f.element != e || f.timesT) continue;
            const bool uranusExtra = plan.planet == kUranus && f.argument == plan.arguments.back();
            if (uranusExtra || (plan.planet == kSaturn && (e == kQ || e == kP))) continue;
            std::vector<FixedTerm> freed;
            for (const FixedTerm& g : plan.fixed)
                if (&g != &f) freed.push_back(g);
            std::vector<Column> cols = kept;
            cols.push_back({Parse(f.argument), false});
            const Fitted check = Fit(samples, Residual(plan, samples, e, freed), cols);
            const auto ccs = Coefficients(check);
            const double C = ccs.back().first, S = ccs.back().second;
            const double tol = std::max(0.05 * std::hypot(f.c, f.s), 30.0);
            const bool beats = (plan.planet == kUranus && e == kA && f.argument == "J-U") ||
                               (plan.planet == kNeptune && e == kA && f.argument == "J-N");
            const bool ok = std::fabs(C - f.c) <= tol && std::fabs(S - f.s) <= tol;
            Say("  check %-6s %-8s given %9.0f %9.0f fitted %9.0f %9.0f  %s", kElementNames[e], f.argument.c_str(),
                f.c, f.s, C, S, ok ? "agrees" : beats ? "differs (beats over 4,200 years; not checked)" : "DIFFERS");
        }
    }
    return result;
}

// ---- output ----

std::string Number(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", x == 0 ? 0.0 : x);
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

void Write(const char* path, const std::vector<PlanetPlan>& plans, const std::vector<PlanetResult>& results,
           double heavyWeight)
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
    std::ostringstream series;
    for (std::size_t p = 0; p < results.size(); ++p) {
        series << "    {{";
        for (int e = 0; e < kElementCount; ++e) {
            const ElementFit& f = results[p].elements[e];
            std::string names[2];
            const std::vector<Term>* lists[2] = {&f.terms, &f.timesT};
            for (int t = 0; t < 2; ++t) {
                if (lists[t]->empty()) continue;
                names[t] = std::string("k") + planetNames[p] + elementIds[e] + (t ? "TimesT" : "");
                body << "inline constexpr PeriodicTerm " << names[t] << "[] = {\n";
                for (const Term& term : *lists[t])
                    body << "    {" << indexOf(term.argument) << ", " << Number(term.c) << ", " << Number(term.s)
                         << "},  // " << Name(term.argument) << (term.fixed ? " (given)" : "") << "\n";
                body << "};\n";
            }
            series << (e ? ",\n      " : "") << "{";
            series << (names[0].empty() ? "nullptr, 0"
                                        : "planet_terms::" + names[0] + ", " + std::to_string(f.terms.size()));
            series << ", ";
            series << (names[1].empty() ? "nullptr, 0"
                                        : "planet_terms::" + names[1] + ", " + std::to_string(f.timesT.size()));
            series << "}";
        }
        series << "}},  // " << planetNames[p] << "\n";
    }
    char version[AS_MAXCH] = "";
    swe_version(version);
    FILE* out = std::fopen(path, "w");
    if (!out) Fail(std::string("cannot write ") + path);
    std::fprintf(out, "// core/PlanetTermsData.h - periodic terms of Mercury to Neptune.\n//\n");
    std::fprintf(out, "// Written by tools/fit_planets (see its README.md); do not edit by hand.\n");
    std::fprintf(out, "// Mercury's terms and every coefficient marked \"given\" are the published ones;\n");
    std::fprintf(out, "// the others are fitted to osculating elements of the library ephemeris\n");
    std::fprintf(out, "// (libswe %s, swe-standard-data %s), years 1000-3000, samples %.0f days\n", version,
                 DataVersion().c_str(), kStepDays);
    std::fprintf(out, "// apart, weight %.0f on 1800-2200, units of 1e-7.\n//\n// Report of the fit:\n", heavyWeight);
    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);) std::fprintf(out, "//   %s\n", line.c_str());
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
    std::fprintf(out, "\nnamespace planet_terms {\n\n%s\n}  // namespace planet_terms\n\n", body.str().c_str());
    std::fprintf(out,
                 "inline constexpr PlanetSeries kPlanetSeries[kElementPlanetCount] = {\n%s};\n\n}  // namespace "
                 "caelivo\n",
                 series.str().c_str());
    std::fclose(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fit_planets OUTPUT.h [EPHE_DIR] [WEIGHT_1800_2200]\n");
        return 2;
    }
    const char* ephe = argc > 2 ? argv[2] : "/usr/share/libswe/ephe";
    const double heavyWeight = argc > 3 ? std::atof(argv[3]) : 10.0;
    swe_set_ephe_path(const_cast<char*>(ephe));
    const std::vector<PlanetPlan> plans = Plans();
    std::vector<PlanetResult> results;
    for (const PlanetPlan& plan : plans) results.push_back(FitPlanet(plan, heavyWeight));
    Write(argv[1], plans, results, heavyWeight);
    swe_close();
    return 0;
}

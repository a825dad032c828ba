// tools/fit_planets/ephemeris_accuracy.cpp - worst error of each body of the
// ephemeris against the library ephemeris (libswe, standard data set) over
// the years 1-3000, and Pluto's per decade over 1800-2100. Prints the tables
// of the fit report; writes no file.
//
// Per body and span: the longitude of date against the library's geometric
// mean longitude of date; the longitude in the theory's own precession (ours
// minus the accumulated precession of core/TimeScales against the library's
// on the J2000 equinox, which takes out the part the precession formula
// gives every body alike); the latitude against the library's latitude of
// date; and for Mercury and Mars to Neptune the heliocentric longitude on the
// J2000 ecliptic, which shows the fit alone (no Sun, no precession).
// Usage: ephemeris_accuracy [EPHE_DIR] [STEP_DAYS]
#include "core/ChartModel.h"
#include "core/Moon.h"
#include "core/Planets.h"
#include "core/Sun.h"
#include "core/TimeScales.h"
#include "core/VenusPluto.h"

#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace caelivo;

namespace {

constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;
constexpr double kDeg = 57.29577951308232;

void Calc(double jd, int ipl, int flags, double* x)
{
    char err[AS_MAXCH] = "";
    const int ret = swe_calc(jd, ipl, flags | kGeometric, x, err);
    if (ret < 0 || (ret & SEFLG_MOSEPH) || !(ret & SEFLG_SWIEPH)) {
        std::fprintf(stderr, "library ephemeris fell back or failed at JD %.1f: %s\n", jd, err);
        std::exit(1);
    }
}

struct Body {
    const char* name;
    int body, ipl;
    void (*calc)(double, int);
};

void SunOnly(double jd, int slot) { CalcSun(jd, slot); }
void SunMoon(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
}

const Body kBodies[] = {
    {"Sun", 1, SE_SUN, SunOnly},          {"Moon", 2, SE_MOON, SunMoon},         {"Mercury", 3, SE_MERCURY, CalcMercury},
    {"Venus", 4, SE_VENUS, CalcVenus},    {"Mars", 5, SE_MARS, CalcMars},        {"Jupiter", 6, SE_JUPITER, CalcJupiter},
    {"Saturn", 7, SE_SATURN, CalcSaturn}, {"Uranus", 8, SE_URANUS, CalcUranus}, {"Neptune", 9, SE_NEPTUNE, CalcNeptune},
    {"Pluto", 10, SE_PLUTO, CalcPluto},
};

struct Span {
    const char* name;
    double from, to;
};

const Span kSpans[] = {
    {"1-1000", 1721425.5, 2086307.5},
    {"1000-1800", 2086307.5, 2378496.5},
    {"1800-2200", 2378496.5, 2524593.5},
    {"2200-3000", 2524593.5, 2817152.5},
};

struct Errors {
    double lonDate = 0, lonOwn = 0, lat = 0, helio = 0;
};

bool FromElements(const Body& b) { return b.body == 3 || (b.body >= 5 && b.body <= 9); }

Errors Scan(const Body& b, double from, double to, double step)
{
    Errors w;
    for (double jd = from; jd < to; jd += step) {
        b.calc(jd, 0);
        const PL& p = BodyPositions[0][b.body];
        double x[6], j[6];
        Calc(jd, b.ipl, 0, x);
        Calc(jd, b.ipl, SEFLG_J2000, j);
        const double own = p.delka - PrecessionSinceJ2000(jd) * kDeg;
        w.lonDate = std::fmax(w.lonDate, std::fabs(std::remainder(p.delka - x[0], 360.0)) * 3600);
        w.lonOwn = std::fmax(w.lonOwn, std::fabs(std::remainder(own - j[0], 360.0)) * 3600);
        w.lat = std::fmax(w.lat, std::fabs(p.sirka - x[1]) * 3600);
        if (FromElements(b)) {
            double h[6];
            Calc(jd, b.ipl, SEFLG_HELCTR | SEFLG_J2000, h);
            w.helio = std::fmax(w.helio, std::fabs(std::remainder(p.delka_helio * kDeg - h[0], 360.0)) * 3600);
        }
    }
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    swe_set_ephe_path(const_cast<char*>(argc > 1 ? argv[1] : "/usr/share/libswe/ephe"));
    const double step = argc > 2 ? std::atof(argv[2]) : 4.0;
    std::printf("Worst error in arcseconds, moments %.2f days apart: longitude of date / longitude in the\n"
                "theory's own precession / latitude of date / heliocentric longitude on the J2000 ecliptic.\n\n%-8s",
                step, "");
    for (const Span& s : kSpans) std::printf(" %28s", s.name);
    std::printf("\n");
    for (const Body& b : kBodies) {
        if (b.body == 10) continue;
        std::printf("%-8s", b.name);
        for (const Span& s : kSpans) {
            const Errors e = Scan(b, s.from, s.to, step);
            if (FromElements(b))
                std::printf("  %6.0f / %4.0f / %4.0f / %4.0f", e.lonDate, e.lonOwn, e.lat, e.helio);
            else
                std::printf("  %6.0f / %4.0f / %4.0f /    -", e.lonDate, e.lonOwn, e.lat);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("\nPluto per decade (longitude of date / latitude of date; the correction covers 1800-2100):\n");
    const Body& pluto = kBodies[9];
    for (int decade = 1780; decade < 2120; decade += 10) {
        const double from = 2451544.5 + (decade - 2000) * 365.2425, to = from + 3652.425;
        const Errors e = Scan(pluto, from, to, step / 4);
        std::printf("%d  %6.1f / %6.1f\n", decade, e.lonDate, e.lat);
    }
    swe_close();
    return 0;
}

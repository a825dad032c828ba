// tools/fit_planets/ephemeris_accuracy.cpp - worst error of each body of the
// ephemeris against the library ephemeris (libswe, standard data set) per
// century, years 1000-3000. Longitudes against the library's geometric
// positions of date; latitudes of Mercury and Mars to Neptune in the
// theory's own frame (the library's heliocentric J2000 vector plus its
// geocentric Sun with z dropped). Prints a table for the notes; no output
// file. Usage: ephemeris_accuracy [EPHE_DIR] [STEP_DAYS]
#include "core/ChartModel.h"
#include "core/Moon.h"
#include "core/Planets.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"

#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace caelivo;

namespace {

constexpr int kGeometric = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;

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
    bool frameLatitude;
};

void SunOnly(double jd, int slot) { CalcSun(jd, slot); }
void SunMoon(double jd, int slot)
{
    CalcSun(jd, slot);
    CalcMoon(jd, slot);
}

const Body kBodies[] = {
    {"Sun", 1, SE_SUN, SunOnly, false},       {"Moon", 2, SE_MOON, SunMoon, false},
    {"Mercury", 3, SE_MERCURY, CalcMercury, true}, {"Venus", 4, SE_VENUS, CalcVenus, false},
    {"Mars", 5, SE_MARS, CalcMars, true},     {"Jupiter", 6, SE_JUPITER, CalcJupiter, true},
    {"Saturn", 7, SE_SATURN, CalcSaturn, true}, {"Uranus", 8, SE_URANUS, CalcUranus, true},
    {"Neptune", 9, SE_NEPTUNE, CalcNeptune, true}, {"Pluto", 10, SE_PLUTO, CalcPluto, false},
};

}  // namespace

int main(int argc, char** argv)
{
    swe_set_ephe_path(const_cast<char*>(argc > 1 ? argv[1] : "/usr/share/libswe/ephe"));
    const double step = argc > 2 ? std::atof(argv[2]) : 4.0;
    std::printf("worst |longitude| / |latitude| error in arcseconds per century\n%-6s", "from");
    for (const Body& b : kBodies) std::printf(" %15s", b.name);
    std::printf("\n");
    for (int century = 10; century < 30; ++century) {
        const double from = 2451545.0 + (century - 20) * 36524.25, to = from + 36524.25;
        std::printf("%4d  ", century * 100);
        for (const Body& b : kBodies) {
            double worstLon = 0, worstLat = 0;
            const bool pluto = b.body == 10;
            for (double jd = from; jd < to; jd += step) {
                if (pluto && (jd < 2378496.5 || jd > 2473459.5)) continue;  // Pluto: 1800-2060 only
                b.calc(jd, 0);
                const PL& p = BodyPositions[0][b.body];
                double x[6];
                Calc(jd, b.ipl, 0, x);
                worstLon = std::fmax(worstLon, std::fabs(std::remainder(p.delka - x[0], 360.0)) * 3600);
                double lat = x[1];
                if (b.frameLatitude) {
                    double h[6], s[6];
                    Calc(jd, b.ipl, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_XYZ, h);
                    Calc(jd, SE_SUN, SEFLG_J2000 | SEFLG_XYZ, s);
                    const double gx = h[0] + s[0], gy = h[1] + s[1], gz = h[2];
                    lat = std::asin(gz / std::sqrt(gx * gx + gy * gy + gz * gz)) * 180 / M_PI;
                }
                worstLat = std::fmax(worstLat, std::fabs(p.sirka - lat) * 3600);
            }
            if (pluto && worstLon == 0)
                std::printf(" %15s", "-");
            else
                std::printf(" %7.0f/%-7.0f", worstLon, worstLat);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    swe_close();
    return 0;
}

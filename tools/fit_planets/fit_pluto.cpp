// tools/fit_planets/fit_pluto.cpp - fits the correction that brings Pluto's
// series (core/VenusPluto.cpp) onto the library ephemeris over 1800-2100,
// and writes it as core/PlutoCorrectionData.h.
//
// Input: the library ephemeris (libswe with swe-standard-data), Pluto's
// heliocentric geometric longitude, latitude and distance on the mean
// ecliptic and equinox of date, the Julian day taken as TT. The differences
// library minus series in L and B (arcseconds) and R (AU) are interpolated
// by Chebyshev polynomials at the Chebyshev nodes of the span; the series of
// coefficients is cut where every later one stays below 0.2" (1e-4 AU in R:
// the short wiggles beyond move Pluto by a few tenths of an arcsecond at
// most). The worst error of the kept coefficients on a dense
// grid is printed and copied into the head of the output. See README.md.
#include "core/VenusPluto.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace caelivo;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFrom = 2378496.5;  // 1800-01-01
constexpr double kTo = 2488069.5;    // 2100-01-01
constexpr int kNodes = 240;          // about every 15 months
constexpr double kArcsec = 648000 / kPi;

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "fit_pluto: %s\n", message.c_str());
    std::exit(1);
}

// Library minus series at jd: L and B in arcseconds, R in AU.
std::array<double, 3> Difference(double jd)
{
    double x[6];
    char err[AS_MAXCH] = "";
    const int flags = SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;
    const int ret = swe_calc(jd, SE_PLUTO, flags, x, err);
    if (ret < 0 || (ret & SEFLG_MOSEPH) || !(ret & SEFLG_SWIEPH))
        Fail("library ephemeris fell back or failed at JD " + std::to_string(jd) + ": " + err);
    const PlutoHeliocentric s = PlutoSeriesAt(jd);
    // x in degrees; the series in radians.
    return {std::remainder(x[0] * 3600 - s.L * kArcsec, 1296000.0), x[1] * 3600 - s.B * kArcsec, x[2] - s.R};
}

double Chebyshev(const std::vector<double>& c, double x)
{
    double b1 = 0, b2 = 0;
    for (std::size_t j = c.size() - 1; j > 0; --j) {
        const double b = 2 * x * b1 - b2 + c[j];
        b2 = b1;
        b1 = b;
    }
    return x * b1 - b2 + c[0];
}

std::string Format(double v, const char* fmt)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    std::string s = buf;
    if (s == "-0.0000" || s == "-0.0000000000") s.erase(0, 1);
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fit_pluto OUTPUT.h [EPHE_DIR]\n");
        return 2;
    }
    swe_set_ephe_path(const_cast<char*>(argc > 2 ? argv[2] : "/usr/share/libswe/ephe"));

    // The differences at the nodes, and the coefficients by the discrete
    // cosine sums of Chebyshev interpolation (c_0 halved).
    std::vector<std::array<double, 3>> at(kNodes);
    for (int k = 0; k < kNodes; ++k) {
        const double x = std::cos(kPi * (k + 0.5) / kNodes);
        at[k] = Difference(0.5 * (kFrom + kTo) + 0.5 * (kTo - kFrom) * x);
    }
    const char* const names[3] = {"L", "B", "R"};
    const double cut[3] = {0.2, 0.2, 1e-4};
    const char* const formats[3] = {"%.4f", "%.4f", "%.10f"};
    std::vector<double> coef[3];
    std::ostringstream report;
    for (int e = 0; e < 3; ++e) {
        coef[e].resize(kNodes);
        for (int j = 0; j < kNodes; ++j) {
            double s = 0;
            for (int k = 0; k < kNodes; ++k) s += at[k][e] * std::cos(kPi * j * (k + 0.5) / kNodes);
            coef[e][j] = (j == 0 ? 1.0 : 2.0) * s / kNodes;
        }
        // Cut where every later coefficient is small, then round as written.
        std::size_t keep = kNodes;
        while (keep > 1 && std::fabs(coef[e][keep - 1]) < cut[e]) --keep;
        coef[e].resize(keep);
        for (double& c : coef[e]) c = std::atof(Format(c, formats[e]).c_str());
    }
    // The worst error of the written coefficients, every 2 days.
    double worst[3] = {0, 0, 0}, largest[3] = {0, 0, 0};
    for (double jd = kFrom; jd <= kTo; jd += 2) {
        const auto d = Difference(jd);
        const double x = (2 * jd - (kFrom + kTo)) / (kTo - kFrom);
        for (int e = 0; e < 3; ++e) {
            worst[e] = std::fmax(worst[e], std::fabs(d[e] - Chebyshev(coef[e], x)));
            largest[e] = std::fmax(largest[e], std::fabs(d[e]));
        }
    }
    for (int e = 0; e < 3; ++e) {
        char line[200];
        std::snprintf(line, sizeof line, "%s: %zu coefficients; series off by up to %.6g, corrected by up to %.3g%s",
                      names[e], coef[e].size(), largest[e], worst[e], e == 2 ? " AU" : "\"");
        report << line << "\n";
        std::printf("%s\n", line);
    }

    char version[AS_MAXCH] = "";
    swe_version(version);
    FILE* out = std::fopen(argv[1], "w");
    if (!out) Fail(std::string("cannot write ") + argv[1]);
    std::fprintf(out, "// core/PlutoCorrectionData.h - the correction of Pluto's series, 1800-2100.\n//\n");
    std::fprintf(out, "// Written by tools/fit_planets/fit_pluto (see its README.md); do not edit by hand.\n");
    std::fprintf(out, "// Library (libswe %s) minus series in heliocentric L and B (arcseconds)\n", version);
    std::fprintf(out, "// and R (AU), mean ecliptic and equinox of date, as sums c_j T_j(x) of\n");
    std::fprintf(out, "// Chebyshev polynomials, x running from -1 at the first Julian day to 1 at\n");
    std::fprintf(out, "// the last; interpolated at %d nodes, checked every 2 days:\n", kNodes);
    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);) std::fprintf(out, "//   %s\n", line.c_str());
    std::fprintf(out, "#pragma once\n\nnamespace caelivo {\n\n");
    std::fprintf(out, "inline constexpr double kPlutoCorrectionFrom = %.1f, kPlutoCorrectionTo = %.1f;\n", kFrom, kTo);
    // One row {L, B, R} a degree, so that the three sums run in one pass.
    const std::size_t rows = std::max({coef[0].size(), coef[1].size(), coef[2].size()});
    std::fprintf(out, "\n// c_j of L (\"), B (\"), R (AU)\ninline constexpr double kPlutoCorrection[][3] = {\n");
    for (std::size_t j = 0; j < rows; ++j) {
        std::fprintf(out, "    {");
        for (int e = 0; e < 3; ++e)
            std::fprintf(out, "%s%s", e ? ", " : "", Format(j < coef[e].size() ? coef[e][j] : 0.0, formats[e]).c_str());
        std::fprintf(out, "},\n");
    }
    std::fprintf(out, "};\n");
    std::fprintf(out, "\n}  // namespace caelivo\n");
    std::fclose(out);
    swe_close();
    return 0;
}

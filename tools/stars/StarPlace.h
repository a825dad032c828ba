// tools/stars/StarPlace.h - a catalogue star's ecliptic longitude of date.
#pragma once

#include <cmath>

namespace caelivo::tools {

// One star of a catalogue: ICRS (J2000) right ascension and declination in
// degrees, proper motion in right ascension (times cos dec) and declination
// in milliarcseconds a year.
struct CatalogueStar {
    double ra = 0, dec = 0, pmRa = 0, pmDec = 0;
};

// Geometric ecliptic longitude (degrees, 0 to 360) on the mean ecliptic and
// equinox of `jd` (TT): the proper motion carried linearly along the sky from
// J2000, the J2000 equator turned to the ecliptic (obliquity 84381.448"),
// then the ecliptic's own motion and the general precession in longitude
// (Meeus, Astronomical Algorithms, 21.5, from J2000).
inline double LongitudeOfDate(const CatalogueStar& s, double jd)
{
    constexpr double kRad = 3.141592653589793 / 180;
    const double a = s.ra * kRad, d = s.dec * kRad;
    const double years = (jd - 2451545.0) / 365.25;
    const double mas = kRad / 3600000;
    const double ea[3] = {-std::sin(a), std::cos(a), 0};
    const double ed[3] = {-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)};
    double p[3] = {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
    for (int k = 0; k < 3; ++k) p[k] += years * mas * (s.pmRa * ea[k] + s.pmDec * ed[k]);
    const double eps = 84381.448 / 3600 * kRad;
    const double x = p[0];
    const double y = p[1] * std::cos(eps) + p[2] * std::sin(eps);
    const double z = -p[1] * std::sin(eps) + p[2] * std::cos(eps);
    const double T = (jd - 2451545.0) / 36525;
    const double eta = (47.0029 - 0.03302 * T + 0.00006 * T * T) * T / 3600 * kRad;
    const double node = 174.876384 * kRad + (-869.8089 + 0.03536 * T) * T / 3600 * kRad;
    const double general = (5029.0966 + 1.11113 * T - 0.000006 * T * T) * T / 3600 * kRad;
    const double b = x * std::cos(node) + y * std::sin(node);
    const double across = x * std::sin(node) - y * std::cos(node);
    const double aa = std::cos(eta) * across - std::sin(eta) * z;
    const double lon = (general + node - std::atan2(aa, b)) / kRad;
    return lon - 360 * std::floor(lon / 360);
}

}  // namespace caelivo::tools

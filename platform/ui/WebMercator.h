// platform/ui/WebMercator.h - the spherical Mercator of slippy-map tiles.
//
// A world of 2^zoom x 2^zoom tiles of 256 pixels; x grows east from
// longitude -180, y grows south from latitude +85.0511 (where the square
// world ends). The formulas are those of EPSG:3857 scaled to pixels, so a
// point lands where the tile servers draw it. Header-only: the map converts
// every pixel it draws or reads.
#pragma once

#include <cmath>
#include <numbers>

namespace caelivo::ui {

constexpr int kTileSize = 256;
// Latitude of the top and bottom edges of the square world, atan(sinh(pi)).
constexpr double kMercatorMaxLat = 85.05112877980659;

struct GeoPoint {
    double lat = 0;  // degrees, north positive
    double lon = 0;  // degrees, east positive
};

// Longitude into (-180, 180]: a point seen on a world copy east or west of
// the main one is the same point.
inline double NormalizeLongitude(double lon)
{
    if (lon > -180 && lon <= 180) return lon;
    double l = std::fmod(lon + 180, 360);
    if (l <= 0) l += 360;
    return l - 180;
}

inline double ClampLatitude(double lat)
{
    return std::fmax(-kMercatorMaxLat, std::fmin(kMercatorMaxLat, lat));
}

// The whole world's width and height in pixels at a zoom (0 to 22).
inline double WorldSize(int zoom)
{
    return double(kTileSize) * double(1LL << zoom);
}

// Fractions of the world: x 0 at -180, 1 at +180; y 0 at the north edge,
// 1 at the south edge. Latitudes beyond the edges are clamped to them.
inline double MercatorX(double lon)
{
    return (lon + 180) / 360;
}

// asinh(tan(phi)) written as log((1 + sin phi) / (1 - sin phi)) / 2: one
// sine and one logarithm, the same value to a few units in the last place.
inline double MercatorY(double lat)
{
    const double s = std::sin(ClampLatitude(lat) * (std::numbers::pi / 180));
    return 0.5 - std::log((1 + s) / (1 - s)) / (4 * std::numbers::pi);
}

inline double LongitudeOfX(double x)
{
    return x * 360 - 180;
}

// atan(sinh(t)) written as 2 atan(exp(t)) - pi/2: one exponential, one arc
// tangent.
inline double LatitudeOfY(double y)
{
    return (2 * std::atan(std::exp((0.5 - y) * 2 * std::numbers::pi)) - std::numbers::pi / 2) * (180 / std::numbers::pi);
}

}  // namespace caelivo::ui

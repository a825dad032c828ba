// tests/core/ChartAngleTable.h - one chart's computed quantities as a row of
// numbers, over a fixed set of moments and places.
//
// tests/core/data/ChartAngles.tsv and AsteroidAngles.tsv hold these rows as
// the routines gave them when the tables were written; test_chart_angles
// recomputes every row and compares. Moments run over the years 1 to 3000,
// places from pole to pole (also the latitudes around 66 degrees where
// systems 1 to 4 change), every case computes all sixteen house systems,
// and five asteroids of fixed elements (from near-circular to e = 0.9).
#pragma once

#include "core/Aberration.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/Houses.h"
#include "core/Moon.h"
#include "core/Planets.h"
#include "core/Points.h"
#include "core/Sun.h"
#include "core/VenusPluto.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace caelivo::chart_angles {

struct Case {
    double jd, lon, lat;
};

// 96 moments from 1 January of year 1 to 31 December 3000, each at a
// fraction of its day from a fixed linear congruential sequence, and 16
// places taken in turn.
inline std::vector<Case> Cases()
{
    constexpr double kFirst = 1721425.5, kLast = 2817151.5;
    constexpr int kMoments = 96;
    constexpr double kPlaces[16][2] = {
        {14.42, 50.08},   {-74.0, 40.71},  {151.2, -33.87}, {0.0, 0.0},     {-179.9, 89.9},  {25.0, 66.0},
        {18.9, 69.65},    {-68.3, -54.8},  {166.7, -77.85}, {37.6, 55.75},  {-149.9, 61.2},  {103.8, 1.35},
        {-43.2, -22.9},   {24.9, 65.99},   {-52.0, 66.6},   {45.0, -89.9},
    };
    std::vector<Case> out;
    std::uint32_t seed = 12345;
    for (int i = 0; i < kMoments; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double day = std::floor(kFirst + (kLast - kFirst) * i / (kMoments - 1));
        const double fraction = (seed >> 8) / double(1u << 24);
        const double* place = kPlaces[i % 16];
        out.push_back({std::min(day + fraction, kLast), place[0], place[1]});
    }
    return out;
}

enum class Kind {
    Degrees,        // an angle in degrees, compared modulo 360
    Radians,        // an angle in radians, compared modulo 2 pi
    Value,          // a distance or an eccentricity, compared relatively
    Speed,          // rychlost of a body: a minute's motion over its mean motion
};

struct Column {
    std::string name;
    Kind kind;
    int body = 0;  // for speeds
};

// The columns of a row, in order.
inline std::vector<Column> Columns()
{
    std::vector<Column> c;
    for (int b = 1; b <= 10; ++b) {
        const std::string p = "body" + std::to_string(b) + ".";
        c.push_back({p + "delka", Kind::Degrees});
        c.push_back({p + "sirka", Kind::Degrees});
        c.push_back({p + "deklinace", Kind::Degrees});
        c.push_back({p + "rychlost", Kind::Speed, b});
        c.push_back({p + "delka_helio", Kind::Radians});
        c.push_back({p + "sirka_helio", Kind::Radians});
        c.push_back({p + "excentricita", Kind::Value});
        c.push_back({p + "delka_perihelia", Kind::Degrees});
        c.push_back({p + "sklon_drahy", Kind::Degrees});
        c.push_back({p + "delka_uzlu", Kind::Radians});
        c.push_back({p + "Vzdalenost_Geo", Kind::Value});
        c.push_back({p + "Vzdalenost_helio", Kind::Value});
        c.push_back({p + "FazeStupne", Kind::Degrees});
    }
    for (int k = 11; k <= 20; ++k) c.push_back({"point" + std::to_string(k), Kind::Degrees});
    for (int s = 1; s <= 16; ++s)
        for (int h = 1; h <= 12; ++h)
            c.push_back({"system" + std::to_string(s) + ".cusp" + std::to_string(h), Kind::Degrees});
    return c;
}

// The row of one case: the ten bodies with aberration in slot 0 as the
// compute driver makes them, the houses of systems 1 to 4 each from its own
// call (the last call leaves the other twelve), the vertex and the cyclic
// point.
inline std::vector<double> Row(const Case& k)
{
    using BodyCalc = void (*)(double, int);
    constexpr BodyCalc kBodies[10] = {CalcSun,     CalcMoon,   CalcMercury, CalcVenus,   CalcMars,
                                      CalcJupiter, CalcSaturn, CalcUranus,  CalcNeptune, CalcPluto};
    for (int b = 1; b <= 10; ++b) kBodies[b - 1](k.jd, 0);
    for (int b = 1; b <= 10; ++b) ApplyAberration(0, b);
    double quadrant[5][13] = {};
    for (int s = 1; s <= 4; ++s) {
        CalcHouses(k.lon, k.lat, k.jd, 0, s);
        for (int h = 1; h <= 12; ++h) quadrant[s][h] = HouseCuspsAll[s][h];
    }
    CalcCyclicPoint(k.jd, 0);
    CalcVertex(k.jd, k.lat, 0);

    std::vector<double> row;
    for (int b = 1; b <= 10; ++b) {
        const PL& p = BodyPositions[0][b];
        for (double v : {p.delka, p.sirka, p.deklinace, p.rychlost, p.delka_helio, p.sirka_helio, p.excentricita,
                         p.delka_perihelia, p.sklon_drahy, p.delka_uzlu, p.Vzdalenost_Geo, p.Vzdalenost_helio,
                         p.FazeStupne})
            row.push_back(v);
    }
    for (int k2 = 11; k2 <= 20; ++k2) row.push_back(PointPositions[0][k2].delka);
    for (int s = 1; s <= 16; ++s)
        for (int h = 1; h <= 12; ++h) row.push_back(s <= 4 ? quadrant[s][h] : HouseCuspsAll[s][h]);
    return row;
}

// Elements of the shape the asteroid list holds (epoch 2020): four real
// orbits rounded, and one of eccentricity 0.9 and inclination 70 degrees.
inline constexpr AsteroidElementRecord kAsteroidFixture[5] = {
    {2459000.5, 2020, 162.7, 73.6, 80.3, 10.6, 0.0785, 2.766},
    {2459000.5, 2020, 144.9, 310.0, 173.1, 34.8, 0.2299, 2.773},
    {2459000.5, 2020, 33.1, 248.1, 169.9, 12.99, 0.2567, 2.669},
    {2459000.5, 2020, 200.0, 339.2, 209.3, 6.95, 0.379, 13.65},
    {2459000.5, 2020, 10.0, 120.0, 45.0, 70.0, 0.9, 5.0},
};

inline std::vector<Column> AsteroidColumns()
{
    std::vector<Column> c;
    for (int n = 1; n <= 5; ++n) {
        const std::string p = "asteroid" + std::to_string(n) + ".";
        c.push_back({p + "delka", Kind::Degrees});
        c.push_back({p + "sirka", Kind::Degrees});
        c.push_back({p + "deklinace", Kind::Degrees});
        c.push_back({p + "Vzdalenost_helio", Kind::Value});
        c.push_back({p + "Vzdalenost_Geo", Kind::Value});
        c.push_back({p + "retr", Kind::Value});
    }
    return c;
}

// The five asteroids of the fixture in slot 0 at the case's moment.
inline std::vector<double> AsteroidRow(const Case& k)
{
    for (int n = 1; n <= 5; ++n) AsteroidElements[n] = kAsteroidFixture[n - 1];
    std::vector<double> row;
    for (int n = 1; n <= 5; ++n) {
        CalcAsteroid(k.jd, n, 0);
        const AsteroidPosition& a = AsteroidPositions[0][n];
        for (double v : {a.delka, a.sirka, a.deklinace, a.Vzdalenost_helio, a.Vzdalenost_Geo, double(a.retr)})
            row.push_back(v);
    }
    return row;
}

}  // namespace caelivo::chart_angles

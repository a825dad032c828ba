// core/PlanetElements.h - mean orbital elements of Mercury, Mars, Jupiter,
// Saturn, Uranus and Neptune on the J2000 ecliptic and equinox (Simon et
// al. 1994, A&A 282, 663), as polynomials in T, Julian centuries since
// J2000. The periodic terms that complete them are in core/PlanetTerms*.
//
// Elements: a (AU), lambda mean longitude (radians, not reduced),
// k = e cos(perihelion), h = e sin(perihelion), q = sin(i/2) cos(node),
// p = sin(i/2) sin(node).
#pragma once

namespace caelivo {

enum PlanetElement { kA, kLambda, kK, kH, kQ, kP, kElementCount };

// The planets of the element family, in the order of their tables.
enum ElementPlanet { kMercury, kMars, kJupiter, kSaturn, kUranus, kNeptune, kElementPlanetCount };

struct Polynomial {
    double c0 = 0, c1 = 0, c2 = 0;
    constexpr double operator()(double T) const { return c0 + (c1 + c2 * T) * T; }
};

struct MeanElements {
    int body;  // object number
    Polynomial element[kElementCount];
};

inline constexpr MeanElements kMeanElements[kElementPlanetCount] = {
    {3,
     {{0.3870983},
      {4.4026088, 2608.7903142, -0.0000001},
      {0.0446606, -0.0005521, -0.0000002},
      {0.2007233, 0.0001438, -0.0000008},
      {0.0406156, 0.0000654, -0.0000001},
      {0.0456355, -0.0001276, -0.0000001}}},
    {5,
     {{1.5236793},
      {6.2034809, 334.0612431},
      {0.0853656, 0.0003763, -0.0000025},
      {-0.0378997, 0.0006247, 0.0000016},
      {0.0104704, 0.0000171, -0.0000004},
      {0.0122845, -0.0001080, -0.0000002}}},
    {6,
     {{5.2026032},
      {0.5995465, 52.9690965, -0.0000015},
      {0.0469857, 0.0001130, -0.0000011},
      {0.0120039, 0.0002171, 0.0000010},
      {-0.0020656, -0.0000313, -0.0000002},
      {0.0111838, -0.0000234, 0.0000002}}},
    {7,
     {{9.55491},
      {0.874017, 21.32991, 0.000004},
      {-0.00296, -0.00053, 0.000003},
      {0.05543, -0.000376, -0.000003},
      {-0.008718, 0.00008},
      {0.019892, 0.000059}}},
    {8,
     {{19.218446},
      {5.481294, 7.47816},
      {-0.045951, 0.000018},
      {0.005638, -0.000075},
      {0.001859, -0.000012},
      {0.006486, -0.000012}}},
    {9,
     {{30.110387},
      {5.311886, 3.813304},
      {0.006, 0.000001},
      {0.006692, 0.000008},
      {-0.010291},
      {0.011517, 0.000003}}},
};

}  // namespace caelivo

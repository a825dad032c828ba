// core/SinCos.h - the cosine and sine of one angle together, the angle
// addition that builds further ones from them, and the arc sine and arc
// tangent of the small values the ephemeris meets.
//
// The ephemeris needs a few hundred cosines and sines per chart, many of
// small angles (Kepler's corrections, inclinations, the precession, the
// obliquity, one minute's motion). CosSinOf evaluates Taylor polynomials
// inline, for larger angles after an exact reduction by multiples of pi/2:
// no call into the maths library (which also saves and restores the
// rounding mode each time), and within one unit in the last place of the
// true values (tests/core/test_ephemeris.cpp checks it against the long
// double functions). Angles beyond 2^20 rad, infinities and NaN go to the
// library. ArcSineOf and AngleBetween do the same for small arguments with
// their series.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace caelivo {

struct CosSin {
    double c, s;
};

// cos and sin of x + y from those of x and y.
inline CosSin AngleSum(const CosSin& x, const CosSin& y)
{
    return {x.c * y.c - x.s * y.s, x.s * y.c + x.c * y.s};
}

// cos and sin of -x.
inline CosSin Negated(const CosSin& x) { return {x.c, -x.s}; }

namespace sincos_detail {

// 1/n!; n! is exact in a double up to 18!.
constexpr double InverseFactorial(int n)
{
    double f = 1;
    for (int k = 2; k <= n; ++k) f *= k;
    return 1 / f;
}

// cos and sin of r + y, |r| <= pi/4 and y below half a unit in the last
// place of r (the rest of a reduced angle, or 0). The series are cut after
// r^17 and r^18, whose next terms stay below 1e-19; Estrin's scheme keeps
// the chains of dependent operations short.
inline CosSin Kernel(double r, double y)
{
    constexpr double S1 = -InverseFactorial(3), S2 = InverseFactorial(5), S3 = -InverseFactorial(7),
                     S4 = InverseFactorial(9), S5 = -InverseFactorial(11), S6 = InverseFactorial(13),
                     S7 = -InverseFactorial(15), S8 = InverseFactorial(17);
    constexpr double C2 = InverseFactorial(4), C3 = -InverseFactorial(6), C4 = InverseFactorial(8),
                     C5 = -InverseFactorial(10), C6 = InverseFactorial(12), C7 = -InverseFactorial(14),
                     C8 = InverseFactorial(16), C9 = -InverseFactorial(18);
    const double z = r * r, z2 = z * z, z4 = z2 * z2;
    const double ps = (S2 + z * S3) + z2 * (S4 + z * S5) + z4 * ((S6 + z * S7) + z2 * S8);
    const double hz = 0.5 * z;
    // sin(r + y) = sin r + y cos r, the small parts summed before r.
    const double s = r + ((z * r) * (S1 + z * ps) + y * (1 - hz));
    const double pc = ((C2 + z * C3) + z2 * (C4 + z * C5)) + z4 * ((C6 + z * C7) + z2 * (C8 + z * C9));
    // 1 - z/2 rounded, plus what that rounding lost, plus the rest and
    // cos(r + y) - cos r = -y sin r.
    const double w = 1 - hz;
    const double c = w + (((1 - w) - hz) + (z2 * pc - r * y));
    return {c, s};
}

}  // namespace sincos_detail

inline constexpr double kQuarterPi = 0.7853981633974483;

inline CosSin CosSinOf(double x)
{
    const double ax = std::fabs(x);
    // Below 2^-10 (a minute's motion of any argument) the terms after x^4/24
    // and x^5/120 stay below 1e-20.
    if (ax < 0x1p-10) {
        const double z = x * x;
        return {1 - z * (0.5 - z * (1.0 / 24)), x - x * z * ((1.0 / 6) - z * (1.0 / 120))};
    }
    if (ax <= kQuarterPi) return sincos_detail::Kernel(x, 0);
    if (!(ax <= 0x1p20)) return {std::cos(x), std::sin(x)};  // one library call for both
    // x = k pi/2 + r + y with pi/2 in three parts, the first two of 33 bits:
    // k times them is exact for |k| < 2^20, x - k part1 is exact, and the
    // rounding error of subtracting k part2 joins part3's product in the
    // rest, which is then folded into r.
    constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
    constexpr double kHalfPi1 = 0x1.921fb544p+0, kHalfPi2 = 0x1.0b4611a6p-34, kHalfPi3 = 0x1.3198a2e037073p-69;
    constexpr double kShift = 0x1.8p52;  // rounds to an integer without a library call
    const double shifted = x * kTwoOverPi + kShift;
    const double k = shifted - kShift;
    const double a = x - k * kHalfPi1, b = k * kHalfPi2;
    const double head = a - b;
    const double bVirtual = a - head;
    const double rest = ((a - (head + bVirtual)) + (bVirtual - b)) - k * kHalfPi3;
    const double r = head + rest;
    const CosSin v = sincos_detail::Kernel(r, (head - r) + rest);
    // The quadrant k mod 4 sits in the low bits of `shifted`: odd swaps
    // cosine and sine; the cosine is negative in 1 and 2, the sine in 2 and
    // 3. Done on the bits, as the quadrants come in no order a branch could
    // predict.
    const auto q = std::bit_cast<std::uint64_t>(shifted);
    const std::uint64_t swap = -(q & 1);
    const auto cb = std::bit_cast<std::uint64_t>(v.c), sb = std::bit_cast<std::uint64_t>(v.s);
    const std::uint64_t cosBits = ((cb & ~swap) | (sb & swap)) ^ (((q + 1) & 2) << 62);
    const std::uint64_t sinBits = ((sb & ~swap) | (cb & swap)) ^ ((q & 2) << 62);
    return {std::bit_cast<double>(cosBits), std::bit_cast<double>(sinBits)};
}

// The arc sine of x; below 2^-3 (half the inclination of any planet's
// orbit, the latitudes of the planets but Pluto) by its series, whose terms
// after x^17 stay below 1e-18 of the value.
inline double ArcSineOf(double x)
{
    if (std::fabs(x) < 0x1p-3) {
        // (2n)! / (4^n n!^2 (2n + 1)), n = 1..8.
        constexpr double A1 = 1.0 / 6, A2 = 3.0 / 40, A3 = 5.0 / 112, A4 = 35.0 / 1152, A5 = 63.0 / 2816,
                         A6 = 231.0 / 13312, A7 = 143.0 / 10240, A8 = 6435.0 / 557056;
        const double z = x * x, z2 = z * z, z4 = z2 * z2;
        return x + x * z * (((A1 + z * A2) + z2 * (A3 + z * A4)) + z4 * ((A5 + z * A6) + z2 * (A7 + z * A8)));
    }
    return std::asin(x);
}

// The angle from direction (x1, y1) to direction (x2, y2), radians in
// (-pi, pi]: the arc tangent of their cross over their dot product. For
// directions less than 2^-8 rad apart (the motion of a body between two
// minutes) its series needs no library call: the terms after t^9/9 stay
// below 1e-25 of the angle.
inline double AngleBetween(double x1, double y1, double x2, double y2)
{
    const double cross = x1 * y2 - y1 * x2, dot = x1 * x2 + y1 * y2;
    if (dot > 0 && std::fabs(cross) <= 0x1p-8 * dot) {
        const double t = cross / dot, t2 = t * t;
        return t - t * t2 * ((1.0 / 3) - t2 * ((1.0 / 5) - t2 * ((1.0 / 7) - t2 * (1.0 / 9))));
    }
    return std::atan2(cross, dot);
}

}  // namespace caelivo

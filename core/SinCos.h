// core/SinCos.h - the cosine and sine of one angle together, the angle
// addition that builds further ones from them, the arc tangent of a
// direction, the arc sine, and the angle between two directions.
//
// The ephemeris needs a few hundred cosines and sines per chart, many of
// small angles (Kepler's corrections, inclinations, the precession, the
// obliquity, one minute's motion), and a few dozen directions and arc sines
// (longitudes, perihelia, declinations). These evaluate polynomials inline:
// no call into the maths library, which also saves and restores the
// rounding mode each time. CosSinOf reduces larger angles exactly by
// multiples of pi/2 and stays within one unit in the last place; angles
// beyond 2^20 rad, infinities and NaN go to the library. ArcTangent2 and
// ArcSineOf are within one unit too (the worst of many millions of
// arguments: 0.93 and 0.92 units); zeros on both axes, infinities, NaN and
// the extremes of the exponent range go to the library.
// tests/core/test_ephemeris.cpp measures each against the long double
// functions over its whole domain.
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

// a b as product + low exactly (Dekker's product over halves of 26 bits),
// for |a|, |b| below 2^995 and products far above the subnormals.
inline double ProductLow(double a, double b, double product)
{
    constexpr double kSplit = 0x1p27 + 1;
    const double ac = kSplit * a, ah = ac - (ac - a), al = a - ah;
    const double bc = kSplit * b, bh = bc - (bc - b), bl = b - bh;
    return ((ah * bh - product) + ah * bl + al * bh) + al * bl;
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

namespace atan_detail {

// atan(t) of a reduced t as base + (baseLow + small): base and baseLow the
// head and the tail of 0, atan(1/2) or atan(1), small the series' value.
struct Parts {
    double base, baseLow, small;
};

// atan(n/d) for 0 <= n <= d, 2^-900 <= d < 2^995. Above 7/16 the ratio is
// moved next to 1/2 or 1 by the addition theorem, written on n and d
// themselves: (2n - d)/(2d + n) and (n - d)/(n + d), whose numerators are
// exact, so one division is the only rounding before the series; below 7/16
// the division's own rounding is added back. The odd polynomial of degree 23
// on |t| <= 7/16 is the classical minimax fit of atan (the coefficients of
// the freely distributed fdlibm), good to below 2^-60 of the value.
inline Parts OfRatio(double n, double d)
{
    constexpr double T0 = 0x1.555555555550dp-2, T1 = -0x1.999999998ebc4p-3, T2 = 0x1.24924920083ffp-3,
                     T3 = -0x1.c71c6fe231671p-4, T4 = 0x1.745cdc54c206ep-4, T5 = -0x1.3b0f2af749a6dp-4,
                     T6 = 0x1.10d66a0d03d51p-4, T7 = -0x1.dde2d52defd9ap-5, T8 = 0x1.97b4b24760debp-5,
                     T9 = -0x1.2b4442c6a6c2fp-5, T10 = 0x1.0ad3ae322da11p-6;
    double t, correction = 0;
    Parts p{0, 0, 0};
    if (n < 0.4375 * d) {
        t = n / d;
        // Below 2^-30 atan t = t to far below half a unit.
        if (t < 0x1p-30) return {0, 0, t};
        // The quotient's rounding: n - t d, exact, over d (1 + t^2), the
        // derivative's share, which is d + n t to first order.
        const double product = t * d;
        correction = ((n - product) - sincos_detail::ProductLow(t, d, product)) / (d + n * t);
    } else if (n < 0.6875 * d) {
        t = (2 * n - d) / (2 * d + n);
        p.base = 0x1.dac670561bb4fp-2;     // atan(1/2)
        p.baseLow = 0x1.a2b7f222f65e2p-56;
    } else {
        t = (n - d) / (n + d);
        p.base = 0x1.921fb54442d18p-1;     // atan(1) = pi/4
        p.baseLow = 0x1.1a62633145c07p-55;
    }
    const double z = t * t, w = z * z;
    const double odd = z * (T0 + w * (T2 + w * (T4 + w * (T6 + w * (T8 + w * T10)))));
    const double even = w * (T1 + w * (T3 + w * (T5 + w * (T7 + w * T9))));
    p.small = t + (correction - t * (odd + even));
    return p;
}

// k + sign atan as one double, k = kHigh + kLow >= the atan (pi/2 or pi):
// the heads summed with their rounding error recovered, then the tails.
inline double Offset(double kHigh, double kLow, double sign, const Parts& a)
{
    const double base = sign * a.base;
    const double head = kHigh + base;
    const double error = (kHigh - head) + base;
    return head + (error + (kLow + sign * (a.baseLow + a.small)));
}

// |atan2(y, x)| for finite coordinates between 2^-900 and 2^995 in
// length, not both 0.
inline double Magnitude(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    constexpr double kHalfPi = 0x1.921fb54442d18p0, kHalfPiLow = 0x1.1a62633145c07p-54;
    constexpr double kPi = 0x1.921fb54442d18p1, kPiLow = 0x1.1a62633145c07p-53;
    if (ay <= ax) {
        const Parts a = OfRatio(ay, ax);
        return x > 0 ? a.base + (a.baseLow + a.small) : Offset(kPi, kPiLow, -1, a);
    }
    return Offset(kHalfPi, kHalfPiLow, x > 0 ? -1 : 1, OfRatio(ax, ay));
}

}  // namespace atan_detail

// atan2(y, x): the direction of (x, y) in radians, -pi..pi, with the
// library's signs of zero. Within one unit in the last place; zeros on both
// axes, infinities, NaN and vectors longer than 2^995 or shorter than 2^-900
// go to the library.
inline double ArcTangent2(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (!(ax < 0x1p995 && ay < 0x1p995 && (ax >= 0x1p-900 || ay >= 0x1p-900))) return std::atan2(y, x);
    return std::copysign(atan_detail::Magnitude(y, x), y);
}

namespace asin_detail {

// asin(x) = x + x R(x^2) for |x| <= 1/2, R(t) = P(t)/Q(t) the classical
// rational minimax fit (the coefficients of the freely distributed fdlibm);
// returns P and Q.
struct Ratio {
    double p, q;
};

inline Ratio Rational(double t)
{
    constexpr double P0 = 0x1.5555555555555p-3, P1 = -0x1.4d61203eb6f7dp-2, P2 = 0x1.9c1550e884455p-3,
                     P3 = -0x1.48228b5688f3bp-5, P4 = 0x1.9efe07501b288p-11, P5 = 0x1.23de10dfdf709p-15;
    constexpr double Q1 = -0x1.33a271c8a2d4bp+1, Q2 = 0x1.02ae59c598ac8p+1, Q3 = -0x1.6066c1b8d0159p-1,
                     Q4 = 0x1.3b8c5b12e9282p-4;
    return {t * (P0 + t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))))),
            1 + t * (Q1 + t * (Q2 + t * (Q3 + t * Q4)))};
}

}  // namespace asin_detail

// The arc sine of x, within one unit in the last place. Below 2^-3 (the
// latitudes of the planets but Pluto) by its series to x^17, whose further
// terms stay below 1e-18 of the value; up to 1/2 by the rational fit; above
// by asin x = pi/2 - 2 asin s, s = sqrt((1 - x)/2), with s split into a head
// of 21 bits and the exact rest of the root so that the subtraction from
// pi/4 loses nothing (from 0.975 on the plain form is as good). Beyond 1
// and NaN go to the library.
inline double ArcSineOf(double x)
{
    const double ax = std::fabs(x);
    if (ax < 0x1p-3) {
        // (2n)! / (4^n n!^2 (2n + 1)), n = 1..8.
        constexpr double A1 = 1.0 / 6, A2 = 3.0 / 40, A3 = 5.0 / 112, A4 = 35.0 / 1152, A5 = 63.0 / 2816,
                         A6 = 231.0 / 13312, A7 = 143.0 / 10240, A8 = 6435.0 / 557056;
        const double z = x * x, z2 = z * z, z4 = z2 * z2;
        return x + x * z * (((A1 + z * A2) + z2 * (A3 + z * A4)) + z4 * ((A5 + z * A6) + z2 * (A7 + z * A8)));
    }
    if (ax <= 0.5) {
        const asin_detail::Ratio r = asin_detail::Rational(x * x);
        return x + x * (r.p / r.q);
    }
    if (!(ax <= 1)) return std::asin(x);
    constexpr double kHalfPi = 0x1.921fb54442d18p0, kHalfPiLow = 0x1.1a62633145c07p-54;
    constexpr double kQuarterPiHigh = 0x1.921fb54442d18p-1;
    const double t = (1 - ax) * 0.5;  // exact
    const asin_detail::Ratio r = asin_detail::Rational(t);
    const double s = std::sqrt(t);
    double a;
    if (ax >= 0.975) {
        a = kHalfPi - (2 * (s + s * (r.p / r.q)) - kHalfPiLow);
    } else {
        // s = head + rest, head with the low 32 bits of s cleared (its
        // square is exact), rest = (t - head^2) / (s + head).
        const double head = std::bit_cast<double>(std::bit_cast<std::uint64_t>(s) & 0xffffffff00000000u);
        const double rest = (t - head * head) / (s + head);
        const double p = 2 * s * (r.p / r.q) - (kHalfPiLow - 2 * rest);
        const double q = kQuarterPiHigh - 2 * head;
        a = kQuarterPiHigh - (p - q);
    }
    return std::copysign(a, x);
}

// The angle from direction (x1, y1) to direction (x2, y2), radians in
// (-pi, pi]: the arc tangent of their cross over their dot product. For
// directions less than 2^-8 rad apart (the motion of a body between two
// minutes) its series needs no library call: the terms after t^9/9 stay
// below 1e-25 of the angle; farther apart, ArcTangent2.
inline double AngleBetween(double x1, double y1, double x2, double y2)
{
    const double cross = x1 * y2 - y1 * x2, dot = x1 * x2 + y1 * y2;
    if (dot > 0 && std::fabs(cross) <= 0x1p-8 * dot) {
        const double t = cross / dot, t2 = t * t;
        return t - t * t2 * ((1.0 / 3) - t2 * ((1.0 / 5) - t2 * ((1.0 / 7) - t2 * (1.0 / 9))));
    }
    return ArcTangent2(cross, dot);
}

}  // namespace caelivo

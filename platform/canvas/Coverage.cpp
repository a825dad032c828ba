// platform/canvas/Coverage.cpp - pixel coverage of lines, rings and discs.
#include "platform/canvas/Coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace caelivo::canvas::coverage {
namespace {

// Each of the four bytes of x times a / 255, rounded.
inline uint byteMul(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// x * a / 255 + y * b / 255 for each of the four bytes, rounded.
inline uint interpolate(uint x, uint a, uint y, uint b)
{
    uint t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// Source over, the source taken at a coverage of 0..1.
inline void blend(uint& d, uint s, double cover)
{
    const uint a = uint(cover * 255 + 0.5);
    if (a == 0) return;
    if (qAlpha(s) == 255) {
        // An opaque source: a weighted mean of the two.
        d = a >= 255 ? s : interpolate(s, a, d, 255 - a);
        return;
    }
    const uint src = a >= 255 ? s : byteMul(s, a);
    d = src + byteMul(d, 255 - qAlpha(src));
}

// Pixels wholly inside a shape.
void run(uint* row, int from, int to, uint s)
{
    if (from > to) return;
    if (qAlpha(s) == 255) {
        std::fill(row + from, row + to + 1, s);
        return;
    }
    const uint keep = 255 - qAlpha(s);
    for (int i = from; i <= to; ++i) row[i] = s + byteMul(row[i], keep);
}

// The part of a pixel of width 1 centred at d that lies within [lo, hi].
inline double share(double d, double lo, double hi)
{
    return std::clamp(std::min(d + 0.5, hi) - std::max(d - 0.5, lo), 0.0, 1.0);
}

struct Interval {
    double lo, hi;
    bool empty() const { return lo > hi; }
};

constexpr double kEverywhere = std::numeric_limits<double>::infinity();

// The x for which lo <= k + s x <= hi, given 1 / s (infinite for s = 0).
inline Interval solve(double k, double inverseS, double lo, double hi)
{
    if (std::isinf(inverseS)) return k >= lo && k <= hi ? Interval{-kEverywhere, kEverywhere} : Interval{1, 0};
    double a = (lo - k) * inverseS, b = (hi - k) * inverseS;
    if (a > b) std::swap(a, b);
    return {a, b};
}

inline double inverse(double s)
{
    return std::fabs(s) < 1e-12 ? kEverywhere : 1 / s;
}

// The rows of a 32-bit image.
struct Rows {
    uchar* bits;
    qsizetype stride;
    int width;
    explicit Rows(QImage& image) : bits(image.bits()), stride(image.bytesPerLine()), width(image.width()) {}
    uint* operator[](int y) const { return reinterpret_cast<uint*>(bits + y * stride); }
};

inline Interval meet(Interval a, Interval b)
{
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// The pixels of a row whose centres (i + 0.5) lie in x, within the image.
struct Pixels {
    int first, last;
};
// Whole numbers below and above, without a library call.
inline int floorOf(double x)
{
    const int i = int(x);
    return i - (x < i);
}
inline int ceilOf(double x)
{
    const int i = int(x);
    return i + (x > i);
}

inline Pixels pixelsOf(Interval x, int width)
{
    if (x.empty()) return {0, -1};
    const double lo = std::clamp(x.lo - 0.5, -1.0, double(width));
    const double hi = std::clamp(x.hi - 0.5, -1.0, double(width));
    return {std::max(0, ceilOf(lo)), std::min(width - 1, floorOf(hi))};
}

// Rows a shape reaching from y0 to y1 may touch.
inline Pixels rowsOf(double y0, double y1, int height)
{
    return {std::max(0, floorOf(std::max(y0, -1.0))), std::min(height - 1, ceilOf(std::min(y1, double(height))))};
}

}  // namespace

bool Paintable(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

void FillLine(QImage& image, QPointF from, QPointF to, double width, Ends ends, QRgb s)
{
    // Narrower lines still cover a pixel across, as Qt draws them.
    const double r = std::max(width, 1.0) / 2;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // A line of no length keeps its ends square to the axes.
    const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
    const double nx = -uy, ny = ux;
    const double ext = ends == Ends::Square ? r : 0;
    const double t0 = -ext, t1 = length + ext;
    const double reach = r + 0.5;
    // Along the line: where centres may be covered, and where wholly.
    const bool round = ends == Ends::Round;
    const double tLo = round ? -reach : t0 - 0.5, tHi = round ? length + reach : t1 + 0.5;
    const double fullLo = round ? 0 : t0 + 0.5, fullHi = round ? length : t1 - 0.5;
    // Lines under two pixels wide have no pixel worth filling as a run.
    const double fullAcross = r - 0.5;
    const bool runs = fullAcross >= 0.5;
    const double fx = from.x();
    const double invNx = inverse(nx), invUx = inverse(ux);
    const Rows pixels(image);

    const double pad = r + ext + 1;
    const Pixels rows = rowsOf(std::min(from.y(), to.y()) - pad, std::max(from.y(), to.y()) + pad, image.height());
    for (int y = rows.first; y <= rows.last; ++y) {
        // Across (v) and along (t) the line, both linear in the centre's x.
        const double py = y + 0.5 - from.y();
        uint* row = pixels[y];
        const auto side = [&](int first, int last) {
            double v = (first + 0.5 - fx) * nx + py * ny;
            for (int i = first; i <= last; ++i, v += nx) blend(row[i], s, std::clamp(reach - std::fabs(v), 0.0, 1.0));
        };
        // Pixels first..last across the body: those wholly inside filled as
        // one run, the rest by their distance across.
        const auto across = [&](int first, int last, Pixels in) {
            if (in.first <= in.last) {
                side(first, in.first - 1);
                run(row, in.first, in.last, s);
                side(in.last + 1, last);
            } else {
                side(first, last);
            }
        };
        if (!std::isinf(invNx)) {
            // Most rows cross the body away from the ends: the pixels are
            // those within reach across, around where the row meets the
            // line's axis.
            const double xc = fx - py * ny * invNx;
            const double hw = reach * std::fabs(invNx);
            const double ta = (xc - hw - fx) * ux + py * uy, tb = (xc + hw - fx) * ux + py * uy;
            if (std::min(ta, tb) >= fullLo && std::max(ta, tb) <= fullHi) {
                const Pixels px = pixelsOf({xc - hw, xc + hw}, pixels.width);
                const double fw = fullAcross * std::fabs(invNx);
                const Pixels in = runs ? pixelsOf({xc - fw, xc + fw}, pixels.width) : Pixels{px.last + 1, px.last};
                across(px.first, px.last, in);
                continue;
            }
        }
        const Interval span = meet(solve(py * ny, invNx, -reach, reach), solve(py * uy, invUx, tLo, tHi));
        if (span.empty()) continue;
        const Pixels px = pixelsOf({span.lo + fx, span.hi + fx}, pixels.width);
        if (px.first > px.last) continue;
        Pixels inside{px.last + 1, px.last};
        if (runs) {
            const Interval whole = meet(solve(py * ny, invNx, -fullAcross, fullAcross), solve(py * uy, invUx, fullLo, fullHi));
            if (!whole.empty()) inside = pixelsOf({whole.lo + fx, whole.hi + fx}, pixels.width);
        }
        const Interval spanX{span.lo + fx, span.hi + fx};
        // Pixels beside the body, not the ends, need only the distance
        // across; the ends need the distance to the end as well.
        const Interval bodyT = solve(py * uy, invUx, fullLo, fullHi);
        Pixels body = pixelsOf(meet(spanX, {bodyT.lo + fx, bodyT.hi + fx}), pixels.width);
        body.first = std::max(body.first, px.first);
        body.last = std::min(body.last, px.last);
        if (body.first > body.last) body = {px.last + 1, px.last};
        inside.first = std::max(inside.first, body.first);
        inside.last = std::min(inside.last, body.last);
        const auto end = [&](int i) {
            const double qx = i + 0.5 - fx;
            const double t = qx * ux + py * uy;
            double cover;
            if (!round) {
                cover = share(std::fabs(qx * nx + py * ny), -r, r) * share(t, t0, t1);
            } else {
                const double ex = t < 0 ? qx : qx - dx, ey = t < 0 ? py : py - dy;
                cover = share(std::sqrt(ex * ex + ey * ey), -r, r);
            }
            blend(row[i], s, cover);
        };
        for (int i = px.first; i <= std::min(px.last, body.first - 1); ++i) end(i);
        across(body.first, body.last, inside);
        for (int i = std::max(px.first, body.last + 1); i <= px.last; ++i) end(i);
    }
}

void FillRing(QImage& image, QPointF centre, double radius, double width, QRgb s)
{
    const double r = std::max(width, 1.0) / 2;
    const double outer = radius + r + 0.5, inner = radius - r - 0.5;
    const Rows pixels(image);
    const Pixels rows = rowsOf(centre.y() - outer - 1, centre.y() + outer + 1, image.height());
    for (int y = rows.first; y <= rows.last; ++y) {
        const double py = y + 0.5 - centre.y();
        if (std::fabs(py) > outer) continue;
        const double xo = std::sqrt(outer * outer - py * py);
        const double xi = inner > 0 && std::fabs(py) < inner ? std::sqrt(inner * inner - py * py) : -1;
        uint* row = pixels[y];
        const auto cover = [&](Interval x) {
            const Pixels px = pixelsOf({x.lo + centre.x(), x.hi + centre.x()}, pixels.width);
            for (int i = px.first; i <= px.last; ++i) {
                const double qx = i + 0.5 - centre.x();
                const double d = std::sqrt(qx * qx + py * py);
                blend(row[i], s, share(std::fabs(d - radius), -r, r));
            }
        };
        if (xi < 0) {
            cover({-xo, xo});
        } else {
            cover({-xo, -xi});
            cover({xi, xo});
        }
    }
}

void FillDisc(QImage& image, QPointF centre, double radius, QRgb s)
{
    const double outer = radius + 0.5, full = radius - 0.5;
    const Rows pixels(image);
    const Pixels rows = rowsOf(centre.y() - outer - 1, centre.y() + outer + 1, image.height());
    for (int y = rows.first; y <= rows.last; ++y) {
        const double py = y + 0.5 - centre.y();
        if (std::fabs(py) > outer) continue;
        const double xo = std::sqrt(outer * outer - py * py);
        const Pixels px = pixelsOf({centre.x() - xo, centre.x() + xo}, pixels.width);
        if (px.first > px.last) continue;
        Pixels inside{px.last + 1, px.last};
        if (full > 0 && std::fabs(py) < full) {
            const double xf = std::sqrt(full * full - py * py);
            inside = pixelsOf({centre.x() - xf, centre.x() + xf}, pixels.width);
            if (inside.first > inside.last) inside = {px.last + 1, px.last};
        }
        uint* row = pixels[y];
        const auto edge = [&](int i) {
            const double qx = i + 0.5 - centre.x();
            const double d = std::sqrt(qx * qx + py * py);
            blend(row[i], s, std::clamp(radius + 0.5 - d, 0.0, 1.0));
        };
        for (int i = px.first; i < inside.first; ++i) edge(i);
        run(row, inside.first, inside.last, s);
        for (int i = std::max(inside.last + 1, px.first); i <= px.last; ++i) edge(i);
    }
}

QRect DrawnRect(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uint* row = reinterpret_cast<const uint*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0) ++first;
        if (first == image.width()) continue;
        int last = image.width() - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void BlendImage(QImage& image, const QImage& over, QPoint at)
{
    const Rows pixels(image);
    const int x0 = std::max(0, at.x()), x1 = std::min(pixels.width, at.x() + over.width());
    const int y0 = std::max(0, at.y()), y1 = std::min(image.height(), at.y() + over.height());
    for (int y = y0; y < y1; ++y) {
        uint* row = pixels[y];
        const uint* src = reinterpret_cast<const uint*>(over.constScanLine(y - at.y())) - at.x();
        for (int x = x0; x < x1; ++x) {
            const uint s = src[x];
            if (s == 0) continue;
            const uint a = qAlpha(s);
            row[x] = a == 255 ? s : s + byteMul(row[x], 255 - a);
        }
    }
}

}  // namespace caelivo::canvas::coverage

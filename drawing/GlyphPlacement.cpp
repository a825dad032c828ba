// drawing/GlyphPlacement.cpp - glyph placement inside and outside the ring.
#include "drawing/GlyphPlacement.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Objects.h"
#include "drawing/DrawingSettings.h"
#include "drawing/DrawingState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace caelivo {
namespace {

// Half a degree in radians: the slide step of the outer glyphs.
constexpr double kSlideStep = std::numbers::pi / 360;

bool overlap(PointF a, PointF b)
{
    const double gap = GlyphSize + 2;
    return std::fabs(double(a.x) - double(b.x)) < gap && std::fabs(double(a.y) - double(b.y)) < gap;
}

// The true angle of an object: its screen angle in radians, not reduced.
// A longitude far outside 0..360 (or not a number) is first brought into
// that range, so the angle stays within a few turns.
double trueAngle(int object, int slot)
{
    double longitude = LongitudeOf(object, slot);
    if (!(longitude >= -360 && longitude <= 720)) longitude = NormalizeDegrees(longitude);
    return ScreenAngle(longitude) * std::numbers::pi / 180;
}

// The picture point of a radius and angle around the centre; the relative
// point is kept in single precision before the centre is added.
PointF centrePoint(double radius, double angle)
{
    return ToCanvasPoint(PointF{float(radius * std::cos(angle)), float(radius * std::sin(angle))});
}

// The box corner of a glyph centred on a point.
PointF boxCorner(PointF centre)
{
    return PointF{float(centre.x - GlyphSize / 2), float(centre.y - GlyphSize / 2)};
}

// The first of the entries 1 .. entry - 1 whose box the entry's box
// overlaps; 0 when none does.
int firstOverlapBefore(int entry, int slot)
{
    for (int i = 1; i < entry; ++i)
        if (overlap(GlyphPositions[slot][i], GlyphPositions[slot][entry])) return i;
    return 0;
}

// Moving inward along the ray of angle a, the radii at which the glyph box
// overlaps a fixed box form one interval. Its lower end: at or below it the
// glyph is clear of that box (NaN when it cannot be told).
double clearingRadius(PointF fixed, double a)
{
    const double g = GlyphSize + 2;
    const double direction[2] = {std::cos(a), std::sin(a)};
    // Corner coordinate = centre + radius * direction - S / 2.
    const double offset[2] = {WheelCentre.x - GlyphSize / 2 - fixed.x, WheelCentre.y - GlyphSize / 2 - fixed.y};
    double lower = -std::numeric_limits<double>::infinity();
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(direction[k]) < 1e-9) continue;
        const double r1 = (-g - offset[k]) / direction[k], r2 = (g - offset[k]) / direction[k];
        lower = std::max(lower, std::min(r1, r2));
    }
    return std::isfinite(lower) ? lower : std::nan("");
}

// The first other entry of the slot, placed in this run (x not 0), whose box
// the entry's box overlaps; 0 when none does.
int firstOverlapAmongPlaced(int entry, int slot)
{
    for (int i = 1; i <= 30; ++i) {
        if (i == entry || GlyphPositions[slot][i].x == 0) continue;
        if (overlap(GlyphPositions[slot][i], GlyphPositions[slot][entry])) return i;
    }
    return 0;
}

// The smallest angle above `after` whose cosine (or sine) is v; infinity
// when there is none.
double nextAngleOf(bool sine, double v, double after)
{
    if (!(std::fabs(v) <= 1)) return std::numeric_limits<double>::infinity();
    const double base = sine ? std::asin(v) : std::acos(v);
    const double roots[2] = {base, sine ? std::numbers::pi - base : -base};
    double best = std::numeric_limits<double>::infinity();
    for (const double root : roots) {
        double t = root + 2 * std::numbers::pi * std::ceil((after - root) / (2 * std::numbers::pi));
        if (t <= after) t += 2 * std::numbers::pi;
        best = std::min(best, t);
    }
    return best;
}

// Sliding along the circle of radius rho from the angle `after`, at which the
// glyph box overlaps a fixed box: the first angle at which it may leave it
// (the first crossing of one of the four edges of the overlap zone).
double leavingAngle(PointF fixed, double rho, double after)
{
    const double g = GlyphSize + 2;
    // Corner coordinate = centre + rho * (cos, sin) - S / 2.
    const double ox = WheelCentre.x - GlyphSize / 2 - fixed.x;
    const double oy = WheelCentre.y - GlyphSize / 2 - fixed.y;
    return std::min({nextAngleOf(false, (g - ox) / rho, after), nextAngleOf(false, (-g - ox) / rho, after),
                     nextAngleOf(true, (g - oy) / rho, after), nextAngleOf(true, (-g - oy) / rho, after)});
}

}  // namespace

bool GlyphFreeOfEarlier(int entry, int slot)
{
    return firstOverlapBefore(entry, slot) == 0;
}

bool GlyphFreeOfAll(int entry, int slot)
{
    return firstOverlapAmongPlaced(entry, slot) == 0;
}

int SmallestPendingAngle(const PendingAngles& b)
{
    double m = 1000;
    int k = 0;
    for (int j = 1; j <= 30; ++j) {
        if (b[j] < m) {
            m = b[j];
            k = j;
        }
    }
    return m == kNothingPending ? 0 : k;
}

void DrawLeaderLine(PointF corner, double angle, bool toInnerRing)
{
    canvas::Canvas& cv = ChartCanvas();
    const QPointF from(corner.x + GlyphSize / 2, corner.y + GlyphSize / 2);
    const PointF to = centrePoint(toInnerRing ? WheelRadius - RingWidth : WheelRadius, angle);
    cv.setStrokeThickness(0.5);
    cv.setStrokeDash(canvas::Dash::Solid);
    cv.setStrokeJoin(canvas::Join::Round);
    cv.setStrokeCap(canvas::Cap::Round);
    cv.setStrokeColor(DrawingColor(DrawingKey::ColorC0_, 10));
    cv.drawLine(from, to.toQPointF());
}

void PlaceGlyphsInside(int slot)
{
    for (PointF& p : GlyphPositions[slot]) p = PointF{};
    for (int j = 1; j <= 30; ++j) {
        const int object = ObjectList[j].Cislo;
        if (!IsDrawnObject(object, slot)) continue;
        const double a = trueAngle(object, slot);
        // The glyph moves one unit towards the centre, and on through it,
        // while it overlaps an earlier entry; the earlier boxes are at most
        // 29 fixed squares, so the ray leaves them all behind. Steps that
        // stay a whole unit inside the box in the way are certain to
        // overlap it and are skipped: the place found is the same.
        const int start = WheelRadius - RingWidth;
        int f = int(Round(GlyphSize / 2 + 12));
        for (;;) {
            const int rho = start - f;
            GlyphPositions[slot][j] = boxCorner(centrePoint(rho, a));
            const int blocker = firstOverlapBefore(j, slot);
            if (blocker == 0) break;
            const double clear = clearingRadius(GlyphPositions[slot][blocker], a);
            const double skipTo = std::floor(clear) + 2;
            f = clear == clear && skipTo < rho - 1 ? start - int(skipTo) : f + 1;
        }
        DrawLeaderLine(GlyphPositions[slot][j], a, true);
    }
}

void PlaceGlyphsOutside(int slot)
{
    PendingAngles A;
    A.fill(kNothingPending);
    for (PointF& p : GlyphPositions[slot]) p = PointF{};
    for (int j = 1; j <= 30; ++j) {
        const int object = ObjectList[j].Cislo;
        if (!IsDrawnObject(object, slot)) continue;
        A[j] = trueAngle(object, slot);
        while (A[j] < 0) A[j] += 2 * std::numbers::pi;
    }
    PendingAngles B = A;

    const double rho = WheelRadius + 15 + GlyphSize / 2;
    for (int c = SmallestPendingAngle(B); c != 0; c = SmallestPendingAngle(B)) {
        bool free = false;
        for (int steps = 0; !free && steps < kOuterSlideLimit;) {
            GlyphPositions[slot][c] = boxCorner(centrePoint(rho, B[c]));
            B[c] += kSlideStep;
            ++steps;
            const int blocker = firstOverlapAmongPlaced(c, slot);
            free = blocker == 0;
            if (free) break;
            // Steps that stay a whole step inside the box in the way are
            // certain to overlap it and are skipped: the angle still grows
            // step by step, so the place found is the same.
            const double leaving = leavingAngle(GlyphPositions[slot][blocker], rho, B[c] - kSlideStep);
            while (steps < kOuterSlideLimit && B[c] < leaving - kSlideStep) {
                B[c] += kSlideStep;
                ++steps;
            }
        }
        // No gap wide enough in a whole turn: the glyph stays at its true
        // angle, over its neighbours, and the placement goes on.
        if (!free) GlyphPositions[slot][c] = boxCorner(centrePoint(rho, A[c]));
        B[c] = kNothingPending;
        DrawLeaderLine(GlyphPositions[slot][c], A[c], false);
    }
}

}  // namespace caelivo

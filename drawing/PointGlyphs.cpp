// drawing/PointGlyphs.cpp - the figures of the glyph painters 10 to 29: the
// computed points, the asteroids, the Arabic parts and the fixed stars.
#include "drawing/GlyphPainting.h"

#include <cmath>

namespace caelivo::glyphs {
namespace {

// The small letter c after A, D, M and I, open towards the right.
void smallC(const Painter& p)
{
    const auto r = Painter::r;
    const double S = p.S;
    // A sweep of 260 degrees from 50 ends at 310, so the gap is centred on 0, the right-hand side.
    // In a box of 60 the centre lies at 49 and the radius is 15: the left edge, at 34, clears the
    // capital, which ends at 30, and the gap keeps the curve from running past 60.
    p.arc(p.x + r(3 * S / 4 + S / 15), p.y + r(3 * S / 4), r(S / 4), r(S / 4), 50, 260);
}

// A crescent filled by arcs in the stroke colour, open to the left.
void leftCrescent(const Painter& p)
{
    const auto r = Painter::r;
    const double S = p.S;
    p.cv.setStrokeColor(p.partColor());
    const double cx = p.x + r(S / 4), cy = p.y + r(S / 2);
    // The vertical radius stays fixed while the horizontal one widens by 1, so the arcs share both
    // tips and fill the space between the inner and outer curves. In a box of 60 the radii run
    // from 12 to 30.
    for (double k = r(S / 5); k <= r(S / 2); ++k) p.arc(cx, cy, k, r(S / 2), 270, 180);
    // The outline has to follow the fill, whose arcs would otherwise cover it; its two curves
    // retrace the limits of the loop.
    p.cv.setStrokeColor(p.outlineColor());
    p.arc(cx, cy, r(S / 2), r(S / 2), 270, 180);
    p.arc(cx, cy, r(S / 5), r(S / 2), 270, 180);
}

// The bar across the stem of a cross, at five sixths of the height.
void crossBar(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // Centred on S / 2, where the callers draw their stem, and halfway between 2S / 3 and the foot
    // of the box.
    p.line(x + r(S / 3), y + r(5 * S / 6), x + r(2 * S / 3), y + r(5 * S / 6));
}

void ascendingNode(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(x, y + r(2 * S / 3), x + r(S / 3), y + S);
    p.chooseFill();
    p.filledOutlined(x + r(2 * S / 3), y + r(2 * S / 3), x + S, y + S);
    // Covers 160 to 380 degrees and leaves 20 to 160 open, the side of the two corner figures.
    // Angles therefore grow clockwise, with 90 pointing down.
    p.arc(x + r(S / 2), y + r(S / 2), r(S / 3), r(S / 2), 160, 220);
}

void descendingNode(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(x, y, x + r(S / 3), y + r(S / 3));
    p.chooseFill();
    p.filledOutlined(x + r(2 * S / 3), y, x + S, y + r(S / 3));
    // The ascending node upside down: -20 to 200 degrees is drawn, and the gap from 200 to 340
    // faces the corner figures at the top.
    p.arc(x + r(S / 2), y + r(S / 2), r(S / 3), r(S / 2), -20, 220);
}

void ascendant(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x, y + S, x + r(S / 4), y);
    p.line(x + r(S / 2), y + S, x + r(S / 4), y);
    // Halfway down, the legs stand at S / 8 and 3S / 8; the bar spans them, moved 1 right and 2
    // down. In a box of 80 it runs from 11 to 31 at height 42.
    p.line(x + r(S / 8 + 1), y + r(S / 2 + 2), x + r(3 * S / 8 + 1), y + r(S / 2 + 2));
    smallC(p);
}

void descendant(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x, y, x, y + S);
    // The centre sits on the stem, so the right half of the circle closes the D at S / 2 and
    // leaves the other half of the box to the small c.
    p.arc(x, y + r(S / 2), r(S / 2), r(S / 2), 270, 180);
    smallC(p);
}

void midheaven(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x, y, x, y + S);
    p.line(x, y, x + r(S / 4), y + r(S / 2));
    p.line(x + r(S / 2), y, x + r(S / 4), y + r(S / 2));
    p.line(x + r(S / 2), y, x + r(S / 2), y + S);
    smallC(p);
}

void imumCoeli(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x + r(S / 4), y, x + r(S / 4), y + S);
    p.line(x, y, x + r(S / 2), y);
    p.line(x, y + S, x + r(S / 2), y + S);
    smallC(p);
}

// Painters 18 and 19: the letters V and x.
void vertex(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x, y, x + r(S / 4), y + S);
    p.line(x + r(S / 2), y, x + r(S / 4), y + S);
    // The x takes the lower right quarter, as the V keeps to the left half.
    p.line(x + r(S / 2), y + r(S / 2), x + S, y + S);
    p.line(x + r(S / 2), y + S, x + S, y + r(S / 2));
}

void ceres(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // Three quarters of a circle, from the left over the top to the bottom, open at the lower
    // left. It ends at 2S / 3, where the stem begins.
    p.arc(x + r(S / 2), y + r(S / 3), r(S / 3), r(S / 3), 180, 270);
    p.line(x + r(S / 2), y + r(2 * S / 3), x + r(S / 2), y + S);
    crossBar(p);
}

void pallas(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x + r(S / 2), y, x + r(S / 6), y + r(S / 3));
    p.line(x + r(S / 2), y, x + r(5 * S / 6), y + r(S / 3));
    p.line(x + r(S / 2), y + r(2 * S / 3), x + r(S / 6), y + r(S / 3));
    p.line(x + r(S / 2), y + r(2 * S / 3), x + r(5 * S / 6), y + r(S / 3));
    p.line(x + r(S / 2), y + r(2 * S / 3), x + r(S / 2), y + S);
    crossBar(p);
}

void juno(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // Gives the diagonal rays the same half length, S / 3, as the level one: in a box of 60 that
    // is 20, so d is about 14. The full-height line below serves as both the upright ray and the
    // stem.
    const double d = r(S / 3 * kSin45);
    p.line(x + r(S / 6), y + r(S / 3), x + r(5 * S / 6), y + r(S / 3));
    p.line(x + r(S / 2) - d, y + r(S / 3) - d, x + r(S / 2) + d, y + r(S / 3) + d);
    p.line(x + r(S / 2) + d, y + r(S / 3) - d, x + r(S / 2) - d, y + r(S / 3) + d);
    p.line(x + r(S / 2), y, x + r(S / 2), y + S);
    crossBar(p);
}

void vesta(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x, y + r(2 * S / 3), x + r(S / 4), y + r(2 * S / 3));
    p.line(x + r(S / 4), y + r(2 * S / 3), x + r(S / 2), y + S);
    p.line(x + r(S / 2), y + S, x + r(3 * S / 4), y + r(2 * S / 3));
    p.line(x + S, y + r(2 * S / 3), x + r(3 * S / 4), y + r(2 * S / 3));
    // The second, narrower V has its tip level with the arms of the first, and its own arms stop S
    // / 8 short of the box edges.
    p.line(x + r(S / 8), y + r(S / 3), x + r(S / 4), y + r(S / 3));
    p.line(x + r(S / 4), y + r(S / 3), x + r(S / 2), y + r(2 * S / 3));
    p.line(x + r(S / 2), y + r(2 * S / 3), x + r(3 * S / 4), y + r(S / 3));
    p.line(x + r(7 * S / 8), y + r(S / 3), x + r(3 * S / 4), y + r(S / 3));
    p.line(x + r(S / 2), y, x + r(S / 2), y + r(S / 3));
}

void chiron(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.cv.drawEllipse(QRectF(QPointF(x, y + r(2 * S / 3)), QPointF(x + S, y + S)));
    p.line(x + r(S / 2), y, x + r(S / 2), y + r(2 * S / 3));
    p.line(x + r(S / 2), y + r(S / 4), x + r(S / 2) + r(S / 4), y);
    // Doubling r(S / 4), rather than using r(S / 2), puts this end exactly as far below the joint
    // as the other stroke's end lies above it.
    p.line(x + r(S / 2), y + r(S / 4), x + r(S / 2) + r(S / 4), y + 2 * r(S / 4));
}

void otherAsteroid(const Painter& p, const QString& name)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(x, y + r(S / 6), x + S, y + r(5 * S / 6));
    // The name goes on after the fill, which would otherwise hide it.
    p.label(QRectF(QPointF(x, y + r(S / 6)), QPointF(x + S, y + r(5 * S / 6))), name);
}

void part209(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // Puts the ends of the cross on the circle of radius S / 2 around the centre, not in the
    // corners of the box.
    const double d = r(S / 2 * kSin45);
    p.chooseFill();
    p.filledOutlined(x, y, x + S, y + S);
    p.line(x + r(S / 2) - d, y + r(S / 2) - d, x + r(S / 2) + d, y + r(S / 2) + d);
    p.line(x + r(S / 2) + d, y + r(S / 2) - d, x + r(S / 2) - d, y + r(S / 2) + d);
}

void part238(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // The half disc is filled by thick arcs in the outline colour.
    p.cv.setStrokeThickness(2);
    // With a thickness of 2 and steps of 1, neighbouring arcs overlap and leave no gaps. In a box
    // of 60 the radii run from 10 to 20, so the space inside 10 stays open.
    for (double k = r(S / 6); k <= r(S / 3); ++k) p.arc(x + r(S / 2), y + r(S / 3), k, r(S / 3), 270, 180);
    // The stem and the bar need the normal stroke again.
    p.cv.setStrokeThickness(p.T);
    // The extra 1 clears the lower half of the thick stroke, which reaches that far below the
    // arcs' end at 2S / 3.
    p.line(x + r(S / 2), y + r(2 * S / 3) + 1, x + r(S / 2), y + S);
    crossBar(p);
}

void otherPart(const Painter& p, const QString& name)
{
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(x, y, x + S, y + S);
    p.label(QRectF(QPointF(x, y), QPointF(x + S, y + S)), name);
}

void fixedStar(const Painter& p, const QString& name)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    const double i = r(S / 8);
    // Distance from the box edge to the inner circle, of radius 3S / 8, along a diagonal. In a box
    // of 80, i is 10 and d about 19, so the slanting rays run from (10, 10) to (19, 19) and stop
    // at the circle.
    const double d = r(S / 2) - r(3 * S / 8 * kSin45);
    p.chooseFill();
    p.filledOutlined(x + i, y + i, x + S - i, y + S - i);
    p.label(QRectF(QPointF(x + i, y + i), QPointF(x + S - i, y + S - i)), name);
    p.line(x, y + r(S / 2), x + i, y + r(S / 2));
    p.line(x + r(7 * S / 8), y + r(S / 2), x + S, y + r(S / 2));
    p.line(x + r(S / 2), y + r(7 * S / 8), x + r(S / 2), y + S);
    p.line(x + r(S / 2), y, x + r(S / 2), y + i);
    p.line(x + i, y + i, x + d, y + d);
    p.line(x + S - i, y + i, x + S - d, y + d);
    p.line(x + i, y + S - i, x + d, y + S - d);
    p.line(x + S - i, y + S - i, x + S - d, y + S - d);
}

}  // namespace

// Picks the figure by colour index and passes the name on only to the three labelled ones, 25, 28
// and 29.
void PaintPointFigure(const Painter& p, const QString& name)
{
    switch (p.n) {
    case 10: ascendingNode(p); break;
    case 11: descendingNode(p); break;
    case 12: ascendant(p); break;
    case 13: descendant(p); break;
    case 14: midheaven(p); break;
    case 15: imumCoeli(p); break;
    case 16:
    case 17: leftCrescent(p); break;
    case 18:
    case 19: vertex(p); break;
    case 20: ceres(p); break;
    case 21: pallas(p); break;
    case 22: juno(p); break;
    case 23: vesta(p); break;
    case 24: chiron(p); break;
    case 25: otherAsteroid(p, name); break;
    case 26: part209(p); break;
    case 27: part238(p); break;
    case 28: otherPart(p, name); break;
    case 29: fixedStar(p, name); break;
    // An index outside 10 to 29 draws nothing, and the caller is not told.
    default: break;
    }
}

}  // namespace caelivo::glyphs

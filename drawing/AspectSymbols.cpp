// drawing/AspectSymbols.cpp - the twenty aspect symbols as figure tables.
//
// Every figure is a list of lines, ellipses, square outlines and one half
// circle, with coordinates taken from a few measures of the box side A,
// each rounded on its own (halves to even); sums are of rounded values.
#include "drawing/AspectSymbols.h"

#include "drawing/DrawingSettings.h"

#include <cmath>
#include <span>

namespace caelivo {
namespace {

// The measures a figure's coordinates are made of.
enum V : unsigned char {
    Z,       // 0
    A,       // the box side, not rounded
    a,       // Round(A / 2)
    q1, q3,  // Round(A / 4), Round(3A / 4)
    t1, t2,  // Round(A / 3), Round(2A / 3)
    e1, e3, e5, e7,  // Round(kA / 8)
    s1, s5,  // Round(A / 6), Round(5A / 6)
    H1, H2,  // conjunction: t1 + h, t2 - h, h = Round((A / 3) sin 45)
    D, AD,   // sextile: d, A - d, d = Round(A / 2 - (A / 2) sin 45)
    G1, G2,  // opposition: s1 + g, s5 - g, g = Round((A / 6) sin 45)
    kMeasures
};

enum class Shape : unsigned char { Line, Ellipse, Rect, HalfCircle };

// A line from (x1, y1) to (x2, y2); an ellipse or a square-cornered
// rectangle in that box; a half circle of centre (x1, y1) and radius x2
// from 270 degrees over 180.
struct Element {
    Shape shape;
    V x1, y1, x2, y2;
};

using S = Shape;
constexpr Element kConjunction[] = {{S::Ellipse, Z, t1, t2, A}, {S::Line, H1, H2, A, Z}};
constexpr Element kSextile[] = {{S::Line, a, Z, a, A}, {S::Line, Z, a, A, a}, {S::Line, D, D, AD, AD}, {S::Line, AD, D, D, AD}};
constexpr Element kSquare[] = {{S::Rect, Z, Z, A, A}};
constexpr Element kTrine[] = {{S::Line, a, Z, Z, A}, {S::Line, a, Z, A, A}, {S::Line, Z, A, A, A}};
constexpr Element kOpposition[] = {{S::Ellipse, Z, t2, t1, A}, {S::Ellipse, t2, Z, A, t1}, {S::Line, G1, G2, G2, G1}};
constexpr Element kQuintile[] = {{S::Ellipse, e1, Z, e7, A}, {S::Line, a, e5, e7, A}};
constexpr Element kBiquintile[] = {{S::Ellipse, t1, Z, A, A}, {S::Line, t2, t2, A, A}, {S::Line, Z, Z, Z, A}, {S::HalfCircle, Z, q3, q1, Z}};
constexpr Element kSemisquare[] = {{S::Line, A, Z, Z, A}, {S::Line, Z, A, A, A}};
constexpr Element kSesquisquare[] = {{S::Rect, e1, Z, e7, q3}, {S::Line, a, a, a, q3}, {S::Line, a, q3, q3, A}};
constexpr Element kNovile[] = {{S::Line, q1, A, q1, Z}, {S::Line, q1, Z, q3, A}, {S::Line, q3, A, q3, Z}, {S::Line, Z, Z, A, Z}, {S::Line, Z, A, A, A}};
constexpr Element kBinovile[] = {{S::Line, a, Z, Z, a}, {S::Line, Z, a, a, A}, {S::Line, a, A, A, a}, {S::Line, A, a, a, Z}, {S::Line, a, Z, a, A}};
constexpr Element kQuadnovile[] = {{S::Line, Z, Z, a, A}, {S::Line, a, A, A, Z}, {S::Line, Z, A, a, Z}, {S::Line, a, Z, A, A}};
constexpr Element kSemisextile[] = {{S::Line, Z, A, A, A}, {S::Line, a, A, Z, Z}, {S::Line, a, A, A, Z}};
constexpr Element kQuincunx[] = {{S::Line, Z, Z, A, Z}, {S::Line, a, Z, Z, A}, {S::Line, a, Z, A, A}};
constexpr Element kDecile[] = {{S::Line, Z, A, A, A}, {S::Line, a, A, a, Z}};
constexpr Element kTridecile[] = {{S::Line, Z, A, A, A}, {S::Line, q1, A, q1, Z}, {S::Line, a, A, a, Z}, {S::Line, q3, A, q3, Z}};
constexpr Element kSeptile[] = {{S::Ellipse, Z, Z, A, A}, {S::Line, t1, q1, t2, q1}, {S::Line, t2, q1, a, q3}};
constexpr Element kBiseptile[] = {{S::Ellipse, Z, Z, A, A}, {S::Line, Z, a, A, a}};
constexpr Element kTriseptile[] = {{S::Ellipse, q1, Z, q3, a}, {S::Ellipse, Z, a, a, A}, {S::Ellipse, a, a, A, A}};
constexpr Element kUndecile[] = {{S::Ellipse, Z, Z, A, A}, {S::Line, e3, q1, e3, q3}, {S::Line, e5, q1, e5, q3}};

// Figure of each kind, in the order of the aspect table.
struct SymbolKind {
    std::span<const Element> figure;
};
const SymbolKind kKinds[20] = {
    {kConjunction}, {kSextile},    {kSquare},     {kTrine},   {kOpposition},
    {kQuintile},    {kBiquintile}, {kSemisquare}, {kSesquisquare}, {kNovile},
    {kBinovile},    {kQuadnovile}, {kSemisextile}, {kQuincunx}, {kDecile},
    {kTridecile},   {kSeptile},    {kBiseptile},  {kTriseptile}, {kUndecile},
};

struct Measures {
    double v[kMeasures];
    explicit Measures(double side)
    {
        const double sin45 = std::sin(45 * kRad);
        v[Z] = 0;
        v[A] = side;
        v[a] = Round(side / 2);
        v[q1] = Round(side / 4);
        v[q3] = Round(3 * side / 4);
        v[t1] = Round(side / 3);
        v[t2] = Round(2 * side / 3);
        v[e1] = Round(side / 8);
        v[e3] = Round(3 * side / 8);
        v[e5] = Round(5 * side / 8);
        v[e7] = Round(7 * side / 8);
        v[s1] = Round(side / 6);
        v[s5] = Round(5 * side / 6);
        const double h = Round(side / 3 * sin45);
        v[H1] = v[t1] + h;
        v[H2] = v[t2] - h;
        const double d = Round(side / 2 - side / 2 * sin45);
        v[D] = d;
        v[AD] = side - d;
        const double g = Round(side / 6 * sin45);
        v[G1] = v[s1] + g;
        v[G2] = v[s5] - g;
    }
    double operator[](V m) const { return v[m]; }
};

}  // namespace

void DrawAspectSymbol(int kind, PointF corner)
{
    if (kind < 1 || kind > 20) return;
    canvas::Canvas& cv = ChartCanvas();
    cv.setStrokeThickness(AspectSymbolStroke);
    cv.setStrokeDash(canvas::Dash::Solid);
    cv.setStrokeJoin(canvas::Join::Round);
    const SymbolKind& k = kKinds[kind - 1];
    cv.setStrokeColor(DrawingColor(DrawingKey::ColorC1_, kind - 1, AspectSymbolDefaultText(kind - 1)));

    const Measures m(AspectSymbolSize);
    const double x = corner.x, y = corner.y;
    const auto pt = [&](V u, V v) { return QPointF(x + m[u], y + m[v]); };
    for (const Element& e : k.figure) {
        switch (e.shape) {
        case Shape::Line: cv.drawLine(pt(e.x1, e.y1), pt(e.x2, e.y2)); break;
        case Shape::Ellipse: cv.drawEllipse(QRectF(pt(e.x1, e.y1), pt(e.x2, e.y2))); break;
        case Shape::Rect: cv.drawRect(QRectF(pt(e.x1, e.y1), pt(e.x2, e.y2))); break;
        case Shape::HalfCircle: cv.drawArc(pt(e.x1, e.y1), m[e.x2], m[e.x2], 270, 180); break;
        }
    }
}

}  // namespace caelivo

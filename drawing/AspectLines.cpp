// drawing/AspectLines.cpp - which grid cells become lines, and how a line
// is drawn.
#include "drawing/AspectLines.h"

#include "core/ChartModel.h"
#include "drawing/DrawingSettings.h"
#include "drawing/AspectSymbols.h"

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// Turns the hover value and the settings into a choice of AspectGrid cells and draws a line for
// each chosen cell that holds an aspect. A pass settles which hover value counts, a DrawAspects
// function walks the matching rows and columns, lineFor drops empty cells and gets the width, and
// DrawAspectLine strokes the line and then its symbol. Indexes 1 to 30 are entries and 31 to 42
// cusps on both grid axes. ChartMode, the point tables and the hover value are shared state read
// during drawing, so they must be set before a pass.
constexpr int kCusp0 = 30;  // grid index of cusp k is 30 + k

// One end of a line: a glyph of an entry or a cusp of a slot.
struct End {
    PointF p;
    // Travels with the point so that DrawAspectLine knows whether to shift it by half a glyph.
    bool cusp;
};
End glyph(int slot, int entry)
{
    return {GlyphPositions[slot][entry], false};
}
End cusp(int slot, int house)
{
    return {CuspPoints[slot][house], true};
}

// A line for the cell (row, column) of a slot's grid when it holds an
// aspect; the kind may come from another cell than the orbs.
void lineFor(const AspectCell& kindCell, const AspectCell& orbCell, End e1, End e2)
{
    if (kindCell.Aspect == 0) return;
    DrawAspectLine(e1.p, e2.p, kindCell.Aspect, AspectLineWidth(orbCell.Orb, orbCell.AllowedOrb), e1.cusp, e2.cusp);
}
void lineFor(const AspectCell& cell, End e1, End e2)
{
    lineFor(cell, cell, e1, e2);
}

// With both settings on, h selects all lines (0) or the hovered ones; with only KreslitAspekty on,
// all lines are drawn whatever is hovered; with only MysAspekt on, nothing appears until h is
// above 0. The width and symbol code reads DrawingHover() itself, so a hover still changes those
// even when draw gets 0.
template <class Draw>
void pass(Draw draw)
{
    const int m = ChartMode;
    const int h = DrawingHover();
    if (DrawingFlag(DrawingKey::KreslitAspekty, m, true) && DrawingFlag(DrawingKey::MysAspekt, true))
        draw(h);
    else if (DrawingFlag(DrawingKey::KreslitAspekty, m, true) && !DrawingFlag(DrawingKey::MysAspekt, true))
        draw(0);
    else if (!DrawingFlag(DrawingKey::KreslitAspekty, m, true) && DrawingFlag(DrawingKey::MysAspekt, true) && h > 0)
        draw(h);
}

bool samePoint(PointF a, PointF b)
{
    constexpr float kTolerance = 1e-3f;
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
}

}  // namespace

double AspectLineWidth(double orb, double allowed)
{
    const double d = DrawingHover() != 0 ? 80 : 100;
    const double exactness = allowed > 0 ? 1 - orb / allowed : 1;
    const double width = WheelRadius * exactness / d;
    // With radius 300, orb 2 and allowed 8, exactness is 0.75 and the width 2.25, or 2.8125 while
    // hovering. NaN needs its own test because comparing it with 0.4 is false.
    return width < 0.4 || std::isnan(width) ? 0.4 : width;
}

void DrawAspectLine(PointF p1, PointF p2, int kind, double width, bool p1IsCusp, bool p2IsCusp)
{
    canvas::Canvas& cv = ChartCanvas();
    const float half = float(GlyphSize / 2);
    if (!p1IsCusp) p1 = PointF{p1.x + half, p1.y + half};
    if (!p2IsCusp) p2 = PointF{p2.x + half, p2.y + half};
    const bool hovered = DrawingHover() != 0;

    // Width follows the orb only with AspektyAccu on, and MysAspektOnly narrows that further to
    // hovering; otherwise lines are 1 thick.
    const bool byOrb = DrawingFlag(DrawingKey::AspektyAccu, true) && (!DrawingFlag(DrawingKey::MysAspektOnly, false) || hovered);
    cv.setStrokeThickness(byOrb ? width : 1);
    cv.setStrokeDash(canvas::Dash::Solid);
    cv.setStrokeJoin(canvas::Join::Round);
    cv.setStrokeCap(canvas::Cap::Round);
    const bool known = kind >= 1 && kind <= 20;
    cv.setStrokeColor(known ? DrawingColor(DrawingKey::ColorC1_, kind - 1)
                            : QColor(QStringLiteral("darkslategray")));
    cv.drawLine(p1.toQPointF(), p2.toQPointF());

    const double A = AspectSymbolSize;
    // Top left corner of the symbol box, centred on the line: ends (100, 40) and (200, 80) with A
    // 16 give (142, 52).
    const PointF q{float((double(p1.x) + p2.x) / 2 - A / 2), float((double(p1.y) + p2.y) / 2 - A / 2)};
    const bool symbol = DrawingFlag(DrawingKey::AspektSymbol, true) && (!DrawingFlag(DrawingKey::AspektSymbolMys, true) || hovered);
    // Tested after the glyph shift, on the points really drawn; ends that coincide get no symbol.
    if (symbol && !samePoint(p1, p2)) {
        static const QString kSymbolKey = u"aspect symbol"_qs;
        const canvas::Figure figure(cv, kSymbolKey, q.toQPointF());
        cv.setStrokeThickness(1);
        cv.setFillColor(DrawingColor(DrawingKey::ColorP0_, 0));
        cv.fillRoundedRect(QRectF(q.x, q.y, A, A), 3, 3, 0.7);
        DrawAspectSymbol(kind, q);
    }
}

void DrawAspectsOneChart(int h)
{
    const int s = ChartMode;
    const auto& g = AspectGrid[s];
    if (h == 0) {
        // Only cells above the diagonal are read, so each pair is drawn once.
        for (int i = 1; i <= 29; ++i)
            for (int j = i + 1; j <= 30; ++j) lineFor(g[i][j], glyph(s, j), glyph(s, i));
        if (HousesDrawn(s) && DrawingFlag(DrawingKey::AspektDum, s, true))
            for (int n = 1; n <= 30; ++n)
                for (int k = 1; k <= 12; ++k) lineFor(g[n][kCusp0 + k], cusp(s, k), glyph(s, n));
    } else if (h <= 30) {
        // Reads the whole row, below the diagonal too, so the grid must hold a pair in both orders
        // for a hovered entry to show all its lines.
        for (int k = 1; k <= 30; ++k) lineFor(g[h][k], glyph(s, h), glyph(s, k));
        for (int k = 1; k <= 12; ++k) lineFor(g[h][kCusp0 + k], cusp(s, k), glyph(s, h));
    } else if (h <= 42) {
        const int c = h - kCusp0;
        // The kind comes from the entry's row and the orbs from the mirrored cell: for h 35 and n
        // 4, g[4][35] and g[35][4].
        for (int n = 1; n <= 30; ++n) lineFor(g[n][h], g[h][n], cusp(s, c), glyph(s, n));
    }
}

void DrawAspectsTwoCharts(int h)
{
    // Rows are slot 2 and columns slot s, except in the cusp-by-cusp block. Hover values 1 to 42
    // mean slot 2, and 101 to 142 the same indexes plus 100 for slot s; other nonzero values draw
    // nothing.
    const int s = ChartMode;
    const auto& g = AspectGrid[s];
    const bool outerHouses = HousesDrawn(s);
    const bool natalHouses = HousesDrawn(2);
    if (h == 0) {
        for (int n = 1; n <= 30; ++n)
            for (int k = 1; k <= 30; ++k) lineFor(g[n][k], glyph(2, n), glyph(s, k));
        if (outerHouses && DrawingFlag(DrawingKey::AspektDum, s, true))
            for (int n = 1; n <= 30; ++n)
                for (int i = 1; i <= 12; ++i) lineFor(g[n][kCusp0 + i], cusp(s, i), glyph(2, n));
        if (natalHouses && DrawingFlag(DrawingKey::AspektDum, s, true))
            for (int i = 1; i <= 12; ++i)
                for (int k = 1; k <= 30; ++k) lineFor(g[kCusp0 + i][k], cusp(2, i), glyph(s, k));
        // The cusp-by-cusp block is transposed: row the outer cusp, column
        // the natal one.
        if (outerHouses && natalHouses && DrawingFlag(DrawingKey::AspektDum, s, true))
            for (int i = 1; i <= 12; ++i)
                for (int j = 1; j <= 12; ++j) lineFor(g[kCusp0 + i][kCusp0 + j], cusp(2, j), cusp(s, i));
    } else if (h <= 30) {
        for (int k = 1; k <= 30; ++k) lineFor(g[h][k], glyph(2, h), glyph(s, k));
        // A hover asks only whether the houses are drawn; AspektDum limits just the unhovered
        // picture.
        if (outerHouses)
            for (int i = 1; i <= 12; ++i) lineFor(g[h][kCusp0 + i], cusp(s, i), glyph(2, h));
    } else if (h <= 42) {
        const int c = h - kCusp0;
        if (!natalHouses) return;
        for (int k = 1; k <= 30; ++k) lineFor(g[h][k], cusp(2, c), glyph(s, k));
        // The transposed block puts the natal cusp in the column, so h moves from row index to
        // column index here.
        if (outerHouses)
            for (int i = 1; i <= 12; ++i) lineFor(g[kCusp0 + i][h], cusp(2, c), cusp(s, i));
    } else if (h >= 101 && h <= 130) {
        const int k = h - 100;
        for (int n = 1; n <= 30; ++n) lineFor(g[n][k], glyph(s, k), glyph(2, n));
        if (natalHouses)
            for (int i = 1; i <= 12; ++i) lineFor(g[kCusp0 + i][k], cusp(2, i), glyph(s, k));
    } else if (h >= 131 && h <= 142) {
        // For h 135, j is 5: entries are read down column 35, natal cusps along row 35.
        const int j = h - 130;
        if (outerHouses)
            for (int n = 1; n <= 30; ++n) lineFor(g[n][kCusp0 + j], cusp(s, j), glyph(2, n));
        if (natalHouses)
            for (int i = 1; i <= 12; ++i) lineFor(g[kCusp0 + j][kCusp0 + i], cusp(s, j), cusp(2, i));
    }
}

void DrawAspectsOneChartPass()
{
    pass(DrawAspectsOneChart);
}

void DrawAspectsTwoChartsPass()
{
    pass(DrawAspectsTwoCharts);
}

}  // namespace caelivo

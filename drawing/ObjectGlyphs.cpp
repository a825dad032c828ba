// drawing/ObjectGlyphs.cpp - the frame of every glyph painter, the colour
// table of the 30 painters, the figures of the ten bodies and the drawing of
// all glyphs of a chart.
#include "drawing/ObjectGlyphs.h"

#include "core/ChartModel.h"
#include "core/Objects.h"
#include "drawing/DrawingSettings.h"
#include "drawing/GlyphPainting.h"

#include <cmath>

namespace caelivo {
namespace glyphs {
namespace {

// Draws a glyph as a frame around a figure: stroke settings and an optional background box first,
// then the shape, then the retrograde mark on top. A painter number from 0 to 29 ties the parts
// together, since it selects the style, the figure and the colour settings. For a whole chart,
// each shown list entry is turned into such a number and drawn at the corner that the placement
// stored earlier. Figures are measured from the top left corner of a box of side S, with many
// offsets rounded to whole units.
enum class Box { Never, WithBackground, Always };
// The corner of the glyph box that takes the R. With None a retrograde object gets no mark.
enum class Mark { None, BottomRight, BottomLeft, TopLeft };

struct GlyphStyle {
    // WithBackground leaves the choice to the caller's flag; Always and Never ignore it.
    Box box;
    bool boxInWheelColor; // box in ChartBackground, else ColorP0_0 read now
    Mark mark;
    bool keepsCap;        // leaves the stroke cap as the canvas has it
};

// Indexed by painter number, so the rows must keep the order of kBodyFigures and the numbers
// GlyphPainterOf returns. A row left out at the end would compile and act as one with no box and
// no mark.
constexpr GlyphStyle kStyles[30] = {
    {Box::WithBackground, true, Mark::None, true},         // 0 Sun
    {Box::Never, false, Mark::None, false},                // 1 Moon
    {Box::Never, false, Mark::BottomRight, false},         // 2 Mercury
    {Box::WithBackground, true, Mark::BottomRight, false}, // 3 Venus
    {Box::Never, false, Mark::BottomRight, false},         // 4 Mars
    {Box::WithBackground, true, Mark::BottomRight, false}, // 5 Jupiter
    {Box::WithBackground, true, Mark::BottomLeft, false},  // 6 Saturn
    {Box::Always, true, Mark::BottomRight, false},         // 7 Uranus
    {Box::Always, true, Mark::BottomRight, false},         // 8 Neptune
    {Box::Always, false, Mark::BottomRight, false},        // 9 Pluto
    {Box::Always, false, Mark::None, false},               // 10 ascending node
    {Box::Always, false, Mark::None, false},               // 11 descending node
    {Box::Always, false, Mark::None, false},               // 12 ASC
    {Box::Always, false, Mark::None, false},               // 13 DSC
    {Box::Always, false, Mark::None, false},               // 14 MC
    {Box::Always, false, Mark::None, false},               // 15 IC
    {Box::Always, false, Mark::None, false},               // 16 lunar apogee
    {Box::Always, false, Mark::None, false},               // 17 cyclic point
    {Box::Always, false, Mark::None, false},               // 18 vertex
    {Box::Always, false, Mark::None, false},               // 19 its opposite
    {Box::Always, false, Mark::BottomRight, false},        // 20 Ceres
    {Box::Always, false, Mark::BottomRight, false},        // 21 Pallas
    {Box::Always, false, Mark::BottomRight, false},        // 22 Juno
    {Box::Always, false, Mark::BottomRight, false},        // 23 Vesta
    {Box::Always, false, Mark::TopLeft, false},            // 24 Chiron
    {Box::Always, false, Mark::BottomRight, true},         // 25 other asteroids
    {Box::Always, false, Mark::None, false},               // 26 part 209
    {Box::Always, false, Mark::None, false},               // 27 part 238
    {Box::Always, false, Mark::None, true},                // 28 other parts
    {Box::Always, false, Mark::None, true},                // 29 fixed stars
};

void paintSun(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(x, y, x + S, y + S);
    p.cv.setFillColor(p.outlineColor());
    // For S = 36 the dot starts at 18 - 4 = 14 and is 7 wide, so it ends at 21, centred to within
    // half a unit.
    const double dx = x + r(S / 2) - r(S / 10);
    const double dy = y + r(S / 2) - r(S / 10);
    p.cv.fillEllipse(QRectF(QPointF(dx, dy), QPointF(dx + r(S / 5), dy + r(S / 5))));
}

void paintMoon(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // The crescent is filled by arcs in the stroke colour.
    p.cv.setStrokeColor(p.partColor());
    // For S = 40 the fill is 13 arcs with horizontal radii 8 to 20 and the same height, meeting at
    // both tips. They lie one unit apart, so they close up only with a stroke about a unit wide or
    // more.
    const double cx = x + 3 * r(S / 4), cy = y + r(S / 2);
    for (double k = r(S / 5); k <= r(S / 2); ++k) p.arc(cx, cy, k, r(S / 2), 90, 180);
    // The two edges come after the fill, whose first and last arcs run along the same curves and
    // would cover them.
    p.cv.setStrokeColor(p.outlineColor());
    p.arc(cx, cy, r(S / 2), r(S / 2), 90, 180);
    p.arc(cx, cy, r(S / 5), r(S / 2), 90, 180);
}

void paintMercury(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // The arc is centred on the top edge of the box and its radius equals the offset of the
    // circle's top, so the two touch at any size.
    p.arc(x + r(S / 2), y, r(S / 4), r(S / 4), 0, 180);
    p.chooseFill();
    p.filledOutlined(x + r(S / 4), y + r(S / 4), x + r(3 * S / 4), y + r(3 * S / 4));
    p.line(x + r(S / 2), y + r(3 * S / 4), x + r(S / 2), y + S);
    p.line(x + r(S / 3), y + r(7 * S / 8), x + r(2 * S / 3), y + r(7 * S / 8));
}

void paintVenus(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    // The left edge is rounded as a picture coordinate, the right one as an offset from x: a
    // corner at 10.4 with S = 36 gives 16 and 40.4.
    p.filledOutlined(Round(x + S / 6), y, x + r(5 * S / 6), y + r(2 * S / 3));
    p.line(x + r(S / 2), y + r(2 * S / 3), x + r(S / 2), y + S);
    p.line(x + r(S / 3), y + r(5 * S / 6), x + r(2 * S / 3), y + r(5 * S / 6));
}

void paintMars(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(x, Round(y + S / 4), x + r(3 * S / 4), y + S);
    // The shaft starts near the circle's upper right, at 45 degrees. For S = 40 that is 15 + 11 =
    // 26 across and 10 + 4 = 14 down, where the exact point is about 25.6 and 14.4.
    p.line(x + 3 * S / 8 + r(3 * S / 8 * kSin45), y + r(S / 4) + r(3 * S / 8 / 4), x + S, y);
    p.line(x + r(2 * S / 3), y, x + S, y);
    p.line(x + S, y, x + S, y + r(S / 3));
}

void paintJupiter(const Painter& p)
{
    // This figure is made of strokes alone and never calls chooseFill, so the fill settings of its
    // painter have no effect on it.
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.arc(x + r(S / 6), y + r(S / 3), r(S / 3), r(S / 3), 270, 180);
    p.line(x + r(S / 6), y + r(2 * S / 3) + 1, x + r(5 * S / 6), y + r(2 * S / 3) + 1);
    // Halves round to the even number: S = 36 gives 22.5 and puts the stem at 22.
    p.line(x + r(S / 1.6), y, x + r(S / 1.6), y + S);
}

void paintSaturn(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.line(x + r(S / 2), y, x + r(S / 2), y + r(S / 2));
    p.line(x + r(S / 4), y + r(S / 4), x + r(3 * S / 4), y + r(S / 4));
    // The arc begins where the stem ends, at half height, and sweeps 20 degrees past a half turn
    // to curl the tail back.
    p.arc(x + r(S / 2), y + r(3 * S / 4), r(S / 3), r(S / 4), 270, 200);
}

void paintUranus(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    for (const double d : {r(S / 5), r(4 * S / 5), r(S / 2)}) p.line(x + d, y, x + d, y + r(2 * S / 3));
    p.chooseFill();
    // Drawn after the three stems, so its fill covers the lower end of the middle one where they
    // meet.
    p.filledOutlined(Round(x + S / 3), Round(y + 2 * S / 3), x + r(2 * S / 3), y + S);
    p.line(x + r(S / 5), y + r(S / 3), x + r(4 * S / 5), y + r(S / 3));
}

void paintNeptune(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    // With a half width of S / 3 the arc ends on the top edge at S / 6 and 5S / 6, the same places
    // where the outer barbs start.
    p.arc(x + r(S / 2), y, r(S / 3), r(2 * S / 3), 0, 180);
    p.line(x + r(S / 2), y, x + r(S / 2), y + S);
    p.line(x + r(S / 3), y + r(7 * S / 8), x + r(2 * S / 3), y + r(7 * S / 8));
    // Barbs on the prongs only where the glyph is large enough to show them.
    if (S > 29) {
        // At S = 30 a barb runs 3 units sideways and 6 down; at 29 the prongs stay plain.
        for (const double px : {x + r(S / 6), x + r(S / 2), x + r(5 * S / 6)}) {
            p.line(px, y, px - r(S / 10), y + r(S / 5));
            p.line(px, y, px + r(S / 10), y + r(S / 5));
        }
    }
}

void paintPluto(const Painter& p)
{
    const auto r = Painter::r;
    const double x = p.x, y = p.y, S = p.S;
    p.chooseFill();
    p.filledOutlined(Round(x + S / 4), Round(y), x + r(3 * S / 4), y + r(S / 2));
    // The arc shares the circle's centre and reaches down to where the stem starts: for S = 40, 10
    // + 16 = 26, and 13 * 40 / 20 is 26 too.
    p.arc(x + r(S / 2), y + r(S / 4), r(6 * S / 15), r(6 * S / 15), 0, 180);
    p.line(x + r(S / 2), y + r(13 * S / 20), x + r(S / 2), y + S);
    p.line(x + r(S / 3), y + r(17 * S / 20), x + r(2 * S / 3), y + r(17 * S / 20));
}

// The position in this table is the painter number, so entries may not be reordered on their own.
void (*const kBodyFigures[10])(const Painter&) = {
    paintSun, paintMoon, paintMercury, paintVenus, paintMars,
    paintJupiter, paintSaturn, paintUranus, paintNeptune, paintPluto,
};

void drawRetrogradeMark(const Painter& p, Mark mark)
{
    canvas::Canvas& cv = p.cv;
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFontSize(p.S / 3.5);
    cv.setFillColor(DrawingColor(DrawingKey::ColorC0_, 9));
    const QString R = QStringLiteral("R");
    // The font must be set before this, as the box is built from the measured letter and fitted
    // into the corner of the glyph box.
    const double w = cv.textWidth(R), h = cv.textHeight(R);
    const double x = p.x, y = p.y, S = p.S;
    QRectF box;
    switch (mark) {
    case Mark::BottomRight: box = QRectF(QPointF(x + S - w, y + S - h), QPointF(x + S, y + S)); break;
    case Mark::BottomLeft: box = QRectF(QPointF(x, y + S - h), QPointF(x + w, y + S)); break;
    case Mark::TopLeft: box = QRectF(QPointF(x, y), QPointF(x + w, y + h)); break;
    case Mark::None: return;
    }
    cv.fillText(box, R, true, canvas::HAlign::Center, canvas::VAlign::Center);
}

}  // namespace

QColor Painter::partColor() const
{
    // A missing flag counts as on. When it is off the part is still painted, in the background
    // colour, and hides what lies under it.
    if (DrawingFlag(DrawingKey::ColorPoz2_, n, true)) return DrawingColor(DrawingKey::ColorP2_, n);
    return DrawingColor(DrawingKey::ColorP0_, 0);
}

QColor Painter::outlineColor() const
{
    return DrawingColor(DrawingKey::ColorC2_, n);
}

void Painter::label(const QRectF& rect, const QString& name) const
{
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFontSize(r(S / 3));
    cv.setFillColor(outlineColor());
    // "Ceres" becomes "CER"; a name of fewer than three letters is used whole.
    cv.fillText(rect, name.left(3).toUpper(), true, canvas::HAlign::Center, canvas::VAlign::Center);
}

}  // namespace glyphs

int GlyphPainterOf(int object)
{
    const ObjectKind kind = KindOf(object);
    // DrawObjectGlyph returns at once for -1, so an unknown object draws nothing.
    if (kind == ObjectKind::None) return -1;
    if (kind == ObjectKind::Body || kind == ObjectKind::Point) return object - 1;
    // Objects with a painter of their own are picked out before the tests by kind; otherwise 101
    // would end as 25, the common asteroid painter.
    switch (object) {
    case 101: return 20;
    case 102: return 21;
    case 103: return 22;
    case 104: return 23;
    case 117: return 24;
    case 209: return 26;
    case 238: return 27;
    default: break;
    }
    if (kind == ObjectKind::Asteroid) return 25;
    if (kind == ObjectKind::ArabicPart) return 28;
    return 29;
}

void DrawObjectGlyph(int painter, PointF corner, bool withBackground, bool retrograde, const QString& name)
{
    using namespace glyphs;
    if (painter < 0 || painter > 29) return;
    const GlyphStyle& style = kStyles[painter];
    canvas::Canvas& cv = ChartCanvas();
    // Size and stroke are copied from the shared state here, so a caller wanting another size must
    // change GlyphSize and GlyphStroke before the call.
    const Painter p{cv, painter, corner.x, corner.y, GlyphSize, GlyphStroke};
    // One glyph is one figure: a canvas may put back the pixels it drew for
    // the same glyph, size and colours elsewhere.
    static const QString kKeys[30] = {
        u"glyph 0"_qs,  u"glyph 1"_qs,  u"glyph 2"_qs,  u"glyph 3"_qs,  u"glyph 4"_qs,  u"glyph 5"_qs,
        u"glyph 6"_qs,  u"glyph 7"_qs,  u"glyph 8"_qs,  u"glyph 9"_qs,  u"glyph 10"_qs, u"glyph 11"_qs,
        u"glyph 12"_qs, u"glyph 13"_qs, u"glyph 14"_qs, u"glyph 15"_qs, u"glyph 16"_qs, u"glyph 17"_qs,
        u"glyph 18"_qs, u"glyph 19"_qs, u"glyph 20"_qs, u"glyph 21"_qs, u"glyph 22"_qs, u"glyph 23"_qs,
        u"glyph 24"_qs, u"glyph 25"_qs, u"glyph 26"_qs, u"glyph 27"_qs, u"glyph 28"_qs, u"glyph 29"_qs,
    };
    // Lives until the function returns, so the box, the figure and the mark all fall within it.
    const canvas::Figure figure(cv, kKeys[painter], corner.toQPointF());

    cv.setStrokeDash(canvas::Dash::Solid);
    cv.setStrokeJoin(canvas::Join::Round);
    if (!style.keepsCap) cv.setStrokeCap(canvas::Cap::Round);
    // The figures count on this colour being set; the one that changes it, paintMoon, sets it back
    // before its edges.
    cv.setStrokeColor(p.outlineColor());

    // The box has to come before the figure, which it would otherwise paint over. The frame gives
    // painters 1, 2 and 4 none, whatever the caller asks.
    if (style.box == Box::Always || (style.box == Box::WithBackground && withBackground)) {
        cv.setFillColor(style.boxInWheelColor ? QColor::fromRgba(ChartBackground)
                                              : DrawingColor(DrawingKey::ColorP0_, 0));
        cv.fillRoundedRect(QRectF(QPointF(p.x, p.y), QPointF(p.x + p.S, p.y + p.S)), 3, 3);
    }
    cv.setStrokeThickness(p.T);

    if (painter < 10)
        kBodyFigures[painter](p);
    else
        PaintPointFigure(p, name);

    // Last, so that the letter lies over the figure and its box.
    if (retrograde) drawRetrogradeMark(p, style.mark);
}

void DrawObjectGlyphs(int slot)
{
    for (int j = 1; j <= 30; ++j) {
        const int c = ObjectList[j].Cislo;
        if (!IsDrawnObject(c, slot)) continue;
        // Valid only after the placement has run for this slot. It skips entries by the same
        // IsDrawnObject test, so an entry that gets here has had a corner computed.
        const PointF corner = GlyphPositions[slot][j];
        const int n = GlyphPainterOf(c);
        bool retrograde = false;
        QString name;
        const ObjectKind kind = KindOf(c);
        // The Sun and the Moon are never retrograde.
        if (kind == ObjectKind::Body && c >= 3) retrograde = BodyPositions[slot][c].retr != 0;
        // The position array counts from kAsteroidBase, hence the subtraction. Points, parts and
        // stars keep false and get no mark.
        if (kind == ObjectKind::Asteroid) retrograde = AsteroidPositions[slot][c - kAsteroidBase].retr != 0;
        // Asteroids, parts and stars pass their name, drawn where they have no
        // glyph of their own.
        if (kind != ObjectKind::Body && kind != ObjectKind::Point) name = NameOf(c);
        // The background flag is on here, unlike for the decan rulers, so painters 0, 3, 5 and 6
        // also get their box.
        DrawObjectGlyph(n, corner, true, retrograde, name);
    }
}

}  // namespace caelivo

// Drawing geometry, clearing, the zodiac wheel and the house-cusp points.
#include "DrawingFixture.h"

#include "drawing/Wheel.h"

#include <cmath>

using namespace caelivo;
using caelivo::canvas::Call;
using caelivo::canvas::Op;

namespace {

// Picture point of a screen angle (degrees) and radius around (cx, cy).
QPointF polar(double cx, double cy, double degrees, double radius)
{
    // Angles start at the right and, since y grows downwards in a picture, positive ones turn
    // clockwise on the screen: polar(300, 400, 90, 10) is (300, 410), a point below the centre.
    return QPointF(cx + radius * std::cos(degrees * kPi / 180), cy + radius * std::sin(degrees * kPi / 180));
}

double length(const Call& c)
{
    return std::hypot(c.p2.x() - c.p1.x(), c.p2.y() - c.p1.y());
}

class Wheel : public caelivo::testing::DrawingFixture {
protected:
    void drawWheel()
    {
        // The geometry is computed anew on each call, so a panel size, chart mode or setting
        // changed by a test beforehand takes effect in the drawing that follows.
        ComputeDrawingGeometry();
        recorder.beginScene();
        DrawWheel();
        recorder.endScene();
    }
};

TEST_F(Wheel, GeometryFromThePictureSizeAndMode)
{
    // The picture is 14 smaller than the panel each way. In modes 0 and 2 the radius is half the
    // width less 15: 600 gives 285, with a ring of 285 / 5 = 57 and a glyph of 285 / 12 = 23.75.
    // Mode 3 shrinks the radius yet leaves the glyph at 23.75, so the glyph does not follow the
    // reduced radius. For 575 it comes from the rounded 272, not from 272.5.
    const struct {
        double width, height;
        int mode;
        double glyph;
        int radius, ring;
    } cases[] = {
        {600, 800, 0, 23.75, 285, 57},
        {600, 800, 3, 23.75, 246, 49},    // Round(300 - 23.75 - 30) = 246
        {575, 700, 0, 272.0 / 12, 272, 54},  // Round(272.5) goes to the even 272
        {190, 190, 2, 80.0 / 12, 80, 20},    // Round(16) is raised to 20
        {2630, 2700, 0, 1300.0 / 12, 1300, 260},
    };
    for (const auto& c : cases) {
        Image1().setPanelSize(c.width + 14, c.height + 14);
        ChartMode = byte(c.mode);
        drawWheel();
        EXPECT_EQ(ObjectZoom, 1.0);
        EXPECT_EQ(WheelCentre, (PointF{float(c.width / 2), float(c.height / 2)}));
        EXPECT_DOUBLE_EQ(GlyphSize, c.glyph) << c.width;
        EXPECT_EQ(WheelRadius, c.radius) << c.width;
        EXPECT_EQ(RingWidth, c.ring) << c.width;
        EXPECT_DOUBLE_EQ(GlyphStroke, c.glyph / 18);
        EXPECT_DOUBLE_EQ(AspectSymbolSize, c.radius / 30.0);
        EXPECT_DOUBLE_EQ(AspectSymbolStroke, c.radius / 300.0);
    }
    // The loop ends on the 2630 wide picture, so the 600 by 800 one is set again before its values
    // are checked as plain numbers.
    Image1().setPanelSize(614, 814);
    ChartMode = 0;
    drawWheel();
    EXPECT_DOUBLE_EQ(AspectSymbolSize, 9.5);
    EXPECT_NEAR(AspectSymbolStroke, 0.95, 1e-12);
    EXPECT_NEAR(GlyphStroke, 1.319444, 1e-6);
}

TEST_F(Wheel, ZoomSettingIsAWholeNumberFrom5To15)
{
    // The stored text counts tenths and is clamped to 5..15, so 3 gives 0.5 and 20 gives 1.5;
    // blanks around the number are accepted. Text that is no whole number, such as abc or 7.5,
    // gives 1.0 instead of the nearest limit.
    const struct {
        const char* stored;
        double zoom;
    } cases[] = {{"10", 1.0}, {"12", 1.2}, {" 8 ", 0.8}, {"5", 0.5}, {"15", 1.5}, {"3", 0.5},
                 {"20", 1.5}, {"-4", 0.5}, {"abc", 1.0}, {"7.5", 1.0}, {"", 1.0}};
    for (const auto& c : cases) {
        WriteSetting(u"ZoomObjektu"_qs, QString::fromLatin1(c.stored));
        ComputeDrawingGeometry();
        EXPECT_DOUBLE_EQ(ObjectZoom, c.zoom) << c.stored;
        EXPECT_DOUBLE_EQ(GlyphSize, 285.0 / 12 * c.zoom) << c.stored;
    }
}

TEST_F(Wheel, AscendantAtTheLeftOnlyWhenShownAndOrientationIsZero)
{
    setObjects({1, 13}, {0});
    // PointPositions is indexed by the object number 13, whereas ObjectActive below takes 2, the
    // place of 13 in the list.
    PointPositions[0][13].delka = 123.4;
    ComputeDrawingGeometry();
    EXPECT_EQ(WheelRotation, 123.4);

    WriteSetting(u"Orientace"_qs, u"1"_qs);
    ComputeDrawingGeometry();
    EXPECT_EQ(WheelRotation, 0);

    // Back to 0, so that the hidden ascendant alone accounts for the next zero rotation.
    WriteSetting(u"Orientace"_qs, u"0"_qs);
    ObjectActive[0][2] = 0;  // the ASC is not shown in the base slot
    ComputeDrawingGeometry();
    EXPECT_EQ(WheelRotation, 0);

    // In modes 3 and 4 the base slot is the natal slot 2.
    ObjectActive[2][2] = 1;
    PointPositions[2][13].delka = 250;
    ChartMode = 4;
    ComputeDrawingGeometry();
    EXPECT_EQ(WheelRotation, 250);
}

TEST_F(Wheel, CirclesAndATickAtEveryDegree)
{
    drawWheel();
    const auto ellipses = callsOf(Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].rect, QRectF(15, 115, 570, 570));
    EXPECT_EQ(ellipses[1].rect, QRectF(72, 172, 456, 456));
    EXPECT_EQ(ellipses[0].state.stroke.thickness, 2);
    EXPECT_EQ(ellipses[0].state.stroke.join, canvas::Join::Round);

    const auto ticks = callsOf(Op::Line);
    ASSERT_EQ(ticks.size(), 360u);
    // W = 57: ticks of 6, 11 (every 5), 17 (every 10) and 57 (sign bounds).
    const struct {
        // The index is the drawing order and also the screen angle in degrees, as nothing is
        // rotated here. The longest rule that fits wins: 30 divides by 5 and 10 too but is drawn
        // as a sign bound.
        int i;
        double length, thickness;
    } cases[] = {{0, 57, 2}, {1, 6, 1}, {5, 11, 1}, {10, 17, 1}, {15, 11, 1}, {30, 57, 2}, {359, 6, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(length(ticks[c.i]), c.length, 1e-9) << c.i;
        EXPECT_EQ(ticks[c.i].state.stroke.thickness, c.thickness) << c.i;
        const QPointF inner = polar(300, 400, c.i, 228);
        EXPECT_NEAR(ticks[c.i].p1.x(), inner.x(), 1e-9);
        EXPECT_NEAR(ticks[c.i].p1.y(), inner.y(), 1e-9);
    }
}

TEST_F(Wheel, SignGlyphsOnDiscsColouredByElement)
{
    drawWheel();
    const auto discs = callsOf(Op::FillEllipse);
    const auto glyphs = callsOf(Op::Text);
    ASSERT_EQ(discs.size(), 12u);
    ASSERT_EQ(glyphs.size(), 12u);
    const QColor element[4] = {QColor(u"red"_qs), QColor(u"green"_qs), QColor(u"dimgray"_qs), QColor(u"blue"_qs)};
    // Sign i covers the screen angles from 180 - 30 * i down to 150 - 30 * i, so sign 0 has its
    // middle at 165, a little below the left end of the horizontal.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(discs[i].state.fill, element[i % 4]) << i;
        EXPECT_EQ(glyphs[i].text, QString(QChar(94 + i)));
        EXPECT_EQ(glyphs[i].state.fill, QColor(Qt::white));
        EXPECT_EQ(glyphs[i].state.font, (canvas::TextFont{canvas::kSymbolFamily, 17, true}));
        EXPECT_EQ(glyphs[i].rect, discs[i].rect);
        // Middle of the sign at radius R - 0.4 W = 262.2.
        const QPointF middle = polar(300, 400, -30 * i + 165, 262.2);
        EXPECT_NEAR(discs[i].rect.center().x(), middle.x(), 1e-9);
        EXPECT_NEAR(discs[i].rect.center().y(), middle.y(), 1e-9);
    }
    // The disc is the glyph's measured box grown by a fifth of its width.
    const double w = recorder.textWidth(QString(QChar(94)));
    // A width of 0 would let the next check pass with an empty disc. With w = 20 the disc is 20 +
    // 2 * 4 = 28 wide.
    EXPECT_GT(w, 0);
    EXPECT_NEAR(discs[0].rect.width(), w + 2 * Round(w / 5), 1e-9);
}

TEST_F(Wheel, SignGlyphsMoveOutwardsWithTheDecanRing)
{
    WriteSettingFlag(u"KreslitDekany"_qs, true);
    drawWheel();
    const QPointF middle = polar(300, 400, 165, 285 - 0.3 * 57);
    const auto discs = callsOf(Op::FillEllipse);
    EXPECT_NEAR(discs[0].rect.center().x(), middle.x(), 1e-9);
    EXPECT_NEAR(discs[0].rect.center().y(), middle.y(), 1e-9);
}

TEST_F(Wheel, UnreadableColoursGiveTheDefaultOfTheirRead)
{
    // The keys count elements from 1 while the discs count from 0, so ColorP0_1 colours disc 0.
    // Three values cannot be parsed, and each falls back to its own element's default; eight hex
    // digits begin with alpha, so #FF123456 is 12 34 56 opaque.
    WriteSetting(u"ColorP0_1"_qs, u"Redd"_qs);
    WriteSetting(u"ColorP0_2"_qs, u"#12"_qs);
    WriteSetting(u"ColorP0_3"_qs, u"#GG000000"_qs);
    WriteSetting(u"ColorP0_4"_qs, u"#FF123456"_qs);
    WriteSetting(u"ColorC0_0"_qs, u"Navy"_qs);
    drawWheel();
    const auto discs = callsOf(Op::FillEllipse);
    EXPECT_EQ(discs[0].state.fill, QColor(u"red"_qs));
    EXPECT_EQ(discs[1].state.fill, QColor(u"green"_qs));
    EXPECT_EQ(discs[2].state.fill, QColor(u"dimgray"_qs));
    EXPECT_EQ(discs[3].state.fill, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(callsOf(Op::Ellipse)[0].state.stroke.color, QColor(u"navy"_qs));
}

TEST_F(Wheel, DiscFillOffTakesTheBackgroundColour)
{
    WriteSetting(u"ColorP0_0"_qs, u"Ivory"_qs);
    WriteSettingFlag(u"ColorPoz0_1"_qs, false);
    // Clearing comes before the scene, so its Clear call has to stand first in the recording.
    ClearChartImage();
    drawWheel();
    EXPECT_EQ(recorder.calls().front().op, Op::Clear);
    EXPECT_EQ(recorder.calls().front().color, QColor(u"ivory"_qs));
    EXPECT_EQ(ChartBackground, QColor(u"ivory"_qs).rgba());
    const auto discs = callsOf(Op::FillEllipse);
    EXPECT_EQ(discs[0].state.fill, QColor(u"ivory"_qs));   // Aries
    EXPECT_EQ(discs[4].state.fill, QColor(u"ivory"_qs));   // Leo, fire too
    EXPECT_EQ(discs[1].state.fill, QColor(u"green"_qs));
}

TEST_F(Wheel, CuspsSevenToTwelveLieOppositeOneToSix)
{
    ComputeDrawingGeometry();
    RingWidth = 57;
    for (int i = 1; i <= 12; ++i) Houses[0][i].delka = 10 + 25 * i;  // cusp 7 is not opposite cusp 1
    for (int i = 1; i <= 12; ++i) Houses[3][i].delka = 10 + 25 * i;
    ComputeHouseCuspPoints(0);
    ComputeHouseCuspPoints(3);
    EXPECT_EQ(HouseDiscSize, 20);
    for (int i = 1; i <= 6; ++i) {
        // Cusp 1 at 35 degrees lies at screen angle 145, so point 7 must lie at 325. Its own
        // longitude of 185 would put it at -5, so a point taken from Houses[0][7] fails.
        const double phi = 0 - (10 + 25 * i) + 180;
        const struct {
            // Slot 0 has its cusps on the inner circle, 285 - 57 = 228, and slot 3 on the outer
            // one; the longitudes are equal, so the radius is the sole difference.
            int slot;
            double radius;
        } rings[] = {{0, 228}, {3, 285}};
        for (const auto& ring : rings) {
            const QPointF cusp = polar(300, 400, phi, ring.radius);
            const QPointF opposite = polar(300, 400, phi + 180, ring.radius);
            EXPECT_NEAR(CuspPoints[ring.slot][i].x, cusp.x(), 1e-4);
            EXPECT_NEAR(CuspPoints[ring.slot][i].y, cusp.y(), 1e-4);
            EXPECT_NEAR(CuspPoints[ring.slot][i + 6].x, opposite.x(), 1e-4);
            EXPECT_NEAR(CuspPoints[ring.slot][i + 6].y, opposite.y(), 1e-4);
        }
    }
}

}  // namespace

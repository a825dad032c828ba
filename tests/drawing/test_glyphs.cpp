// The glyph painters: their frame (box, stroke, colours, retrograde mark,
// label) and worked figures of the bodies, points, asteroids, parts and
// stars.
#include "DrawingFixture.h"

#include "drawing/ObjectGlyphs.h"

#include <cmath>

using namespace caelivo;
using caelivo::canvas::Call;
using caelivo::canvas::Op;

namespace {

// Every test starts in an open scene with an empty call list, a white background and glyphs of
// size 23.75. That size is no whole number, so the expected figures show which terms a painter
// rounds and which it leaves alone.
class Glyphs : public caelivo::testing::DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        useSize(23.75);
        // The box behind a glyph is filled from this variable and not from the ColorP0_0 setting,
        // so a test can tell the two apart.
        ChartBackground = QColor(Qt::white).rgba();
        recorder.beginScene();
        recorder.reset();
    }
    static void useSize(double s)
    {
        // Size and stroke are set together because the painters read both; the tests expect a
        // stroke of one eighteenth of the size, about 1.32 at 23.75.
        GlyphSize = s;
        GlyphStroke = s / 18;
    }
    // One painter at the corner (100, 200), the recorder emptied first.
    void paint(int painter, bool withBackground = true, bool retrograde = false, const QString& name = {})
    {
        // The reset drops the recorded calls but keeps the drawing state: a bold font or a flat
        // cap set before paint() is still in force when the painter runs.
        recorder.reset();
        DrawObjectGlyph(painter, PointF{100, 200}, withBackground, retrograde, name);
    }
    std::vector<Call> texts() const { return callsOf(Op::Text); }
};

TEST_F(Glyphs, SunIsAYellowDiscWithABlackDot)
{
    paint(0);
    const auto box = callsOf(Op::FillRoundedRect);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].rect, QRectF(100, 200, 23.75, 23.75));
    EXPECT_EQ(box[0].state.fill, QColor(Qt::white));
    EXPECT_EQ(box[0].rx, 3);

    const auto fills = callsOf(Op::FillEllipse);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect, QRectF(100, 200, 23.75, 23.75));
    EXPECT_EQ(fills[0].state.fill, QColor(u"yellow"_qs));
    // The dot: x + r(11.875) - r(2.375) = x + 10, diameter r(4.75) = 5.
    EXPECT_EQ(fills[1].rect, QRectF(110, 210, 5, 5));
    EXPECT_EQ(fills[1].state.fill, QColor(Qt::black));
    // Op::Ellipse is the outline alone, so a single call means that the disc has an outline and
    // the dot has none.
    const auto outline = callsOf(Op::Ellipse);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].state.stroke.color, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(outline[0].state.stroke.thickness, 23.75 / 18);
    // Fill, then outline.
    EXPECT_EQ(recorder.calls()[1].op, Op::FillEllipse);
    EXPECT_EQ(recorder.calls()[2].op, Op::Ellipse);
}

TEST_F(Glyphs, FillOffTakesTheBackgroundColourForFilledPartsOnly)
{
    WriteSetting(u"ColorP0_0"_qs, u"Ivory"_qs);
    // With its fill flag off the disc takes the stored background, ivory, while the dot keeps its
    // own black.
    WriteSettingFlag(u"ColorPoz2_0"_qs, false);
    paint(0);
    const auto fills = callsOf(Op::FillEllipse);
    EXPECT_EQ(fills[0].state.fill, QColor(u"ivory"_qs));
    EXPECT_EQ(fills[1].state.fill, QColor(Qt::black));
    // The box keeps the colour the wheel read.
    EXPECT_EQ(callsOf(Op::FillRoundedRect)[0].state.fill, QColor(Qt::white));
}

TEST_F(Glyphs, BackgroundBoxByPainter)
{
    // The painters fall into three groups: 0, 3 and 6 draw the box only when asked, 1, 2 and 4
    // leave it out even when asked, and 7, 8, 9, 12, 24 and 29 draw it even when told not to.
    // Painter 5 is checked only without a background.
    const struct {
        int painter;
        bool withBackground;
        bool box;
    } cases[] = {
        {0, true, true},  {0, false, false}, {1, true, false},  {2, true, false},  {3, true, true},
        {3, false, false}, {4, true, false}, {5, false, false}, {6, true, true},   {7, false, true},
        {8, false, true}, {9, false, true},  {12, false, true}, {24, false, true}, {29, false, true},
    };
    for (const auto& c : cases) {
        paint(c.painter, c.withBackground);
        EXPECT_EQ(callsOf(Op::FillRoundedRect).size(), c.box ? 1u : 0u) << c.painter << " " << c.withBackground;
    }
}

TEST_F(Glyphs, RetrogradeMarkInItsCorner)
{
    recorder.setFontBold(true);  // as the wheel leaves it
    const QString R = u"R"_qs;
    // The font must be the painter's own before measuring, since the expected boxes are built from
    // the width and height of this R.
    recorder.setFontFamily(u"Arial"_qs);
    recorder.setFontSize(23.75 / 3.5);
    const double w = recorder.textWidth(R), h = recorder.textHeight(R);
    const double x = 100, y = 200, S = 23.75;
    const struct {
        int painter;
        QRectF box;
    } cases[] = {
        {2, QRectF(QPointF(x + S - w, y + S - h), QPointF(x + S, y + S))},  // Mercury
        {6, QRectF(QPointF(x, y + S - h), QPointF(x + w, y + S))},          // Saturn
        {24, QRectF(QPointF(x, y), QPointF(x + w, y + h))},                 // Chiron
        {25, QRectF(QPointF(x + S - w, y + S - h), QPointF(x + S, y + S))}, // another asteroid
    };
    for (const auto& c : cases) {
        paint(c.painter, true, true, u"Hygiea"_qs);
        // Painter 25 writes its label as well, so the mark is looked for as the last text and not
        // as the only one.
        const auto t = texts();
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.back().text, R) << c.painter;
        EXPECT_EQ(t.back().rect, c.box) << c.painter;
        EXPECT_EQ(t.back().state.fill, QColor(Qt::red));
        EXPECT_EQ(t.back().state.font, (canvas::TextFont{u"Arial"_qs, 23.75 / 3.5, true}));
    }
    // These painters ignore the retrograde flag. Some of them may still write a label, so each
    // text is compared with R instead of expecting no text at all.
    for (const int painter : {0, 1, 10, 12, 26, 29}) {
        paint(painter, true, true, u"Sirius"_qs);
        for (const Call& t : texts()) EXPECT_NE(t.text, R) << painter;
    }
}

TEST_F(Glyphs, OnlyTheSunAndTheLabelledPaintersKeepTheStrokeCap)
{
    for (const int painter : {0, 2, 25, 28, 29, 12}) {
        // Set anew for each painter, because one that switches to round caps would leave them to
        // the next. The join is round for all of them, whatever happens to the cap.
        recorder.setStrokeCap(canvas::Cap::Flat);
        paint(painter, true, false, u"Vega"_qs);
        const auto outlines = callsWhere([](const Call& c) { return c.op == Op::Ellipse || c.op == Op::Line || c.op == Op::Arc; });
        ASSERT_FALSE(outlines.empty()) << painter;
        const bool keeps = painter == 0 || painter == 25 || painter == 28 || painter == 29;
        EXPECT_EQ(outlines[0].state.stroke.cap, keeps ? canvas::Cap::Flat : canvas::Cap::Round) << painter;
        EXPECT_EQ(outlines[0].state.stroke.join, canvas::Join::Round);
    }
}

TEST_F(Glyphs, NeptuneHasBarbsOnlyAbove29)
{
    // The limit is strict: exactly 29 still gives the two plain lines, and the next size tried,
    // 29.25, adds six more.
    useSize(29);
    paint(8);
    EXPECT_EQ(callsOf(Op::Line).size(), 2u);
    useSize(29.25);
    paint(8);
    EXPECT_EQ(callsOf(Op::Line).size(), 8u);
}

TEST_F(Glyphs, MarsArrowMixesRoundedAndUnroundedTerms)
{
    paint(4);
    const auto lines = callsOf(Op::Line);
    ASSERT_EQ(lines.size(), 3u);
    // 3S/8 = 8.90625 unrounded + r(6.2977) = 6; r(5.9375) + r(2.2266) = 8.
    EXPECT_EQ(lines[0].p1, QPointF(100 + 8.90625 + 6, 208));
    EXPECT_EQ(lines[0].p2, QPointF(123.75, 200));
    // The disc is 18 wide but only 17.75 high: its top is rounded to 206, while its bottom stays
    // on the unrounded edge of the box, 223.75.
    EXPECT_EQ(callsOf(Op::FillEllipse)[0].rect, QRectF(QPointF(100, 206), QPointF(118, 223.75)));
}

TEST_F(Glyphs, SmallLetterCAndStarRaysAtSize24And20)
{
    useSize(24);
    paint(12);
    const auto arcs = callsOf(Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].p1, QPointF(120, 218));  // (x + r(19.6), y + 18)
    EXPECT_EQ(arcs[0].rx, 6);
    EXPECT_EQ(arcs[0].start, 50);
    EXPECT_EQ(arcs[0].sweep, 260);

    paint(29, true, false, u"Aldebaran"_qs);
    // The disc is inset by r(24 / 8) = 3 on each side, which leaves a radius of 9. A diagonal ray
    // runs from the corner of the disc's square to the circle, 9 / sqrt(2) = 6.364 from the centre
    // along each axis.
    EXPECT_EQ(callsOf(Op::FillEllipse)[0].rect, QRectF(QPointF(103, 203), QPointF(121, 221)));
    const auto rays = callsOf(Op::Line);
    ASSERT_EQ(rays.size(), 8u);
    EXPECT_EQ(rays[4].p1, QPointF(103, 203));
    EXPECT_EQ(rays[4].p2, QPointF(106, 206));  // d = 12 - r(6.364) = 6

    // Size 20 puts several terms exactly on a half, which shows that r() rounds halves to the even
    // number: 2.5 gives 2, 3.5 gives 4 and 8.5 gives 8. Rounding halves up would move the bar's
    // end to 109 and the star's inset to 3.
    useSize(20);
    paint(12);
    const auto bar = callsOf(Op::Line)[2];
    EXPECT_EQ(bar.p1, QPointF(104, 212));  // x + r(3.5), y + r(12)
    EXPECT_EQ(bar.p2, QPointF(108, 212));  // x + r(8.5)
    paint(29, true, false, u"Vega"_qs);
    EXPECT_EQ(callsOf(Op::FillEllipse)[0].rect.topLeft(), QPointF(102, 202));  // inset r(2.5) = 2
}

TEST_F(Glyphs, LabelsAreTheFirstThreeLettersInUpperCase)
{
    // The cases cover a name shorter than three letters, letters outside ASCII that must be
    // upper-cased too, and an empty name, which still makes one text call with an empty string.
    const struct {
        const char16_t* name;
        const char16_t* label;
    } cases[] = {{u"Io", u"IO"}, {u"Hygiea", u"HYG"}, {u"žluťoučký", u"ŽLU"}, {u"", u""},
                 {u"Pars Fortunae et Spiritus", u"PAR"}};
    for (const auto& c : cases) {
        paint(25, true, false, QString::fromUtf16(c.name));
        const auto t = texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, QString::fromUtf16(c.label));
        EXPECT_EQ(t[0].rect, QRectF(QPointF(100, 204), QPointF(123.75, 220)));
        EXPECT_EQ(t[0].state.font.size, 8);  // r(S / 3)
        EXPECT_EQ(t[0].state.fill, QColor(Qt::black));
        EXPECT_EQ(callsOf(Op::FillEllipse).size(), 1u) << "the oval is drawn also without a name";
    }
}

TEST_F(Glyphs, CrescentsAreFilledByArcsInTheStrokeColour)
{
    WriteSettingFlag(u"ColorPoz2_16"_qs, false);
    paint(16);
    const auto arcs = callsOf(Op::Arc);
    // k = r(4.75) = 5 .. r(11.875) = 12: eight filling arcs, then two outlines.
    ASSERT_EQ(arcs.size(), 10u);
    // The filling arcs come first with radii growing by one, so the two black outlines end up on
    // top. With the fill flag off they are stroked in white.
    EXPECT_EQ(arcs[0].state.stroke.color, QColor(Qt::white));
    EXPECT_EQ(arcs[0].rx, 5);
    EXPECT_EQ(arcs[7].rx, 12);
    EXPECT_EQ(arcs[8].state.stroke.color, QColor(Qt::black));
    EXPECT_EQ(arcs[8].start, 270);

    paint(1);  // the Moon: yellow, open to the right
    const auto moon = callsOf(Op::Arc);
    EXPECT_EQ(moon[0].state.stroke.color, QColor(u"yellow"_qs));
    EXPECT_EQ(moon[0].p1, QPointF(100 + 3 * 6, 212));
    // Starting at 90 instead of 270 turns the crescent the other way round from painter 16's.
    EXPECT_EQ(moon[0].start, 90);
}

// DrawObjectGlyphs: which painter, name and motion each object gets.
TEST_F(Glyphs, EachShownEntryGetsItsPainter)
{
    // An object number carries its family: 105 is asteroid 5, 210 is part 10 and 301 is star 1, so
    // the names and motions go into those rows. Bodies use their plain number.
    AsteroidNames[5] = u"Astraea"_qs;
    PartNames[10] = u"Pars Amoris"_qs;
    StarList[1].Nazev = u"Alpheratz"_qs;
    AsteroidPositions[0][5].retr = 1;
    BodyPositions[0][3].retr = 1;
    BodyPositions[0][2].retr = 1;  // the Moon never shows it
    setObjects({2, 3, 101, 105, 117, 209, 210, 238, 301}, {0});
    // Glyph positions count from 1 in the order of the object list; nine entries need nine places.
    for (int j = 1; j <= 9; ++j) GlyphPositions[0][j] = PointF{float(30 * j), 100};
    DrawObjectGlyphs(0);

    const auto t = texts();
    std::vector<QString> shown;
    for (const Call& c : t) shown.push_back(c.text);
    // The order follows the object list: Mercury's mark, then Astraea's label before her mark,
    // then the part and the star. The Moon's retrograde flag adds nothing.
    EXPECT_EQ(shown, (std::vector<QString>{u"R"_qs, u"AST"_qs, u"R"_qs, u"PAR"_qs, u"ALP"_qs}));
    const auto fills = callsOf(Op::FillEllipse);
    std::vector<QColor> colours;
    for (const Call& c : fills) colours.push_back(c.state.fill);
    const std::vector<QColor> expected = {QColor(u"violet"_qs), QColor(u"gray"_qs), QColor(u"gold"_qs),
                                          QColor(u"turquoise"_qs), QColor(u"yellow"_qs)};
    EXPECT_EQ(colours, expected);
    EXPECT_EQ(GlyphPainterOf(117), 24);
    // 126, 272 and 365 are the last valid numbers of their families; the next test asks for 127,
    // 273 and 366 and gets -1.
    EXPECT_EQ(GlyphPainterOf(126), 25);
    EXPECT_EQ(GlyphPainterOf(272), 28);
    EXPECT_EQ(GlyphPainterOf(365), 29);
}

TEST_F(Glyphs, EntriesNotShownOrNotValidDrawNothing)
{
    setObjects({1, 21, 150, 300, 400, 0}, {0});
    // Object 1 is the one valid number in the list, so it has to be switched off for the scene to
    // stay empty.
    ObjectActive[0][1] = 0;
    DrawObjectGlyphs(0);
    EXPECT_TRUE(recorder.calls().empty());
    for (const int object : {0, 21, 100, 127, 200, 273, 300, 366}) EXPECT_EQ(GlyphPainterOf(object), -1) << object;
}

}  // namespace

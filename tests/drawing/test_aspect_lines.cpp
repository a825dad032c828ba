// Aspect lines from the grid cells, their widths, colours and symbols, and
// the passes that decide what is drawn and in which layer.
#include "DrawingFixture.h"

#include "drawing/AspectLines.h"
#include "drawing/AspectSymbols.h"
#include "drawing/RedrawChart.h"

#include <cmath>
#include <set>

using namespace caelivo;
using caelivo::canvas::Call;
using caelivo::canvas::Op;

namespace {

// Fixes the measures that the expected numbers are worked out from, so the tests can call the
// drawing routines without laying out a whole chart.
class Aspects : public caelivo::testing::DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        // The radius gives the line widths: 285 / 100 = 2.85 for an exact aspect and 285 / 80 =
        // 3.5625 while something is hovered.
        WheelRadius = 285;
        GlyphSize = 20;
        AspectSymbolSize = 9.5;
        AspectSymbolStroke = 0.95;
        // The routines are called directly here, so the scene is begun by hand; the reset then
        // leaves an empty record for the first count.
        recorder.beginScene();
        recorder.reset();
    }
    // The lines drawn here (symbols off): none is black.
    std::vector<Call> aspectLines() const
    {
        // Colour alone can't tell a line from the strokes of its symbol, as most symbols share the
        // colour of their line. Tests that use this must therefore switch the symbols off.
        return callsWhere([](const Call& c) { return c.op == Op::Line && c.state.stroke.color != QColor(Qt::black); });
    }
    static QPointF glyphCentre(int slot, int entry)
    {
        // GlyphPositions holds the corner of the glyph's box, and 10 is half of the GlyphSize set
        // above.
        return QPointF(GlyphPositions[slot][entry].x + 10, GlyphPositions[slot][entry].y + 10);
    }
};

TEST_F(Aspects, WidthFollowsTheOrbAndTheHover)
{
    // The width shrinks in proportion to the orb: 3 of 6 gives half of 2.85, or 1.425. It never
    // drops below 0.4, so 5.9 of 6, which would give 0.0475, and an orb past the limit both end at
    // 0.4. An allowed orb of zero or less gives the full width instead of a division.
    const struct {
        double orb, allowed;
        int hovered;
        double width;
    } cases[] = {
        {0, 6, 0, 2.85},   {3, 6, 0, 1.425},  {6, 6, 0, 0.4},   {5.9, 6, 0, 0.4},  {0, 6, 1, 3.5625},
        {0, 0, 0, 2.85},   {0, 0, 1, 3.5625}, {2, 0, 0, 2.85},  {7, 6, 0, 0.4},    {0, -1, 0, 2.85},
    };
    for (const auto& c : cases) {
        // The hover reaches the width through this global and not through an argument.
        HoveredObject = byte(c.hovered);
        EXPECT_NEAR(AspectLineWidth(c.orb, c.allowed), c.width, 1e-12) << c.orb << " " << c.allowed << " " << c.hovered;
    }
}

TEST_F(Aspects, LineThicknessBySettingsAndHover)
{
    // Settings stay stored from one row to the next and nullptr writes nothing, so the order of
    // the rows matters: the first must run while both settings are still absent. The thickness is
    // either the 2.5 passed in or a plain 1. AspektyAccu "0" gives 1 even while hovered; with "1",
    // MysAspektOnly "1" keeps 2.5 for the time of a hover.
    const struct {
        const char* accu;  // AspektyAccu, nullptr: not stored
        const char* only;  // MysAspektOnly
        int hovered;
        double thickness;
    } cases[] = {{nullptr, nullptr, 0, 2.5}, {"0", nullptr, 0, 1}, {"0", nullptr, 1, 1},
                 {"1", "1", 0, 1},           {"1", "1", 1, 2.5},   {"1", "0", 1, 2.5}};
    for (const auto& c : cases) {
        if (c.accu) WriteSetting(u"AspektyAccu"_qs, QString::fromLatin1(c.accu));
        if (c.only) WriteSetting(u"MysAspektOnly"_qs, QString::fromLatin1(c.only));
        HoveredObject = byte(c.hovered);
        recorder.reset();
        DrawAspectLine(PointF{10, 10}, PointF{100, 10}, 3, 2.5, false, false);
        EXPECT_EQ(callsOf(Op::Line).at(0).state.stroke.thickness, c.thickness) << c.accu << c.only << c.hovered;
    }
}

TEST_F(Aspects, GlyphEndsMoveToTheBoxCentreAndCuspEndsStay)
{
    // The last two arguments say whether each end is a cusp. The first end is a glyph, so half a
    // glyph is added and (10, 10) becomes (20, 20); the second is a cusp and is used as given.
    DrawAspectLine(PointF{10, 10}, PointF{100, 50}, 4, 2, false, true);
    const Call line = callsOf(Op::Line).at(0);
    EXPECT_EQ(line.p1, QPointF(20, 20));
    EXPECT_EQ(line.p2, QPointF(100, 50));
    EXPECT_EQ(line.state.stroke.color, QColor(u"blue"_qs));
    EXPECT_EQ(line.state.stroke.cap, canvas::Cap::Round);
    EXPECT_TRUE(callsOf(Op::FillRoundedRect).empty()) << "symbols only while something is hovered";

    HoveredObject = 2;
    recorder.reset();
    DrawAspectLine(PointF{10, 10}, PointF{100, 50}, 4, 2, false, true);
    const auto box = callsOf(Op::FillRoundedRect);
    ASSERT_EQ(box.size(), 1u);
    // The box is centred on the middle of the moved line: (20, 20) to (100, 50) has its middle at
    // (60, 35), and 4.75 is half the symbol size.
    EXPECT_EQ(box[0].rect, QRectF(60 - 4.75, 35 - 4.75, 9.5, 9.5));
    EXPECT_EQ(box[0].opacity, 0.7);
    EXPECT_EQ(box[0].rx, 3);
    EXPECT_EQ(box[0].state.fill, QColor(Qt::white));
    EXPECT_EQ(callsOf(Op::Line).size(), 1u + 3u) << "the line and the three sides of the trine";
}

TEST_F(Aspects, SymbolSettings)
{
    // A symbol needs AspektSymbol "1" and then either a hovered object or AspektSymbolMys "0". The
    // last row shows that a hover doesn't bring back symbols that are switched off.
    const struct {
        const char* symbol;
        const char* onHoverOnly;
        int hovered;
        bool drawn;
    } cases[] = {{"1", "1", 0, false}, {"1", "1", 5, true}, {"1", "0", 0, true}, {"0", "0", 5, false}};
    for (const auto& c : cases) {
        WriteSetting(u"AspektSymbol"_qs, QString::fromLatin1(c.symbol));
        WriteSetting(u"AspektSymbolMys"_qs, QString::fromLatin1(c.onHoverOnly));
        HoveredObject = byte(c.hovered);
        recorder.reset();
        DrawAspectLine(PointF{10, 10}, PointF{100, 50}, 1, 2, true, true);
        EXPECT_EQ(callsOf(Op::FillRoundedRect).size(), c.drawn ? 1u : 0u) << c.symbol << c.onHoverOnly << c.hovered;
    }
}

TEST_F(Aspects, ALineOfOnePointHasNoSymbolAndAnUnknownKindAnEmptyBox)
{
    HoveredObject = 1;
    // The glyph corner (40, 40) moves to (50, 50) and meets the cusp there. The line is still
    // recorded with no length, but it gets no symbol box.
    DrawAspectLine(PointF{40, 40}, PointF{50, 50}, 2, 2, false, true);  // the glyph centre is the cusp
    EXPECT_EQ(callsOf(Op::Line).size(), 1u);
    EXPECT_TRUE(callsOf(Op::FillRoundedRect).empty());

    // The kinds run from 1 to 20, so these values lie just outside and at the top of a byte. They
    // fall back to the default colour, and the object hovered above still calls for a box.
    for (const int kind : {0, 21, 255}) {
        recorder.reset();
        DrawAspectLine(PointF{0, 0}, PointF{100, 0}, kind, 2, true, true);
        const auto lines = callsOf(Op::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].state.stroke.color, QColor(u"darkslategray"_qs));
        EXPECT_EQ(callsOf(Op::FillRoundedRect).size(), 1u);
        EXPECT_EQ(recorder.calls().size(), 2u) << "nothing inside the box";
    }
}

TEST_F(Aspects, ColoursOfLinesAndSymbols)
{
    // Something must be hovered, or no symbols would be drawn to compare with the lines.
    HoveredObject = 1;
    // The number in the setting's name is one less than the kind, so ColorC1_9 colours kind 10.
    WriteSetting(u"ColorC1_9"_qs, u"Orange"_qs);
    const struct {
        int kind;
        QColor line;
    } cases[] = {{1, QColor(u"brown"_qs)},  {2, QColor(u"royalblue"_qs)},     {3, QColor(u"red"_qs)},
                 {4, QColor(u"blue"_qs)},   {5, QColor(u"deeppink"_qs)},      {6, QColor(u"darkslategray"_qs)},
                 {10, QColor(u"orange"_qs)}, {20, QColor(u"darkslategray"_qs)}};
    for (const auto& c : cases) {
        recorder.reset();
        DrawAspectLine(PointF{0, 0}, PointF{100, 0}, c.kind, 2, true, true);
        const auto lines = callsOf(Op::Line);
        EXPECT_EQ(lines.at(0).state.stroke.color, c.line) << c.kind;
        // Without the box, the line comes first and the symbol's strokes after it, so the last
        // call belongs to the symbol.
        const auto figure = callsWhere([](const Call& x) { return x.op != Op::FillRoundedRect; });
        // Kind 1 is the exception: its line is brown but its symbol is black.
        const QColor symbol = c.kind == 1 ? QColor(Qt::black) : c.line;
        EXPECT_EQ(figure.back().state.stroke.color, symbol) << c.kind;
        EXPECT_EQ(figure.back().state.stroke.thickness, 0.95);
    }
}

TEST_F(Aspects, SymbolFiguresAsTheirTableLists)
{
    // Lines, ellipses, rectangles and arcs of each kind.
    const int figures[21][4] = {
        {0, 0, 0, 0}, {1, 1, 0, 0}, {4, 0, 0, 0}, {0, 0, 1, 0}, {3, 0, 0, 0}, {1, 2, 0, 0}, {1, 1, 0, 0},
        {2, 1, 0, 1}, {2, 0, 0, 0}, {2, 0, 1, 0}, {5, 0, 0, 0}, {5, 0, 0, 0}, {4, 0, 0, 0}, {3, 0, 0, 0},
        {3, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {0, 3, 0, 0}, {2, 1, 0, 0},
    };
    // Row 0 of the table is a filler so that the kind is the index. Comparing all four counts also
    // catches an element drawn with the wrong call, such as a square made of four lines.
    for (int kind = 1; kind <= 20; ++kind) {
        recorder.reset();
        DrawAspectSymbol(kind, PointF{0, 0});
        const int counts[4] = {int(callsOf(Op::Line).size()), int(callsOf(Op::Ellipse).size()),
                               int(callsOf(Op::Rect).size()), int(callsOf(Op::Arc).size())};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(counts[i], figures[kind][i]) << "kind " << kind << " element " << i;
        EXPECT_TRUE(callsOf(Op::FillEllipse).empty());
    }
    // Unlike DrawAspectLine, which still draws a line and an empty box, the symbol routine draws
    // nothing at all for a kind out of range.
    for (const int kind : {0, 21}) {
        recorder.reset();
        DrawAspectSymbol(kind, PointF{0, 0});
        EXPECT_TRUE(recorder.calls().empty());
    }
}

TEST_F(Aspects, SymbolMeasuresRoundHalvesToEven)
{
    const PointF q{100, 200};
    // A = 9.5: a 5, q1 2, q3 7, t1 3, t2 6.
    DrawAspectSymbol(1, q);
    // Only the inner measures are rounded. The outer edge keeps the full size, so the bottom is
    // 200 + 9.5 = 209.5.
    EXPECT_EQ(callsOf(Op::Ellipse).at(0).rect, QRectF(QPointF(100, 203), QPointF(106, 209.5)));
    recorder.reset();
    DrawAspectSymbol(4, q);
    EXPECT_EQ(callsOf(Op::Line).at(0).p1, QPointF(105, 200));
    EXPECT_EQ(callsOf(Op::Line).at(0).p2, QPointF(100, 209.5));

    // Size 10 puts the quarters exactly on halves: 2.5 goes down to 2 and 7.5 up to 8. Rounding
    // halves upwards would give 3 and 8, so the first quarter is the one that tells the two rules
    // apart.
    AspectSymbolSize = 10;
    recorder.reset();
    DrawAspectSymbol(2, q);  // d = Round(1.4645) = 1
    const auto star = callsOf(Op::Line);
    // The diagonals start d = 1 in from each corner and end at 10 - 1 = 9. They are the third and
    // fourth lines, after the two straight ones.
    EXPECT_EQ(star.at(2).p1, QPointF(101, 201));
    EXPECT_EQ(star.at(2).p2, QPointF(109, 209));
    EXPECT_EQ(star.at(3).p1, QPointF(109, 201));
    EXPECT_EQ(star.at(3).p2, QPointF(101, 209));
    recorder.reset();
    DrawAspectSymbol(9, q);  // e1 1, e7 9, q3 Round(7.5) = 8
    EXPECT_EQ(callsOf(Op::Rect).at(0).rect, QRectF(QPointF(101, 200), QPointF(109, 208)));
    recorder.reset();
    DrawAspectSymbol(20, q);  // e3 Round(3.75) = 4, e5 Round(6.25) = 6, q1 Round(2.5) = 2
    EXPECT_EQ(callsOf(Op::Line).at(0).p1, QPointF(104, 202));
    EXPECT_EQ(callsOf(Op::Line).at(1).p2, QPointF(106, 208));
    recorder.reset();
    DrawAspectSymbol(7, q);
    // The radius 2 and the offset 8 are the two quarters again, 2.5 and 7.5, each rounded to the
    // even number.
    const Call half = callsOf(Op::Arc).at(0);
    EXPECT_EQ(half.p1, QPointF(100, 208));
    EXPECT_EQ(half.rx, 2);
    EXPECT_EQ(half.start, 270);
    EXPECT_EQ(half.sweep, 180);
}

// One chart: Sun (entry 1), Moon (2), Mars (3); houses of slot 0.
class OneChart : public Aspects {
protected:
    // Builds the grid by hand. Rows and columns 1 to 30 are entries of the object list and 31 to
    // 42 are cusps 1 to 12, so column 31 is cusp 1.
    void SetUp() override
    {
        Aspects::SetUp();
        WriteSettingFlag(u"AspektSymbol"_qs, false);  // lines only
        setObjects({1, 2, 5}, {0});
        HousesKnown[0] = HousesShown[0] = 1;
        // Every glyph and cusp gets a point of its own, so the end points of a recorded line show
        // which two items it joins.
        for (int j = 1; j <= 3; ++j) GlyphPositions[0][j] = PointF{float(100 * j), 100};
        for (int k = 1; k <= 12; ++k) CuspPoints[0][k] = PointF{float(20 * k), 500};
        // Each pair is stored in both directions, (1, 2) and (2, 1), as the test of single lines
        // needs.
        setCell(0, 1, 2, 4);
        setCell(0, 2, 1, 4);
        setCell(0, 2, 3, 3);
        setCell(0, 3, 2, 3);
        // The two directions of this pair differ in orb on purpose: 0 of 6 here and 1 of 4 in the
        // next cell. The width of a line then shows which cell it was taken from.
        setCell(0, 1, 31, 5);
        setCell(0, 31, 1, 5, 1, 4);
        setCell(0, 3, 32, 1, 1, 4);
        setCell(0, 32, 3, 1, 1, 4);
    }
};

TEST_F(OneChart, AllLinesEachPairOnceWithCuspsByTheHouseSetting)
{
    DrawAspectsOneChart(0);
    auto lines = aspectLines();
    // Eight filled cells make four lines, so no pair is drawn twice. The two lines between glyphs
    // come first and the two to cusps after them.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].p1, glyphCentre(0, 2));  // cell (i, j) joins glyph j and glyph i
    EXPECT_EQ(lines[0].p2, glyphCentre(0, 1));
    EXPECT_EQ(lines[2].p1, QPointF(20, 500));   // cusp k and glyph n
    EXPECT_EQ(lines[2].p2, glyphCentre(0, 1));

    // Takes away the two cusp lines and leaves the trine and the square between glyphs.
    WriteSettingFlag(u"AspektDum0"_qs, false);
    recorder.reset();
    DrawAspectsOneChart(0);
    EXPECT_EQ(aspectLines().size(), 2u);
    // A hovered object still shows its aspects to cusps.
    recorder.reset();
    // Entry 1 has a trine to entry 2 and an aspect to cusp 1; both appear, though the setting for
    // cusps is still off.
    DrawAspectsOneChart(1);
    lines = aspectLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].p1, QPointF(20, 500));
}

TEST_F(OneChart, AHoveredCuspShowsItsLinesWithTheKindOfOneCellAndTheOrbOfTheOther)
{
    // The global must be set along with the argument: the argument selects the lines, while the
    // global widens them.
    HoveredObject = 31;
    setCell(0, 1, 31, 5, 0, 6);  // kind from (n, h); orb 1 of allowed 4 from (h, n)
    DrawAspectsOneChart(31);
    const auto lines = aspectLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].p1, QPointF(20, 500));
    EXPECT_EQ(lines[0].p2, glyphCentre(0, 1));
    // The hovered full width, 285 / 80, is multiplied by 1 - 1/4 = 0.75. The orb in the cell (1,
    // 31) is 0 and would give 3.5625 instead.
    EXPECT_NEAR(lines[0].state.stroke.thickness, 285 * 0.75 / 80, 1e-12);
    EXPECT_EQ(lines[0].state.stroke.color, QColor(u"deeppink"_qs));
}

// Natal (slot 2) inside, partner (slot 3) outside.
class TwoCharts : public Aspects {
protected:
    void SetUp() override
    {
        Aspects::SetUp();
        WriteSettingFlag(u"AspektSymbol"_qs, false);  // lines only
        ChartMode = 3;
        // The entries are active only in the two slots being compared.
        setObjects({1, 2}, {2, 3});
        for (const int s : {2, 3}) {
            HousesKnown[s] = HousesShown[s] = 1;
            // The slot sets the height: glyphs lie at y 200 or 300 and cusps at 700 or 800. Entry
            // or cusp number sets x, so lines to the wrong chart are caught too.
            for (int j = 1; j <= 2; ++j) GlyphPositions[s][j] = PointF{float(100 * j), float(100 * s)};
            for (int k = 1; k <= 12; ++k) CuspPoints[s][k] = PointF{float(20 * k), float(500 + 100 * s)};
        }
    }
    // Must follow the same formula as the cusp points in SetUp.
    static QPointF cuspOf(int slot, int k) { return QPointF(20 * k, 500 + 100 * slot); }
};

TEST_F(TwoCharts, TheFourBlocksWithTheCuspBlockTransposed)
{
    // The grid belongs to the outer slot 3. In the first three blocks the row is the natal item
    // and the column the partner's; between cusps it is the other way round, so row 33 is the
    // partner's cusp 3 and column 35 the natal cusp 5. Each block gets one cell, with different
    // numbers in it so that a swap of row and column shows.
    setCell(3, 1, 2, 4);    // natal glyph 1 - partner glyph 2
    setCell(3, 2, 33, 3);   // partner cusp 3 - natal glyph 2
    setCell(3, 34, 1, 2);   // natal cusp 4 - partner glyph 1
    setCell(3, 33, 35, 5);  // partner cusp 3 - natal cusp 5
    DrawAspectsTwoCharts(0);
    const auto lines = aspectLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].p1, glyphCentre(2, 1));
    EXPECT_EQ(lines[0].p2, glyphCentre(3, 2));
    EXPECT_EQ(lines[1].p1, cuspOf(3, 3));
    EXPECT_EQ(lines[1].p2, glyphCentre(2, 2));
    EXPECT_EQ(lines[2].p1, cuspOf(2, 4));
    EXPECT_EQ(lines[2].p2, glyphCentre(3, 1));
    EXPECT_EQ(lines[3].p1, cuspOf(2, 5));
    EXPECT_EQ(lines[3].p2, cuspOf(3, 3));

    // Without the partner's houses only the blocks of natal cusps and glyphs.
    HousesKnown[3] = 0;
    recorder.reset();
    DrawAspectsTwoCharts(0);
    EXPECT_EQ(aspectLines().size(), 2u);
}

TEST_F(TwoCharts, HoveredItemsOfEitherChart)
{
    setCell(3, 1, 32, 4);   // partner cusp 2 - natal glyph 1
    setCell(3, 32, 35, 5);  // partner cusp 2 - natal cusp 5
    setCell(3, 2, 32, 3);   // partner cusp 2 - natal glyph 2
    setCell(3, 1, 1, 1);    // natal glyph 1 - partner glyph 1
    // Hover codes below 100 mean the natal chart and those above it the partner, with 100 added to
    // the entry or cusp code: 132 is 100 + 32, the partner's cusp 2, and 35 is the natal cusp 5.
    // The lines are compared in drawing order, with the ends in the order they were passed.
    const struct {
        int hovered;
        std::vector<std::pair<QPointF, QPointF>> lines;
    } cases[] = {
        {132, {{cuspOf(3, 2), glyphCentre(2, 1)}, {cuspOf(3, 2), glyphCentre(2, 2)}, {cuspOf(3, 2), cuspOf(2, 5)}}},
        {1, {{glyphCentre(2, 1), glyphCentre(3, 1)}, {cuspOf(3, 2), glyphCentre(2, 1)}}},
        {101, {{glyphCentre(3, 1), glyphCentre(2, 1)}}},
        {35, {{cuspOf(2, 5), cuspOf(3, 2)}}},
    };
    for (const auto& c : cases) {
        // Keeps the global in step with the argument below, as during a real hover.
        HoveredObject = byte(c.hovered);
        recorder.reset();
        DrawAspectsTwoCharts(c.hovered);
        const auto lines = aspectLines();
        ASSERT_EQ(lines.size(), c.lines.size()) << c.hovered;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].p1, c.lines[i].first) << c.hovered << " line " << i;
            EXPECT_EQ(lines[i].p2, c.lines[i].second) << c.hovered << " line " << i;
        }
    }
    // A natal cusp draws nothing while the natal houses are not drawn.
    HousesShown[2] = 0;
    // The houses are still marked as known here; not being shown is enough to stop the lines.
    recorder.reset();
    DrawAspectsTwoCharts(35);
    EXPECT_TRUE(aspectLines().empty());
}

// The passes through the whole redraw: which lines, and above or below
// the glyphs.
class Passes : public caelivo::testing::DrawingFixture {};

TEST_F(Passes, SettingsAndHoverDecideTheLinesAndTheirLayer)
{
    setObjects({1, 2, 5}, {0});
    // The longitudes match the cells set below: 10 to 130 is 120 degrees, a trine, and 130 to 220
    // is 90, a square. Entry 1 takes part only in the trine, so hovering it separates its own
    // lines from the rest.
    setLongitude(1, 0, 10);
    setLongitude(2, 0, 130);
    setLongitude(5, 0, 220);
    setCell(0, 1, 2, 4);
    setCell(0, 2, 1, 4);
    setCell(0, 2, 3, 3);
    setCell(0, 3, 2, 3);
    WriteSettingFlag(u"AspektSymbol"_qs, false);  // lines only
    // Two colours used for nothing else let the loop pick the aspect lines out of a whole redraw.
    // The numbers are again one less than the kind: 3 for the trine, kind 4, and 2 for the square,
    // kind 3.
    WriteSetting(u"ColorC1_3"_qs, u"#FF010203"_qs);
    WriteSetting(u"ColorC1_2"_qs, u"#FF040506"_qs);
    const QRgb trine = 0xff010203, square = 0xff040506;

    enum Layer { None, Under, Over };
    // Without a hover KreslitAspekty0 alone decides, and the lines go under the glyphs. With a
    // hover and MysAspekt "1" only the lines of the hovered object are drawn, even if the others
    // are switched off. With MysAspekt "0" the hover picks no lines: all or none are drawn as the
    // first setting says, but those drawn lie above the glyphs.
    const struct {
        const char* draw;   // KreslitAspekty0
        const char* mouse;  // MysAspekt
        int hovered;
        int trines, squares;
        Layer layer;
    } cases[] = {
        {"1", "1", 0, 1, 1, Under}, {"1", "1", 1, 1, 0, Over},  {"1", "0", 0, 1, 1, Under},
        {"1", "0", 1, 1, 1, Over},  {"0", "1", 0, 0, 0, None},  {"0", "1", 1, 1, 0, Over},
        {"0", "0", 1, 0, 0, None},  {"1", "1", 105, 1, 1, Under},  // an outer code in mode 0 counts as 0
    };
    for (const auto& c : cases) {
        // Both settings are written for every row, so the rows don't depend on their order.
        WriteSetting(u"KreslitAspekty0"_qs, QString::fromLatin1(c.draw));
        WriteSetting(u"MysAspekt"_qs, QString::fromLatin1(c.mouse));
        HoveredObject = byte(c.hovered);
        recorder.reset();
        RedrawChart();
        const auto& calls = recorder.calls();
        int trines = 0, squares = 0;
        // The number of calls stands for "not found", one past the last index. The check on
        // firstGlyph below relies on it, so that a missing disc fails and isn't taken for a
        // position.
        size_t firstLine = calls.size(), lastLine = 0, firstGlyph = calls.size();
        for (size_t i = 0; i < calls.size(); ++i) {
            const QRgb colour = calls[i].state.stroke.color.rgba();
            if (calls[i].op == Op::Line && (colour == trine || colour == square)) {
                (colour == trine ? trines : squares) += 1;
                firstLine = std::min(firstLine, i);
                lastLine = i;
            }
            // The Sun's yellow disc is the first glyph.
            if (calls[i].op == Op::FillEllipse && calls[i].state.fill == QColor(u"yellow"_qs))
                firstGlyph = std::min(firstGlyph, i);
        }
        const std::string label = std::string(c.draw) + c.mouse + " h" + std::to_string(c.hovered);
        EXPECT_EQ(trines, c.trines) << label;
        EXPECT_EQ(squares, c.squares) << label;
        ASSERT_LT(firstGlyph, calls.size()) << label;
        // Calls are recorded in drawing order, so a later call lies on top. Under needs even the
        // last line before the Sun's disc, and Over needs even the first line after it; rows with
        // None are settled by the counts alone.
        if (c.layer == Under) {
            EXPECT_LT(lastLine, firstGlyph) << label;
        } else if (c.layer == Over) {
            EXPECT_GT(firstLine, firstGlyph) << label;
        }
    }
}

}  // namespace

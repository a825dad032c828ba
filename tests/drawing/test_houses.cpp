// Houses of inner and outer charts, the header in the top corners and the
// ring of decan rulers.
#include "DrawingFixture.h"

#include "core/CoreTables.h"
#include "drawing/Houses.h"
#include "drawing/Wheel.h"
#include "platform/db/DbError.h"

#include <cmath>
#include <map>

using namespace caelivo;
using caelivo::canvas::Call;
using caelivo::canvas::Op;

namespace {

// A point around the centre of the chart, (300, 400). The y axis points down, so growing degrees
// run clockwise on the screen.
QPointF polar(double degrees, double radius)
{
    return QPointF(300 + radius * std::cos(degrees * kPi / 180), 400 + radius * std::sin(degrees * kPi / 180));
}

// The houses and the header rely on what the wheel leaves behind, such as the bold font, so the
// wheel is really drawn before each test and only its calls are dropped.
class HouseDrawing : public caelivo::testing::DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        // The geometry has to be there before the wheel is drawn, and a test that changes the
        // panel size must run both again.
        ComputeDrawingGeometry();
        recorder.beginScene();
        DrawWheel();
        recorder.reset();
    }
    std::vector<QString> texts() const
    {
        std::vector<QString> out;
        for (const Call& c : callsOf(Op::Text)) out.push_back(c.text);
        return out;
    }
};

TEST_F(HouseDrawing, InnerChartAxisThenItsTwoDiscsInTurn)
{
    setEqualHouses(0, 15);
    // The axes and discs are drawn at CuspPoints, not straight from the longitudes, so the points
    // must be computed again after the houses change.
    ComputeHouseCuspPoints(0);
    recorder.reset();
    DrawHouses(0);
    const auto& calls = recorder.calls();
    ASSERT_EQ(calls.size(), 6u * 5u);
    // Axis n joins cusps n and n + 6 and takes five calls: the line, then disc and number at
    // either end. Its line is therefore call 5(n - 1), which makes call 15 axis 4.
    const Op cycle[5] = {Op::Line, Op::FillEllipse, Op::Text, Op::FillEllipse, Op::Text};
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].op, cycle[i % 5]) << i;

    const Call& axis1 = calls[0];
    EXPECT_EQ(axis1.p1, CuspPoints[0][1].toQPointF());
    EXPECT_EQ(axis1.p2, CuspPoints[0][7].toQPointF());
    EXPECT_EQ(axis1.state.stroke.thickness, 3);
    EXPECT_EQ(axis1.state.stroke.dash, canvas::Dash::Solid);
    EXPECT_EQ(axis1.state.stroke.color, QColor(u"darkgreen"_qs));
    EXPECT_EQ(calls[5].state.stroke.dash, canvas::Dash::Dash);   // axis 2
    EXPECT_EQ(calls[5].state.stroke.thickness, 1);
    EXPECT_EQ(calls[15].state.stroke.thickness, 3);              // axis 4, IC to MC

    const PointF c1 = CuspPoints[0][1];
    // A disc has a radius of 10 and its centre on the cusp.
    EXPECT_EQ(calls[1].rect, QRectF(c1.x - 10, c1.y - 10, 20, 20));
    EXPECT_EQ(calls[1].state.fill, QColor(u"purple"_qs));
    EXPECT_EQ(calls[2].text, u"I"_qs);
    EXPECT_EQ(calls[4].text, u"VII"_qs);
    EXPECT_EQ(calls[2].state.fill, QColor(u"lightyellow"_qs));
    EXPECT_EQ(calls[2].state.font, (canvas::TextFont{u"Arial"_qs, 12, true}));
    EXPECT_EQ(calls[7].text, u"II"_qs);
    EXPECT_EQ(calls[9].text, u"VIII"_qs);
}

TEST_F(HouseDrawing, OuterChartDiscsOnTheOuterCircleAndTheInnerCircle)
{
    setEqualHouses(3, 15);
    // This house crosses 0 degrees. Its middle must come out as 0; the plain mean of 350 and 10
    // would put the number at 180, on the opposite side.
    Houses[3][6].delka = 350;  // house 6 spans 350 to 10 degrees
    Houses[3][7].delka = 10;
    ComputeHouseCuspPoints(3);
    // The natal houses drawn before leave a dashed stroke 1 wide.
    recorder.setStrokeDash(canvas::Dash::Dash);
    recorder.setStrokeThickness(1);
    recorder.reset();
    DrawHouses(3);

    // Twelve cusp discs and, last, the filled inner circle, which is why index 12 below is the
    // circle.
    EXPECT_EQ(callsOf(Op::FillEllipse).size(), 12u + 1u);
    const auto circle = callsOf(Op::Ellipse);
    ASSERT_EQ(circle.size(), 1u);
    // The inner circle has a quarter of the radius 285, that is 71.25.
    const double c = 285 / 4.0;
    EXPECT_EQ(circle[0].rect, QRectF(300 - c, 400 - c, 2 * c, 2 * c));
    EXPECT_EQ(circle[0].state.stroke.dash, canvas::Dash::Dash);
    EXPECT_EQ(circle[0].state.stroke.color, QColor(u"darkgreen"_qs));
    EXPECT_EQ(callsOf(Op::FillEllipse)[12].state.fill, QColor(u"palegreen"_qs));

    const auto axes = callsOf(Op::Line);
    ASSERT_EQ(axes.size(), 6u);
    // The main axes 1 and 4 are 2 wide here, against 3 in an inner chart.
    const double thickness[6] = {2, 1, 1, 2, 1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(axes[i].state.stroke.thickness, thickness[i]);
        // One end of each axis lies on the inner circle, so the middle of the chart stays free of
        // lines.
        EXPECT_NEAR(std::hypot(axes[i].p1.x() - 300, axes[i].p1.y() - 400), c, 1e-9);
    }
    // House 6 (350 to 10 degrees): its number at longitude 0, radius 0.8c.
    const auto numbers = callsWhere([](const Call& x) { return x.op == Op::Text && x.state.fill == QColor(u"darkgreen"_qs); });
    ASSERT_EQ(numbers.size(), 12u);
    // The numbers come in pairs n and n + 6, so house 6 is at index 2 * (6 - 1) = 10 and house 12
    // follows it.
    EXPECT_EQ(numbers[10].text, u"VI"_qs);
    // Longitude 0 lies at 180 degrees, to the left: the radius is 0.8 * 71.25 = 57 and the point
    // is (243, 400).
    const QPointF middle = polar(0 - 0 + 180, 0.8 * c);  // WheelRotation 0
    EXPECT_NEAR(numbers[10].rect.center().x(), middle.x(), 1e-9);
    EXPECT_NEAR(numbers[10].rect.center().y(), middle.y(), 1e-9);
    EXPECT_EQ(numbers[11].text, u"XII"_qs);

    WriteSettingFlag(u"VnitrniKruh"_qs, false);
    recorder.reset();
    DrawHouses(3);
    // Twelve discs with a fill and a text each make 24 calls; the axes, the circle and the house
    // numbers go away with the setting.
    EXPECT_EQ(recorder.calls().size(), 24u) << "only the twelve discs";
}

TEST_F(HouseDrawing, InnerCircleFillOffUsesTheBackgroundRead)
{
    setEqualHouses(4, 0);
    WriteSettingFlag(u"ColorPoz0_7"_qs, false);
    DrawHouses(4);
    // The circle is palegreen with its fill on as well, so this line alone can't tell the two
    // cases apart. Only the linen below shows that the colour comes from ColorP0_0, and that it is
    // read again without a new wheel.
    EXPECT_EQ(callsOf(Op::FillEllipse).back().state.fill, QColor(u"palegreen"_qs));
    WriteSetting(u"ColorP0_0"_qs, u"Linen"_qs);
    recorder.reset();
    DrawHouses(4);
    EXPECT_EQ(callsOf(Op::FillEllipse).back().state.fill, QColor(u"linen"_qs));
}

class Header : public HouseDrawing {
protected:
    void SetUp() override
    {
        HouseDrawing::SetUp();
        // The expected dates depend on the locale, so each test starts from this one, also after a
        // test that has switched it.
        SetFormatLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        HouseSystemNames[1] = u"Placidus"_qs;
        for (const int s : {2, 4}) {
            Clovek& p = Persons[s];
            p.Jmeno = s == 2 ? u"Jiří Šťastný"_qs : u"Tranzit"_qs;
            // Days count from 30 December 1899 as 0, so -1 is the day before. The time is a
            // fraction of a day kept in a field of its own: 0.25 is 06:00.
            p.Datum = -1;  // 29 December 1899
            p.Cas = 0.25;
            p.Zona = 1;
            p.MistoNazev = u"Praha"_qs;
            p.MistoSirka = 50.5;
            p.MistoDelka = 14.25;
            p.Dum = 1;
        }
        SiderealShift[2] = -24.5;
        // The quarter checks the minutes of a negative angle: -24.75 must read -24° 45´, counted
        // from zero and not from -25.
        SiderealShift[4] = -24.75;
    }
    // Text calls by line number (top = 17 i + 5), left (x 5) or right.
    std::map<int, Call> lines(bool right) const
    {
        std::map<int, Call> out;
        for (const Call& c : callsOf(Op::Text)) {
            // A text belongs to the right corner when its right edge passes the middle, x = 300.
            // Left lines start at 5, so one wider than 295 would be counted on the wrong side.
            const bool isRight = c.rect.right() > 300;
            // The key is the line's place, not its turn in the drawing: a top of 73 gives (73 - 5)
            // / 17 = 4. A missing key means that no text was drawn in that place.
            if (isRight == right) out[int(std::lround((c.rect.top() - 5) / 17))] = c;
        }
        return out;
    }
};

TEST_F(Header, LinesOfTheBaseChart)
{
    ChartMode = 2;
    DrawChartHeader();
    auto left = lines(false);
    // Without the Sider setting there is no fifth line.
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left[0].text, u"Jiří Šťastný"_qs);
    EXPECT_EQ(left[1].text, u"12/29/1899, 06:00 (UT+1:00)"_qs);
    EXPECT_EQ(left[2].text, u"Praha (50° 30´ / 14° 15´)"_qs);
    EXPECT_EQ(left[3].text, u"House system: Placidus"_qs);
    for (const auto& [i, c] : left) {
        EXPECT_EQ(c.rect.left(), 5);
        EXPECT_EQ(c.rect.top(), 17 * i + 5);
        EXPECT_EQ(c.rect.width(), recorder.textWidth(c.text)) << "a box of its own width";
        EXPECT_EQ(c.state.fill, QColor(Qt::black));
        EXPECT_EQ(c.state.font, (canvas::TextFont{u"Arial"_qs, 12, true})) << "bold as the wheel left it";
    }
    EXPECT_TRUE(lines(true).empty());
}

TEST_F(Header, ShortDatesShowFourDigitYears)
{
    ChartMode = 2;
    // This date has a one-digit day and month, so it shows which locales pad them with zeros and
    // that the year is written in full in each.
    Persons[2].Datum = 36526;  // 1 January 2000
    Persons[2].Cas = 0.5;
    const struct {
        QLocale locale;
        const char* line;
    } cases[] = {
        {QLocale(QLocale::Czech, QLocale::Czechia), "01.01.2000, 12:00 (UT+1:00)"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "01/01/2000, 12:00 (UT+1:00)"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1/1/2000, 12:00 (UT+1:00)"},
    };
    for (const auto& c : cases) {
        SetFormatLocale(c.locale);
        recorder.reset();
        DrawChartHeader();
        EXPECT_EQ(lines(false)[1].text, QString::fromLatin1(c.line));
    }
}

TEST_F(Header, UnknownTimeLeavesTheHouseLineEmptyButItsPlace)
{
    ChartMode = 2;
    Persons[2].CasNeznamy = 1;
    WriteSettingFlag(u"Sider"_qs, true);
    DrawChartHeader();
    auto left = lines(false);
    // The empty line makes no text call at all, yet the sidereal line stays at place 4 and does
    // not move up.
    EXPECT_EQ(left.count(3), 0u);
    ASSERT_EQ(left.count(4), 1u);
    EXPECT_EQ(left[4].text, u"Sidereal zodiac, Ayanamsa: -24° 30´"_qs);
}

TEST_F(Header, CompositeChartIsOneLine)
{
    ChartMode = 1;
    Persons[1].Jmeno = u"Jan + Eva"_qs;
    WriteSettingFlag(u"Sider"_qs, true);
    DrawChartHeader();
    // The whole list is compared, so a date, place or house line would fail here. The zodiac is
    // named in brackets after the name, without the ayanamsa.
    EXPECT_EQ(texts(), (std::vector<QString>{u"Jan + Eva (Sidereal zodiac)"_qs}));
}

TEST_F(Header, TwoChartsWithTheCombinedChartInside)
{
    ChartMode = 4;
    // With this ID the left chart names the sidereal zodiac without an ayanamsa, while the right
    // chart still shows its own.
    Persons[2].ID = -2;
    WriteSettingFlag(u"Sider"_qs, true);
    DrawChartHeader();
    auto left = lines(false), right = lines(true);
    EXPECT_EQ(left[4].text, u"Sidereal zodiac"_qs);
    ASSERT_EQ(right.size(), 5u);
    EXPECT_EQ(right[0].text, u"Tranzit"_qs);
    EXPECT_EQ(right[4].text, u"Sidereal zodiac, Ayanamsa: -24° 45´"_qs);
    for (const auto& [i, c] : right) {
        // Right lines end 5 short of the width of 600, whatever their length.
        EXPECT_DOUBLE_EQ(c.rect.right(), 600 - 5);
        EXPECT_EQ(c.rect.top(), 17 * i + 5);
    }

    // Without the sidereal line and with an empty name, the other lines keep
    // their places.
    WriteSettingFlag(u"Sider"_qs, false);
    Persons[4].Jmeno.clear();
    recorder.reset();
    DrawChartHeader();
    right = lines(true);
    EXPECT_EQ(right.size(), 3u);
    EXPECT_EQ(right.count(0), 0u);
    EXPECT_EQ(right[1].rect.top(), 22);
}

TEST_F(Header, AnUnreadableDateLeavesItsLineEmpty)
{
    ChartMode = 2;
    Persons[2].Datum = std::nan("");
    DrawChartHeader();
    auto left = lines(false);
    EXPECT_EQ(left.count(1), 0u);
    EXPECT_EQ(left.count(2), 1u);
}

TEST_F(HouseDrawing, DecanRulersEachOfItsOwnDecan)
{
    // Each body's outline in a colour of its own: which painter drew where.
    for (int n = 0; n < 7; ++n)
        WriteSetting(u"ColorC2_"_qs + QString::number(n), QStringLiteral("#FF0000%1").arg(n + 1, 2, 10, QChar(u'0')));
    // The blue part of each colour is the body's number: ColorC2_0 is blue 1 for body 1, up to 7.
    // The Moon's fill gets blue 2 like its outline, so both kinds of arc count as body 2.
    WriteSetting(u"ColorP2_1"_qs, u"#FF000002"_qs);  // the Moon's crescent is filled by arcs
    Image1().setPanelSize(544, 544);  // 530 x 530: R = 250, W = 50
    ComputeDrawingGeometry();
    DrawWheel();
    ASSERT_EQ(RingWidth, 50);
    const double keptSize = GlyphSize, keptStroke = GlyphStroke;
    // Body 5, Mars, rules decan 1 and is made retrograde, so the check for no text below would
    // catch a mark.
    BodyPositions[0][5].retr = 1;
    recorder.reset();
    DrawDecanRulers();
    EXPECT_EQ(GlyphSize, keptSize);
    EXPECT_EQ(GlyphStroke, keptStroke);
    EXPECT_TRUE(callsOf(Op::FillRoundedRect).empty()) << "no box";
    EXPECT_TRUE(callsOf(Op::Text).empty()) << "no R";

    // Aries: Mars, Sun, Jupiter; the last decan of Pisces: Mars.
    const struct {
        int decan, body;
    } cases[] = {{1, 5}, {2, 1}, {3, 6}, {4, 4}, {19, 4}, {34, 6}, {35, 2}, {36, 5}};
    for (const auto& c : cases) {
        // Decan k has its middle at longitude 10k - 5, which lies at 180 - (10k - 5) = 185 - 10k
        // degrees. Decan 1 is at 175 and decan 36 at -175, on either side of 0 Aries. The
        // subtraction moves polar()'s centre to this picture's, (265, 265).
        const QPointF centre = QPointF(265, 265) + (polar(-10 * c.decan + 185, 250 - 35) - QPointF(300, 400));
        const QRectF box(centre.x() - 5.5, centre.y() - 5.5, 11, 11);
        int found = 0;
        for (const Call& call : recorder.calls()) {
            // Lines and arcs are placed by their first point, the other calls by the middle of
            // their box.
            const QPointF at = call.op == Op::Line || call.op == Op::Arc ? call.p1 : call.rect.center();
            if (!box.contains(at)) continue;
            ++found;
            EXPECT_EQ(call.state.stroke.color.blue(), c.body) << "decan " << c.decan;
            EXPECT_EQ(call.state.stroke.thickness, 1);
        }
        // Without this the loop would pass for a decan where nothing was drawn.
        EXPECT_GT(found, 0) << "decan " << c.decan;
    }
    // Mars at S = 10: a disc r(7.5) = 8 wide.
    const Call mars = callsWhere([](const Call& x) { return x.op == Op::Ellipse; }).front();
    EXPECT_EQ(mars.rect.width(), 8);
}

TEST_F(HouseDrawing, DecanRulersPutTheGlyphMeasuresBackWhenDrawingFails)
{
    GlyphSize = 23.75;
    GlyphStroke = 1.25;
    db::Dataset* sets = CoreTables.TableNastav;
    CoreTables.TableNastav = nullptr;  // every setting read now fails
    EXPECT_THROW(DrawDecanRulers(), DbError);
    // EXPECT_THROW catches whatever is thrown, so the table is put back in either case, before the
    // checks and the fixture's own clean-up.
    CoreTables.TableNastav = sets;
    EXPECT_EQ(GlyphSize, 23.75);
    EXPECT_EQ(GlyphStroke, 1.25);
}

}  // namespace

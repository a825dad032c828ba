// The redraw driver: when it draws, what a small panel shows, the layer
// order with and without a hovered item, pixels of the real bitmap, and
// the PNG pictures of the fixture charts (written into the test's build
// folder for a look).
#include "DrawingFixture.h"
#include "FixtureCharts.h"

#include "drawing/RedrawChart.h"

#include <QDir>

using namespace caelivo;
using caelivo::canvas::Call;
using caelivo::canvas::Op;

namespace {

class Redraw : public caelivo::testing::DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        caelivo::testing::LoadFixtureCharts();
    }
    // The first and last call that matches, as indices of the recording.
    std::pair<int, int> span(const std::function<bool(const Call&)>& match) const
    {
        int first = -1, last = -1;
        const auto& calls = recorder.calls();
        for (int i = 0; i < int(calls.size()); ++i) {
            if (!match(calls[i])) continue;
            if (first < 0) first = i;
            last = i;
        }
        return {first, last};
    }
    void savePicture(const QString& name) const
    {
        const QString path = QDir(previousDir).filePath(name);
        ASSERT_TRUE(Image1().bitmap().save(path)) << path.toStdString();
    }
};

TEST_F(Redraw, NothingBeforeTheMainWindowIsReady)
{
    MainFormReady = 0;
    RedrawChart();
    EXPECT_TRUE(recorder.calls().empty());
    MainFormReady = 1;
    ChartMode = 5;  // not a mode
    RedrawChart();
    EXPECT_TRUE(recorder.calls().empty());
}

TEST_F(Redraw, PanelsTooSmallToDraw)
{
    const struct {
        double width, height;
        bool notice;
    } cases[] = {{9, 600, false}, {600, 9, false}, {12, 600, false}, {14, 14, false}, {299, 600, true}, {600, 15, true}};
    for (const auto& c : cases) {
        recorder.reset();
        Image1().setPanelSize(c.width, c.height);
        const auto before = Drawing.GlyphSize;
        RedrawChart();
        EXPECT_EQ(Drawing.GlyphSize, before) << "the drawing state stays";
        if (!c.notice) {
            EXPECT_TRUE(recorder.calls().empty()) << c.width << " x " << c.height;
            continue;
        }
        const auto& calls = recorder.calls();
        ASSERT_EQ(calls.size(), 4u) << c.width << " x " << c.height;
        EXPECT_EQ(calls[0].op, Op::Clear);
        EXPECT_EQ(calls[1].op, Op::BeginScene);
        EXPECT_EQ(calls[2].op, Op::Text);
        EXPECT_EQ(calls[2].text, PhraseText(1187));
        EXPECT_FALSE(calls[2].text.isEmpty());
        EXPECT_EQ(calls[2].rect, QRectF(QPointF(5, 5), QPointF(c.width - 14, c.height - 14)));
        EXPECT_EQ(calls[2].state.font, (canvas::TextFont{u"Arial"_qs, 10, true}));
        EXPECT_EQ(calls[2].state.fill, QColor(Qt::black));
        EXPECT_EQ(calls[3].op, Op::EndScene);
    }
}

TEST_F(Redraw, APartnerWithoutBirthTimeHasNoHouses)
{
    ChartMode = 3;
    caelivo::testing::ChooseObjects(caelivo::testing::DefaultObjects());
    HousesKnown[3] = 0;
    CuspPoints[3][1] = PointF{-1, -1};
    RedrawChart();
    EXPECT_EQ(CuspPoints[3][1], (PointF{-1, -1}));
    EXPECT_NE(CuspPoints[2][1], PointF{});
    const auto discs = callsWhere([](const Call& c) { return c.op == Op::Text && c.text == u"VII"_qs; });
    EXPECT_EQ(discs.size(), 1u);
}

// Every layer in a colour of its own.
class Layers : public Redraw {
protected:
    void SetUp() override
    {
        Redraw::SetUp();
        ChartMode = 4;
        caelivo::testing::ChooseObjects({1, 2, 3});
        caelivo::testing::ComputeFixtureAspects(5);
        WriteSettingFlag(u"KreslitDekany"_qs, true);
        WriteSettingFlag(u"AspektSymbol"_qs, false);
        const char* const colours[][2] = {
            {"ColorC0_0", "#FF000001"},  // wheel
            {"ColorC0_8", "#FF000002"},  // header
            {"ColorC0_10", "#FF000003"}, // leaders
            {"ColorC0_5", "#FF000004"},  // house axes
            {"ColorP0_6", "#FF000005"},  // house discs
            {"ColorC2_0", "#FF000006"},  // Sun
            {"ColorC2_1", "#FF000006"},  // Moon
            {"ColorC2_2", "#FF000006"},  // Mercury
        };
        for (const auto& c : colours) WriteSetting(QLatin1StringView(c[0]), QLatin1StringView(c[1]));
        for (int k = 0; k < 20; ++k) WriteSetting(u"ColorC1_"_qs + QString::number(k), u"#FF000007"_qs);
    }
    // Outlines and lines of a stroke colour.
    static auto stroke(int blue)
    {
        return [blue](const Call& c) {
            const bool outline = c.op == Op::Line || c.op == Op::Arc || c.op == Op::Ellipse || c.op == Op::Rect;
            return outline && c.state.stroke.color.rgba() == 0xff000000u + uint(blue);
        };
    }
    static bool decanGlyph(const Call& c) { return stroke(6)(c) && c.state.stroke.thickness == 1; }
    static bool chartGlyph(const Call& c) { return stroke(6)(c) && c.state.stroke.thickness != 1; }
    static bool header(const Call& c) { return c.op == Op::Text && c.state.fill.rgba() == 0xff000002u; }
    // House axes and discs, which interleave.
    static bool houses(const Call& c)
    {
        return stroke(4)(c) || (c.op == Op::FillEllipse && c.state.fill.rgba() == 0xff000005u);
    }
};

TEST_F(Layers, FromBackgroundToGlyphsWithTheHoveredLinesOnTop)
{
    for (const int hovered : {0, 1}) {
        HoveredObject = byte(hovered);
        recorder.reset();
        RedrawChart();
        const std::pair<int, int> layers[] = {
            {0, 0},                       // clear
            span(stroke(1)),              // wheel
            span(decanGlyph),             // decan rulers
            span(header),                 // header
            span(stroke(3)),              // leader lines
            span(houses),                 // house axes and discs
            span(chartGlyph),             // glyphs
        };
        EXPECT_EQ(recorder.calls()[0].op, Op::Clear);
        for (size_t i = 1; i < std::size(layers); ++i) {
            EXPECT_GE(layers[i].first, 0) << "layer " << i << " drawn";
            EXPECT_GT(layers[i].first, layers[i - 1].second) << "layer " << i << " over layer " << i - 1;
        }
        const auto aspects = span(stroke(7));
        ASSERT_GE(aspects.first, 0);
        if (hovered) {
            EXPECT_GT(aspects.first, layers[6].second) << "the hovered lines over the glyphs";
        } else {
            EXPECT_GT(aspects.first, layers[4].second) << "over the leaders";
            EXPECT_LT(aspects.second, layers[5].first) << "under the houses";
        }
    }
}

// Pixels of the real bitmap, read well inside shapes.
TEST_F(Redraw, PixelsOfTheChartBitmap)
{
    Image1().setCanvas(nullptr);
    Image1().setDeviceScale(2);
    ChartMode = 2;
    caelivo::testing::ChooseObjects({1, 2});
    AspectGrid[2][1][2] = AspectCell{4, 120, 0, 6};
    AspectGrid[2][2][1] = AspectGrid[2][1][2];
    HousesShown[2] = 0;
    WriteSetting(u"ColorP0_0"_qs, u"Ivory"_qs);
    RedrawChart();
    const QImage& image = Image1().bitmap();
    ASSERT_EQ(image.size(), QSize(1200, 1600));
    const auto at = [&image](double x, double y) { return image.pixelColor(int(x * 2), int(y * 2)); };

    EXPECT_EQ(at(20, 780), QColor(u"ivory"_qs));
    // The Aries disc beside its glyph: the disc is the glyph's box grown by
    // a fifth of the glyph's width, centred on the middle of Aries.
    const double phi = (WheelRotation - 15 + 180) * kRad;
    const double r = WheelRadius - 0.4 * RingWidth;
    const QPointF aries(WheelCentre.x + r * std::cos(phi), WheelCentre.y + r * std::sin(phi));
    canvas::TextMeasure measure;
    const double w = measure.width(canvas::TextFont{canvas::kSymbolFamily, Round(0.3 * RingWidth), true}, QString(QChar(94)));
    EXPECT_EQ(at(aries.x() + w / 2 + 0.6 * Round(w / 5), aries.y()), QColor(u"red"_qs));
    // The Sun's disc, above its dot.
    const PointF sun = GlyphPositions[2][1];
    EXPECT_EQ(at(sun.x + GlyphSize / 2, sun.y + GlyphSize / 4), QColor(u"yellow"_qs));
    // The trine between the Sun and the Moon, half way.
    const PointF moon = GlyphPositions[2][2];
    const double mx = (sun.x + moon.x) / 2 + GlyphSize / 2, my = (sun.y + moon.y) / 2 + GlyphSize / 2;
    EXPECT_EQ(at(mx, my), QColor(u"blue"_qs));

    // The bitmap is kept while its size does not change.
    const uchar* bits = image.constBits();
    RedrawChart();
    EXPECT_EQ(Image1().bitmap().constBits(), bits);

    // A panel of 9 leaves the picture as it was.
    const QImage before = image.copy();
    Image1().setPanelSize(9, 814);
    RedrawChart();
    EXPECT_EQ(Image1().bitmap(), before);
}

// The pictures of the fixture charts at 1000 x 1000.
TEST_F(Redraw, PicturesOfTheFixtureCharts)
{
    Image1().setCanvas(nullptr);
    Image1().setPanelSize(1014, 1014);
    caelivo::testing::ChooseObjects(caelivo::testing::ThirtyObjects());
    caelivo::testing::ComputeFixtureAspects(5);
    WriteSettingFlag(u"KreslitDekany"_qs, true);

    ChartMode = 2;
    RedrawChart();
    savePicture(u"chart_natal.png"_qs);

    WriteSettingFlag(u"KreslitDekany"_qs, false);
    WriteSettingFlag(u"Sider"_qs, true);
    SiderealShift[2] = -24.1;
    SiderealShift[4] = -24.9;
    ChartMode = 4;
    RedrawChart();
    savePicture(u"chart_natal_transit.png"_qs);

    HoveredObject = 1;
    RedrawChart();
    savePicture(u"chart_natal_transit_hover.png"_qs);
    EXPECT_EQ(Image1().bitmap().size(), QSize(1000, 1000));
}

}  // namespace

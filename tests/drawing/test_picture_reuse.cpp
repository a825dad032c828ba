// The chart bitmap when layers are taken from kept pixels: for a table of
// charts (every chart mode, unknown birth time, a place beyond the polar
// circle, several house systems, a hovered glyph, decan rulers, a device
// scale of 2) the bitmap is the very bitmap painted call by call from a
// clear image, and every input that changes the wheel layer shows at once.
#include "DrawingFixture.h"
#include "FixtureCharts.h"

#include "core/Aspects.h"
#include "core/Houses.h"
#include "drawing/RedrawChart.h"
#include "platform/canvas/QtCanvas.h"

using namespace caelivo;

namespace {

// Equal images, or how many pixels differ, by how much at most and where
// the first one is.
::testing::AssertionResult samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) return ::testing::AssertionFailure() << "size or format differ";
    long differing = 0;
    int most = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] == q[x]) continue;
            if (differing++ == 0) first = QPoint(x, y);
            for (const int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int((p[x] >> shift) & 255) - int((q[x] >> shift) & 255)));
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, by up to " << most << ", the first at "
                                         << first.x() << ", " << first.y();
}

class PictureReuse : public caelivo::testing::DrawingFixture {
protected:
    void SetUp() override
    {
        DrawingFixture::SetUp();
        caelivo::testing::LoadFixtureCharts();
        Image1().setCanvas(nullptr);
        canvas().dropLayers();
    }
    void TearDown() override
    {
        canvas().dropLayers();
        DrawingFixture::TearDown();
    }
    static canvas::QtCanvas& canvas()
    {
        auto* qt = dynamic_cast<canvas::QtCanvas*>(&Image1().canvas());
        EXPECT_NE(qt, nullptr);
        return *qt;
    }
    // The picture painted call by call, nothing taken from kept layers.
    static QImage paintedAfresh()
    {
        canvas().dropLayers();
        RedrawChart();
        QImage image = Image1().bitmap().copy();
        canvas().dropLayers();
        return image;
    }
    static QImage redrawn()
    {
        RedrawChart();
        return Image1().bitmap().copy();
    }
    // Slot 2's chart in slot 0 or 1, with its aspects.
    static void copyNatal(int slot)
    {
        Persons[slot] = Persons[2];
        for (int i = 1; i <= 10; ++i) BodyPositions[slot][i] = BodyPositions[2][i];
        for (int i = 11; i <= 20; ++i) PointPositions[slot][i] = PointPositions[2][i];
        for (int i = 1; i <= 26; ++i) AsteroidPositions[slot][i] = AsteroidPositions[2][i];
        for (int i = 1; i <= 72; ++i) ArabicParts[slot][i] = ArabicParts[2][i];
        for (int i = 1; i <= 65; ++i) StarPositions[slot][i] = StarPositions[2][i];
        for (int i = 1; i <= 12; ++i) Houses[slot][i] = Houses[2][i];
        HousesKnown[slot] = HousesKnown[2];
        HousesShown[slot] = HousesShown[2];
        CalcAspects(slot);
    }
    // Cusps of a house system for the natal place and time, as the compute
    // driver copies them into the slot.
    static void housesOf(int slot, int system, double latitude)
    {
        const Clovek& p = Persons[2];
        CalcHouses(p.MistoDelka, latitude, 2415018.5 + p.Datum + p.Cas - p.Zona / 24, slot, system);
        for (int i = 1; i <= 12; ++i) Houses[slot][i].delka = HouseCuspsAll[system][i];
        HousesKnown[slot] = 1;
        HousesShown[slot] = 1;
    }
};

struct Case {
    const char* name;
    int mode;
    bool thirtyObjects;
    int hovered;        // HoveredObject
    bool unknownTime;   // the base chart without houses
    int system;         // 0: the fixture's houses
    double latitude;
    bool decans;
    double scale;
};

const Case kCases[] = {
    {"mode 0, Placidus", 0, false, 0, false, 1, 48.8, false, 1},
    {"mode 1, unknown time", 1, false, 0, true, 0, 0, false, 1},
    {"mode 2, thirty objects, decans", 2, true, 0, false, 0, 0, true, 1},
    {"mode 2, polar place, Koch falls back", 2, false, 0, false, 4, 70.5, false, 1},
    {"mode 2, equal houses, scale 2", 2, false, 0, false, 7, 48.8, false, 2},
    {"mode 2, hovered Sun", 2, false, 1, false, 0, 0, false, 1},
    {"mode 3, Campanus", 3, false, 0, false, 3, 48.8, false, 1},
    {"mode 4, default", 4, false, 0, false, 0, 0, false, 1},
    {"mode 4, thirty objects, decans", 4, true, 0, false, 0, 0, true, 1},
    {"mode 4, hovered transit Moon", 4, false, 102, false, 0, 0, false, 1},
    {"mode 4, Regiomontanus natal, system 12 transit", 4, false, 0, false, 2, 48.8, false, 1},
};

TEST_F(PictureReuse, KeptLayersGiveThePicturePaintedCallByCall)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        caelivo::testing::LoadFixtureCharts();
        ChartMode = byte(c.mode);
        caelivo::testing::ChooseObjects(c.thirtyObjects ? caelivo::testing::ThirtyObjects()
                                                        : caelivo::testing::DefaultObjects());
        caelivo::testing::ComputeFixtureAspects(c.thirtyObjects ? 20 : 5);
        if (c.mode <= 1) copyNatal(c.mode);
        if (c.system != 0) housesOf(c.mode == 4 ? 2 : c.mode, c.system, c.latitude);
        if (c.mode == 4 && c.system != 0) housesOf(4, 12, c.latitude);
        if (c.unknownTime) HousesKnown[c.mode] = 0;
        WriteSettingFlag(u"KreslitDekany"_qs, c.decans);
        Image1().setDeviceScale(c.scale);
        HoveredObject = byte(c.hovered);

        const QImage expected = paintedAfresh();
        const long reusedBefore = canvas().layersReused();
        // Painted, kept, then taken from the kept layer twice.
        for (int round = 0; round < 4; ++round) EXPECT_TRUE(samePixels(redrawn(), expected)) << "round " << round;
        EXPECT_GE(canvas().layersReused() - reusedBefore, 2);

        // Another chart in between and back again.
        const double ascendant = PointPositions[c.mode == 4 ? 2 : c.mode][13].delka;
        PointPositions[c.mode == 4 ? 2 : c.mode][13].delka = ascendant + 7;
        const QImage other = redrawn();
        EXPECT_TRUE(samePixels(other, paintedAfresh()));
        EXPECT_NE(other, expected);
        PointPositions[c.mode == 4 ? 2 : c.mode][13].delka = ascendant;
        EXPECT_TRUE(samePixels(redrawn(), expected));
        EXPECT_TRUE(samePixels(redrawn(), expected));
    }
}

// Moving the mouse from glyph to glyph and off the chart: the hovered lines
// change over a kept picture of wheel, houses and glyphs.
TEST_F(PictureReuse, HoverSequence)
{
    ChartMode = 4;
    caelivo::testing::ChooseObjects(caelivo::testing::DefaultObjects());
    caelivo::testing::ComputeFixtureAspects(5);
    const byte sequence[] = {0, 1, 1, 2, 1, 101, 0, 2, 2, 0};
    std::vector<QImage> expected;
    for (const byte h : sequence) {
        HoveredObject = h;
        expected.push_back(paintedAfresh());
    }
    EXPECT_NE(expected[0], expected[1]);
    EXPECT_NE(expected[1], expected[3]);
    const long reusedBefore = canvas().layersReused();
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < std::size(sequence); ++i) {
            HoveredObject = sequence[i];
            EXPECT_TRUE(samePixels(redrawn(), expected[i])) << "pass " << pass << ", step " << i;
        }
    }
    EXPECT_GT(canvas().layersReused(), reusedBefore);

    // Entering and leaving one glyph again and again: once both pictures
    // were drawn twice, each takes two kept layers (the wheel, and the lines
    // or the glyphs under the hovered lines).
    for (int k = 0; k < 4; ++k) {
        HoveredObject = byte(k % 2);
        redrawn();
    }
    const long before = canvas().layersReused();
    for (int k = 0; k < 2; ++k) {
        HoveredObject = byte(k % 2);
        EXPECT_TRUE(samePixels(redrawn(), expected[k == 0 ? 0 : 1]));
    }
    EXPECT_EQ(canvas().layersReused() - before, 4);
}

// The outer chart of two moving (a transit stepped on): the wheel of the
// natal chart is taken from its kept copy, the rest follows the transit.
TEST_F(PictureReuse, OuterChartMoving)
{
    ChartMode = 4;
    caelivo::testing::ChooseObjects(caelivo::testing::DefaultObjects());
    caelivo::testing::ComputeFixtureAspects(5);
    redrawn();
    redrawn();
    for (int step = 1; step <= 3; ++step) {
        Persons[4].Cas += 0.01;
        for (int i = 1; i <= 10; ++i) BodyPositions[4][i].delka += 0.5;
        CalcCrossAspects(4);
        const long before = canvas().layersReused();
        const QImage moved = redrawn();
        EXPECT_EQ(canvas().layersReused() - before, 1) << "step " << step;
        EXPECT_TRUE(samePixels(moved, paintedAfresh())) << "step " << step;
        redrawn();
        redrawn();
    }
}

// Whatever feeds a layer, changed after the layers were kept, shows in the
// next picture.
TEST_F(PictureReuse, NoStaleLayer)
{
    ChartMode = 2;
    caelivo::testing::ChooseObjects(caelivo::testing::DefaultObjects());
    caelivo::testing::ComputeFixtureAspects(5);
    const std::function<void()> changes[] = {
        [] { WriteSetting(u"ColorC0_0"_qs, u"Red"_qs); },          // wheel lines
        [] { WriteSetting(u"ColorP0_0"_qs, u"Ivory"_qs); },        // background
        [] { WriteSetting(u"ColorP0_1"_qs, u"Orange"_qs); },       // fire discs
        [] { WriteSettingFlag(u"ColorPoz0_2"_qs, false); },        // earth discs off
        [] { WriteSetting(u"ColorC1_3"_qs, u"Gold"_qs); },         // trine lines
        [] { WriteSetting(u"ColorC2_0"_qs, u"Red"_qs); },          // the Sun's glyph
        [] { HousesShown[2] = 0; },                                 // houses off
        [] { WriteSetting(u"Orientace"_qs, u"1"_qs); },            // Aries on the left
        [] { PointPositions[2][13].delka += 0.001; },               // the ascendant
        [] { Persons[2].Jmeno = u"Jiří Šťastná"_qs; },              // the header
        [] { WriteSetting(u"ZoomObjektu"_qs, u"12"_qs); },          // geometry
        [] { Image1().setPanelSize(714, 814); },                    // image size
        [] { Image1().setDeviceScale(2); },                         // pixel ratio
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        const QImage before = redrawn();
        EXPECT_TRUE(samePixels(redrawn(), before));
        EXPECT_TRUE(samePixels(redrawn(), before));
        changes[i]();
        const QImage after = redrawn();
        EXPECT_NE(after, before);
        EXPECT_TRUE(samePixels(after, paintedAfresh()));
    }
}

// A clear colour of its own is part of the layer, and a scene that never
// marks a layer or never clears keeps nothing.
TEST_F(PictureReuse, CanvasLayersFollowTheirCalls)
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    canvas::QtCanvas cv(&image);
    const auto scene = [&](const QColor& background, const QColor& disc, bool mark) {
        cv.clear(background);
        cv.beginScene();
        cv.setFillColor(disc);
        cv.fillEllipse(QRectF(5, 5, 20, 20));
        if (mark) cv.markLayer();
        cv.setStrokeColor(Qt::blue);
        cv.setStrokeThickness(3);
        cv.drawLine(QPointF(0, 0), QPointF(40, 30));
        cv.endScene();
        return image.copy();
    };
    const QImage plain = scene(Qt::white, Qt::red, false);
    EXPECT_TRUE(samePixels(scene(Qt::white, Qt::red, false), plain));
    EXPECT_EQ(cv.layersReused(), 0);

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(samePixels(scene(Qt::white, Qt::red, true), plain));
    EXPECT_EQ(cv.layersReused(), 1);
    const QImage green = scene(Qt::green, Qt::red, true);
    EXPECT_EQ(green.pixelColor(38, 2), QColor(Qt::green));
    const QImage yellowDisc = scene(Qt::white, Qt::yellow, true);
    EXPECT_EQ(yellowDisc.pixelColor(10, 20), QColor(Qt::yellow));
    // The red layer is still kept.
    EXPECT_TRUE(samePixels(scene(Qt::white, Qt::red, true), plain));
    EXPECT_EQ(cv.layersReused(), 2);

    // Another image of the same size: the kept layer still fits it.
    QImage second(40, 30, QImage::Format_ARGB32_Premultiplied);
    second.fill(Qt::black);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(samePixels(scene(Qt::white, Qt::red, true), plain));
    const long reused = cv.layersReused();
    canvas::QtCanvas other(&second);
    other.clear(Qt::white);
    other.beginScene();
    other.setFillColor(Qt::red);
    other.fillEllipse(QRectF(5, 5, 20, 20));
    other.markLayer();
    other.endScene();
    EXPECT_EQ(other.layersReused(), 0);
    EXPECT_TRUE(samePixels(scene(Qt::white, Qt::red, true), plain));
    EXPECT_EQ(cv.layersReused(), reused + 1);

    // An image of another size: nothing kept fits.
    image = QImage(50, 30, QImage::Format_ARGB32_Premultiplied);
    const QImage wider = scene(Qt::white, Qt::red, true);
    EXPECT_EQ(wider.size(), QSize(50, 30));
    EXPECT_EQ(wider.pixelColor(45, 2), QColor(Qt::white));
    EXPECT_EQ(cv.layersReused(), reused + 1);
}

}  // namespace

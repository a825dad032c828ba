// The 2-D canvas: colour texts, font mapping, the state of a scene, what
// the Qt canvas paints (pixels read well inside each shape), the shapes it
// covers itself, and figures put back from kept pixels.
#include "platform/canvas/Colors.h"
#include "platform/canvas/Coverage.h"
#include "platform/canvas/FontMapping.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace caelivo::canvas;

namespace {

// The tests check the canvas layer at three levels: values parsed or mapped from text, draw calls
// kept by RecordingCanvas together with the state in force, and pixels read back from a QImage.
// The pixel tests share a fixture that opens a scene on a white image; each test sets state,
// draws, ends the scene and only then reads pixels. The coverage tests skip the canvas and work in
// device pixels, where one unit is one pixel. The figure tests paint the same shapes more than
// once and compare the copies with each other and with a call-by-call painting.
TEST(ColorText, NamesInAnyCaseAndEightDigitHex)
{
    // The hex form is alpha first, in the same order as a QRgb, so #80123456 has alpha 0x80 and
    // red 0x12. Blanks around a name are dropped and letter case does not matter.
    const struct {
        const char* text;
        QRgb argb;
    } readable[] = {
        {"Red", 0xffff0000},           {"red", 0xffff0000},         {"DARKSLATEGRAY", 0xff2f4f4f},
        {"Lightyellow", 0xffffffe0},   {"#FF00FF00", 0xff00ff00},   {"#80123456", 0x80123456},
        {"#00000000", 0x00000000},     {"#ffAbCdEf", 0xffabcdef},   {" Blue ", 0xff0000ff},
    };
    for (const auto& c : readable) {
        const auto color = ParseColor(QString::fromLatin1(c.text));
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(color->rgba(), c.argb) << c.text;
    }
    // Eight hex digits are required: #FF0000 has no alpha and is refused, not taken as opaque.
    // "0x123456" and "+1234567" are also eight characters long, and a lenient number parser would
    // accept them, so the digits themselves must be checked. Blanks inside a name are not dropped.
    for (const char* text : {"Redd", "#12", "#GG000000", "", "#FF0000", "#0x123456", "#+1234567", "rgb(1,2,3)",
                             "#FF00FF00FF", "dark slate gray"})
        EXPECT_FALSE(ParseColor(QString::fromLatin1(text)).has_value()) << text;
    // A text that cannot be parsed gives the caller's fallback colour.
    EXPECT_EQ(ColorFromText(QStringLiteral("Redd"), Qt::blue), QColor(Qt::blue));
}

TEST(FontMapping, ResolvesToTheShippedFamilies)
{
    // QFontInfo reports the font that Qt really found, not the one asked for, so this fails when
    // the family is not available to the program, even if the mapping names it correctly.
    for (const bool bold : {false, true}) {
        const QFontInfo arial(MappedFont(TextFont{QStringLiteral("Arial"), 12, bold}));
        EXPECT_EQ(arial.family(), u"Liberation Sans"_qs);
        EXPECT_EQ(arial.bold(), bold);
        const QFontInfo symbols(MappedFont(TextFont{kSymbolFamily, 17, bold}));
        EXPECT_EQ(symbols.family(), u"DejaVu Sans"_qs);
    }
    const QFont symbolFont = MappedFont(TextFont{kSymbolFamily, 17, true});
    // Without this flag Qt may borrow a missing glyph from another family, and a sign would then
    // be drawn in a different design.
    EXPECT_TRUE(symbolFont.styleStrategy() & QFont::NoFontMerging);
    const QFontMetricsF metrics(symbolFont);
    // The size of a TextFont is in pixels; a size in points would come out differently depending
    // on the screen's resolution.
    EXPECT_EQ(QFontInfo(symbolFont).pixelSize(), 17);
    // The twelve zodiac signs are consecutive code points, U+2648 to U+2653.
    for (char32_t sign = 0x2648; sign <= 0x2653; ++sign) EXPECT_TRUE(metrics.inFontUcs4(sign)) << unsigned(sign);
}

TEST(FontMapping, ZodiacCodesBecomeTheirSignsOnlyInTheSymbolFont)
{
    // Codes 94 to 105 are shifted to U+2648 to U+2653, twelve on each side. Both ends are checked,
    // and then the codes just outside them, which must pass through unchanged.
    const TextFont symbols{kSymbolFamily, 12};
    EXPECT_EQ(MappedText(symbols, QString(QChar(94))), QString(QChar(0x2648)));
    EXPECT_EQ(MappedText(symbols, QString(QChar(105))), QString(QChar(0x2653)));
    EXPECT_EQ(MappedText(symbols, QStringLiteral("]j")), QStringLiteral("]j"));  // codes 93 and 106
    // The characters ^ and _ are codes 94 and 95, so in an ordinary font the same text must stay
    // as typed.
    EXPECT_EQ(MappedText(TextFont{QStringLiteral("Arial"), 12}, QStringLiteral("^_")), QStringLiteral("^_"));
}

TEST(TextMeasure, SizesAreFractionalPictureUnits)
{
    // The measure must scale with fractional sizes. 12.5 / 12 is about 1.042; a size rounded to a
    // whole number would give a ratio near 1 or 13 / 12 = 1.083, both far outside the tolerance of
    // 0.005.
    TextMeasure measure;
    const QString text = QStringLiteral("Saturn in Capricorn");
    const double at12 = measure.width(TextFont{QStringLiteral("Arial"), 12}, text);
    const double at125 = measure.width(TextFont{QStringLiteral("Arial"), 12.5}, text);
    ASSERT_GT(at12, 0);
    EXPECT_NEAR(at125 / at12, 12.5 / 12, 0.005);
    // 12 picture units is the em of the font: a line is a little taller.
    const double height = measure.height(TextFont{QStringLiteral("Arial"), 12}, text);
    // The height covers ascent and descent, so it exceeds the em of 12, but it must not include
    // the gap of a second line.
    EXPECT_GT(height, 12);
    EXPECT_LT(height, 16);
}

TEST(RecordingCanvas, EachSceneStartsFromTheFixedStateAndStateCarriesOver)
{
    // The first scene changes the stroke and font, then draws twice to show that state lasts from
    // one call to the next. The second scene sets nothing, so whatever its text call carries is
    // the starting state.
    RecordingCanvas cv;
    cv.beginScene();
    cv.setStrokeColor(Qt::red);
    cv.setStrokeThickness(3);
    cv.setStrokeCap(Cap::Round);
    cv.setFontBold(true);
    cv.drawLine(QPointF(0, 0), QPointF(1, 1));
    cv.drawEllipse(QRectF(0, 0, 5, 5));
    cv.endScene();
    cv.beginScene();
    cv.fillText(QRectF(0, 0, 10, 10), QStringLiteral("x"), true, HAlign::Center, VAlign::Center, 0.5);

    const auto& calls = cv.calls();
    // Scene starts and ends are recorded as calls, setters are not: begin, line, ellipse, end,
    // begin, text. That puts the ellipse at index 2 and the text at index 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[2].op, Op::Ellipse);
    EXPECT_EQ(calls[2].state.stroke.color, QColor(Qt::red));
    EXPECT_EQ(calls[2].state.stroke.thickness, 3);
    EXPECT_EQ(calls[2].state.stroke.cap, Cap::Round);
    // Nothing of the first scene may leak in here: the red, the thickness, the round cap and the
    // bold font are all gone.
    const DrawState& fresh = calls[5].state;
    EXPECT_EQ(fresh.stroke, Stroke{});
    EXPECT_EQ(fresh.stroke.color, QColor(Qt::black));
    EXPECT_EQ(fresh.stroke.join, Join::Miter);
    EXPECT_EQ(fresh.stroke.cap, Cap::Flat);
    EXPECT_EQ(fresh.fill, QColor(Qt::black));
    // The outer parentheses keep the commas of the braced value from being read as separate macro
    // arguments.
    EXPECT_EQ(fresh.font, (TextFont{QStringLiteral("Arial"), 12, false}));
    EXPECT_EQ(calls[5].opacity, 0.5);
}

// A 100 x 100 picture painted at device scale 2 (200 x 200 pixels).
class QtCanvasPixels : public ::testing::Test {
protected:
    // The canvas was built on the still empty image, and the real one is assigned here, so the
    // canvas must look at the image when it paints, not when it is constructed. The pixel ratio is
    // set before anything is painted, and clear() comes first because a new QImage holds undefined
    // pixels.
    void SetUp() override
    {
        image = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        cv.clear(Qt::white);
        cv.beginScene();
    }
    // The colour at a picture point.
    QColor at(double x, double y) const { return image.pixelColor(int(x * 2), int(y * 2)); }

    // Declared before cv, which is given its address, so the image is constructed first and
    // destroyed last.
    QImage image;
    QtCanvas cv{&image};
};

TEST_F(QtCanvasPixels, FilledShapesInPictureUnits)
{
    // The disc has its centre at (25, 25) and radius 15. The point (11, 11) lies in its bounding
    // box but almost 20 from the centre, so it tells a disc from a filled square.
    cv.setFillColor(Qt::yellow);
    cv.fillEllipse(QRectF(10, 10, 30, 30));
    cv.setFillColor(Qt::red);
    cv.fillRoundedRect(QRectF(60, 10, 30, 30), 3, 3, 0.5);
    cv.endScene();
    EXPECT_EQ(at(25, 25), QColor(Qt::yellow));
    EXPECT_EQ(at(11, 11), QColor(Qt::white));  // outside the disc, inside its box
    EXPECT_EQ(at(5, 50), QColor(Qt::white));
    // Red at opacity 0.5 over white keeps red at 255 and leaves half of the white in green and
    // blue, about 128. The tolerance allows for rounding in the blend.
    const QColor half = at(75, 25);
    EXPECT_EQ(half.red(), 255);
    EXPECT_NEAR(half.green(), 128, 2);
    EXPECT_NEAR(half.blue(), 128, 2);
}

TEST_F(QtCanvasPixels, ArcsRunClockwiseFromTheRight)
{
    // Angle 0 points right and, as y grows downwards, 90 points down. QPainter itself counts
    // angles counterclockwise, so a missing change of sign would put the arc in the upper right
    // quarter.
    cv.setStrokeColor(Qt::blue);
    cv.setStrokeThickness(4);
    cv.drawArc(QPointF(50, 50), 30, 30, 0, 90);  // right to bottom
    cv.endScene();
    // The middle of the arc: radius 30 at 45 degrees is about 21.2 along each axis. The point
    // below right must be blue, its mirror images above right and below left white.
    const double d = 30 / std::sqrt(2.0);
    EXPECT_EQ(at(50 + d, 50 + d), QColor(Qt::blue));
    EXPECT_EQ(at(50 + d, 50 - d), QColor(Qt::white));
    EXPECT_EQ(at(50 - d, 50 + d), QColor(Qt::white));
}

TEST_F(QtCanvasPixels, TextInABoxOfItsOwnWidthStaysOnOneLine)
{
    // Both canvases must measure alike, or a layout checked on recorded calls would not hold for
    // the painted picture.
    RecordingCanvas recorder;
    cv.setFontSize(14);
    recorder.setFontSize(14);
    const QString text = QStringLiteral("Jupiter Saturn");
    const double w = cv.textWidth(text), h = cv.textHeight(text);
    EXPECT_EQ(recorder.textWidth(text), w);
    EXPECT_EQ(recorder.textHeight(text), h);

    // The box is exactly as large as the measured text. If the painter laid the text out even
    // slightly wider than it was measured, it would break after the first word and leave ink below
    // the line.
    cv.setFillColor(Qt::black);
    cv.fillText(QRectF(5, 5, w, h), text, true, HAlign::Center, VAlign::Center);
    cv.endScene();
    // Rows are counted in device pixels. The line ends at picture height 5 + h, which is doubled
    // for the device scale, with one more row for rounding.
    int inkInLine = 0, inkBelow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() > 128) continue;
            (y < (5 + h) * 2 + 1 ? inkInLine : inkBelow) += 1;
        }
    // This guards the next check: on a blank picture no ink below the line would prove nothing.
    EXPECT_GT(inkInLine, 50);
    EXPECT_EQ(inkBelow, 0);
}

TEST_F(QtCanvasPixels, TextIsNotClippedToItsRectangle)
{
    // The box is one picture unit square, 2 x 2 device pixels, and so holds at most 4 dark pixels.
    // More than 50 in the area around it can only come from glyphs painted past its edges.
    cv.setFontSize(20);
    cv.setFillColor(Qt::black);
    cv.fillText(QRectF(50, 50, 1, 1), QStringLiteral("WWW"), false, HAlign::Center, VAlign::Center);
    cv.endScene();
    int ink = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 40; x < 160; ++x) ink += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(ink, 50);
}

TEST_F(QtCanvasPixels, LinesAndCirclesInPictureUnits)
{
    // A thickness of 4 reaches 2 to each side, so the line on y = 20 ends at 22 and leaves 23
    // white. Its round end reaches back from x = 10 to 8 and covers 9, while the flat end on y =
    // 40 stops at 10.
    cv.setStrokeColor(Qt::red);
    cv.setStrokeThickness(4);
    cv.setStrokeCap(Cap::Round);
    cv.drawLine(QPointF(10, 20), QPointF(90, 20));
    cv.setStrokeCap(Cap::Flat);
    cv.drawLine(QPointF(10, 40), QPointF(90, 40));
    cv.setStrokeColor(Qt::blue);
    cv.setStrokeThickness(2);
    // The outline follows the rectangle's edge: centre (50, 70), radius 20, covering radii 19 to
    // 21. The disc inside has radius 5, so (38, 70) at 12 and (50, 77) at 7 from the centre lie in
    // the white gap.
    cv.drawEllipse(QRectF(30, 50, 40, 40));
    cv.setFillColor(Qt::green);
    cv.fillEllipse(QRectF(45, 65, 10, 10));
    cv.endScene();
    EXPECT_EQ(at(50, 20), QColor(Qt::red));
    EXPECT_EQ(at(50, 23), QColor(Qt::white));
    EXPECT_EQ(at(9, 20), QColor(Qt::red)) << "a round end reaches past the end point";
    EXPECT_EQ(at(9, 40), QColor(Qt::white)) << "a flat end stops at the end point";
    EXPECT_EQ(at(30, 70), QColor(Qt::blue));
    EXPECT_EQ(at(50, 50), QColor(Qt::blue));
    EXPECT_EQ(at(38, 70), QColor(Qt::white));
    EXPECT_EQ(at(50, 70), QColor(Qt::green));
    EXPECT_EQ(at(50, 77), QColor(Qt::white));
}

// Shapes covered straight into a 100 x 100 white image in device pixels.
TEST(Coverage, ShapesCoverThePixelsInsideThemOnly)
{
    using namespace coverage;
    struct Case {
        const char* name;
        std::function<void(QImage&, QRgb)> draw;
        // A pixel (x, y) spans x to x + 1 and y to y + 1. The inside ones are covered whole and
        // must hold the exact colour; the outside ones must be untouched. Partly covered pixels
        // belong in neither list.
        std::vector<QPoint> inside, outside;
    };
    // A width of 6 on y = 50 covers 47 to 53, so row 47 is full and row 54 clear. Round and square
    // ends reach 3 further, from x = 10 to 7, which fills pixel 8 and not 5; flat ends leave 8
    // white. The hairline covers only 0.4 of its row yet must show the full colour, so a thin line
    // is painted at least a pixel wide. The line of no length has no direction to work with, but
    // still leaves the disc of its round ends.
    const std::vector<Case> cases = {
        {"wide line, round ends", [](QImage& i, QRgb c) { FillLine(i, {10, 50}, {90, 50}, 6, Ends::Round, c); },
         {{50, 50}, {50, 47}, {8, 50}, {91, 50}}, {{50, 54}, {5, 50}, {95, 50}}},
        {"wide line, flat ends", [](QImage& i, QRgb c) { FillLine(i, {10, 50}, {90, 50}, 6, Ends::Flat, c); },
         {{50, 50}, {10, 50}, {89, 50}}, {{8, 50}, {91, 50}, {50, 54}}},
        {"wide line, square ends", [](QImage& i, QRgb c) { FillLine(i, {10, 50}, {90, 50}, 6, Ends::Square, c); },
         {{8, 50}, {91, 50}}, {{5, 50}, {95, 50}}},
        {"hairline on a pixel row", [](QImage& i, QRgb c) { FillLine(i, {10, 50.5}, {90, 50.5}, 0.4, Ends::Flat, c); },
         {{20, 50}, {80, 50}}, {{20, 49}, {20, 51}}},
        {"steep diagonal", [](QImage& i, QRgb c) { FillLine(i, {40, 5}, {60, 95}, 4, Ends::Round, c); },
         {{50, 50}, {41, 8}, {59, 92}}, {{45, 50}, {55, 50}, {40, 95}}},
        {"line running off the image", [](QImage& i, QRgb c) { FillLine(i, {-50, 50}, {150, 50}, 4, Ends::Round, c); },
         {{0, 50}, {99, 50}}, {{50, 46}}},
        {"a line of no length with round ends is a dot",
         [](QImage& i, QRgb c) { FillLine(i, {50, 50}, {50, 50}, 6, Ends::Round, c); }, {{50, 50}}, {{50, 55}}},
        {"ring", [](QImage& i, QRgb c) { FillRing(i, {50, 50}, 30, 4, c); },
         {{80, 50}, {50, 20}, {21, 50}}, {{50, 50}, {74, 50}, {85, 50}}},
        {"disc", [](QImage& i, QRgb c) { FillDisc(i, {50, 50}, 20, c); }, {{50, 50}, {31, 50}, {50, 68}},
         {{50, 72}, {20, 20}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own white image, so no shape can hide a fault of another.
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // The fill routines are given only images that pass this check, so a failure ends the test
        // before any drawing.
        ASSERT_TRUE(Paintable(image));
        c.draw(image, qRgb(255, 0, 0));
        for (const QPoint p : c.inside) EXPECT_EQ(image.pixel(p), qRgb(255, 0, 0)) << c.name << " at " << p.x() << "," << p.y();
        for (const QPoint p : c.outside) EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << c.name << " at " << p.x() << "," << p.y();
    }
}

TEST(Coverage, EdgesAndTranslucentColoursBlendWithWhatIsBelow)
{
    using namespace coverage;
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Three pixels wide on y = 50: rows 49 and 50 whole, rows 48 and 51 half.
    FillLine(image, {10, 50}, {90, 50}, 3, Ends::Flat, qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 49), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    for (const int row : {48, 51}) {
        // Half of the red over white gives green 255 / 2, about 128; red is 255 in both layers and
        // does not change.
        const QColor edge = image.pixelColor(50, row);
        EXPECT_EQ(edge.red(), 255);
        EXPECT_NEAR(edge.green(), 128, 2);
    }
    // Half-transparent blue over white.
    FillDisc(image, {50, 20}, 10, qPremultiply(qRgba(0, 0, 255, 128)));
    // The colour is handed over premultiplied. Alpha 128 of 255 lets 127 / 255 of the white
    // through, so red and green become 127, and blue is full in both layers.
    const QColor over = image.pixelColor(50, 20);
    EXPECT_NEAR(over.red(), 127, 2);
    EXPECT_NEAR(over.green(), 127, 2);
    EXPECT_EQ(over.blue(), 255);
    EXPECT_FALSE(Paintable(QImage(10, 10, QImage::Format_ARGB32))) << "only premultiplied pixels are blended";
}

// A glyph-like figure: a filled disc with an outline and a bar.
void drawBadge(Canvas& cv, QPointF at, const QColor& fill)
{
    // The figure lasts as long as this object, so it needs a name: an unnamed temporary would end
    // before the first shape. The key is the same for each position and fill, so the canvas has to
    // tell differently coloured badges apart by something else.
    const Figure figure(cv, QStringLiteral("badge"), at);
    cv.setFillColor(fill);
    cv.fillEllipse(QRectF(at, QSizeF(20, 20)));
    cv.setStrokeColor(Qt::black);
    cv.setStrokeThickness(1.5);
    cv.drawEllipse(QRectF(at, QSizeF(20, 20)));
    cv.drawLine(at + QPointF(10, 2), at + QPointF(10, 18));
}

// The device pixels of a picture rectangle.
QImage region(const QImage& image, QRectF picture)
{
    // QImage::copy counts in device pixels, hence the factor 2 of the fixture's device scale.
    return image.copy(QRect(QPoint(int(picture.x() * 2), int(picture.y() * 2)), QSize(int(picture.width() * 2), int(picture.height() * 2))));
}

TEST_F(QtCanvasPixels, AFigurePutBackElsewhereLooksAsWhereItWasPainted)
{
    // The regions compared below leave 2 units around each badge, so the outline, which sticks out
    // by 0.75, and its soft edge are compared too.
    drawBadge(cv, QPointF(10, 10), Qt::yellow);
    drawBadge(cv, QPointF(60, 10), Qt::yellow);
    // At a fraction of a pixel off the grid it lands on the nearest pixel.
    drawBadge(cv, QPointF(10.2, 60), Qt::yellow);
    cv.endScene();
    // A left edge of 10.2 is device pixel 20.4 and goes to 20, just where 10 falls. That is why
    // the third badge can be compared bit for bit with the first.
    const QImage first = region(image, QRectF(8, 8, 24, 24));
    EXPECT_EQ(region(image, QRectF(58, 8, 24, 24)), first);
    EXPECT_EQ(region(image, QRectF(8, 58, 24, 24)), first);

    // The same calls painted one by one give the same picture.
    QImage direct(200, 200, QImage::Format_ARGB32_Premultiplied);
    direct.setDevicePixelRatio(2);
    QtCanvas plain(&direct);
    plain.clear(Qt::white);
    plain.beginScene();
    RecordingCanvas recorder;
    drawBadge(recorder, QPointF(10, 10), Qt::yellow);
    // The recorder keeps no setter calls, only the state with each shape, so the state is set
    // again before each one. No Figure is open on this canvas, so its pixels are painted directly.
    for (const Call& c : recorder.calls()) {
        plain.setFillColor(c.state.fill);
        plain.setStrokeColor(c.state.stroke.color);
        plain.setStrokeThickness(c.state.stroke.thickness);
        if (c.op == Op::FillEllipse) plain.fillEllipse(c.rect);
        if (c.op == Op::Ellipse) plain.drawEllipse(c.rect);
        if (c.op == Op::Line) plain.drawLine(c.p1, c.p2);
    }
    plain.endScene();
    const QImage painted = region(direct, QRectF(8, 8, 24, 24));
    ASSERT_EQ(painted.size(), first.size());
    // The largest difference in any colour channel over the region. Edge pixels may round
    // differently when they are blended by another route, so 2 steps of 255 are allowed.
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QColor a = first.pixelColor(x, y), b = painted.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(largest, 2);
}

TEST_F(QtCanvasPixels, AFigureOfOtherColoursIsNotTakenFromKeptPixels)
{
    drawBadge(cv, QPointF(10, 10), Qt::yellow);
    // The state after a badge painted in full: yellow fill, black stroke of 1.5. The cyan badge
    // changes the fill in between, so the last yellow one must leave yellow behind even when its
    // shapes are not painted again.
    const DrawState after = cv.state();
    drawBadge(cv, QPointF(60, 10), Qt::cyan);
    drawBadge(cv, QPointF(60, 60), Qt::yellow);
    EXPECT_EQ(cv.state(), after) << "a figure put back leaves the state its calls set";
    cv.endScene();
    // Each point lies 5 to the left of its badge's centre, inside the disc and clear of the black
    // bar and the outline.
    EXPECT_EQ(at(15, 20), QColor(Qt::yellow));
    EXPECT_EQ(at(65, 20), QColor(Qt::cyan));
    EXPECT_EQ(at(65, 70), QColor(Qt::yellow));
}

TEST(QtCanvas, DrawsNothingWithoutAnImage)
{
    // A null image has no pixels and cannot be painted on. Each call must simply return, and the
    // canvas must not create an image of its own.
    QImage empty;
    QtCanvas cv(&empty);
    cv.clear(Qt::red);
    cv.beginScene();
    cv.drawLine(QPointF(0, 0), QPointF(10, 10));
    cv.fillText(QRectF(0, 0, 10, 10), QStringLiteral("x"), true, HAlign::Center, VAlign::Center);
    cv.endScene();
    EXPECT_TRUE(empty.isNull());
}

}  // namespace

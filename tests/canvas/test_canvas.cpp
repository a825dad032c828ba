// The 2-D canvas: colour texts, font mapping, the state of a scene, and
// what the Qt canvas paints (pixels read well inside each shape).
#include "platform/canvas/Colors.h"
#include "platform/canvas/FontMapping.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cmath>

using namespace caelivo::canvas;

namespace {

TEST(ColorText, NamesInAnyCaseAndEightDigitHex)
{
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
    for (const char* text : {"Redd", "#12", "#GG000000", "", "#FF0000", "#0x123456", "#+1234567", "rgb(1,2,3)",
                             "#FF00FF00FF", "dark slate gray"})
        EXPECT_FALSE(ParseColor(QString::fromLatin1(text)).has_value()) << text;
    EXPECT_EQ(ColorFromText(QStringLiteral("Redd"), Qt::blue), QColor(Qt::blue));
}

TEST(FontMapping, ResolvesToTheShippedFamilies)
{
    for (const bool bold : {false, true}) {
        const QFontInfo arial(MappedFont(TextFont{QStringLiteral("Arial"), 12, bold}));
        EXPECT_EQ(arial.family(), u"Liberation Sans"_qs);
        EXPECT_EQ(arial.bold(), bold);
        const QFontInfo symbols(MappedFont(TextFont{kSymbolFamily, 17, bold}));
        EXPECT_EQ(symbols.family(), u"DejaVu Sans"_qs);
    }
    const QFont symbolFont = MappedFont(TextFont{kSymbolFamily, 17, true});
    EXPECT_TRUE(symbolFont.styleStrategy() & QFont::NoFontMerging);
    const QFontMetricsF metrics(symbolFont);
    EXPECT_EQ(QFontInfo(symbolFont).pixelSize(), 17);
    for (char32_t sign = 0x2648; sign <= 0x2653; ++sign) EXPECT_TRUE(metrics.inFontUcs4(sign)) << unsigned(sign);
}

TEST(FontMapping, ZodiacCodesBecomeTheirSignsOnlyInTheSymbolFont)
{
    const TextFont symbols{kSymbolFamily, 12};
    EXPECT_EQ(MappedText(symbols, QString(QChar(94))), QString(QChar(0x2648)));
    EXPECT_EQ(MappedText(symbols, QString(QChar(105))), QString(QChar(0x2653)));
    EXPECT_EQ(MappedText(symbols, QStringLiteral("]j")), QStringLiteral("]j"));  // codes 93 and 106
    EXPECT_EQ(MappedText(TextFont{QStringLiteral("Arial"), 12}, QStringLiteral("^_")), QStringLiteral("^_"));
}

TEST(TextMeasure, SizesAreFractionalPictureUnits)
{
    TextMeasure measure;
    const QString text = QStringLiteral("Saturn in Capricorn");
    const double at12 = measure.width(TextFont{QStringLiteral("Arial"), 12}, text);
    const double at125 = measure.width(TextFont{QStringLiteral("Arial"), 12.5}, text);
    ASSERT_GT(at12, 0);
    EXPECT_NEAR(at125 / at12, 12.5 / 12, 0.005);
    // 12 picture units is the em of the font: a line is a little taller.
    const double height = measure.height(TextFont{QStringLiteral("Arial"), 12}, text);
    EXPECT_GT(height, 12);
    EXPECT_LT(height, 16);
}

TEST(RecordingCanvas, EachSceneStartsFromTheFixedStateAndStateCarriesOver)
{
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
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[2].op, Op::Ellipse);
    EXPECT_EQ(calls[2].state.stroke.color, QColor(Qt::red));
    EXPECT_EQ(calls[2].state.stroke.thickness, 3);
    EXPECT_EQ(calls[2].state.stroke.cap, Cap::Round);
    const DrawState& fresh = calls[5].state;
    EXPECT_EQ(fresh.stroke, Stroke{});
    EXPECT_EQ(fresh.stroke.color, QColor(Qt::black));
    EXPECT_EQ(fresh.stroke.join, Join::Miter);
    EXPECT_EQ(fresh.stroke.cap, Cap::Flat);
    EXPECT_EQ(fresh.fill, QColor(Qt::black));
    EXPECT_EQ(fresh.font, (TextFont{QStringLiteral("Arial"), 12, false}));
    EXPECT_EQ(calls[5].opacity, 0.5);
}

// A 100 x 100 picture painted at device scale 2 (200 x 200 pixels).
class QtCanvasPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = QImage(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        cv.clear(Qt::white);
        cv.beginScene();
    }
    // The colour at a picture point.
    QColor at(double x, double y) const { return image.pixelColor(int(x * 2), int(y * 2)); }

    QImage image;
    QtCanvas cv{&image};
};

TEST_F(QtCanvasPixels, FilledShapesInPictureUnits)
{
    cv.setFillColor(Qt::yellow);
    cv.fillEllipse(QRectF(10, 10, 30, 30));
    cv.setFillColor(Qt::red);
    cv.fillRoundedRect(QRectF(60, 10, 30, 30), 3, 3, 0.5);
    cv.endScene();
    EXPECT_EQ(at(25, 25), QColor(Qt::yellow));
    EXPECT_EQ(at(11, 11), QColor(Qt::white));  // outside the disc, inside its box
    EXPECT_EQ(at(5, 50), QColor(Qt::white));
    const QColor half = at(75, 25);
    EXPECT_EQ(half.red(), 255);
    EXPECT_NEAR(half.green(), 128, 2);
    EXPECT_NEAR(half.blue(), 128, 2);
}

TEST_F(QtCanvasPixels, ArcsRunClockwiseFromTheRight)
{
    cv.setStrokeColor(Qt::blue);
    cv.setStrokeThickness(4);
    cv.drawArc(QPointF(50, 50), 30, 30, 0, 90);  // right to bottom
    cv.endScene();
    const double d = 30 / std::sqrt(2.0);
    EXPECT_EQ(at(50 + d, 50 + d), QColor(Qt::blue));
    EXPECT_EQ(at(50 + d, 50 - d), QColor(Qt::white));
    EXPECT_EQ(at(50 - d, 50 + d), QColor(Qt::white));
}

TEST_F(QtCanvasPixels, TextInABoxOfItsOwnWidthStaysOnOneLine)
{
    RecordingCanvas recorder;
    cv.setFontSize(14);
    recorder.setFontSize(14);
    const QString text = QStringLiteral("Jupiter Saturn");
    const double w = cv.textWidth(text), h = cv.textHeight(text);
    EXPECT_EQ(recorder.textWidth(text), w);
    EXPECT_EQ(recorder.textHeight(text), h);

    cv.setFillColor(Qt::black);
    cv.fillText(QRectF(5, 5, w, h), text, true, HAlign::Center, VAlign::Center);
    cv.endScene();
    int inkInLine = 0, inkBelow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() > 128) continue;
            (y < (5 + h) * 2 + 1 ? inkInLine : inkBelow) += 1;
        }
    EXPECT_GT(inkInLine, 50);
    EXPECT_EQ(inkBelow, 0);
}

TEST_F(QtCanvasPixels, TextIsNotClippedToItsRectangle)
{
    cv.setFontSize(20);
    cv.setFillColor(Qt::black);
    cv.fillText(QRectF(50, 50, 1, 1), QStringLiteral("WWW"), false, HAlign::Center, VAlign::Center);
    cv.endScene();
    int ink = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 40; x < 160; ++x) ink += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(ink, 50);
}

TEST(QtCanvas, DrawsNothingWithoutAnImage)
{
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

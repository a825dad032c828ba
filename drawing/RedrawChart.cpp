// drawing/RedrawChart.cpp - the redraw driver.
#include "drawing/RedrawChart.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "drawing/DrawingSettings.h"
#include "drawing/AspectLines.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingState.h"
#include "drawing/GlyphPlacement.h"
#include "drawing/Houses.h"
#include "drawing/ObjectGlyphs.h"
#include "drawing/Wheel.h"

namespace caelivo {
namespace {

constexpr int kTooSmallPhrase = 1187;
constexpr double kSmallestPanel = 10;
constexpr double kSmallestChartPanel = 300;

// The slots whose houses are drawn, in drawing order.
template <class F>
void forSlotsWithHouses(F f)
{
    if (!TwoChartMode()) {
        if (HousesDrawn(ChartMode)) f(int(ChartMode));
        return;
    }
    if (HousesDrawn(2)) f(2);
    if (HousesDrawn(ChartMode)) f(int(ChartMode));
}

void aspectPass()
{
    if (TwoChartMode())
        DrawAspectsTwoChartsPass();
    else
        DrawAspectsOneChartPass();
}

void drawTooSmallNotice()
{
    const SettingsMemo settings;
    ClearChartImage();
    canvas::Canvas& cv = ChartCanvas();
    cv.beginScene();
    cv.setFontFamily(QStringLiteral("Arial"));
    cv.setFontSize(10);
    cv.setFontBold(true);
    cv.setFillColor(QColor(0, 0, 0));
    cv.fillText(QRectF(QPointF(5, 5), QPointF(Image1().width(), Image1().height())), PhraseText(kTooSmallPhrase), true,
                canvas::HAlign::Center, canvas::VAlign::Center);
    cv.endScene();
}

// Ends the scene also when a drawing routine throws.
class Scene {
public:
    explicit Scene(canvas::Canvas& cv) : cv_(cv) { cv_.beginScene(); }
    ~Scene() { cv_.endScene(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    canvas::Canvas& cv_;
};

}  // namespace

void RedrawChart()
{
    if (!MainFormReady || ChartMode > 4) return;
    ChartPicture& picture = Image1();
    if (picture.panelWidth() < kSmallestPanel || picture.panelHeight() < kSmallestPanel) return;
    // A panel no wider than its margins leaves no pixel to draw on.
    if (picture.bitmapPixelSize().isEmpty()) return;
    if (picture.panelWidth() < kSmallestChartPanel || picture.panelHeight() < kSmallestChartPanel) {
        drawTooSmallNotice();
        return;
    }

    const SettingsMemo settings;
    ComputeDrawingGeometry();
    ClearChartImage();
    canvas::Canvas& cv = ChartCanvas();
    const Scene scene(cv);
    DrawWheel();
    if (DrawingFlag(DrawingKey::KreslitDekany, false)) DrawDecanRulers();
    // The wheel stays as it is while the mouse moves over the chart, while
    // aspects or glyphs change and while the outer chart of two moves: one
    // layer (the header names the outer chart's moment).
    cv.markLayer();
    if (DrawingFlag(DrawingKey::InfoText, true)) DrawChartHeader();

    PlaceGlyphsInside(BaseSlot());
    if (TwoChartMode()) PlaceGlyphsOutside(ChartMode);
    forSlotsWithHouses(ComputeHouseCuspPoints);

    const bool hovered = DrawingHover() != 0;
    if (!hovered) {
        aspectPass();
        // The lines stay as they are when a glyph or house colour changes
        // and when the mouse leaves a glyph.
        cv.markLayer();
    }
    forSlotsWithHouses(DrawHouses);
    DrawObjectGlyphs(BaseSlot());
    if (TwoChartMode()) DrawObjectGlyphs(ChartMode);
    if (hovered) {
        // Moving from one glyph to another changes only the lines on top.
        cv.markLayer();
        aspectPass();
    }
}

}  // namespace caelivo

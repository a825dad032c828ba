// drawing/Wheel.cpp - geometry, wheel and cusp points of the chart picture.
#include "drawing/Wheel.h"

#include "core/ChartModel.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingSettings.h"
#include "drawing/DrawingState.h"
#include "drawing/Houses.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace caelivo {
namespace {

constexpr int kDefaultZoom = 10;
constexpr int kSmallestZoom = 5;
constexpr int kLargestZoom = 15;
constexpr int kSmallestRingWidth = 20;
// Pictures smaller than this each way are not drawn (a notice instead).
constexpr double kSmallestChart = 300;
constexpr double kHeaderGap = 2;
constexpr double kLeastHeaderShrink = 0.75;

// The largest wheel radius whose picture (with an outer chart, its glyphs
// around the ring) stays off the header's lines on a picture wider than
// tall, where the header stands beside the wheel.
std::int32_t radiusClearOfTheHeader(double width, double height)
{
    constexpr std::int32_t kUnlimited = std::numeric_limits<std::int32_t>::max();
    // A picture taller than wide has its room for the header above the wheel.
    if (width <= height || height < kSmallestChart || !DrawingFlag(DrawingKey::InfoText, true)) return kUnlimited;
    const QPointF c(width / 2, height / 2);
    double nearest = std::numeric_limits<double>::max();
    for (const QRectF& box : ChartHeaderBoxes()) {
        const QPointF p(std::clamp(c.x(), box.left(), box.right()), std::clamp(c.y(), box.top(), box.bottom()));
        nearest = std::min(nearest, std::hypot(p.x() - c.x(), p.y() - c.y()));
    }
    if (nearest == std::numeric_limits<double>::max()) return kUnlimited;
    const double beyondRing = TwoChartMode() ? 15 + GlyphSize : 0;
    return std::int32_t(std::max(0.0, std::floor(nearest - kHeaderGap - beyondRing)));
}

}  // namespace

void ComputeDrawingGeometry()
{
    // The glyph-size track bar writes whole numbers 5 to 15; anything else
    // is read as the default or brought into that range.
    const int zoom = std::clamp(ReadSettingInt(QStringLiteral("ZoomObjektu"), kDefaultZoom), kSmallestZoom, kLargestZoom);
    ObjectZoom = zoom / 10.0;

    const double width = Image1().width();
    const double height = Image1().height();
    WheelCentre = PointF{float(width / 2), float(height / 2)};
    const double m = std::min(width, height);

    GlyphSize = Round(m / 2 - 15) / 12 * ObjectZoom;
    WheelRadius = std::int32_t(TwoChartMode() ? Round(m / 2 - GlyphSize - 30) : Round(m / 2 - 15));
    // Never below three quarters of the full size: on a square picture the
    // header then overlaps the wheel's rim rather than the wheel shrinking away.
    WheelRadius = std::max(std::min(WheelRadius, radiusClearOfTheHeader(width, height)),
                           std::int32_t(Round(WheelRadius * kLeastHeaderShrink)));
    GlyphStroke = GlyphSize / 18;
    AspectSymbolSize = WheelRadius / 30.0;
    AspectSymbolStroke = AspectSymbolSize / 10;

    const int b = BaseSlot();
    const bool ascendantLeft = DrawingSetting(DrawingKey::Orientace, 0, QStringLiteral("0")) == u"0" && IsObjectShown(13, b);
    WheelRotation = ascendantLeft ? PointPositions[b][13].delka : 0;
    if (!std::isfinite(WheelRotation)) WheelRotation = 0;
}

void ClearChartImage()
{
    Image1().sizeBitmap();
    ChartCanvas().clear(DrawingColor(DrawingKey::ColorP0_, 0));
}

void DrawWheel()
{
    canvas::Canvas& cv = ChartCanvas();
    const double R = WheelRadius;
    const QPointF c = WheelCentre.toQPointF();

    ChartBackground = DrawingColor(DrawingKey::ColorP0_, 0).rgba();
    const double W = std::max(Round(R / 5), double(kSmallestRingWidth));
    RingWidth = std::int32_t(W);

    cv.setStrokeThickness(2);
    cv.setStrokeDash(canvas::Dash::Solid);
    cv.setStrokeJoin(canvas::Join::Round);
    cv.setStrokeColor(DrawingColor(DrawingKey::ColorC0_, 0));
    cv.drawEllipse(QRectF(QPointF(c.x() - R, c.y() - R), QPointF(c.x() + R, c.y() + R)));
    cv.drawEllipse(QRectF(QPointF(c.x() - (R - W), c.y() - (R - W)), QPointF(c.x() + (R - W), c.y() + (R - W))));

    for (int i = 0; i < 360; ++i) {
        double L = Round(0.1 * W);
        if (i % 5 == 0) L = Round(0.2 * W);
        if (i % 10 == 0) L = Round(0.3 * W);
        if (i % 30 == 0) L = W;
        cv.setStrokeThickness(L == W ? 2 : 1);
        const double phi = (WheelRotation + i) * kRad;
        const double dx = std::cos(phi), dy = std::sin(phi);
        cv.drawLine(QPointF(c.x() + (R - W) * dx, c.y() + (R - W) * dy),
                    QPointF(c.x() + (R - W + L) * dx, c.y() + (R - W + L) * dy));
    }

    cv.setFontFamily(canvas::kSymbolFamily);
    cv.setFontSize(Round(0.3 * W));
    cv.setFontBold(true);
    const double f = DrawingFlag(DrawingKey::KreslitDekany, false) ? 0.3 : 0.4;

    for (int i = 0; i < 12; ++i) {
        const QPointF P = WheelPoint(WheelRotation - 30 * i + 165, R - f * W);
        const QString glyph(QChar(char16_t(94 + i)));
        const double w = cv.textWidth(glyph);
        const double h = cv.textHeight(glyph);
        const double k = Round(w / 5);
        const QRectF box(QPointF(P.x() - w / 2 - k, P.y() - h / 2 - k), QPointF(P.x() + w / 2 + k, P.y() + h / 2 + k));

        static const QString kKey = u"sign"_qs;
        const canvas::Figure figure(cv, kKey, box.topLeft());
        const int e = i % 4;
        if (DrawingFlag(DrawingKey::ColorPoz0_, e + 1, true))
            cv.setFillColor(DrawingColor(DrawingKey::ColorP0_, e + 1));
        else
            cv.setFillColor(DrawingColor(DrawingKey::ColorP0_, 0));
        cv.fillEllipse(box);
        cv.setFillColor(DrawingColor(DrawingKey::ColorC0_, e + 1));
        cv.fillText(box, glyph, true, canvas::HAlign::Center, canvas::VAlign::Center);
    }
}

void ComputeHouseCuspPoints(int slot)
{
    HouseDiscSize = 20;
    const double r = slot <= 2 ? WheelRadius - RingWidth : WheelRadius;
    for (int i = 1; i <= 6; ++i) {
        const double phi = ScreenAngle(Houses[slot][i].delka);
        const QPointF p = WheelPoint(phi, r);
        const QPointF q = WheelPoint(phi + 180, r);
        CuspPoints[slot][i] = PointF{float(p.x()), float(p.y())};
        CuspPoints[slot][i + 6] = PointF{float(q.x()), float(q.y())};
    }
}

}  // namespace caelivo

// drawing/ChartPicture.h - the bitmap of the chart image (Image1).
//
// The image fills its panel (Panel1) with a margin of 7 on every side and
// shows its bitmap unscaled. The bitmap has the image's logical size times
// the device scale in pixels; it is kept while that size does not change.
// The main window sets the panel size and the scale and shows bitmap();
// tests set them directly and may draw on a recording canvas instead.
#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/QtCanvas.h"

#include <QImage>

namespace caelivo {

class ChartPicture {
public:
    ChartPicture();

    static constexpr double kMargin = 7;

    void setPanelSize(double width, double height);
    double panelWidth() const { return panelWidth_; }
    double panelHeight() const { return panelHeight_; }

    // Logical size of the image: the panel less its margins (may be 0 or
    // less for a tiny panel).
    double width() const { return panelWidth_ - 2 * kMargin; }
    double height() const { return panelHeight_ - 2 * kMargin; }

    // Device pixels per picture unit.
    void setDeviceScale(double scale);
    double deviceScale() const { return scale_; }

    // Pixel size the bitmap takes for the current image size and scale.
    QSize bitmapPixelSize() const;
    // Sizes the bitmap to bitmapPixelSize(), keeping it when unchanged.
    void sizeBitmap();
    const QImage& bitmap() const { return bitmap_; }

    // Where the drawing goes: the bitmap, or another canvas set by a test
    // (nullptr goes back to the bitmap). The other canvas is not owned.
    canvas::Canvas& canvas() { return other_ ? *other_ : painter_; }
    void setCanvas(canvas::Canvas* other) { other_ = other; }

private:
    double panelWidth_ = 0;
    double panelHeight_ = 0;
    double scale_ = 1;
    QImage bitmap_;
    canvas::QtCanvas painter_;
    canvas::Canvas* other_ = nullptr;
};

// The chart picture of the main window.
ChartPicture& Image1();

}  // namespace caelivo

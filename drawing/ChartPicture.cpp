// drawing/ChartPicture.cpp - the chart bitmap, sized to its panel.
#include "drawing/ChartPicture.h"


#include <algorithm>
#include <cmath>

namespace caelivo {

// Sizes one bitmap to the panel in device pixels: the setters only store, sizeBitmap() applies.
// The painter is given the address of bitmap_.
ChartPicture::ChartPicture() : painter_(&bitmap_) {}

void ChartPicture::setPanelSize(double width, double height)
{
    panelWidth_ = width;
    panelHeight_ = height;
}

void ChartPicture::setDeviceScale(double scale)
{
    scale_ = std::isfinite(scale) && scale > 0 ? scale : 1;
}

QSize ChartPicture::bitmapPixelSize() const
{
    // QImage holds at most 32767 pixels a side.
    const auto pixels = [this](double logical) {
        // A panel 414 wide at scale 1.5 gives (414 - 14) * 1.5 = 600; one 10 wide gives 0.
        const double p = std::nearbyint(logical * scale_);
        return p >= 1 ? int(std::min(p, 32767.0)) : 0;
    };
    return QSize(pixels(width()), pixels(height()));
}

void ChartPicture::sizeBitmap()
{
    const QSize size = bitmapPixelSize();
    if (bitmap_.size() != size) {
        bitmap_ = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    // Set even on a kept bitmap: the scale can change while the rounded size does not.
    if (!bitmap_.isNull()) bitmap_.setDevicePixelRatio(scale_);
}

ChartPicture& Image1()
{
    static ChartPicture picture;
    return picture;
}

}  // namespace caelivo

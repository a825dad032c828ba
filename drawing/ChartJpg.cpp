// drawing/ChartJpg.cpp - writing the chart picture as JPG.
#include "drawing/ChartJpg.h"

#include "drawing/ChartPicture.h"
#include "drawing/RedrawChart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QSaveFile>

namespace caelivo {

// Redraws the shared chart picture and encodes its bitmap as JPG. For white paper, white_ is
// already built when this body runs, so the redraw takes the white colours.
WhiteBackground::WhiteBackground() { RedrawChart(); }

WhiteBackground::~WhiteBackground()
{
    // Members outlive the destructor body; without this reset the redraw would still be for white.
    white_.reset();
    RedrawChart();
}

QString WriteJpgFile(const QImage& image, const QString& file)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QCoreApplication::translate("ChartJpg", "The chart picture is empty.");
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString();
    QImageWriter writer(&out, "jpg");
    if (!writer.write(image)) {
        out.cancelWriting();
        return writer.errorString();
    }
    if (!out.commit()) return out.errorString();
    return {};
}

QString SaveChartJpg(const QString& file, bool onWhite)
{
    if (onWhite) {
        const WhiteBackground white;
        // The return value is computed first, so the file is written before white ends and
        // redraws.
        return WriteJpgFile(Image1().bitmap(), file);
    }
    RedrawChart();
    return WriteJpgFile(Image1().bitmap(), file);
}

}  // namespace caelivo

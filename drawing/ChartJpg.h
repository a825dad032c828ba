// drawing/ChartJpg.h - the chart picture saved as a JPG file, drawn for
// white paper when asked; used by the main window's picture button and by
// the interpretation report.
#pragma once

#include "drawing/DrawingSettings.h"

#include <QImage>
#include <QString>

#include <optional>

namespace caelivo {

// While alive, the picture is drawn for white paper (PictureOnWhite): the
// background and every colour that would not read on white change for the
// drawing only, no setting is stored. The screen's picture comes back when
// it ends, whatever happened in between.
class WhiteBackground {
public:
    WhiteBackground();
    ~WhiteBackground();
    WhiteBackground(const WhiteBackground&) = delete;
    WhiteBackground& operator=(const WhiteBackground&) = delete;

private:
    std::optional<PictureOnWhite> white_{std::in_place};
};

// Writes a picture as JPG to `file`, all or nothing (an old file stays when
// writing fails). Returns "" on success, else the reason in words; a picture
// without pixels is not written.
QString WriteJpgFile(const QImage& image, const QString& file);

// Draws the chart picture (on white when `onWhite`) and writes it as JPG to
// `file`, all or nothing (an old file stays when writing fails). Returns ""
// on success, else the reason in words; a picture without pixels is not
// written. The screen's picture is drawn again afterwards either way.
QString SaveChartJpg(const QString& file, bool onWhite);

}  // namespace caelivo

// app/SavePicture.cpp - the top bar's picture export (ButtJPGClick).
#include "app/SavePicture.h"

#include "app/ChartImage.h"
#include "app/MainWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/DrawingSettings.h"
#include "drawing/DrawingState.h"
#include "drawing/RedrawChart.h"
#include "forms/MessageBox.h"
#include "platform/shell/DesktopOpen.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>

#include <optional>

namespace caelivo {
namespace {

constexpr int kNoViewerPhrase = 2390;

QString chooseInDialog()
{
    return QFileDialog::getSaveFileName(Form1, QString(), PictureFolder(), QStringLiteral("JPG (*.jpg *.JPG)"));
}

bool openWithDesktop(const QString& file)
{
    return shell::OpenFile(file);
}

// While alive, the picture is drawn for white paper (PictureOnWhite); the
// screen's picture comes back whatever happens in between.
class WhiteBackground {
public:
    WhiteBackground() { RedrawChart(); }
    ~WhiteBackground()
    {
        white_.reset();
        RedrawChart();
    }
    WhiteBackground(const WhiteBackground&) = delete;
    WhiteBackground& operator=(const WhiteBackground&) = delete;

private:
    std::optional<PictureOnWhite> white_{std::in_place};
};

// Writes the picture; the reason of a failure, else "".
QString writePicture(const QString& file)
{
    QImageWriter writer(file);
    if (writer.format().isEmpty()) writer.setFormat("jpg");
    if (writer.write(Image1().bitmap())) return {};
    return writer.errorString();
}

}  // namespace

QString PictureFolder()
{
    // A picture never lands among the data files unasked.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString JpgFileName(const QString& chosen)
{
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".jpg") : chosen;
}

void TForm1::ButtJPGClick()
{
    HideAllPopups();
    const QString chosen = ChooseJpgFile ? ChooseJpgFile() : chooseInDialog();
    if (chosen.isEmpty()) return;
    const QString file = JpgFileName(chosen);

    // The picture holds the whole chart, whatever the mouse was over.
    ClearHover();
    QString failure;
    if (CheckJPGBW->isChecked()) {
        const WhiteBackground white;
        failure = writePicture(file);
    } else {
        RedrawChart();
        failure = writePicture(file);
    }
    Image1->update();
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(1600) + u' ' + file + QStringLiteral("\n") + failure);
        return;
    }
    if (!ReadSettingFlag(QStringLiteral("JPGOpen"), true)) return;
    if (!(OpenFileWithDesktop ? OpenFileWithDesktop : openWithDesktop)(file))
        ShowInformation(PhraseText(kNoViewerPhrase).arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath())));
}

}  // namespace caelivo

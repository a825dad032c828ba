// app/SavePicture.cpp - the top bar's picture export (ButtJPGClick).
#include "app/SavePicture.h"

#include "app/ChartImage.h"
#include "app/MainWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartJpg.h"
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
#include <QStandardPaths>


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

}  // namespace

QString PictureFolder()
{
    // A picture never lands among the data files unasked.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt can name a pictures folder that was never created, so it must also exist on disk;
    // otherwise the home folder is used.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString JpgFileName(const QString& chosen)
{
    // Only a name without a suffix is extended: "chart" becomes "chart.jpg", while "chart.png"
    // stays as chosen.
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".jpg") : chosen;
}

void TForm1::ButtJPGClick()
{
    HideAllPopups();
    const QString chosen = ChooseJpgFile ? ChooseJpgFile() : chooseInDialog();
    // Cancelling must be caught before JpgFileName, which would turn the empty name into ".jpg".
    if (chosen.isEmpty()) return;
    const QString file = JpgFileName(chosen);

    // The picture holds the whole chart, whatever the mouse was over.
    ClearHover();
    const QString failure = SaveChartJpg(file, CheckJPGBW->isChecked());
    // The repaint comes before the result is looked at, so the window is refreshed after a failed
    // save too.
    Image1->update();
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(1600) + u' ' + file + QStringLiteral("\n") + failure);
        return;
    }
    // A key never stored counts as on, so the picture opens after saving until the user switches
    // that off.
    if (!ReadSettingFlag(QStringLiteral("JPGOpen"), true)) return;
    // The picture is already saved here; if no program opens it, the message names its folder.
    if (!(OpenFileWithDesktop ? OpenFileWithDesktop : openWithDesktop)(file))
        ShowInformation(PhraseText(kNoViewerPhrase).arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath())));
}

}  // namespace caelivo

// app/SavePicture.cpp - the top bar's picture export (ButtJPGClick).
#include "app/SavePicture.h"

#include "app/ChartImage.h"
#include "app/MainWindow.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartPicture.h"
#include "drawing/RedrawChart.h"
#include "forms/MessageBox.h"
#include "platform/shell/DesktopOpen.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>

namespace caelivo {
namespace {

const QString kBackgroundKey = QStringLiteral("ColorP0_0");

QString chooseInDialog()
{
    return QFileDialog::getSaveFileName(Form1, QString(), QDir::currentPath(), QStringLiteral("JPG (*.jpg *.JPG)"));
}

void openWithDesktop(const QString& file)
{
    shell::OpenFile(file);
}

// While alive, the picture is drawn on white; the stored background comes
// back whatever happens in between.
class WhiteBackground {
public:
    WhiteBackground() : saved_(ReadSetting(kBackgroundKey, QStringLiteral("white")))
    {
        WriteSetting(kBackgroundKey, QStringLiteral("white"));
        RedrawChart();
    }
    ~WhiteBackground()
    {
        WriteSetting(kBackgroundKey, saved_);
        RedrawChart();
    }
    WhiteBackground(const WhiteBackground&) = delete;
    WhiteBackground& operator=(const WhiteBackground&) = delete;

private:
    QString saved_;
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

    QString failure;
    if (CheckJPGBW->isChecked()) {
        const WhiteBackground white;
        failure = writePicture(file);
    } else {
        failure = writePicture(file);
    }
    Image1->update();
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(1600) + u' ' + file + QStringLiteral("\n") + failure);
        return;
    }
    if (ReadSettingFlag(QStringLiteral("JPGOpen"), true)) (OpenFileWithDesktop ? OpenFileWithDesktop : openWithDesktop)(file);
}

}  // namespace caelivo

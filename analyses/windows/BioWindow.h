// analyses/windows/BioWindow.h - the biorhythm window (TFrmBio, instance
// FrmBio): the three cycles of the person of the chart on display, as a
// table of days and as a picture of the curves, from a chosen start date
// over 10 to 100 days. The table saves as PDF or XLS through the export
// frame, the picture as JPG. Created at start-up, shown modeless and
// top-most; it keeps its geometry, the panel sizes, the day count and the
// cycles shown in the settings.
#pragma once

#include "analyses/Biorhythms.h"
#include "core/ChartModel.h"

#include <QDate>
#include <QImage>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QSplitter;

namespace caelivo::ui {
class DateEdit;
class Grid;
}

namespace caelivo {

class TFrameTabUloz;

// The picture of the curves: shows its bitmap and reports presses, releases
// and size changes to the window.
class BioImage : public QWidget {
    Q_OBJECT
public:
    explicit BioImage(QWidget* parent = nullptr);
    QImage bitmap;

signals:
    void pressed(int x);
    void released(int x);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TFrmBio : public QWidget {
    Q_OBJECT
public:
    explicit TFrmBio(QWidget* parent = nullptr);
    ~TFrmBio() override;

    QSplitter* Splitter1;      // table panel | right side
    QWidget* PanelLeft;        // export frame and table
    QSplitter* Splitter2;      // chart panel over the controls
    QWidget* PanelRight;       // the chart
    TFrameTabUloz* FrameTabUloz1;
    ui::Grid* TabBio;
    BioImage* ImgBio;
    QLabel* Label1;
    ui::DateEdit* DateEdit1;
    QPushButton* ButtPred;
    QPushButton* ButtNext;
    QLabel* Label2;
    QSpinBox* SpinBox1;
    QGroupBox* CheckCyklus;
    std::array<QCheckBox*, kBioCycles> CyklusItems{};
    QPushButton* ButtJPG;
    QPushButton* Button2;

    // The person the window shows (a copy of the chart slot's record).
    const Clovek& Person() const { return person_; }
    QDate BirthDate() const { return birth_; }
    const BioRun& Run() const { return run_; }
    double BioStep() const { return step_; }
    int BioDragX() const { return dragX_; }

    void FormShow();
    void DateEdit1Change();
    void ButtPredClick();
    void ButtNextClick();
    void SpinBox1Change();
    void CheckCyklusCheckBoxChange(int index);
    void ImgBioMouseDown(int x);
    void ImgBioMouseUp(int x);
    void TabBioSelectCell(int row);
    void ButtJPGClick();
    void FormClose();

    void ComputeBiorhythms();
    void FillBioGrid();
    void DrawBioChart();
    void HighlightBioDay(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setStartDate(const QDate& date);
    void placeWindow();

    Clovek person_;
    QDate birth_;
    BioRun run_;
    double step_ = 0;
    int dragX_ = -1;
};

inline TFrmBio* FrmBio = nullptr;

struct WindowGeometryKeys;
// The settings that keep the window's frame: BioTop, BioLeft, BioWidth,
// BioHeight (defaults 1, 1, 913, 574).
const WindowGeometryKeys& BioGeometryKeys();

void LocaliseBioForm(TFrmBio* window);

}  // namespace caelivo

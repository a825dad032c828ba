// interpretations/windows/TattvaWindow.h - the tattva periods of the birth day
// of the chart on display (TFrmTattvy): the sixty period starts in a grid of
// twelve columns under the zodiac signs by five rows of tattvas, the birth
// period marked, with the table export frame.
//
// The choice of the first tattva (setting PrvniTattva) and of the way the
// day is divided (setting SystemTattev) are stored only when the user
// changes them. The window has a fixed size, is owned by the main window and
// is released when closed.
#pragma once

#include "interpretations/Tattva.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace caelivo {

namespace ui {
class Grid;
}
class TFrameTabUloz;

class TFrmTattvy : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kBirthColor = 0xFF87CEEB;

    explicit TFrmTattvy(QWidget* owner = nullptr);

    TFrameTabUloz* FrameTabUloz1;
    ui::Grid* Grid1;
    QGroupBox* RadioSystem;
    QRadioButton* RadioItems[2];  // phrase 211 (equal periods), phrase 212 (day and night)
    QLabel* Label1;
    QComboBox* ComboTattva;
    QPushButton* Button1;         // close

    void FormShow();
    void ComboTattvaChange();
    void RadioSystemRadioButtonChange(int index);
    void Button1Click();

    // Computes for slot ChartMode with the stored choices; false (after
    // message 208 or the date-range message) when there is nothing to show.
    bool ComputeTattvaPeriods();
    void FillTattvaGrid();

    const TattvaPeriods& Periods() const { return periods_; }
    std::array<QString, 6> TattvaNames;  // [1..5], phrases 828 to 832

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TattvaPeriods periods_;
    bool guard_ = false;            // set once shown: choices store and recompute
};

// Captions of the window from their phrases (and the tattva names).
void LocaliseTattvaForm(TFrmTattvy* window);

inline QPointer<TFrmTattvy> FrmTattvy;

}  // namespace caelivo

// analyses/windows/DirectionsWindow.h - the secondary directions window
// (TFrmDirekce, instance FrmDirekce): an age in whole years or a date turns
// the transit slot into the chart directed from the natal chart, and the
// main window shows it again.
//
// Made at program start and kept to its end; closing only hides it, so the
// age and the date stay. Every change the user makes computes once; values
// set by the window itself compute nothing.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

namespace caelivo {

namespace ui {
class DateEdit;
}

class TFrmDirekce : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDirekce(QWidget* owner);
    ~TFrmDirekce() override;

    void FormShow();
    void SpinBox1Change();
    // A date the user entered; a year outside MinYear..MaxYear is brought to
    // the first or the last day of the range first.
    void DateEdit1Change(QDate date);
    void Button1Click();
    void LocaliseDirectionsForm();
    // Writes the directed moment into the transit slot and shows the chart;
    // a directed date beyond the calendar is reported and changes nothing.
    void ComputeDirectedChart();

    // 1 while the age gives the moment, 0 while the date does.
    bool DirectionByAge = true;

    QLabel* Label1;
    QSpinBox* SpinBox1;
    QLabel* Label2;
    ui::DateEdit* DateEdit1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

inline TFrmDirekce* FrmDirekce = nullptr;

// Hides the directions window when it is shown: it writes into the transit
// slot, so it closes when the natal or partner section takes the charts.
void CloseDirectionsWindow();

}  // namespace caelivo

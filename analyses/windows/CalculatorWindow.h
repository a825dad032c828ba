// analyses/windows/CalculatorWindow.h - the date calculator (TFrmKalkulacka,
// instance FrmKalkulacka): the difference of two moments on the first tab,
// a moment shifted by years, days, hours, minutes and seconds on the second,
// whose result opens as the transit chart or as a chart of its own.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace caelivo {

namespace ui {
class DateEdit;
class TimeEdit;
}  // namespace ui
class RadioGroup;

class TFrmKalkulacka : public QDialog {
    Q_OBJECT
public:
    explicit TFrmKalkulacka(QWidget* parent = nullptr);
    ~TFrmKalkulacka() override;

    QTabWidget* TabControl1;
    ui::DateEdit* DateEdit1;
    ui::TimeEdit* TimeEdit1;
    ui::DateEdit* DateEdit2;
    ui::TimeEdit* TimeEdit2;
    QTableWidget* Grid1;
    QLabel* Label3;
    QToolButton* SpeedButton[11];  // 1 to 10
    ui::DateEdit* DateEdit3;
    ui::TimeEdit* TimeEdit3;
    RadioGroup* Radio1;
    QLineEdit* NumberBox[6];  // 1 to 5: years, days, hours, minutes, seconds
    QLabel* UnitLabel[9];     // Label4 to Label8
    QLabel* Label10;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

    // The last valid result of the shift; 0 after an invalid one.
    double CalcResult = 0;

    void FormShow();
    void FormClose();
    void DateEdit1Change(ui::DateEdit* field);
    void ComputeDateDifference();
    void ComputeDateShift();
    void NumberBox1Change(int box);
    void SpeedButtonClick(int n);
    void Button2Click();
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void setMoment(ui::DateEdit* date, ui::TimeEdit* time, double moment);
    double moment(ui::DateEdit* date, ui::TimeEdit* time) const;
    void reduceToSeconds(ui::TimeEdit* time);
    bool closed_ = true;
};

inline TFrmKalkulacka* FrmKalkulacka = nullptr;

void LocaliseCalculatorForm(TFrmKalkulacka* window);

// The moment the calculator shows for a date-time number: the weekday
// phrase, the short date and, unless it is midnight, the time.
QString FormatCalculatorResult(double moment);

}  // namespace caelivo

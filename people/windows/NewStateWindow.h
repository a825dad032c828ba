// people/windows/NewStateWindow.h - one state's name, standard zone,
// European-rule membership and country code (TFrmNewStat, instance
// FrmNewStat).
//
// Shown modally only by the time-changes window, which sets NewStateMode
// first: 1 creates a state, 0 edits the current Stat row. Created at start,
// top-most. Enter saves; Esc closes.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace caelivo {

class ZoneHourSpin;
class ZoneSpinPair;

class TFrmNewStat : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNewStat(QWidget* parent = nullptr);
    ~TFrmNewStat() override;

    void FormShow();
    void Button1Click();  // save
    void Button2Click();  // close

    QLabel* Label1;
    QLineEdit* LabelEdit1;  // name
    QLabel* Label2;         // zone
    QLabel* Label3;         // hours
    ZoneHourSpin* SpinBox1;
    QLabel* Label4;         // minutes
    QSpinBox* SpinBox2;
    QCheckBox* CheckBox1;   // European rule
    QLabel* Label5;         // code
    QLineEdit* EditKod;
    QPushButton* Button1;
    QPushButton* Button2;
    ZoneSpinPair* Zone;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

inline TFrmNewStat* FrmNewStat = nullptr;

void LocaliseStateForm();

}  // namespace caelivo

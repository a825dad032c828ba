// app/AnimationWindow.h - the animation window (TFrmAnimace, instance
// FrmAnimace): moves the chart of the current slot through time.
//
// A small tool window on top of the main window. While it runs, a 10 ms
// timer advances or rewinds the current slot by the chosen number of
// minutes, hours or days and shows it again (computed and redrawn). Only
// the one-chart modes 0 to 2 move; in mode 0 the here-and-now clock is held
// while the animation runs. Every way of closing stops it.
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace caelivo {

class TForm1;

// The signed step in days: `value` minutes (unit 0), hours (1) or days (2),
// negated when going back.
double ComputeAnimationStep(int unit, int value, bool backward);

// Moves slot `slot` by `step` days: its local date, time and zone follow
// the universal moment (the zone of its state, 0 without one; the local
// moment kept to the whole millisecond) and JD = local - Zona/24. A moment
// outside the years MinYear..MaxYear stops at the limit (last minute of
// MaxYear, first of MinYear). Returns 0, or +1 / -1 when a limit was hit.
int StepSlotInTime(int slot, double step);

class TFrmAnimace : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAnimace(TForm1* mainWindow);
    ~TFrmAnimace() override;

    void FormShow();
    void FormClose();
    void RadioKrokRadioButtonChange(int index);
    void TrackKrokChange();
    void CheckKrokovatChange();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Timer1Timer();

    QGroupBox* RadioKrok;
    QButtonGroup* RadioKrokItems;
    QSlider* TrackKrok;
    QLabel* LabelKrok;
    QCheckBox* CheckKrokovat;
    QPushButton* Button1;  // close
    QPushButton* Button2;  // back
    QPushButton* Button3;  // stop
    QPushButton* Button4;  // forward
    QTimer* Timer1;

    bool AnimationBackward = false;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch: the captions in the new language.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void start(bool backward);
    TForm1* main_;
};

inline TFrmAnimace* FrmAnimace = nullptr;

// Closes the animation window when it is shown: it moves one-chart modes
// only, a report is made of a chart that stands still, and the searches
// must not have it move a chart under them.
void closeAnimation();

// Captions of the animation window from the phrases.
void LocaliseAnimationForm();

}  // namespace caelivo

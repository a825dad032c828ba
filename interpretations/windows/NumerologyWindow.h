// interpretations/windows/NumerologyWindow.h - the numerology window
// (TFrmNumera, instance FrmNumera) and its cell (TFrameNumera).
//
// Shows for the birth date of the chart on display the square of digit
// counts with its reduced rows, columns and diagonals, the vibration
// number, the weekday with its ruler, and the planetary hour of the birth
// time with its ruler. Everything is computed at each showing; the numbers
// stay in the shared values for the numerology report, which the window's
// report button opens. Made anew at each opening, modeless, top-most; it
// deletes itself when closed.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace caelivo {

// One cell: a title above a large value, on a raised panel.
class TFrameNumera : public QFrame {
    Q_OBJECT
public:
    explicit TFrameNumera(QWidget* parent = nullptr);
    // The raised panel around the cell, on or off.
    void setBevel(bool on);
    bool bevel() const;

    QLabel* LabelNadpis;
    QLabel* LabelPocet;
};

class TFrmNumera : public QWidget {
    Q_OBJECT
public:
    explicit TFrmNumera(QWidget* owner = nullptr);

    void FormShow();
    void Button1Click();  // close
    void Button2Click();  // the numerology report
    void LocaliseNumerologyForm();

    QLabel* LabelJmeno;
    // FrameNumera[1..9]: the digit counts; index 0 unused.
    TFrameNumera* FrameNumera[10] = {};
    TFrameNumera* FrameNumeraPrazdny;
    TFrameNumera* FrameNumeraPrazdny2;
    TFrameNumera* FrameNumeraPrazdny3;
    TFrameNumera* FrameNumeraNebe;
    TFrameNumera* FrameNumeraDuchovno;
    TFrameNumera* FrameNumeraPsyche;
    TFrameNumera* FrameNumeraTelo;
    TFrameNumera* FrameNumeraPeklo;
    TFrameNumera* FrameNumeraDite;
    TFrameNumera* FrameNumeraDospelost;
    TFrameNumera* FrameNumeraStari;
    TFrameNumera* FrameNumeraVibrace;
    TFrameNumera* FrameNumeraTyden;
    QLabel* LabelVibrace;   // caption before the vibration number
    QLabel* LabelTyden;     // caption before the weekday
    QLabel* LabelDenTyden;  // weekday name
    QLabel* LabelVladce;    // its ruling body
    QLabel* LabelHodinaNadpis;  // caption before the planetary hour
    QLabel* LabelHodina;
    QLabel* LabelVladceHodiny;
    QPushButton* Button2;  // report
    QPushButton* Button1;  // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillHour();
};

inline QPointer<TFrmNumera> FrmNumera;

}  // namespace caelivo

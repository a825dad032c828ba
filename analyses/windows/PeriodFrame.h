// analyses/windows/PeriodFrame.h - the period frame of the three period
// searches (TFrameObdobi): month and year from, month and year to, a
// progress bar, OK and Close.
//
// The frame also runs a search for its dialog: while one runs OK is
// disabled and the progress bar follows it, the pending window messages are
// handled every few steps so the windows stay painted, and a close of the
// dialog (by any means) stops the search at its next step.
#pragma once

#include "analyses/Period.h"
#include "analyses/ResultTable.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace caelivo {

class TFrameObdobi : public QFrame {
    Q_OBJECT
public:
    explicit TFrameObdobi(QWidget* parent = nullptr);

    QLabel* Label1;        // the period
    QLabel* Label2;        // from month
    QSpinBox* SpinOdMesice;
    QLabel* Label3;        // year
    QSpinBox* SpinOdRoku;
    QLabel* Label5;        // to month
    QSpinBox* SpinDoMesice;
    QLabel* Label6;        // year
    QSpinBox* SpinDoRoku;
    QProgressBar* ProgressBar1;
    QPushButton* Button1;  // OK: runs the search
    QPushButton* Button2;  // closes the dialog

    // Year boxes MinYear..MaxYear, progress 0, the boxes from the stored
    // period.
    void LoadPeriod();
    PeriodChoice period() const;
    void Localise();

    // The progress callback of one search: the bar moves only when its
    // percentage changes; messages are handled every `pumpEvery` steps;
    // false once the search is to stop.
    SearchProgress progress(int pumpEvery);
    // Marks a search running (OK disabled) until EndSearch.
    void BeginSearch();
    void EndSearch();
    bool Searching() const { return searching_; }
    // The dialog is closing: a running search stops at its next step.
    void StopSearch() { stopRequested_ = true; }
    bool StopRequested() const { return stopRequested_; }

private:
    bool searching_ = false;
    bool stopRequested_ = false;
};

// The part of the main window `main` named `name`, not one of a window it
// owns; null when there is none.
QWidget* MainWindowPart(QWidget* main, const QString& name);

// Places a search dialog at the left edge of the main window's chart panel
// (Panel1), just below its top bar (Panel2).
void PlaceSearchDialog(QWidget* dialog);

}  // namespace caelivo

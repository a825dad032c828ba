// analyses/windows/ResultWindow.h - the result window of the period searches
// (TFrmTabulka).
//
// A window of the main window (several may be open, one per search run,
// each outliving its dialog) with the table export frame, the result grid
// and, for the aspects over a period, the buttons of the interpretation
// texts. A click on a result cell opens the chart of its moment: an
// ephemeris moment as a natal-slot chart at the here-and-now place, any
// other as the transit chart of the table's person. Every mode switch runs
// before the moment is written, so the switch never replaces it.
#pragma once

#include "analyses/ResultTable.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QFrame;
class QPushButton;

namespace caelivo {

namespace ui {
class Grid;
}
class TFrameTabUloz;

class TFrmTabulka : public QWidget {
    Q_OBJECT
public:
    // A window of `owner` (the main window), released when closed.
    explicit TFrmTabulka(QWidget* owner = nullptr);

    TFrameTabUloz* FrameTabUloz1;
    ui::Grid* Grid1;        // the result table
    ui::Grid* Grid2;        // hidden: transit object, aspect, natal object per row
    QFrame* Panel1;
    QPushButton* ButtVyklady;
    QPushButton* ButtSada;
    QPushButton* Button1;   // close

    std::int64_t IDOsoby = 0;   // the natal person when shown
    std::int64_t IDMIsta = 0;   // the natal place then
    std::uint8_t IDOdkud = 0;   // the search that fills it (ResultTableSource)

    void FormShow();
    // The table into both grids inside one update, its title into the frame.
    void ShowTable(const ResultTable& table);
    const ResultTable& table() const { return table_; }
    void Grid1CellClick(int column, int row);
    void Button1Click();
    void ButtVykladyClick();
    void ButtSadaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The question, then the table's person back into the natal slot with
    // the transit mode; false when the click is to stop.
    bool reloadPerson(int question);
    void openEphemerisMoment(double jd);
    void openTransitMoment(double jd);

    ResultTable table_;
};

// Captions of a result window from their phrases.
void LocaliseResultTableForm(TFrmTabulka* window);

// ResultTableSource := source, then a new result window of `owner`, shown
// modeless at once. Null when making or showing it failed: the window is
// released and the reason told (phrase 2134), so the search does not run.
TFrmTabulka* OpenResultWindow(QWidget* owner, std::uint8_t source);

class TFrameObdobi;

// A search run into its own result window under a dialog's period frame:
// the window (null when it was discarded) and whether anything was found.
struct SearchOutcome {
    QPointer<TFrmTabulka> window;
    bool found = false;
};

// Opens the result window for `source`, then runs `search` with the frame's
// progress (OK disabled, messages handled every `pumpEvery` steps). A search
// that throws or is stopped by the dialog's closing discards the window;
// otherwise the window shows the table.
SearchOutcome RunSearchIntoResultWindow(QWidget* owner, std::uint8_t source, TFrameObdobi& frame, int pumpEvery,
                                        const std::function<ResultTable(const SearchProgress&)>& search);

}  // namespace caelivo

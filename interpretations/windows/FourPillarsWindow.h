// interpretations/windows/FourPillarsWindow.h - the four pillars of the chart
// on display (TFrmTibet): the pillars with their yin and yang counts and the
// relations of their branches in one grid, the visible and hidden stems with
// the scores of the ten gods in another, each with its table export frame.
//
// Everything is computed when the window is shown, from the birth moment of
// slot ChartMode in universal time; nothing is stored. The window is owned by
// the main window and released when closed.
#pragma once

#include "interpretations/FourPillars.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace caelivo {

namespace ui {
class Grid;
}
class TFrameTabUloz;

class TFrmTibet : public QWidget {
    Q_OBJECT
public:
    // Background of a yang and of a yin member.
    static constexpr QRgb kYangColor = 0xFF6495ED;
    static constexpr QRgb kYinColor = 0xFFBA55D3;

    explicit TFrmTibet(QWidget* owner = nullptr);

    TFrameTabUloz* FrameTabUloz1;  // the pillars
    TFrameTabUloz* FrameTabUloz2;  // the stems and ten gods
    QLabel* Label1;
    ui::Grid* Adv1;
    QLabel* Label2;
    ui::Grid* Adv2;
    QPushButton* Button1;          // close

    // Captions, title, export boxes, then both grids computed and filled.
    // When the birth cannot be computed (the opener checks it first) the
    // reason is shown and the window closes.
    void FormShow();
    void Button1Click();

    // Both grids filled from computed pillars (FormShow's last step).
    void FillGrids(const FourPillars& pillars);
    const FourPillars& Pillars() const { return pillars_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillPillars();
    void fillStems();
    // The colour of a stem or branch number by its parity.
    static QColor parityColor(int value);

    FourPillars pillars_;
    bool computed_ = false;
    std::array<QString, 13> branchNames_;
    std::array<QString, 11> stemNames_;
    std::array<QString, 11> tenGodNames_;
    // The stem shown in each row of Adv2 (0 for none), for its colour.
    std::vector<int> stemOfRow_;
};

// Captions of the window from their phrases.
void LocaliseFourPillarsForm(TFrmTibet* window);

inline QPointer<TFrmTibet> FrmTibet;

}  // namespace caelivo

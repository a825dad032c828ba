// analyses/windows/PositionsWindow.h - the position tables of the chart on
// display (TFrmPolohy): bodies and asteroids, house cusps and the other
// points, each on a tab, with the table export frame.
//
// The window reads the chart arrays the core filled for the shown slot and
// computes nothing; it is filled once when it is shown and keeps what it
// showed. It is owned by the main window and released when closed.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace caelivo {

namespace ui {
class Grid;
}
class TFrameTabUloz;

class TFrmPolohy : public QWidget {
    Q_OBJECT
public:
    explicit TFrmPolohy(QWidget* owner = nullptr);

    TFrameTabUloz* FrameTabUloz1;
    QTabWidget* TabControl1;
    QWidget* TabItem1;
    QWidget* TabItem2;
    QWidget* TabItem3;
    ui::Grid* GridPLanety;   // bodies and asteroids
    QLabel* LabelSystem;     // the house system(s) above the cusps
    ui::Grid* GridDomy;      // house cusps
    ui::Grid* GridBody;      // points, Arabic parts, fixed stars
    QPushButton* Button1;    // close

    void FormShow();
    void Button1Click();
    // The selected tab's grid saved in portrait; the path written or empty.
    QString FrameTabUloz1Button2Click();
    QString FrameTabUloz1Button3Click();

    void FillPlanetTable();
    void FillHouseTable();
    void FillOtherPointsTable();

    // The grid of the selected tab.
    ui::Grid* SelectedGrid() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Captions of the position tables from their phrases.
void LocalisePositionsForm(TFrmPolohy* window);

inline QPointer<TFrmPolohy> FrmPolohy;

}  // namespace caelivo

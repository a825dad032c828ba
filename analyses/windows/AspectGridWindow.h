// analyses/windows/AspectGridWindow.h - the aspect grid of the chart on
// display (TFrmAspektyNat): aspects in longitude with the house cusps, or
// parallels in declination or in latitude, as one table with the export
// frame.
//
// One chart (modes 0 to 2) heads rows and columns with the same objects; two
// charts (modes 3 and 4) head the rows with the natal chart and the columns
// with the partner or transit chart. A change of the kind refills the grid
// from the chart as it stands then, with the title of that chart.
#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace caelivo {

namespace ui {
class Grid;
}
class RadioGroup;
class TFrameTabUloz;

class TFrmAspektyNat : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAspektyNat(QWidget* owner = nullptr);

    TFrameTabUloz* FrameTabUloz1;
    ui::Grid* GridAspekty;
    RadioGroup* RadioTypAspektu;   // 0 longitude, 1 declination, 2 latitude
    QPushButton* Button1;          // close

    void FormShow();
    void Button1Click();
    // The grid saved in landscape; the path written or empty.
    QString FrameTabUloz1Button2Click();
    void RadioTypAspektuRadioButtonChange(int index);

    void FillLongitudeAspectGrid();
    void FillLongitudeAspectGridNatal();
    void FillDeclinationAspectGrid();
    void FillDeclinationAspectGridNatal();
    void FillLatitudeAspectGrid();
    void FillLatitudeAspectGridNatal();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The title of the chart now on display, then the filler of the kind.
    void refill(int kind);
};

// Captions of the aspect grid window from their phrases.
void LocaliseAspectGridForm(TFrmAspektyNat* window);

inline QPointer<TFrmAspektyNat> FrmAspektyNat;

}  // namespace caelivo

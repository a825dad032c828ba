// analyses/windows/EphemerisWindow.h - the dialog of the ephemerides
// (TFrmEfemeridy, instance FrmEfemeridy): the objects in three columns and
// the period frame. It closes itself once the table is built; the result
// window stays.
#pragma once

#include <QDialog>

#include <vector>

namespace caelivo {

class RadioGroup;
class TFrameObdobi;

class TFrmEfemeridy : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEfemeridy(QWidget* parent = nullptr);
    ~TFrmEfemeridy() override;

    RadioGroup* RadioPlaneta;
    TFrameObdobi* FrameObdobi1;
    std::vector<int> Objects;  // the object of each item

    void FormShow();
    void FrameObdobi1Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void done(int result) override;
};

inline TFrmEfemeridy* FrmEfemeridy = nullptr;

void LocaliseEphemerisForm(TFrmEfemeridy* window);

}  // namespace caelivo

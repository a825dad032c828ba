// analyses/windows/AspectsOverPeriodWindow.h - the dialog of the aspects over
// a period (TFrmAspektyObdobi, instance FrmAspektyObdobi).
//
// Two check lists (transit objects, natal objects) with select-all and
// select-none buttons, and the period frame. The search narrows the natal
// object choice while it runs; closing the dialog puts the choice of the
// main chart back. A list the period check finds empty gets the focus and a
// red shadow, which a check in that list or its select-all button clears.
#pragma once

#include "analyses/ResultTable.h"

#include <QDialog>

#include <vector>

class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;

namespace caelivo {

namespace ui {
class CheckGroup;
}
class TFrameObdobi;

class TFrmAspektyObdobi : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAspektyObdobi(QWidget* parent = nullptr);
    ~TFrmAspektyObdobi() override;

    QLabel* Label1;
    ui::CheckGroup* CheckTranzit;
    ui::CheckGroup* CheckNat;
    QGraphicsDropShadowEffect* ShadowTranzit;
    QGraphicsDropShadowEffect* ShadowNat;
    QPushButton* Button1;  // all transit objects
    QPushButton* Button2;  // no transit object
    QPushButton* Button3;  // all natal objects
    QPushButton* Button4;  // no natal object
    TFrameObdobi* FrameObdobi1;

    // The ObjectList entry of each item, in list order.
    std::vector<int> TransitEntries;
    std::vector<int> NatalEntries;

    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void FrameObdobi1Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void done(int result) override;

private:
    std::vector<int> checked(const ui::CheckGroup* list, const std::vector<int>& entries) const;
    // ObjectActive[2] as it was when the dialog was shown.
    std::vector<unsigned char> savedNatalChoice_;
};

inline TFrmAspektyObdobi* FrmAspektyObdobi = nullptr;

void LocaliseAspectsOverPeriodForm(TFrmAspektyObdobi* window);

}  // namespace caelivo

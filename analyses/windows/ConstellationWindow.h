// analyses/windows/ConstellationWindow.h - the dialog of the constellation
// search (TFrmKonstelace, instance FrmKonstelace).
//
// A transit object, one of four kinds of search (an aspect to a natal
// object, the entry into a natal house, the entry into a sign, a return or
// the fertile days) and the period frame. The lists are filled anew each
// time the dialog is shown.
#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace caelivo {

class RadioGroup;
class TFrameObdobi;
struct ConstellationRequest;

class TFrmKonstelace : public QDialog {
    Q_OBJECT
public:
    explicit TFrmKonstelace(QWidget* parent = nullptr);
    ~TFrmKonstelace() override;

    RadioGroup* RadioTranzit;
    QFrame* Panel1;
    QRadioButton* RadioAspekt;
    QLabel* Label1;
    QComboBox* ComboAspekt;
    QLabel* Label2;
    QComboBox* ComboNatObjekt;
    QFrame* Panel2;
    QRadioButton* RadioDum;
    QLabel* Label3;
    QComboBox* ComboDum;
    QFrame* Panel3;
    QRadioButton* RadioZnameni;
    QLabel* Label4;
    QComboBox* ComboZnameni;
    QFrame* Panel5;
    QRadioButton* RadioRevoluce;
    QLabel* Label6;
    QComboBox* ComboRevoluce;
    QCheckBox* CheckPlodne;
    TFrameObdobi* FrameObdobi1;

    // The object of each transit item and natal item, the aspect kind of
    // each aspect item, in list order.
    std::vector<int> TransitObjects;
    std::vector<int> NatalObjects;
    std::vector<int> AspectKinds;

    void FormShow();
    void CheckPlodneChange();
    void RadioTranzitRadioButtonClick();
    void FrameObdobi1Button1Click();
    // What the dialog's controls ask for.
    ConstellationRequest request() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;
};

inline TFrmKonstelace* FrmKonstelace = nullptr;

void LocaliseConstellationSearchForm(TFrmKonstelace* window);

}  // namespace caelivo

// interpretations/windows/SymbolEditorWindow.h - the degree-symbolism editor
// (TFrmSymbol, instance FrmSymbol).
//
// Edits the text of one whole degree (0 to 359) in one of three symbolism
// systems, in the column of the interface language. A degree without a row
// gets one only once a text is typed; a row loses its place only when none
// of its three languages holds a text. Shown modally by the main window;
// top-most.
#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace caelivo {

class TFrmSymbol : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSymbol(QWidget* parent = nullptr);
    ~TFrmSymbol() override;

    void FormShow();
    void FormClose();
    void Radio1RadioButtonChange();
    void SpinBox1ChangeTracking();
    void Button1Click();
    // Keeps what was typed for the shown degree, then shows the chosen one.
    void LocateDegreeSymbol();

    QGroupBox* Radio1;
    QRadioButton* Radio1Item0;
    QRadioButton* Radio1Item1;
    QRadioButton* Radio1Item2;
    QLabel* LabelStupen;
    QSpinBox* SpinBox1;
    QLabel* Label1;         // the degree as a sign position
    QPlainTextEdit* Memo1;  // the degree's text in the interface language
    QPushButton* Button1;   // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void done(int result) override;

private:
    // Posts a typed text of the shown degree, drops a new row nobody typed
    // into, and deletes the shown row when all its texts are empty.
    void keepShownText();
    QButtonGroup* systems_ = nullptr;
    QString shownText_;
    bool quiet_ = false;
};

inline TFrmSymbol* FrmSymbol = nullptr;

void LocaliseSymbolEditor();

}  // namespace caelivo

// interpretations/windows/SetDialog.h - the set dialog (TFrmSada, instance
// FrmSada).
//
// Names and describes a new interpretation set (NewSetMode 1: the rule
// editor has put Sady into insert state) or the current one (NewSetMode 0).
// Save of a new set makes its rule table and Sady row together and makes it
// active; closing without saving leaves Sady as it was. Shown modally by the
// rule editor; not top-most.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace caelivo {

inline constexpr int kSetNameMaxLength = 100;

class TFrmSada : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSada(QWidget* parent = nullptr);
    ~TFrmSada() override;

    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Edit1Exit();

    QLabel* Label1;
    QLineEdit* Edit1;      // Nazev
    QLabel* Label2;
    QPlainTextEdit* Memo1; // Popis
    QPushButton* Button1;  // save
    QPushButton* Button2;  // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;
};

inline TFrmSada* FrmSada = nullptr;

void LocaliseSetDialog();

}  // namespace caelivo

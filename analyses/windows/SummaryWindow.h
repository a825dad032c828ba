// analyses/windows/SummaryWindow.h - the chart summary window (TFrmSumar,
// instance FrmSumar): the balance counts of the chart on display and its
// balance sentence; in the two-chart modes the natal counts beside the
// partner's or the transit chart's and their similarity in per cent.
//
// Made anew at each opening and filled once, when shown, from the counts
// of that moment; it deletes itself when closed.
#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace caelivo {

class TFrmSumar : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSumar(QWidget* owner);

    void FormCreate();
    void FormShow();
    void Button1Click();
    // Window title, headings and the close button.
    void LocaliseSummaryForm();

    QLabel* LabelJmeno;
    // Label1 to Label57 as the layout names them; index 0 unused.
    QLabel* Label[58] = {};
    QFrame* Panel6;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void writeFixedCaptions();
    void writeSimilarity();

    int similarityPercent_ = -1;  // shown in the two-chart modes, else -1
};

inline QPointer<TFrmSumar> FrmSumar;

}  // namespace caelivo

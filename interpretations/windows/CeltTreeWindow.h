// interpretations/windows/CeltTreeWindow.h - the Celtic tree window
// (TFrmKeltMay, instance FrmKeltMay).
//
// Every showing writes a short report into an editable rich-text editor:
// the person of the chart on display, the tree of the birth date and the
// tree's text. The report can be changed, saved as RTF, plain text or PDF
// (the interpretation report's writers and A4 page) and opened afterwards
// (setting RTFOpen); the texts are edited in FrmKelt, after which the
// report is built again. Created at start, modeless, top-most.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

namespace caelivo {

namespace richtext {
class RichTextEditor;
}

class TFrmKeltMay : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKeltMay(QWidget* owner = nullptr);
    ~TFrmKeltMay() override;

    void FormShow();
    // Builds the report of the current chart; on a missing tree tells the
    // user (phrase 1265) and leaves the editor as it was. False then.
    bool BuildTreeReport();
    void Button1Click();
    void Button2Click();
    void CheckBox1Change();

    richtext::RichTextEditor* RTF1;
    QPushButton* ButtRTF;
    QPushButton* ButtTXT;
    QPushButton* ButtPDF;
    QCheckBox* CheckBox1;  // open after saving
    QPushButton* Button1;  // edit the texts
    QPushButton* Button2;  // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
};

inline TFrmKeltMay* FrmKeltMay = nullptr;

void LocaliseCeltTreeWindow(TFrmKeltMay* window);

}  // namespace caelivo

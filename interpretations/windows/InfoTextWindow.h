// interpretations/windows/InfoTextWindow.h - the information window
// (TFrmInfoText, instance FrmInfoText): the about text or the quick tips.
//
// Every showing starts from an empty view. InfoTextMode 1 writes the about
// text (interpretations/AboutText.h) in the current language; 2 reads the
// quick tips from the working directory, rady.rtf, or radyEN.rtf for
// English, and stays empty without that file. Read-only; links open with the
// desktop. Created at start, top-most, shown modeless by the main window,
// which sets the mode first.
#pragma once

#include <QWidget>

#include <cstdint>

class QPushButton;

namespace caelivo {

namespace richtext {
class RtfView;
}

// 1 the about text, 2 the quick tips; set before the window is shown.
inline std::uint8_t InfoTextMode = 1;

class TFrmInfoText : public QWidget {
    Q_OBJECT
public:
    explicit TFrmInfoText(QWidget* owner);
    ~TFrmInfoText() override;

    void FormShow();
    void Button1Click();

    // The quick-tips file of the current language, in the working directory.
    static QString TipsFilePath();

    richtext::RtfView* RichEdit1;  // the text, 11 points
    QPushButton* Button1;          // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

inline TFrmInfoText* FrmInfoText = nullptr;

}  // namespace caelivo

// interpretations/windows/NewsWindow.h - the news window (TFrmNovinky,
// instance FrmNovinky).
//
// Shows the maker's news, which the main window's news check downloads into
// the working directory: cv4new.rtf, or cv4newEN.rtf for English. A showing
// without the file of the current language keeps what the window showed
// before (nothing at the first showing). Read-only; links open with the
// desktop. Created at start, top-most, shown modeless by the main window.
#pragma once

#include <QWidget>

class QPushButton;

namespace caelivo {

namespace richtext {
class RtfView;
}

class TFrmNovinky : public QWidget {
    Q_OBJECT
public:
    explicit TFrmNovinky(QWidget* owner);
    ~TFrmNovinky() override;

    void FormShow();
    void Button1Click();

    // The news file of the current language, in the working directory.
    static QString NewsFilePath();

    richtext::RtfView* RichEdit1;  // the news, 14 points
    QPushButton* Button1;          // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void localise();
};

inline TFrmNovinky* FrmNovinky = nullptr;

}  // namespace caelivo

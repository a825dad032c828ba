// interpretations/windows/ReportChoiceWindow.h - the choice of the report's
// sections (TFrmVyklady, instance FrmVyklady).
//
// Ten check boxes, one per section (settings Vyklad0 to Vyklad9, each stored
// as soon as it changes); the degree symbolism (item 4) follows its three
// systems (items 5 to 7). OK asks the report window for the astrological
// report and shows it anew. Created at start, shown modally by the main
// window, top-most.
#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

namespace caelivo {

namespace ui {
class CheckGroup;
}

// Shows the set chooser modally (its modal result); while empty the set
// button stays disabled as a command not built.
inline std::function<int()> ShowSetChooser;

class TFrmVyklady : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVyklady(QWidget* owner = nullptr);
    ~TFrmVyklady() override;

    void FormShow();
    void CheckVyberCheckBoxChange(int item);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    ui::CheckGroup* CheckVyber;
    QPushButton* Button3;  // choose the interpretation set
    QPushButton* Button2;  // close
    QPushButton* Button1;  // OK

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

inline TFrmVyklady* FrmVyklady = nullptr;

void LocaliseReportChoiceForm();

}  // namespace caelivo

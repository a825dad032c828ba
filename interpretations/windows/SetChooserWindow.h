// interpretations/windows/SetChooserWindow.h - the set chooser
// (TFrmVyberSady, instance FrmVyberSady).
//
// Lists the interpretation sets by name with the description of the one
// under the cursor; OK makes the chosen set active and answers 1. Shown
// modally by the report-section window, the result window and the detail
// window. Not top-most.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace caelivo {

namespace ui {
class DatasetModel;
}

// Makes the set of rule table `tableName` active; a set whose table is
// missing or is no rule table is told with phrase 2293 and the active set
// stays. True when the set became active.
bool ChooseInterpretationSet(const QString& tableName);

class TFrmVyberSady : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVyberSady(QWidget* parent = nullptr);
    ~TFrmVyberSady() override;

    void FormShow();
    void Grid1SelectCell(int row);
    void Button1Click();
    void Button2Click();

    QTableView* Grid1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;  // OK
    QPushButton* Button2;  // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showDescription();
    ui::DatasetModel* model_ = nullptr;
};

inline TFrmVyberSady* FrmVyberSady = nullptr;

void LocaliseSetChooser();

}  // namespace caelivo

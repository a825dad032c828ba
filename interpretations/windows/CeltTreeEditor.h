// interpretations/windows/CeltTreeEditor.h - the editor of the tree texts
// (TFrmKelt, instance FrmKelt).
//
// The trees by name in the current language at the left, the chosen tree's
// text at the right. Typing puts TableKelt's current row into editing with
// the memo's text; leaving the row, Save, Close and every other way of
// closing post it, and each post reaches kelt.dbm at once. A post the file
// refuses keeps the edit (and the window open) and says why with phrase
// 1610. Created at start, shown modal by the tree window, top-most.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace caelivo {

namespace db {
class Dataset;
}
namespace ui {
class DatasetModel;
}

class TFrmKelt : public QDialog {
    Q_OBJECT
public:
    explicit TFrmKelt(QWidget* owner = nullptr);
    ~TFrmKelt() override;

    QTableView* Grid1;      // tree names
    QPlainTextEdit* Memo1;  // the current tree's text
    QPushButton* Button1;   // save
    QPushButton* Button2;   // close

    void FormShow();
    void Button1Click();
    void Button2Click();
    // The user's text into the current row, which goes into editing.
    void Memo1Change();
    void Grid1RowChosen(int row);
    // Posts the current row when it is being edited. False when the file
    // refused it: the edit stays and the user has been told.
    bool PostEdit();

    // Every close posts first; a refused post keeps the window open.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    db::Dataset* table() const;
    // The memo from the current row, beginning no edit.
    void fillMemo();

    ui::DatasetModel* model_ = nullptr;
    bool filling_ = false;
};

inline TFrmKelt* FrmKelt = nullptr;

void LocaliseCeltTreeEditor(TFrmKelt* window);

}  // namespace caelivo

// analyses/windows/LunarEditWindow.h - the editor of the garden activities
// (TFrmLunarEdit, instance FrmLunarEdit).
//
// A list of the activities in the calendar's language, a search box, and the
// conditions of the current row: phase marks, the Moon's direction, signs
// and months. A change by the user puts the row into editing; filling the
// controls from a row changes nothing. A changed row is saved (or kept with
// the save's message) before the list, the search or New leave it; closing
// the window discards it and makes the calendar recompute.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace caelivo {

namespace db {
class Dataset;
}
namespace ui {
class CheckGroup;
class DatasetModel;
}
class RadioGroup;

class TFrmLunarEdit : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLunarEdit(QWidget* parent = nullptr);
    ~TFrmLunarEdit() override;

    QLabel* Label1;
    QLineEdit* Edit1;
    QTableView* Grid1;
    QLineEdit* SearchEdit;
    ui::CheckGroup* CheckFaze;
    RadioGroup* RadioStoupa;
    ui::CheckGroup* CheckZnameni;
    QLabel* Label2;
    QPushButton* Button2;  // all signs
    QPushButton* Button3;  // no sign
    QPushButton* Button6;  // fruit (fire)
    QPushButton* Button7;  // flower (air)
    QPushButton* Button8;  // leaf (water)
    QPushButton* Button9;  // root (earth)
    ui::CheckGroup* CheckMesic;
    QPushButton* Button4;  // all months
    QPushButton* Button5;  // no month
    QPushButton* ButtNova;
    QPushButton* ButtUloz;
    QPushButton* ButtSmaz;
    QPushButton* ButtZrus;
    QPushButton* Button1;  // close

    QString LunarTextColumn = QStringLiteral("TextCZ");

    void FormShow();
    void BeginLunaEdit();
    // The controls from the current row, beginning no edit.
    void FillFromRow();
    void CheckFazeCheckBoxChange(int index, bool checked);
    void SignPreset(int first);  // signs first, first + 4, first + 8
    void ButtNovaClick();
    // Validates and posts; false when refused (the message is shown).
    bool ButtUlozClick();
    void ButtSmazClick();
    void ButtZrusClick();
    void SearchEditChangeTracking();
    void Grid1RowChosen(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Dataset* table() const;
    bool changing() const;
    // Saves a changed row before leaving it; false when it stays.
    bool leaveRow();
    void discard();
    void showList();
    void setSaveEnabled(bool on);

    ui::DatasetModel* model_ = nullptr;
    bool filling_ = false;
};

inline TFrmLunarEdit* FrmLunarEdit = nullptr;

void LocaliseLunarEditForm(TFrmLunarEdit* window);

}  // namespace caelivo

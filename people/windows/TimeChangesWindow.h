// people/windows/TimeChangesWindow.h - the states and their yearly clock
// changes (TFrmLC, instance FrmLC).
//
// Left the list of states with an incremental search; right the chosen
// state's notes with its edit, new and delete buttons, and its clock
// changes of one year (none, one offset for the year, one or two periods)
// with the European summer-time rule for the state or for its whole group.
// Created at start, top-most, shown modally by the main window and by the
// persons window's zone check (TimeChangesRequest). While it is shown
// TimeChangesFormOpen is set. Enter presses nothing; Esc empties the search.
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace caelivo {

namespace ui {
class DatasetModel;
}
class StoredDateTimeEdit;
class ZoneHourSpin;
class ZoneSpinPair;

class TFrmLC : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLC(QWidget* parent = nullptr);
    ~TFrmLC() override;

    void FormShow();
    void FormClose();
    void ShowStateTimeChanges();
    void Edit1ChangeTracking();
    void Edit1Change();
    void Button1Click();  // edit state
    void Button2Click();  // new state
    void Button3Click();  // delete state
    void Button5Click();  // European rule
    void Button7Click();  // save the year
    void RadioGroup1RadioButtonChange(int item);
    // The user moved a period's date into another year: back into the chosen one.
    void DateTimeEditChange(StoredDateTimeEdit* edit);
    // The state's notes into the current language's notes column, when changed.
    void SaveNotes();

    QLineEdit* Edit1;
    QTableView* StringGrid1;
    ui::DatasetModel* statesModel;
    QLabel* Label3;
    QTabWidget* TabControl1;
    QWidget* TabState;
    QWidget* TabChanges;
    QLabel* LabelNotes;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* LabelYear;
    QSpinBox* SpinBox1;  // year
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioItems;
    QPushButton* Button5;
    QCheckBox* CheckBox1;
    QGroupBox* PanelWhole;
    QGroupBox* PanelPeriod1;
    QGroupBox* PanelPeriod2;
    ZoneHourSpin* SpinBox2;
    QSpinBox* SpinBox3;
    ZoneHourSpin* SpinBox4;
    QSpinBox* SpinBox5;
    ZoneHourSpin* SpinBox6;
    QSpinBox* SpinBox7;
    StoredDateTimeEdit* DateTimeEdit1;
    StoredDateTimeEdit* DateTimeEdit2;
    StoredDateTimeEdit* DateTimeEdit3;
    StoredDateTimeEdit* DateTimeEdit4;
    ZoneSpinPair* WholeYear;
    ZoneSpinPair* Period1;
    ZoneSpinPair* Period2;
    QPushButton* Button7;
    QPushButton* Button6;
    QList<QLabel*> captions;  // offset, hours, minutes, start and end labels

    // The European-rule mode, valid until the next choice of item, year or state.
    bool EuropeanMode = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    int year() const;
    int radioItem() const;
    void setRadioItem(int item);
    void setPeriodControlsEnabled(bool on);
    void selectStateRow();
    void yearRange(double& first, double& last) const;
    QString appliedSearch_;  // the search text the list was last filtered by
    bool memoChanged_ = false;
    bool filling_ = false;
};

inline TFrmLC* FrmLC = nullptr;

void LocaliseTimeChangesForm();

}  // namespace caelivo

// analyses/windows/LunarWindow.h - the lunar calendar for gardeners
// (TFrmLunar, instance FrmLunar) and its settings window (TFrmLunarNastav,
// instance FrmLunarNastav).
//
// The calendar shows one month, a row a day: the date and weekday, the Moon
// (sign, phase, direction, node, apsis) and the garden activities of table
// Luna that suit the day. It stays on top of other windows; the settings
// window is modal and makes the calendar recompute when it closes.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

namespace caelivo {

namespace db {
class Dataset;
}
namespace ui {
class CheckGroup;
class Grid;
}
class TFrameTabUloz;

class TFrmLunar : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLunar(QWidget* owner = nullptr);
    ~TFrmLunar() override;

    TFrameTabUloz* FrameTabUloz1;
    QLabel* Label1;        // month
    QSpinBox* SpinMesic;
    QLabel* Label2;        // year
    QSpinBox* SpinRok;
    QPushButton* Button5;  // previous month
    QPushButton* Button4;  // next month
    QPushButton* Button3;  // compute
    QPushButton* Button1;  // activities editor
    QPushButton* Button6;  // settings
    QPushButton* Button2;  // close
    ui::Grid* Grid1;

    QString LunarTextColumn = QStringLiteral("TextCZ");

    void FormShow();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button1Click();
    void Button6Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

inline TFrmLunar* FrmLunar = nullptr;

class TFrmLunarNastav : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLunarNastav(QWidget* parent = nullptr);
    ~TFrmLunarNastav() override;

    QLabel* Label1;
    QSpinBox* SpinBox1;            // PredNov, 0 to 6
    ui::CheckGroup* CheckNevhodne; // NeGarden0 .. NeGarden3
    QPushButton* Button1;          // close

    void FormShow();
    void SpinBox1ChangeTracking();
    void CheckNevhodneCheckBoxChange(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool filling_ = false;
};

inline TFrmLunarNastav* FrmLunarNastav = nullptr;

void LocaliseLunarForm(TFrmLunar* window);
void LocaliseLunarSettingsForm(TFrmLunarNastav* window);

// The activities table the calendar reads: Luna of lunar.dbm when the
// interpretation files are open, else null.
db::Dataset* LunarActivitiesTable();

// Shows the calendar modeless (created when missing) unless it is visible.
void OpenLunarCalendar(QWidget* owner);

}  // namespace caelivo

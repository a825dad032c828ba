// analyses/windows/SunWindow.h - the Sun window (TFrmSlunce, instance
// FrmSlunce): sunrise, transit, sunset, twilights and a diagram of the Sun's
// altitude over the day for a place, a date and a time.
#pragma once

#include "analyses/SunDay.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QToolButton;

namespace caelivo {

namespace db {
class Connection;
class Dataset;
}  // namespace db
namespace ui {
class DateEdit;
class TimeEdit;
class DatasetModel;
}  // namespace ui

class SunImage;

class TFrmSlunce : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSlunce(QWidget* parent = nullptr);
    ~TFrmSlunce() override;

    ui::DateEdit* DateEdit1;
    ui::TimeEdit* TimeEdit1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;  // the zone
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* SearchEdit1;
    QTableView* Grid1;
    QToolButton* SpeedButton1;  // next day
    QToolButton* SpeedButton2;  // previous day
    QToolButton* SpeedButton3;  // now
    QPushButton* Button1;       // compute
    QTableWidget* GridVychod;
    QTableWidget* GridSvitani;
    SunImage* Image1;
    QPushButton* Button2;       // close
    QPushButton* Button3;       // save as JPG
    QCheckBox* CheckJPGOpen;

    bool SunReady = false;
    SunDayResult Day;           // the last computed day
    QImage Picture;             // the diagram's bitmap

    void FormShow();
    void FormClose();
    void FormPaint();
    void ComputeSunDay();
    void DrawSunDiagram();
    void DateEdit1Change();
    void TimeEdit1Change();
    void SearchEdit1ChangeTracking();
    void Image1Resized();
    void shiftDay(int days);
    void SpeedButton3Click();
    void Button3Click();

    db::Dataset* TableMista() const { return table_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    double chosenTime() const;
    double chosenDate() const;
    QString placeName() const;
    std::unique_ptr<db::Connection> connection_;
    std::unique_ptr<db::Dataset> table_;
    ui::DatasetModel* model_ = nullptr;
    bool closed_ = true;
};

inline TFrmSlunce* FrmSlunce = nullptr;

void LocaliseSunForm(TFrmSlunce* window);

}  // namespace caelivo

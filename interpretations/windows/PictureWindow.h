// interpretations/windows/PictureWindow.h - the astronomy picture of the day
// (TFrmNasa, instance FrmNasa): the entry of a chosen day since 1 July 1995
// with its title, explanation and credit, the picture fitted into a dark
// viewer, its high-resolution version, and the shown picture saved as JPG.
// An entry that is no picture (a video) is offered to the browser.
//
// Made anew at each opening by the main window; it deletes itself when
// closed. Requests and downloads run on the user interface thread, one at a
// time. Every answer rewrites every field; a failure clears them and says
// why in the message box.
#pragma once

#include "interpretations/PictureOfDay.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSizeGrip;
class QToolButton;

namespace caelivo {

namespace ui {
class DateEdit;
}

// The viewer: the picture fitted whole and centred on a dark background.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent);
    static constexpr QRgb kBackground = 0xFF073057;
    void setPicture(const QImage& picture);
    // Back to the bare background.
    void clear() { setPicture(QImage()); }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QImage fitted_;     // picture_ fitted to the box it was last drawn in
    QSize fittedFor_;   // that box, in device pixels
};

class TFrmNasa : public QWidget {
    Q_OBJECT
public:
    explicit TFrmNasa(QWidget* owner);
    ~TFrmNasa() override;

    QLabel* Label1;            // "Date:"
    ui::DateEdit* Calendar1;
    QToolButton* SpeedPred;    // previous day
    QToolButton* SpeedDalsi;   // next day
    QPushButton* Button2;      // OK: the entry of the chosen date
    QLabel* Label2;            // the title
    PictureView* ImageViewer1;
    QPlainTextEdit* Memo1;     // the explanation
    QLabel* Label3;            // the copyright line
    QLineEdit* Edit1;          // hidden: the entry's address
    QPushButton* Button3;      // open the address in the browser
    QPushButton* Button1;      // save as JPG
    QPushButton* Button4;      // high resolution
    QPushButton* Button5;      // close
    QSizeGrip* SizeGrip1;

    QString BaseDate;          // the requested date, "2021-3-9"
    PictureEntry Entry;        // the entry shown; empty after a failure
    int RequestsDone = 0;      // entry requests answered or failed so far

    void FormShow();
    void FormClose();
    void LocalisePictureForm();
    void Button2Click();
    void GetImageActionExecute();
    void Calendar1Change();
    void ButtPredClick();
    void ButtDalsiClick();
    void Button1Click();
    void Button3Click();
    void Button4Click();

    // The user's today, by the program's clock.
    static QDate Today();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showEntry(const PictureEntry& entry);
    // Every field empty, the viewer bare, save and high resolution off; the
    // cause in the message box.
    void fail(const PictureFailure& failure);
    void clearEntry();
    void setDate(const QDate& date);

    bool busy_ = false;
    bool closed_ = true;
};

inline QPointer<TFrmNasa> FrmNasa;

}  // namespace caelivo

// app/InfoWindow.h - the detail window of a chart item (TFrmInfo, instance
// FrmInfo).
//
// Created at start, top-most, shown modeless by a right click on the chart
// picture while an object or house cusp is under the mouse. Showing reads
// HoveredObject and titles the window with that item; the item's data,
// aspects, texts and note are not shown yet.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace caelivo {

class TFrmInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFrmInfo(QWidget* owner);
    ~TFrmInfo() override;

    void FormShow();
    void Button2Click();

    QLabel* Label1;        // the item's title
    QPushButton* Button2;  // close

    // The hover code the window was last shown for (0 before the first showing).
    int ShownCode = 0;

protected:
    void showEvent(QShowEvent* event) override;
};

inline TFrmInfo* FrmInfo = nullptr;

// The title of a hover code: a cusp's house caption ("X. dům"), else the
// name of the object's list entry; empty for 0.
QString DetailTitle(int code);

// Captions of the detail window from phrase numbers.
void LocaliseDetailForm();

}  // namespace caelivo

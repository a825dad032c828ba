// people/windows/BirthdaysWindow.h - the birthday finder (TFrmNarozky,
// instance FrmNarozky): the persons whose birthday falls on a chosen day,
// with the age they reach, opened in the persons window or mailed.
//
// Created at start, shown modeless from the main window's extra menu,
// top-most, of a fixed size. Each search reads Osoby through a read-only
// connection of its own, opened for the search and closed at its end; the
// main window's pending changes to the persons are written first, so that a
// person deleted there is not found here. The search lets pending events
// through every ten rows; meanwhile its controls are off and a close waits
// until it ends.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace caelivo {

namespace ui {
class DateEdit;
class Grid;
}  // namespace ui

class TFrmNarozky : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNarozky(QWidget* parent = nullptr);
    ~TFrmNarozky() override;

    QLabel* Label1;
    ui::DateEdit* DateEdit1;   // the day searched for
    QPushButton* Button1;      // find (the default button)
    ui::Grid* Grid1;           // name, age, e-mail (hidden), ID (hidden)
    QPushButton* Button2;      // detail
    QPushButton* Button3;      // mail
    QPushButton* Button4;      // close
    QProgressBar* ProgressBar1;

    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Grid1SelectCell(int row);

    bool searching() const { return searching_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    // A close asked for during a search (Button4, Esc, the window's frame)
    // happens when the search ends.
    void done(int result) override;

private:
    void setSearching(bool on);
    // The e-mail and ID cells of the selected result row ("" outside them).
    QString selectedCell(int column) const;

    bool searching_ = false;
    bool closeWaiting_ = false;
    int closeResult_ = 0;
};

inline TFrmNarozky* FrmNarozky = nullptr;

void LocaliseBirthdaysForm(TFrmNarozky* window);

// The extra menu's command: creates the window when there is none, shows it
// modeless unless it is visible already.
void OpenBirthdayFinder(QWidget* owner);

}  // namespace caelivo

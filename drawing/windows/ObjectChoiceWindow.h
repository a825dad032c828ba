// drawing/windows/ObjectChoiceWindow.h - the object choice window (TFrmVyber, instance
// FrmVyber): which objects, at most 30, make up ObjectList.
//
// For one object type at a time (bodies, points, asteroids, Arabic parts,
// fixed stars) it offers the objects not chosen and lists the chosen ones.
// Save sorts the list by object number, keeps every slot's hidden objects
// hidden wherever they now stand, and stores settings Objekt<j> and
// UkazObjekt<slot>X<entry> in one transaction. Closing without a save keeps
// everything as it was. Shown modally by the main window (CornerButton7Click),
// which then recomputes the charts.
#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace caelivo {

inline constexpr int kMaxChosenObjects = 30;

// The object numbers of item 0..4 of Radio1 in ascending order: bodies,
// points, asteroids with a row in table Asteroid, Arabic parts, fixed stars.
QList<int> ObjectsOfType(int type);

// Stores a chosen set of object numbers as the object list: ascending order,
// names, settings Objekt1..30, the visibility of every slot carried over by
// object number (new objects visible everywhere) and settings UkazObjekt,
// all in one transaction.
void SaveObjectChoice(const QStringList& chosenCodes);

// After a choice (saved or not): the object counts, what each slot can
// compute, and the charts of the current mode computed again; the slots a
// mode reads (natal, and the partner for the composite) go first, so that
// no chart meets objects at positions computed before they were chosen.
void RecomputeAfterObjectChoice();

class TFrmVyber : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVyber(QWidget* parent = nullptr);
    ~TFrmVyber() override;

    void FormShow();
    void FormClose();
    void Radio1RadioButtonChange(int itemIndex);
    void Grid1SelectCell(int row);
    void Grid2SelectCell(int row);
    void Grid1DblClick();
    void Grid2DblClick();
    void ButtonTamClick();
    void ButtonZpetClick();
    void Button1Click();
    void Button2Click();

    QGroupBox* Radio1;
    QButtonGroup* Radio1Items;
    QLabel* Label1;
    QTableWidget* Grid1;  // offer
    QLabel* Label2;
    QTableWidget* Grid2;  // chosen
    QPushButton* ButtonTam;
    QPushButton* ButtonZpet;
    QLabel* Label3;
    QPushButton* Button1;  // save
    QPushButton* Button2;  // close

    // Object numbers as text in the order they were chosen; exists from
    // each showing to the following close.
    QStringList ChosenCodes;
    QString OfferSelection;
    QString ChosenSelection;

    // The item of Radio1 shown.
    int currentType() const;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch: the captions in the new language.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void fillGrids();
};

inline TFrmVyber* FrmVyber = nullptr;

// Captions of the window from their phrases.
void LocaliseObjectChoiceForm();

}  // namespace caelivo

// interpretations/windows/InfoWindow.h - the detail window of a chart item
// (TFrmInfo, instance FrmInfo).
//
// Explains the object or house cusp that was under the mouse at a right
// click (HoveredObject): its position data, its aspects, the texts of the
// active interpretation set that concern it, its degree symbolism, and the
// user's note on it. The note belongs to the object (table PoznObjekt of
// personal.dbm, one row per object or cusp), so the same note shows on
// either ring and in every chart; it is saved at every close. Created at
// start, top-most, shown modeless by the main window.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;

namespace caelivo {

class TFrmInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFrmInfo(QWidget* owner);
    ~TFrmInfo() override;

    void FormShow();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void TabControl1Change();

    void FillObjectAspects();
    void FillObjectInterpretations();
    void FillDegreeSymbolism();

    QLabel* Label1;            // the item's title
    QLabel* Label2;            // over the position grid
    QTableWidget* GridPoloha;  // label and value per row
    QLabel* Label3;            // over the aspect grid
    QTableWidget* GridAspekt;  // aspect, other item, orb
    QTabWidget* TabControl1;
    QPlainTextEdit* memo1;     // interpretations
    QPlainTextEdit* memo2;     // degree symbolism
    QPlainTextEdit* memo3;     // the note, editable
    QPushButton* Button1;      // choose the interpretation set
    QPushButton* Button2;      // close

    // Set at every showing: the hover code shown (0 before the first), the
    // item number of the lookups, the key of the note, and the whole degree
    // of the item's longitude (-1 when it has none).
    int DetailCode = 0;
    int DetailPlanet = 0;
    int DetailObjectId = 0;
    int DetailDegree = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillPositions();
    void addPosition(int phrase, const QString& value);
    void addAspect(const QString& aspect, const QString& other, double orb);
    void openNote();
    int slot_ = 0;       // the chart of the item
    int entry_ = 0;      // 1..30 list entry, 31..42 cusp
    int object_ = 0;     // object number of a list entry
    bool noteOpen_ = false;
};

inline TFrmInfo* FrmInfo = nullptr;

// Captions of the detail window from phrase numbers.
void LocaliseDetailForm();

}  // namespace caelivo

// interpretations/windows/RuleEditorWindow.h - the rule-text editor
// (TFrmAstroVyklad, instance FrmAstroVyklad).
//
// Browses the rule texts of the active set for one kind (natal, partner,
// transit) and a chosen constellation, adds, edits and deletes them, and
// switches, creates, edits and deletes sets. Every post and delete of a rule
// text reaches texty.dbm at once. Shown modally by the main window;
// top-most.
#pragma once

#include "interpretations/RuleConstellation.h"

#include <QDialog>

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace caelivo {

namespace ui {
class DatasetModel;
}

class TFrmAstroVyklad : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAstroVyklad(QWidget* parent = nullptr);
    ~TFrmAstroVyklad() override;

    void FormShow();
    void FormClose();
    void RadioTypRadioButtonChange();
    void ComboPlaneta1Change();
    void ButtNovyClick();
    void ButtUlozClick();
    void ButtZrusClick();
    void ButtSmazClick();
    void Grid1SelectCell(int row);
    void ListBox1Change();
    void Button1Click();  // new set
    void Button2Click();  // edit set
    void Button3Click();  // delete set

    // Reads the boxes, filters the rule table, enables New and Delete.
    void ApplyConstellationFilter();
    // The suggested title of a new text for the chosen constellation.
    QString BuildDefaultTitle() const;
    const Constellation& chosen() const { return constellation_; }

    QLabel* Label1;
    QListWidget* ListBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QGroupBox* RadioTyp;
    QRadioButton* RadioTyp0;
    QRadioButton* RadioTyp1;
    QRadioButton* RadioTyp2;
    QLabel* LabelKonstelace;
    QLabel* LabelObjekt1;
    QLabel* LabelObjekt2;
    QLabel* LabelPlaneta1;
    QLabel* LabelZnameni1;
    QLabel* LabelDum1;
    QLabel* LabelAspekt;
    QLabel* LabelPlaneta2;
    QLabel* LabelZnameni2;
    QLabel* LabelDum2;
    QComboBox* ComboPlaneta1;
    QComboBox* ComboZnameni1;
    QComboBox* ComboDum1;
    QComboBox* ComboAspekt;
    QComboBox* ComboPlaneta2;
    QComboBox* ComboZnameni2;
    QComboBox* ComboDum2;
    QPushButton* ButtNovy;
    QLabel* LabelTexty;
    QTableView* Grid1;
    QLabel* LabelText;
    QLineEdit* Edit1;       // Titul of the current rule
    QPlainTextEdit* Memo1;  // Vyklad of the current rule
    QPushButton* ButtUloz;
    QPushButton* ButtZrus;
    QPushButton* ButtSmaz;
    QPushButton* Button7;   // close

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    void buildBoxes();
    int kind() const;
    void setBoxesToFirst();
    // Posts a pending rule when its text is not empty, else cancels it; a
    // new rule takes the constellation chosen when New was pressed.
    void postOrCancelPending();
    void writeConstellation(const Constellation& c);
    // Filters the rule table by the chosen constellation without touching a
    // pending rule.
    void filterRules();
    void showCurrentRule();
    void startEditing();
    void fillSetList();

    std::vector<int> objectNumbers_;  // item position -> object number
    Constellation constellation_;
    std::optional<Constellation> newRule_;  // chosen at New, until posted or cancelled
    ui::DatasetModel* model_ = nullptr;
    QButtonGroup* kinds_ = nullptr;
    bool quiet_ = false;  // the window itself is changing boxes, list or fields
};

inline TFrmAstroVyklad* FrmAstroVyklad = nullptr;

void LocaliseRuleEditor();

}  // namespace caelivo

// drawing/windows/ColourWindow.h - the colour window (TFrmColor, instance FrmColor):
// every colour of the chart picture, one entry at a time, and named colour
// schemes kept in color.dbm.
//
// Three groups of entries (chart elements, aspect kinds, object glyphs),
// each entry with a line colour and, where the drawing fills something, a
// fill colour and a no-fill box. Showing an entry writes nothing; a user's
// choice writes its key at once and redraws the chart. A scheme is a copy of
// every colour setting under a name; saving and applying each run in one
// transaction. Without a usable color.dbm the colours stay editable and the
// scheme controls are disabled.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace caelivo {

namespace ui {
class ColorCombo;
}

class SchemeListModel;

// What an entry offers besides its line colour.
enum class FillControls { None, FillOnly, FillAndBox };

inline constexpr int kColourGroupCount = 3;
// Entries of groups 0, 1 and 2.
inline constexpr int kColourEntryCount[kColourGroupCount] = {11, 20, 30};
// Longest scheme name kept.
inline constexpr int kSchemeNameLength = 100;

FillControls FillControlsOf(int group, int entry);
// "ColorC" + g + "_" + e, "ColorP..." and "ColorPoz...".
QString LineColourKey(int group, int entry);
QString FillColourKey(int group, int entry);
QString FillFlagKey(int group, int entry);

// Whether a key and its value form a colour setting a scheme may carry: a
// key of the families ColorC0_/ColorP0_/ColorPoz0_ (entries 0-10), ColorC1_
// (0-19) or ColorC2_/ColorP2_/ColorPoz2_ (0-29), letter case ignored,
// numbers without leading zeros; a colour value a readable colour text, a
// flag value "0" or "1". `canonicalKey` receives the key as the drawing
// spells it.
bool IsSchemeColourSetting(const QString& key, const QString& value, QString* canonicalKey = nullptr);

class TFrmColor : public QWidget {
    Q_OBJECT
public:
    // Opens color.dbm of the working directory (never creating it).
    explicit TFrmColor(QWidget* owner);
    ~TFrmColor() override;

    void FormCreate();
    void FormShow();
    void FormClose();
    void RadioTypRadioButtonChange(int group);
    void ListBox1Change();
    void ColorCaryChange();
    void ColorPozadiChange();
    void CheckBox1Change();
    void Edit1ChangeTracking();
    void Button1Click();  // close
    void Button2Click();  // save the scheme named in Edit1
    void Button3Click();  // apply the chosen scheme
    void Button4Click();  // delete the chosen scheme
    // A scheme renamed in Grid1; an empty name leaves it as it was.
    void Grid1EditingDone(int row, const QString& name);

    int group() const;
    int entry() const;
    // Whether color.dbm was opened with both its tables.
    bool schemesAvailable() const { return schemesAvailable_; }
    // Why it was not: the file and the cause.
    const QString& schemeFault() const { return schemeFault_; }

    QGroupBox* RadioTyp;
    QButtonGroup* RadioTypItems;
    QListWidget* ListBox1;
    QLabel* Label1;
    ui::ColorCombo* ColorCary;
    QLabel* Label2;
    ui::ColorCombo* ColorPozadi;
    QCheckBox* CheckBox1;
    QLabel* Label3;
    QLineEdit* Edit1;
    QPushButton* Button2;
    QLabel* Label4;
    QTableView* Grid1;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button1;

    db::Connection FDConnectionColor;
    db::Dataset TableSeznam{QStringLiteral("Seznam")};
    QString SchemeNameColumn;

protected:
    void showEvent(QShowEvent* event) override;
    // A language switch: the captions in the new language.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openSchemes();
    void enableSchemeControls();
    // The Seznam row under Grid1's cursor becomes current; false without one.
    bool chooseGridRow();
    void reloadGrid();
    void redraw();

    SchemeListModel* schemeModel_ = nullptr;
    bool schemesAvailable_ = false;
    QString schemeFault_;
    bool closed_ = false;
};

// Null whenever the window is not open.
inline QPointer<TFrmColor> FrmColor;

// Captions of the colour window from the phrases.
void LocaliseColourWindow();
// ListBox1 := the entries of the chosen group, item 0 selected, no handler run.
void FillColourEntryList();

}  // namespace caelivo

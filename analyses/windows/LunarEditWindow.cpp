// analyses/windows/LunarEditWindow.cpp - the editor of the garden activities.
#include "analyses/windows/LunarEditWindow.h"

#include "analyses/LunarCalendar.h"
#include "analyses/windows/LunarWindow.h"
#include "analyses/windows/RadioGroup.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/FieldMarks.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "people/PostingRules.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DatasetModel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Edits the garden activities one dataset row at a time beside a searchable list. The dataset's
// cursor is the centre: FillFromRow() copies its row into the controls, a change in a control
// reaches BeginLunaEdit(), which opens the row for editing, and ButtUlozClick() checks the entry
// and writes it. Before a click in the list, a search or a new entry moves the cursor, leaveRow()
// tries to save and holds the move back if the entry is incomplete. Cancelling and closing drop
// pending changes. Numbered columns are addressed by prefix and number: "Faze" and 3 give Faze3.
QString Field(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// Reads a number column as yes or no. Null, 0 and a value that does not convert give false, any
// other number true, so 2 counts as set. The test of ok stands last because the conversion before
// it sets it.
bool Flag(const db::Dataset& t, const QString& field)
{
    bool ok = false;
    const QVariant v = t.value(field);
    return !v.isNull() && v.toLongLong(&ok) != 0 && ok;
}

}  // namespace

TFrmLunarEdit::TFrmLunarEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLunarEdit"));
    FrmLunarEdit = this;
    setModal(true);
    Label1 = named(new QLabel(this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Grid1 = named(new QTableView(this), "Grid1");
    Grid1->setAlternatingRowColors(true);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    SearchEdit = named(new QLineEdit(this), "SearchEdit");
    SearchEdit->installEventFilter(this);
    CheckFaze = named(new ui::CheckGroup(this), "CheckFaze");
    CheckFaze->setColumns(2);
    // Empty items fix the counts here, and LocaliseLunarEditForm() fills in the captions by index.
    // Only the months get theirs at once, since plain numbers need no translation.
    for (int k = 0; k < 8; ++k) CheckFaze->addItem(QString());
    RadioStoupa = named(new RadioGroup(1, this), "RadioStoupa");
    for (int k = 0; k < 3; ++k) RadioStoupa->addItem(QString());
    RadioStoupa->setItemIndex(0);
    CheckZnameni = named(new ui::CheckGroup(this), "CheckZnameni");
    CheckZnameni->setColumns(4);
    for (int k = 0; k < 12; ++k) CheckZnameni->addItem(QString());
    CheckMesic = named(new ui::CheckGroup(this), "CheckMesic");
    CheckMesic->setColumns(4);
    for (int k = 0; k < 12; ++k) CheckMesic->addItem(QString::number(k + 1));
    Label2 = named(new QLabel(this), "Label2");
    auto button = [this](const char* name) { return named(new QPushButton(this), name); };
    Button2 = button("Button2");
    Button3 = button("Button3");
    Button6 = button("Button6");
    Button7 = button("Button7");
    Button8 = button("Button8");
    Button9 = button("Button9");
    Button4 = button("Button4");
    Button5 = button("Button5");
    ButtNova = button("ButtNova");
    ButtUloz = button("ButtUloz");
    ButtSmaz = button("ButtSmaz");
    ButtZrus = button("ButtZrus");
    Button1 = button("Button1");

    auto* left = new QVBoxLayout;
    left->addWidget(SearchEdit);
    left->addWidget(Grid1, 1);
    auto* presets = new QHBoxLayout;
    // The order follows the preset each button starts: Button6, 9, 7 and 8 begin at sign 1, 2, 3
    // and 4. The buttons for all signs and for none come last.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Button6, Button9, Button7, Button8, Button2, Button3})
        presets->addWidget(w);
    auto* months = new QHBoxLayout;
    months->addWidget(Button4);
    months->addWidget(Button5);
    months->addStretch(1);
    auto* actions = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{ButtNova, ButtUloz, ButtZrus, ButtSmaz}) actions->addWidget(w);
    actions->addStretch(1);
    actions->addWidget(Button1);
    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addWidget(Edit1);
    auto* phaseRow = new QHBoxLayout;
    phaseRow->addWidget(CheckFaze, 2);
    phaseRow->addWidget(RadioStoupa, 1);
    right->addLayout(phaseRow);
    right->addWidget(CheckZnameni);
    right->addLayout(presets);
    right->addWidget(CheckMesic);
    right->addLayout(months);
    right->addLayout(actions);
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 1);
    columns->addLayout(right, 2);

    // The textEdited signal reports typing only, so the setText() in FillFromRow() does not pass
    // for an edit.
    connect(Edit1, &QLineEdit::textEdited, this, Guarded([this] { BeginLunaEdit(); }));
    connect(CheckFaze, &ui::CheckGroup::itemToggled, this, [this](int index, bool checked) {
        RunHandler([=, this] { CheckFazeCheckBoxChange(index, checked); });
    });
    connect(CheckMesic, &ui::CheckGroup::itemToggled, this, Guarded([this] {
        ClearInvalid(CheckMesic);
        BeginLunaEdit();
    }));
    connect(CheckZnameni, &ui::CheckGroup::itemToggled, this, Guarded([this] { BeginLunaEdit(); }));
    connect(RadioStoupa, &RadioGroup::itemClicked, this, Guarded([this] { BeginLunaEdit(); }));
    // BeginLunaEdit() is called explicitly after the loop, so the press counts as an edit whether
    // or not setChecked() signals.
    const auto all = [this](ui::CheckGroup* group, bool on) {
        for (int k = 0; k < group->count(); ++k) group->setChecked(k, on);
        BeginLunaEdit();
    };
    // The slot copies the local lambda, which would otherwise be gone by the time the button is
    // clicked.
    connect(Button2, &QPushButton::clicked, this, Guarded([=, this] { all(CheckZnameni, true); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([=, this] { all(CheckZnameni, false); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([=, this] { all(CheckMesic, true); }));
    connect(Button5, &QPushButton::clicked, this, Guarded([=, this] { all(CheckMesic, false); }));
    connect(Button6, &QPushButton::clicked, this, Guarded([this] { SignPreset(1); }));
    connect(Button7, &QPushButton::clicked, this, Guarded([this] { SignPreset(3); }));
    connect(Button8, &QPushButton::clicked, this, Guarded([this] { SignPreset(4); }));
    connect(Button9, &QPushButton::clicked, this, Guarded([this] { SignPreset(2); }));
    connect(ButtNova, &QPushButton::clicked, this, Guarded([this] { ButtNovaClick(); }));
    connect(ButtUloz, &QPushButton::clicked, this, Guarded([this] { ButtUlozClick(); }));
    connect(ButtSmaz, &QPushButton::clicked, this, Guarded([this] { ButtSmazClick(); }));
    connect(ButtZrus, &QPushButton::clicked, this, Guarded([this] { ButtZrusClick(); }));
    // Unlike textEdited, textChanged also fires when code sets the text, which is why FormShow()
    // blocks it while clearing the field.
    connect(SearchEdit, &QLineEdit::textChanged, this, Guarded([this] { SearchEditChangeTracking(); }));
    connect(Grid1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { RunHandler([=, this] { Grid1RowChosen(index.row()); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });
}

TFrmLunarEdit::~TFrmLunarEdit()
{
    if (FrmLunarEdit == this) FrmLunarEdit = nullptr;
}

// May be null, so callers test it; it is asked for at each use and not kept.
db::Dataset* TFrmLunarEdit::table() const { return LunarActivitiesTable(); }

// False without a table, so discard() may use the table without a test once this returns true.
bool TFrmLunarEdit::changing() const
{
    const db::Dataset* t = table();
    return t && t->editing();
}

void TFrmLunarEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a real opening reloads the form; a restore from the minimised state would otherwise
    // replace unsaved entries in the controls.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmLunarEdit::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseLunarEditForm(this);
}

void TFrmLunarEdit::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // Pending changes are dropped first, so the lunar window's handler does not meet the table in
    // the middle of an edit.
    RunHandler([this] {
        discard();
        if (FrmLunar && FrmLunar->isVisible()) FrmLunar->Button3Click();
    });
}

bool TFrmLunarEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SearchEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        Grid1->setFocus();
        // The key is used up by the change of focus and does not go on to the search field.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LocaliseLunarEditForm(TFrmLunarEdit* w)
{
    w->setWindowTitle(PhraseText(1303));
    w->Label1->setText(PhraseText(1304) + QLatin1Char(':'));
    w->CheckFaze->setTitle(PhraseText(1305) + QLatin1Char(':'));
    // The order has to match the columns Faze1 to Faze8 and the indexes tested in
    // CheckFazeCheckBoxChange(); otherwise captions and stored flags would no longer belong
    // together.
    const int phases[8] = {1118, 1306, 1115, 1307, 1116, 1308, 1117, 1309};
    for (int k = 0; k < 8; ++k) w->CheckFaze->setItemText(k, PhraseText(phases[k]));
    w->RadioStoupa->setTitle(PhraseText(1310));
    for (int k = 0; k < 3; ++k) w->RadioStoupa->item(k)->setText(PhraseText(1311 + k));
    w->CheckZnameni->setTitle(PhraseText(1314));
    // SignNames counts from 1, the items from 0: item 0 shows SignNames[1].
    for (int k = 0; k < 12; ++k) w->CheckZnameni->setItemText(k, SignNames[k + 1]);
    w->Label2->setText(PhraseText(132) + QLatin1Char(':'));
    w->Button6->setText(PhraseText(1315));
    w->Button9->setText(PhraseText(1316));
    w->Button7->setText(PhraseText(1317));
    w->Button8->setText(PhraseText(1318));
    w->Button2->setText(PhraseText(306));
    w->Button4->setText(PhraseText(306));
    w->Button3->setText(PhraseText(1320));
    w->Button5->setText(PhraseText(1320));
    w->CheckMesic->setTitle(PhraseText(1321) + QLatin1Char(':'));
    w->SearchEdit->setPlaceholderText(PhraseText(1322));
    w->ButtNova->setText(PhraseText(1323));
    w->ButtUloz->setText(PhraseText(299));
    w->ButtZrus->setText(PhraseText(1233));
    w->ButtSmaz->setText(PhraseText(2178));
    w->Button1->setText(PhraseText(1029));
}

// Saving and cancelling make sense only while a change is pending, so both buttons switch
// together.
void TFrmLunarEdit::setSaveEnabled(bool on)
{
    ButtUloz->setEnabled(on);
    ButtZrus->setEnabled(on);
}

void TFrmLunarEdit::showList()
{
    // The model exists only after a first showing with a table.
    if (!model_) return;
    // Reloaded before selecting, because the current record has to be found among the new rows.
    model_->reload();
    model_->selectCurrent(Grid1);
}

void TFrmLunarEdit::FormShow()
{
    LocaliseLunarEditForm(this);
    // An existing lunar window decides the text column, so both windows work on the same one;
    // without it the interface language does.
    LunarTextColumn = FrmLunar ? FrmLunar->LunarTextColumn : LunarTextColumnFor(UiLanguage);
    db::Dataset* t = table();
    ClearInvalid(CheckFaze);
    ClearInvalid(CheckMesic);
    setSaveEnabled(false);
    {
        // Otherwise the clearing would start SearchEditChangeTracking(), which filters and refills
        // before the table is set up here.
        const QSignalBlocker blocker(SearchEdit);
        SearchEdit->clear();
    }
    // Without a table nothing can be added or deleted, and the remaining setup, which needs one,
    // is skipped.
    if (!t) {
        for (QPushButton* b : {ButtNova, ButtSmaz}) b->setEnabled(false);
        return;
    }
    SetLunaTextFilter(*t, LunarTextColumn);
    // The model is made once and reused. Its field is set at each showing, because the text column
    // may have changed with the language.
    if (!model_) {
        model_ = new ui::DatasetModel(*t, this);
        Grid1->setModel(model_);
    }
    model_->setFields({LunarTextColumn});
    ButtSmaz->setEnabled(!t->isEmpty());
    // The cursor is placed first, then the list and the controls follow it, so all three show the
    // same row.
    t->first();
    showList();
    FillFromRow();
    SearchEdit->setFocus();
}

void TFrmLunarEdit::FillFromRow()
{
    db::Dataset* t = table();
    // A second guard beside the signal blockers: while it is set, BeginLunaEdit() returns at once,
    // so loading a row cannot open it for editing.
    filling_ = true;
    const QSignalBlocker b1(Edit1), b2(CheckFaze), b3(CheckMesic), b4(CheckZnameni), b5(RadioStoupa);
    // Without a table or a row the controls are emptied: no text, direction 0, no ticks.
    const bool row = t && !t->isEmpty();
    Edit1->setText(row ? t->value(LunarTextColumn).toString() : QString());
    const int direction = row ? t->value(QStringLiteral("Sestup")).toInt() : 0;
    // Only 0 to 2 are valid directions. Null reads as 0, and a stored 3 or -1 also selects item 0.
    RadioStoupa->setItemIndex(direction >= 0 && direction <= 2 ? direction : 0);
    for (int k = 0; k < 8; ++k) CheckFaze->setChecked(k, row && Flag(*t, Field("Faze", k + 1)));
    for (int k = 0; k < 12; ++k) {
        CheckMesic->setChecked(k, row && Flag(*t, Field("M", k + 1)));
        CheckZnameni->setChecked(k, row && Flag(*t, Field("Z", k + 1)));
    }
    filling_ = false;
}

void TFrmLunarEdit::BeginLunaEdit()
{
    db::Dataset* t = table();
    // Values loaded by the code, a missing table and an empty list start no edit.
    if (filling_ || !t || t->isEmpty()) return;
    // An insert stays an insert.
    if (t->state() == db::DatasetState::Browse) t->edit();
    setSaveEnabled(true);
}

// The eight items form a ring: ticking 3 also ticks its neighbours 2 and 4, ticking 7 ticks 6 and
// 0. Clearing an item leaves its neighbours alone. The added ones are never 3 or 7, so nothing
// chains on.
void TFrmLunarEdit::CheckFazeCheckBoxChange(int index, bool checked)
{
    ClearInvalid(CheckFaze);
    if (checked && index == 3) {
        CheckFaze->setChecked(2, true);
        CheckFaze->setChecked(4, true);
    }
    if (checked && index == 7) {
        CheckFaze->setChecked(6, true);
        CheckFaze->setChecked(0, true);
    }
    BeginLunaEdit();
}

void TFrmLunarEdit::SignPreset(int first)
{
    // Ticks each fourth sign from the start and clears the rest: first = 2 leaves the signs 2, 6
    // and 10, which are items 1, 5 and 9. Below the start the remainder is negative but not 0, as
    // with 1 - 3 = -2, so those signs stay clear.
    for (int i = 1; i <= 12; ++i) CheckZnameni->setChecked(i - 1, (i - first) % 4 == 0);
    BeginLunaEdit();
}

// Saves only when a change is pending. False tells the caller to leave the cursor where it is, for
// instance when the text is missing; ButtUlozClick() has then already told the user.
bool TFrmLunarEdit::leaveRow()
{
    return !changing() || ButtUlozClick();
}

// Can be called at any time: without a pending change it only switches the two buttons off.
void TFrmLunarEdit::discard()
{
    if (changing()) table()->cancel();
    setSaveEnabled(false);
}

void TFrmLunarEdit::ButtNovaClick()
{
    db::Dataset* t = table();
    // The current row is dealt with first; if it cannot be left, no new one is begun.
    if (!t || !leaveRow()) return;
    t->insert();
    // The start values are not user input and must not count as an edit. All months and signs
    // begin ticked and only need narrowing, but no phase is, so one has to be chosen before
    // saving.
    filling_ = true;
    {
        const QSignalBlocker b1(Edit1), b2(CheckFaze), b3(CheckMesic), b4(CheckZnameni), b5(RadioStoupa);
        Edit1->clear();
        RadioStoupa->setItemIndex(0);
        for (int k = 0; k < 8; ++k) CheckFaze->setChecked(k, false);
        for (int k = 0; k < 12; ++k) {
            CheckMesic->setChecked(k, true);
            CheckZnameni->setChecked(k, true);
        }
    }
    filling_ = false;
    // Switched on by hand, because BeginLunaEdit() was held off while the values were set.
    setSaveEnabled(true);
    Edit1->setFocus();
}

// Tests the text, then the phases, then the months, and stops at the first that is empty, with a
// message and before the dataset is touched. The signs are not tested, so an entry may have none
// ticked.
bool TFrmLunarEdit::ButtUlozClick()
{
    db::Dataset* t = table();
    if (!t) return false;
    // One line, kept whole; a blank description counts as none.
    const QString text = Edit1->text().simplified();
    const auto anyChecked = [](ui::CheckGroup* g) {
        for (int k = 0; k < g->count(); ++k)
            if (g->isChecked(k)) return true;
        return false;
    };
    if (text.isEmpty()) {
        ShowInformation(PhraseText(1324));
        Edit1->setFocus();
        return false;
    }
    if (!anyChecked(CheckFaze)) {
        ShowInformation(PhraseText(1325));
        MarkInvalid(CheckFaze);
        return false;
    }
    if (!anyChecked(CheckMesic)) {
        ShowInformation(PhraseText(1326));
        MarkInvalid(CheckMesic);
        return false;
    }
    // A save without a preceding change still has to open the row before values can be set; with
    // an empty list there is no row to open.
    if (t->state() == db::DatasetState::Browse) {
        if (t->isEmpty()) return false;
        t->edit();
    }
    t->setValue(QStringLiteral("Tema"), 1);
    t->setValue(LunarTextColumn, text);
    // No selection, -1, is stored as 0, the same direction FillFromRow() falls back to.
    t->setValue(QStringLiteral("Sestup"), std::max(0, RadioStoupa->itemIndex()));
    // Flags are stored as 1 or 0, and item k goes to column k + 1, matching what FillFromRow()
    // reads back.
    for (int k = 0; k < 8; ++k) t->setValue(Field("Faze", k + 1), CheckFaze->isChecked(k) ? 1 : 0);
    for (int k = 0; k < 12; ++k) {
        t->setValue(Field("M", k + 1), CheckMesic->isChecked(k) ? 1 : 0);
        t->setValue(Field("Z", k + 1), CheckZnameni->isChecked(k) ? 1 : 0);
    }
    try {
        t->post();
    } catch (const DbError& e) {
        // No cached updates: the refused row stays in editing with its values.
        ReportNotSaved(e);
    }
    setSaveEnabled(false);
    ButtSmaz->setEnabled(!t->isEmpty());
    showList();
    FillFromRow();
    return true;
}

void TFrmLunarEdit::ButtSmazClick()
{
    db::Dataset* t = table();
    if (!t || t->isEmpty()) return;
    // Asked before anything is touched, so any answer but yes leaves a pending edit as it stands.
    if (AskQuestion(PhraseText(2276)) != kAnswerYes) return;
    discard();
    t->remove();
    ButtSmaz->setEnabled(!t->isEmpty());
    showList();
    FillFromRow();
}

// After the cancel the controls are refilled from the row the dataset is then on, or emptied if
// there is none.
void TFrmLunarEdit::ButtZrusClick()
{
    discard();
    showList();
    FillFromRow();
}

void TFrmLunarEdit::SearchEditChangeTracking()
{
    db::Dataset* t = table();
    // A new filter moves the cursor, so the current row is settled first. If it cannot be left,
    // the list stays unfiltered by the new text.
    if (!t || !leaveRow()) return;
    const QString wanted = SearchEdit->text();
    if (wanted.isEmpty()) {
        SetLunaTextFilter(*t, LunarTextColumn);
        t->first();
    } else {
        // The filter stays with the dataset after this method has returned, so it captures copies
        // and not the dialog's member.
        const QString column = LunarTextColumn;
        t->setFiltered(false);
        t->setFilter([column, wanted](const db::Record& r) {
            const QVariant v = r.value(column);
            // Finds the text anywhere and in either case: "an" matches "Planting". Rows without a
            // text in this column are left out.
            return !v.isNull() && v.toString().contains(wanted, Qt::CaseInsensitive);
        });
        t->setFiltered(true);
        // A search without a hit brings the whole list back instead of leaving it and the controls
        // empty.
        if (t->isEmpty()) SetLunaTextFilter(*t, LunarTextColumn);
        t->first();
    }
    showList();
    FillFromRow();
}

void TFrmLunarEdit::Grid1RowChosen(int row)
{
    db::Dataset* t = table();
    if (!t || !model_) return;
    const int recNo = model_->recNoOfRow(row);
    // A click on the row already shown, with nothing pending, needs no work.
    if (recNo == t->recNo() && !changing()) return;
    if (!leaveRow()) {
        // The click has already moved the selection in the view, so it is put back on the row that
        // is still being edited.
        model_->selectCurrent(Grid1);
        return;
    }
    // The record number is looked up again, because leaveRow() may have saved and reloaded the
    // model, and the number taken above may be out of date.
    t->moveTo(model_->recNoOfRow(row));
    model_->selectCurrent(Grid1);
    FillFromRow();
}

}  // namespace caelivo

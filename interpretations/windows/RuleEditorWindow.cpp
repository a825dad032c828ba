// interpretations/windows/RuleEditorWindow.cpp - editing the rule texts and
// the interpretation sets.
#include "interpretations/windows/RuleEditorWindow.h"

#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "forms/FieldMarks.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/SetChooserWindow.h"
#include "interpretations/windows/SetDialog.h"
#include "platform/ui/DatasetModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Edits the rule texts of the active interpretation set and manages the list of sets. The radio
// buttons and seven boxes make up constellation_, ApplyConstellationFilter narrows TableAstro to
// it, and the grid, Edit1 and Memo1 show what is left; typing puts the current row into edit mode.
// Since one dataset serves both browsing and editing, a pending row is posted or cancelled before
// the filter or the chosen set changes. quiet_ keeps the handlers still while code fills the
// widgets, and newRule_ remembers the constellation an inserted text belongs to.
db::Dataset& astro() { return InterpretationTables->TableAstro; }
db::Dataset& sady() { return InterpretationTables->TableSada; }

constexpr int kEditorAspectKinds = 12;

}  // namespace

// LabelObjekt1 and LabelObjekt2 are left out because their captions depend on the kind of text;
// RadioTypRadioButtonChange sets them. After a language change that has to run too, as changeEvent
// does.
void LocaliseRuleEditor()
{
    TFrmAstroVyklad* f = FrmAstroVyklad;
    if (!f) return;
    f->setWindowTitle(PhraseText(556));
    f->Label1->setText(PhraseWithColon(507));
    f->Button1->setText(PhraseText(479));
    f->Button2->setText(PhraseText(1229));
    f->Button3->setText(PhraseText(1230));
    f->RadioTyp->setTitle(PhraseText(1081));
    f->RadioTyp0->setText(PhraseText(523));
    f->RadioTyp1->setText(PhraseText(525));
    f->RadioTyp2->setText(PhraseText(331));
    f->LabelKonstelace->setText(PhraseWithColon(527));
    f->LabelPlaneta1->setText(PhraseWithColon(309));
    f->LabelZnameni1->setText(PhraseWithColon(335));
    f->LabelDum1->setText(PhraseWithColon(334));
    f->LabelAspekt->setText(PhraseWithColon(528));
    f->LabelPlaneta2->setText(PhraseWithColon(309));
    f->LabelZnameni2->setText(PhraseWithColon(335));
    f->LabelDum2->setText(PhraseWithColon(334));
    f->ButtNovy->setText(PhraseText(443));
    f->LabelTexty->setText(PhraseWithColon(441));
    f->LabelText->setText(PhraseWithColon(1232));
    f->ButtUloz->setText(PhraseText(299));
    f->ButtZrus->setText(PhraseText(1233));
    f->ButtSmaz->setText(PhraseText(2178));
    f->Button7->setText(PhraseText(1029));
}

TFrmAstroVyklad::TFrmAstroVyklad(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmAstroVyklad"));
    resize(760, 640);
    auto* column = new QVBoxLayout(this);

    // Sets on the left, kind of text on the right.
    auto* top = new QHBoxLayout;
    auto* sets = new QGridLayout;
    Label1 = named(new QLabel(this), "Label1");
    ListBox1 = named(new QListWidget(this), "ListBox1");
    ListBox1->setFixedHeight(90);
    Button1 = named(new QPushButton(this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    Button3 = named(new QPushButton(this), "Button3");
    sets->addWidget(Label1, 0, 0, 1, 2);
    sets->addWidget(ListBox1, 1, 0, 3, 1);
    sets->addWidget(Button1, 1, 1);
    sets->addWidget(Button2, 2, 1);
    sets->addWidget(Button3, 3, 1);
    top->addLayout(sets, 1);
    RadioTyp = named(new QGroupBox(this), "RadioTyp");
    auto* radios = new QVBoxLayout(RadioTyp);
    kinds_ = new QButtonGroup(this);
    RadioTyp0 = named(new QRadioButton(RadioTyp), "RadioTyp0");
    RadioTyp1 = named(new QRadioButton(RadioTyp), "RadioTyp1");
    RadioTyp2 = named(new QRadioButton(RadioTyp), "RadioTyp2");
    // The ids 0, 1 and 2 follow the order of this list and are what kind() returns, so reordering
    // the radio buttons here would change the kind of rule each one stands for.
    int id = 0;
    for (QRadioButton* r : {RadioTyp0, RadioTyp1, RadioTyp2}) {
        kinds_->addButton(r, id++);
        radios->addWidget(r);
    }
    top->addWidget(RadioTyp);
    column->addLayout(top);

    // The constellation: two lines of boxes under their column labels.
    LabelKonstelace = named(new QLabel(this), "LabelKonstelace");
    column->addWidget(LabelKonstelace);
    auto* boxes = new QGridLayout;
    LabelObjekt1 = named(new QLabel(this), "LabelObjekt1");
    LabelObjekt2 = named(new QLabel(this), "LabelObjekt2");
    LabelPlaneta1 = named(new QLabel(this), "LabelPlaneta1");
    LabelZnameni1 = named(new QLabel(this), "LabelZnameni1");
    LabelDum1 = named(new QLabel(this), "LabelDum1");
    LabelAspekt = named(new QLabel(this), "LabelAspekt");
    LabelPlaneta2 = named(new QLabel(this), "LabelPlaneta2");
    LabelZnameni2 = named(new QLabel(this), "LabelZnameni2");
    LabelDum2 = named(new QLabel(this), "LabelDum2");
    ComboPlaneta1 = named(new QComboBox(this), "ComboPlaneta1");
    ComboZnameni1 = named(new QComboBox(this), "ComboZnameni1");
    ComboDum1 = named(new QComboBox(this), "ComboDum1");
    ComboAspekt = named(new QComboBox(this), "ComboAspekt");
    ComboPlaneta2 = named(new QComboBox(this), "ComboPlaneta2");
    ComboZnameni2 = named(new QComboBox(this), "ComboZnameni2");
    ComboDum2 = named(new QComboBox(this), "ComboDum2");
    ButtNovy = named(new QPushButton(this), "ButtNovy");
    boxes->addWidget(LabelPlaneta1, 0, 1);
    boxes->addWidget(LabelZnameni1, 0, 2);
    boxes->addWidget(LabelDum1, 0, 3);
    boxes->addWidget(LabelAspekt, 0, 4);
    boxes->addWidget(LabelObjekt1, 1, 0);
    boxes->addWidget(ComboPlaneta1, 1, 1);
    boxes->addWidget(ComboZnameni1, 1, 2);
    boxes->addWidget(ComboDum1, 1, 3);
    boxes->addWidget(ComboAspekt, 1, 4);
    boxes->addWidget(LabelPlaneta2, 2, 1);
    boxes->addWidget(LabelZnameni2, 2, 2);
    boxes->addWidget(LabelDum2, 2, 3);
    boxes->addWidget(LabelObjekt2, 3, 0);
    boxes->addWidget(ComboPlaneta2, 3, 1);
    boxes->addWidget(ComboZnameni2, 3, 2);
    boxes->addWidget(ComboDum2, 3, 3);
    boxes->addWidget(ButtNovy, 3, 4);
    column->addLayout(boxes);

    // The texts of the constellation and the current one.
    LabelTexty = named(new QLabel(this), "LabelTexty");
    Grid1 = named(new QTableView(this), "Grid1");
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->verticalHeader()->hide();
    LabelText = named(new QLabel(this), "LabelText");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setMaxLength(255);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    column->addWidget(LabelTexty);
    column->addWidget(Grid1, 1);
    column->addWidget(LabelText);
    column->addWidget(Edit1);
    column->addWidget(Memo1, 2);

    auto* buttons = new QHBoxLayout;
    ButtUloz = named(new QPushButton(this), "ButtUloz");
    ButtZrus = named(new QPushButton(this), "ButtZrus");
    ButtSmaz = named(new QPushButton(this), "ButtSmaz");
    Button7 = named(new QPushButton(this), "Button7");
    for (QPushButton* b : {ButtUloz, ButtZrus, ButtSmaz}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Button7);
    column->addLayout(buttons);

    // A switch toggles two buttons, one off and one on; only the one going on is handled, so the
    // filter is applied once.
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && !quiet_) RunHandler([this] { RadioTypRadioButtonChange(); });
    });
    for (QComboBox* c : {ComboPlaneta1, ComboZnameni1, ComboDum1, ComboAspekt, ComboPlaneta2, ComboZnameni2, ComboDum2})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!quiet_) RunHandler([this] { ComboPlaneta1Change(); });
        });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!quiet_) RunHandler([this] { ListBox1Change(); });
    });
    // textEdited fires for typing only, not for setText, so this handler needs no quiet_ test as
    // Memo1's does. On an empty table startEditing opens nothing and the text is not stored.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        RunHandler([this, text] {
            startEditing();
            if (astro().editing()) astro().setValue(QStringLiteral("Titul"), text);
        });
    });
    // textChanged also fires for setPlainText; without the quiet_ test, merely showing a rule
    // would put its row into edit mode.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (quiet_) return;
        RunHandler([this] {
            startEditing();
            if (astro().editing()) astro().setValue(QStringLiteral("Vyklad"), Memo1->toPlainText());
        });
    });
    Edit1->installEventFilter(this);
    Memo1->installEventFilter(this);
    connect(ButtNovy, &QPushButton::clicked, this, Guarded([this] { ButtNovyClick(); }));
    connect(ButtUloz, &QPushButton::clicked, this, Guarded([this] { ButtUlozClick(); }));
    connect(ButtZrus, &QPushButton::clicked, this, Guarded([this] { ButtZrusClick(); }));
    connect(ButtSmaz, &QPushButton::clicked, this, Guarded([this] { ButtSmazClick(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button7, &QPushButton::clicked, this, Guarded([this] { reject(); }));
    FrmAstroVyklad = this;
}

TFrmAstroVyklad::~TFrmAstroVyklad()
{
    if (FrmAstroVyklad == this) FrmAstroVyklad = nullptr;
}

void TFrmAstroVyklad::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmAstroVyklad::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmAstroVyklad == this && isVisible()) {
        LocaliseRuleEditor();
        // The boxes name objects, signs and aspects in the new language.
        RunHandler([this] {
            // Refilling resets the boxes without a signal, so RadioTypRadioButtonChange must
            // follow: it renews the two object captions and filters by the reset boxes. A pending
            // text is posted or cancelled on the way.
            buildBoxes();
            RadioTypRadioButtonChange();
        });
    }
}

bool TFrmAstroVyklad::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a field takes its red mark away.
    if (event->type() == QEvent::FocusOut && (watched == Edit1 || watched == Memo1))
        ClearInvalid(static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

void TFrmAstroVyklad::done(int result)
{
    // accept, reject and the title bar's close all end in done, so a pending text is settled here
    // for each of them. It comes before the base class hides the dialog and ends exec.
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

void TFrmAstroVyklad::buildBoxes()
{
    // Clearing and filling a box moves its current index; the blockers keep that from running
    // ComboPlaneta1Change with half-filled boxes. They release the signals when the method ends.
    const QSignalBlocker b1(ComboPlaneta1), b2(ComboPlaneta2), b3(ComboZnameni1), b4(ComboZnameni2), b5(ComboDum1),
        b6(ComboDum2), b7(ComboAspekt);
    // objectNumbers_ runs parallel to the entries of both planet boxes, with 0 for the first
    // entry. Objects whose Cislo is not above 0 are skipped, so a box position is not an object
    // number.
    objectNumbers_.assign(1, 0);
    QStringList objects{PhraseText(1143)};
    for (int i = 1; i <= 30; ++i)
        if (ObjectList[i].Cislo > 0) {
            objects << ObjectList[i].Nazev;
            objectNumbers_.push_back(ObjectList[i].Cislo);
        }
    // Houses follow the objects as 31 to 42. With ten objects listed, the first house is entry 11
    // and objectNumbers_[11] is 31.
    for (int k = 1; k <= 12; ++k) {
        objects << HouseCaption(k);
        objectNumbers_.push_back(30 + k);
    }
    // Signs, houses and aspects need no such table: with phrase 520 as entry 0, the position is
    // the number itself, for example entry 5 for the fifth sign.
    QStringList signs{PhraseText(520)}, houses{PhraseText(520)}, aspects{PhraseText(520)};
    for (int k = 1; k <= 12; ++k) {
        signs << SignNames[k];
        houses << RomanNumeral(k);
    }
    for (int a = 1; a <= kEditorAspectKinds; ++a) aspects << AspectList[a].Nazev;
    for (QComboBox* c : {ComboPlaneta1, ComboPlaneta2}) {
        c->clear();
        c->addItems(objects);
    }
    for (QComboBox* c : {ComboZnameni1, ComboZnameni2}) {
        c->clear();
        c->addItems(signs);
    }
    for (QComboBox* c : {ComboDum1, ComboDum2}) {
        c->clear();
        c->addItems(houses);
    }
    ComboAspekt->clear();
    ComboAspekt->addItems(aspects);
}

int TFrmAstroVyklad::kind() const
{
    const int k = kinds_->checkedId();
    return k < 0 ? kRuleNatal : k;
}

void TFrmAstroVyklad::setBoxesToFirst()
{
    // The old value is restored rather than false, so a caller that is already quiet stays so.
    // Without the flag each box that moves would apply the filter.
    const bool was = quiet_;
    quiet_ = true;
    for (QComboBox* c : {ComboPlaneta1, ComboZnameni1, ComboDum1, ComboAspekt, ComboPlaneta2, ComboZnameni2, ComboDum2})
        c->setCurrentIndex(0);
    quiet_ = was;
}

void TFrmAstroVyklad::fillSetList()
{
    // Each item carries its Sady row, so two sets of one name stay apart.
    db::Dataset& t = sady();
    // The list is filled by moving the dataset's own cursor, so its place is noted here and
    // restored below; a record number outside the range is left alone. The list row at the old
    // place becomes the current one, or -1 when there is none.
    const int here = t.recNo();
    const bool was = quiet_;
    quiet_ = true;
    ListBox1->clear();
    int current = -1;
    for (int i = 0; i < t.recordCount(); ++i) {
        t.moveTo(i);
        auto* item = new QListWidgetItem(t.text(QStringLiteral("Nazev")), ListBox1);
        item->setData(Qt::UserRole, t.rowId());
        if (i == here) current = i;
    }
    if (here >= 0 && here < t.recordCount()) t.moveTo(here);
    // Set while still quiet, or ListBox1Change would choose the set again.
    ListBox1->setCurrentRow(current);
    quiet_ = was;
}

void TFrmAstroVyklad::FormShow()
{
    LocaliseRuleEditor();
    buildBoxes();
    ClearInvalid(Edit1);
    ClearInvalid(Memo1);
    // Made at the first showing and kept for later ones, so the click connection exists only once.
    // It is bound to TableAstro, so the tables have to exist before the dialog is shown.
    if (!model_) {
        model_ = new ui::DatasetModel(astro(), this);
        model_->setFields({QStringLiteral("Titul")});
        Grid1->setModel(model_);
        connect(Grid1, &QTableView::clicked, this,
                [this](const QModelIndex& index) { RunHandler([this, r = index.row()] { Grid1SelectCell(r); }); });
    }
    newRule_.reset();
    quiet_ = true;
    RadioTyp0->setChecked(true);
    quiet_ = false;
    fillSetList();
    RadioTypRadioButtonChange();
}

void TFrmAstroVyklad::RadioTypRadioButtonChange()
{
    switch (kind()) {
    case kRuleNatal:
        LabelObjekt1->setText(PhraseWithColon(1231));
        LabelObjekt2->setText(PhraseWithColon(1235));
        break;
    case kRulePartner:
        LabelObjekt1->setText(PhraseWithColon(1240));
        LabelObjekt2->setText(PhraseWithColon(1231));
        break;
    default:
        LabelObjekt1->setText(PhraseWithColon(1241));
        LabelObjekt2->setText(PhraseWithColon(1231));
        break;
    }
    setBoxesToFirst();
    ApplyConstellationFilter();
}

void TFrmAstroVyklad::ComboPlaneta1Change()
{
    ApplyConstellationFilter();
}

void TFrmAstroVyklad::writeConstellation(const Constellation& c)
{
    // keys and kRuleKeyColumns run in the same order, one value per column. The callers have the
    // dataset in edit or insert state, so the values go into the pending row.
    const std::array<int, 8> keys = ConstellationKeys(c);
    for (int i = 0; i < 8; ++i) astro().setValue(kRuleKeyColumns[i], keys[i]);
}

// Settles a pending row before the filter, the row or the set moves on: an empty Vyklad cancels
// it, whatever the title says, and otherwise it is posted. Afterwards newRule_ is empty on every
// path.
void TFrmAstroVyklad::postOrCancelPending()
{
    db::Dataset& t = astro();
    if (!t.editing()) {
        newRule_.reset();
        return;
    }
    if (t.text(QStringLiteral("Vyklad")).isEmpty()) {
        t.cancel();
    } else {
        // A new text posted by any path but Save keeps the constellation it
        // was made for, so the editor and the reports find it again.
        if (t.state() == db::DatasetState::Insert && newRule_) writeConstellation(*newRule_);
        newRule_.reset();
        t.post();
    }
    newRule_.reset();
}

void TFrmAstroVyklad::filterRules()
{
    db::Dataset& t = astro();
    if (!t.isOpen()) {
        ButtSmaz->setEnabled(false);
        ButtNovy->setEnabled(false);
        return;
    }
    // The old filter is switched off before the new text is set and switched on afterwards, then
    // the cursor goes to the first match. The model is reloaded before selecting, since its rows
    // still belong to the old filter.
    t.setFiltered(false);
    t.setFilter(ConstellationFilter(t, constellation_));
    t.setFiltered(true);
    t.first();
    model_->reload();
    model_->selectCurrent(Grid1);
    const bool any = t.recordCount() > 0;
    ButtSmaz->setEnabled(any);
    ButtNovy->setEnabled(NewRuleEnabled(constellation_, any));
    showCurrentRule();
}

void TFrmAstroVyklad::ApplyConstellationFilter()
{
    // Comes first because a pending text belongs to the old constellation_, which the lines below
    // overwrite.
    postOrCancelPending();
    // A planet box gives its number through objectNumbers_; with ten objects listed, position 11
    // returns 31. No selection, index -1, gives 0, as position does for the other boxes.
    const auto object = [this](QComboBox* c) {
        const int i = c->currentIndex();
        return i >= 0 && i < int(objectNumbers_.size()) ? objectNumbers_[i] : 0;
    };
    const auto position = [](QComboBox* c) { return std::max(0, c->currentIndex()); };
    constellation_.kind = kind();
    constellation_.planet1 = object(ComboPlaneta1);
    constellation_.sign1 = position(ComboZnameni1);
    constellation_.house1 = position(ComboDum1);
    constellation_.aspect = position(ComboAspekt);
    constellation_.planet2 = object(ComboPlaneta2);
    constellation_.sign2 = position(ComboZnameni2);
    constellation_.house2 = position(ComboDum2);
    filterRules();
}

QString TFrmAstroVyklad::BuildDefaultTitle() const
{
    // The qualifier picks the free function of the same name; without it the member would be found
    // first and hide it. The title uses the box texts, so it comes in the current language.
    return caelivo::BuildDefaultTitle(constellation_,
                                      {ComboPlaneta1->currentText(), ComboPlaneta2->currentText(), ComboAspekt->currentText()},
                                      PhraseText);
}

void TFrmAstroVyklad::showCurrentRule()
{
    const db::Dataset& t = astro();
    // editing() is tested as well because a newly inserted text may be the only one in an
    // otherwise empty result.
    const bool onRow = t.editing() || !t.isEmpty();
    const bool was = quiet_;
    quiet_ = true;
    Edit1->setText(onRow ? t.text(QStringLiteral("Titul")) : QString());
    Memo1->setPlainText(onRow ? t.text(QStringLiteral("Vyklad")) : QString());
    quiet_ = was;
    Edit1->setReadOnly(!onRow);
    Memo1->setReadOnly(!onRow);
}

void TFrmAstroVyklad::startEditing()
{
    db::Dataset& t = astro();
    if (!t.editing() && !t.isEmpty()) t.edit();
}

void TFrmAstroVyklad::ButtNovyClick()
{
    postOrCancelPending();
    astro().insert();
    astro().setValue(QStringLiteral("Titul"), BuildDefaultTitle());
    // Kept as a copy so that the text can be posted under the constellation it was started for.
    // Vyklad stays empty until the user types, and leaving the row before that cancels it, title
    // and all.
    newRule_ = constellation_;
    model_->reload();
    showCurrentRule();
    Memo1->setFocus();
}

void TFrmAstroVyklad::ButtUlozClick()
{
    db::Dataset& t = astro();
    if (!t.editing()) return;
    // An empty field is marked and the row stays pending, so the user can go on; the text is
    // tested before the title.
    if (Memo1->toPlainText().isEmpty()) {
        MarkInvalid(Memo1);
        return;
    }
    if (Edit1->text().isEmpty()) {
        MarkInvalid(Edit1);
        return;
    }
    t.setValue(QStringLiteral("Titul"), Edit1->text());
    t.setValue(QStringLiteral("Vyklad"), Memo1->toPlainText());
    writeConstellation(constellation_);
    newRule_.reset();
    t.post();
    ApplyConstellationFilter();
}

void TFrmAstroVyklad::ButtZrusClick()
{
    if (astro().editing()) astro().cancel();
    newRule_.reset();
    model_->reload();
    model_->selectCurrent(Grid1);
    showCurrentRule();
}

void TFrmAstroVyklad::ButtSmazClick()
{
    if (astro().isEmpty() || AskQuestion(PhraseText(1239)) != kAnswerYes) return;
    if (astro().editing()) astro().cancel();
    newRule_.reset();
    if (!astro().isEmpty()) astro().remove();
    filterRules();
}

void TFrmAstroVyklad::Grid1SelectCell(int row)
{
    db::Dataset& t = astro();
    if (t.editing()) {
        postOrCancelPending();
        model_->reload();
    }
    if (row >= 0 && row < t.recordCount()) t.moveTo(row);
    model_->selectCurrent(Grid1);
    showCurrentRule();
}

void TFrmAstroVyklad::FormClose()
{
    // Unlike postOrCancelPending, this cancels only a new row without text; an existing rule whose
    // text was emptied is posted.
    db::Dataset& t = astro();
    if (!t.editing()) return;
    // A new text without words would be an empty rule nobody finds: gone.
    if (t.state() == db::DatasetState::Insert && t.text(QStringLiteral("Vyklad")).isEmpty()) {
        t.cancel();
        newRule_.reset();
        return;
    }
    if (t.state() == db::DatasetState::Insert && newRule_) writeConstellation(*newRule_);
    newRule_.reset();
    t.post();
}

void TFrmAstroVyklad::ListBox1Change()
{
    if (!isVisible()) return;
    QListWidgetItem* item = ListBox1->currentItem();
    // LocateSetRow has to succeed first, as Tbl is read from the current Sady row below. It gets
    // the item's row id, not its list position or name.
    if (!item || !LocateSetRow(item->data(Qt::UserRole).toLongLong())) return;
    // The pending text belongs to the old set's table, so it is settled before
    // ChooseInterpretationSet switches.
    postOrCancelPending();
    // A set that cannot be opened leaves the list on the active one.
    if (!ChooseInterpretationSet(sady().text(QStringLiteral("Tbl")))) fillSetList();
    filterRules();
}

void TFrmAstroVyklad::Button1Click()
{
    postOrCancelPending();
    NewSetMode = 1;
    // A half-finished set edit is posted before insert starts a new row, and the dialog then opens
    // with that row pending.
    if (sady().editing()) sady().post();
    sady().insert();
    // The result of new is not kept: the next line relies on the constructor setting FrmSada, as
    // this dialog's constructor sets its own global.
    if (!FrmSada) new TFrmSada(parentWidget());
    FrmSada->exec();
    fillSetList();
    filterRules();
}

void TFrmAstroVyklad::Button2Click()
{
    if (sady().isEmpty()) return;
    NewSetMode = 0;
    if (!FrmSada) new TFrmSada(parentWidget());
    FrmSada->exec();
    fillSetList();
}

void TFrmAstroVyklad::Button3Click()
{
    db::Dataset& t = sady();
    if (t.recordCount() == 1) {
        ShowInformation(PhraseText(1236));
        return;
    }
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || AskQuestion(PhraseText(1234)) != kAnswerYes) return;
    const qint64 row = item->data(Qt::UserRole).toLongLong();
    if (!LocateSetRow(row)) return;
    newRule_.reset();
    QString refused;
    try {
        // A refusal comes back as text that fills phrase 2293, and an empty result brings no
        // message; a database error arrives as DbError and leaves the list as it was.
        refused = DeleteInterpretationSet(row, t.text(QStringLiteral("Tbl")));
    } catch (const DbError& e) {
        ShowInformation(PhraseText(2295) + QLatin1Char('\n') + e.cause());
        return;
    }
    if (!refused.isEmpty()) ShowInformation(PhraseText(2293).arg(refused));
    fillSetList();
    if (astro().isOpen()) filterRules();
}

}  // namespace caelivo

// interpretations/windows/SymbolEditorWindow.cpp - editing the degree
// symbolism.
#include "interpretations/windows/SymbolEditorWindow.h"

#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationTables.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Edits degree texts in place, without a save button: moving to another degree or system, or
// closing, stores what was typed. LocateDegreeSymbol is the centre of it. It first lets
// keepShownText settle the row on show, then finds the row for the chosen system and degree, or
// starts a new one, and loads its text into Memo1. The cursor of TableSymbol, Memo1 and shownText_
// therefore describe the same degree between calls, and shownText_ is null while none is shown.
db::Dataset& symbols() { return InterpretationTables->TableSymbol; }

const QStringList kNoteColumns = {QStringLiteral("NoteCZ"), QStringLiteral("NoteSK"), QStringLiteral("NoteEN")};

QString noteColumn() { return NoteColumn.isEmpty() ? QStringLiteral("NoteEN") : NoteColumn; }

}  // namespace

void LocaliseSymbolEditor()
{
    TFrmSymbol* f = FrmSymbol;
    // Without a window there is nothing to label; FormShow sets the texts at each opening.
    if (!f) return;
    f->setWindowTitle(PhraseText(558));
    f->Radio1->setTitle(PhraseText(560));
    f->Radio1Item0->setText(PhraseText(561));
    f->Radio1Item1->setText(PhraseText(562));
    f->Radio1Item2->setText(PhraseText(563));
    f->LabelStupen->setText(PhraseText(654) + QLatin1Char(':'));
    f->Button1->setText(PhraseText(1029));
}

TFrmSymbol::TFrmSymbol(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmSymbol"));
    resize(560, 420);
    auto* column = new QVBoxLayout(this);
    Radio1 = named(new QGroupBox(this), "Radio1");
    auto* radios = new QHBoxLayout(Radio1);
    systems_ = new QButtonGroup(this);
    Radio1Item0 = named(new QRadioButton(Radio1), "Radio1Item0");
    Radio1Item1 = named(new QRadioButton(Radio1), "Radio1Item1");
    Radio1Item2 = named(new QRadioButton(Radio1), "Radio1Item2");
    int id = 0;
    for (QRadioButton* r : {Radio1Item0, Radio1Item1, Radio1Item2}) {
        // The ids run 0, 1, 2 in button order, and LocateDegreeSymbol derives the Typ value from
        // them, so reordering the buttons would change which system each one edits.
        systems_->addButton(r, id++);
        radios->addWidget(r);
    }
    column->addWidget(Radio1);
    auto* degree = new QHBoxLayout;
    LabelStupen = named(new QLabel(this), "LabelStupen");
    SpinBox1 = named(new QSpinBox(this), "SpinBox1");
    SpinBox1->setRange(0, 359);
    Label1 = named(new QLabel(this), "Label1");
    degree->addWidget(LabelStupen);
    degree->addWidget(SpinBox1);
    degree->addWidget(Label1, 1);
    column->addLayout(degree);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    column->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = named(new QPushButton(this), "Button1");
    buttons->addWidget(Button1);
    column->addLayout(buttons);
    connect(systems_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // Switching systems toggles two buttons, one off and one on. Only the one going on counts,
        // so the text is stored and looked up once.
        if (on && !quiet_) RunHandler([this] { Radio1RadioButtonChange(); });
    });
    connect(SpinBox1, &QSpinBox::valueChanged, this, [this] {
        if (!quiet_) RunHandler([this] { SpinBox1ChangeTracking(); });
    });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    FrmSymbol = this;
}

TFrmSymbol::~TFrmSymbol()
{
    if (FrmSymbol == this) FrmSymbol = nullptr;
}

void TFrmSymbol::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmSymbol::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmSymbol == this && isVisible()) {
        LocaliseSymbolEditor();
        // The text of the interface language.
        RunHandler([this] { LocateDegreeSymbol(); });
    }
}

void TFrmSymbol::done(int result)
{
    // Runs before the dialog ends, so closing by button, Escape or the window frame stores the
    // last text alike.
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

void TFrmSymbol::FormShow()
{
    LocaliseSymbolEditor();
    // Resetting the controls would otherwise fire their handlers and look up degrees before both
    // values are in place; one explicit call follows instead.
    quiet_ = true;
    SpinBox1->setValue(0);
    Radio1Item0->setChecked(true);
    quiet_ = false;
    // clear makes the string null, which tells LocateDegreeSymbol that there is no shown text to
    // store yet.
    shownText_.clear();
    LocateDegreeSymbol();
}

void TFrmSymbol::Radio1RadioButtonChange() { LocateDegreeSymbol(); }
void TFrmSymbol::SpinBox1ChangeTracking() { LocateDegreeSymbol(); }
void TFrmSymbol::Button1Click() { accept(); }

void TFrmSymbol::keepShownText()
{
    db::Dataset& t = symbols();
    const QString typed = Memo1->toPlainText();
    const QString column = noteColumn();
    // Insert state means LocateDegreeSymbol found no row and prepared one with Typ and Uhel
    // already set; only the text is lacking.
    if (t.state() == db::DatasetState::Insert) {
        // A degree nobody typed for gets no row.
        if (typed.isEmpty()) {
            t.cancel();
            return;
        }
        t.setValue(column, typed);
        t.post();
        return;
    }
    // An edit left open is dropped, and a fresh one is begun below only if the text differs from
    // what was loaded.
    if (t.state() == db::DatasetState::Edit) t.cancel();
    if (t.isEmpty()) return;
    if (typed != shownText_) {
        t.edit();
        t.setValue(column, typed);
        t.post();
    }
    // A row whose three languages are all empty holds nothing: it goes (with
    // the next post). A text in another language keeps the row.
    bool empty = true;
    // Read after the post, so the text just typed counts too. A column the table does not have is
    // skipped.
    for (const QString& c : kNoteColumns)
        if (t.hasField(c) && !t.text(c).isEmpty()) empty = false;
    if (empty) t.remove();
}

void TFrmSymbol::LocateDegreeSymbol()
{
    db::Dataset& t = symbols();
    // The old degree must be settled before locate moves the cursor, while Memo1 still holds its
    // text.
    if (!shownText_.isNull() || t.state() == db::DatasetState::Insert) keepShownText();
    // Typ counts from 1 and button ids from 0: with Radio1Item2 checked and the spin box at 45,
    // the lookup is for Typ 3, Uhel 45.
    const int system = systems_->checkedId() + 1;
    const int degree = SpinBox1->value();
    if (!t.locate({QStringLiteral("Typ"), QStringLiteral("Uhel")}, {system, degree})) {
        // The new row stays pending in insert state until the next keepShownText posts or cancels
        // it, so browsing through degrees adds no rows.
        t.insert();
        t.setValue(QStringLiteral("Typ"), system);
        t.setValue(QStringLiteral("Uhel"), degree);
    }
    shownText_ = t.text(noteColumn());
    // Null is reserved for "no degree shown"; a missing text must not look like that, or the next
    // move would skip storing what was typed.
    if (shownText_.isNull()) shownText_ = QLatin1String("");
    quiet_ = true;
    Memo1->setPlainText(shownText_);
    quiet_ = false;
    Label1->setText(FormatSignPosition(degree));
}

void TFrmSymbol::FormClose()
{
    keepShownText();
    // Back to null, so the next opening does not compare Memo1 with a text from this one.
    shownText_ = QString();
}

}  // namespace caelivo

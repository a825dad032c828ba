// interpretations/windows/NumerologyEditorWindow.cpp - editing the
// numerology texts.
#include "interpretations/windows/NumerologyEditorWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/FieldMarks.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationTables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// The message for a text that cannot be saved without its title or body.
constexpr int kIncompleteText = 2320;

// This one dataset holds the pending text: the fields write into it at each keystroke and
// SaveNumerologyText posts it. Its editing state therefore tells whether anything is unsaved, and
// its filter decides which row the fields show.
db::Dataset& numera() { return InterpretationTables->TableNumera; }

// The title and body columns follow the interface language; with no column name set, the English
// columns are used. They are looked up at each call, so a language change takes effect at the next
// read or write.
QString titleColumn() { return TitulColumn.isEmpty() ? QStringLiteral("TitulEN") : TitulColumn; }
QString textColumn() { return TextColumn.isEmpty() ? QStringLiteral("TextEn") : TextColumn; }

}  // namespace

void LocaliseNumerologyEditor()
{
    TFrmNumVyklad* f = FrmNumVyklad;
    if (!f) return;
    f->setWindowTitle(PhraseText(436));
    f->RadioTyp1->setTitle(PhraseText(437));
    f->RadioTyp1Item0->setText(PhraseText(438));
    f->RadioTyp1Item1->setText(PhraseText(439));
    f->LabelCislo->setText(PhraseWithColon(434));
    f->LabelKrat->setText(PhraseText(440));
    f->LabelTitul->setText(PhraseWithColon(1232));
    f->LabelText->setText(PhraseWithColon(1431));
    f->Button2->setText(PhraseText(443));
    f->Button1->setText(PhraseText(299));
    f->Button4->setText(PhraseText(1233));
    f->Button5->setText(PhraseText(442));
    f->Button3->setText(PhraseText(1029));
}

TFrmNumVyklad::TFrmNumVyklad(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmNumVyklad"));
    resize(620, 480);
    auto* column = new QVBoxLayout(this);

    RadioTyp1 = named(new QGroupBox(this), "RadioTyp1");
    auto* radios = new QHBoxLayout(RadioTyp1);
    kinds_ = new QButtonGroup(this);
    RadioTyp1Item0 = named(new QRadioButton(RadioTyp1), "RadioTyp1Item0");
    RadioTyp1Item1 = named(new QRadioButton(RadioTyp1), "RadioTyp1Item1");
    kinds_->addButton(RadioTyp1Item0, 0);
    kinds_->addButton(RadioTyp1Item1, 1);
    radios->addWidget(RadioTyp1Item0);
    radios->addWidget(RadioTyp1Item1);
    radios->addStretch(1);
    column->addWidget(RadioTyp1);

    auto* keys = new QHBoxLayout;
    LabelCislo = named(new QLabel(this), "LabelCislo");
    ComboCislo = named(new QComboBox(this), "ComboCislo");
    LabelKrat = named(new QLabel(this), "LabelKrat");
    ComboKrat = named(new QComboBox(this), "ComboKrat");
    keys->addWidget(LabelCislo);
    keys->addWidget(ComboCislo);
    keys->addSpacing(16);
    keys->addWidget(LabelKrat);
    keys->addWidget(ComboKrat);
    keys->addStretch(1);
    column->addLayout(keys);

    LabelTitul = named(new QLabel(this), "LabelTitul");
    Edit1 = named(new QLineEdit(this), "Edit1");
    LabelText = named(new QLabel(this), "LabelText");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setTabChangesFocus(true);
    column->addWidget(LabelTitul);
    column->addWidget(Edit1);
    column->addWidget(LabelText);
    column->addWidget(Memo1, 1);

    auto* buttons = new QHBoxLayout;
    Button2 = named(new QPushButton(this), "Button2");
    Button1 = named(new QPushButton(this), "Button1");
    Button4 = named(new QPushButton(this), "Button4");
    Button5 = named(new QPushButton(this), "Button5");
    Button3 = named(new QPushButton(this), "Button3");
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the title
    // field would then press one of them.
    for (QPushButton* b : {Button2, Button1, Button4, Button5, Button3}) b->setAutoDefault(false);
    for (QPushButton* b : {Button2, Button1, Button4, Button5}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    column->addLayout(buttons);

    // Switching the radio buttons emits this signal twice, for the one going off and the one going
    // on. Only the second is handled, so the filter is applied once.
    connect(kinds_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && !quiet_) RunHandler([this] { RadioTyp1RadioButtonChange(); });
    });
    for (QComboBox* c : {ComboCislo, ComboKrat})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // Filling or setting the boxes from code also emits this signal; quiet_ keeps those
            // changes from applying the filter.
            if (!quiet_) RunHandler([this] { ComboCisloChange(); });
        });
    // textEdited reports only the user's typing, not setText, so quiet_ needs no test here.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        RunHandler([this, text] {
            startEditing();
            // startEditing does nothing when the key has no row, so the value is written only if
            // the dataset really is in an edit or insert.
            if (numera().editing()) numera().setValue(titleColumn(), text);
        });
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike textEdited, textChanged also fires for setPlainText; without this test, merely
        // showing a row would put it into editing.
        if (quiet_) return;
        RunHandler([this] {
            startEditing();
            if (numera().editing()) numera().setValue(textColumn(), Memo1->toPlainText());
        });
    });
    Edit1->installEventFilter(this);
    Memo1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
    FrmNumVyklad = this;
}

TFrmNumVyklad::~TFrmNumVyklad()
{
    if (FrmNumVyklad == this) FrmNumVyklad = nullptr;
}

void TFrmNumVyklad::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmNumVyklad::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // LocaliseNumerologyEditor works on the global instance, so only the window registered there
    // reacts.
    if (event->type() == QEvent::LanguageChange && FrmNumVyklad == this && isVisible()) {
        LocaliseNumerologyEditor();
        // The title and text of the new interface language.
        RunHandler([this] { showCurrentText(); });
    }
}

bool TFrmNumVyklad::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a field takes its red mark away; the message that tells why it
    // is marked takes the focus to another window, which is no leaving.
    if (event->type() == QEvent::FocusOut && (watched == Edit1 || watched == Memo1)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ClearInvalid(static_cast<QWidget*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmNumVyklad::done(int result)
{
    // Every way of closing (Close, Esc, the window's own close) comes here.
    bool mayClose = false;
    // mayClose starts as false, so the dialog closes only when FormClose has run to its end and
    // agreed.
    RunHandler([this, &mayClose] { mayClose = FormClose(); });
    if (mayClose) QDialog::done(result);
}

TFrmNumVyklad::Key TFrmNumVyklad::boxKey() const
{
    Key k;
    // Button id 0 stands for Typ 1 and id 1 for Typ 2. The number list starts at 1, so index 4
    // gives cislo 5; the count list starts at 0x, so its index is the count itself, and no
    // selection counts as 0.
    k.typ = kinds_->checkedId() == 1 ? 2 : 1;
    k.cislo = ComboCislo->currentIndex() + 1;
    k.krat = ComboKrat->currentIndex() < 0 ? 0 : ComboKrat->currentIndex();
    return k;
}

void TFrmNumVyklad::setBoxes(const Key& key)
{
    // Keeps the earlier value and puts it back at the end, so a caller that is already quiet stays
    // quiet.
    const bool was = quiet_;
    quiet_ = true;
    (key.typ == 2 ? RadioTyp1Item1 : RadioTyp1Item0)->setChecked(true);
    ComboCislo->setCurrentIndex(key.cislo - 1);
    ComboKrat->setCurrentIndex(key.krat);
    ComboKrat->setEnabled(key.typ == 2);
    quiet_ = was;
}

void TFrmNumVyklad::FormShow()
{
    LocaliseNumerologyEditor();
    ClearInvalid(Edit1);
    ClearInvalid(Memo1);
    // Clearing and refilling the boxes changes their index several times; the filter must not run
    // on half-filled lists, so it is applied once at the end.
    quiet_ = true;
    RadioTyp1Item0->setChecked(true);
    ComboCislo->clear();
    for (int n = 1; n <= 9; ++n) ComboCislo->addItem(QString::number(n));
    ComboCislo->setCurrentIndex(0);
    ComboKrat->clear();
    for (int k = 0; k <= 9; ++k) ComboKrat->addItem(QString::number(k) + u'x');
    ComboKrat->setCurrentIndex(0);
    ComboKrat->setEnabled(false);
    quiet_ = false;
    // The vibration number 1.
    ApplyNumerologyFilter();
}

// Returns true when nothing is pending or the text was posted. Returns false when the title or,
// checked second, the body is empty; that field is marked and the edit stays open with its
// contents.
bool TFrmNumVyklad::SaveNumerologyText()
{
    db::Dataset& t = numera();
    if (!t.editing()) return true;
    if (t.text(titleColumn()).isEmpty()) {
        MarkInvalid(Edit1);
        return false;
    }
    if (t.text(textColumn()).isEmpty()) {
        MarkInvalid(Memo1);
        return false;
    }
    t.post();
    // ApplyNumerologyFilter calls back into this method, and the recursion ends there because
    // nothing is being edited after the post. Posting first is therefore essential.
    ApplyNumerologyFilter();
    return true;
}

// True tells the caller to stop: the pending text could not be saved and the user has been told.
// False means that nothing is pending any more.
bool TFrmNumVyklad::incompleteStays()
{
    if (SaveNumerologyText()) return false;
    ShowInformation(PhraseText(kIncompleteText));
    return true;
}

void TFrmNumVyklad::ApplyNumerologyFilter()
{
    // Changing a box saves the pending text first. With a text begun for number 3 and the box
    // moved to 5, a complete text is posted under 3 and 5 is shown; an incomplete one sends the
    // boxes back to 3.
    if (incompleteStays()) {
        // The pending text keeps the key it was begun for.
        setBoxes(key_);
        return;
    }
    const Key k = boxKey();
    db::Dataset& t = numera();
    t.setFiltered(false);
    // The key is captured by value because the dataset goes on using the filter after this method
    // has returned. The count is compared for Typ 2 only.
    t.setFilter([k](const db::Record& r) {
        if (r.value(QStringLiteral("Typ")).toInt() != k.typ) return false;
        if (r.value(QStringLiteral("Cislo")).toInt() != k.cislo) return false;
        return k.typ != 2 || r.value(QStringLiteral("Krat")).toInt() == k.krat;
    });
    t.setFiltered(true);
    t.first();
    key_ = k;
    // New is offered only when the key has no text, and Delete only when it has one, so this
    // window does not add a second text to a key.
    Button2->setEnabled(t.isEmpty());
    Button5->setEnabled(!t.isEmpty());
    showCurrentText();
}

void TFrmNumVyklad::showCurrentText()
{
    const db::Dataset& t = numera();
    // A new row that is not yet posted counts through editing(), even if the filtered set is
    // otherwise empty.
    const bool onRow = t.editing() || !t.isEmpty();
    quiet_ = true;
    Edit1->setText(onRow ? t.text(titleColumn()) : QString());
    Memo1->setPlainText(onRow ? t.text(textColumn()) : QString());
    // Switches quiet_ off outright instead of restoring it, so a caller cannot rely on staying
    // quiet past this call.
    quiet_ = false;
    // Without a text there is nothing to type into: New makes one.
    Edit1->setReadOnly(!onRow);
    Memo1->setReadOnly(!onRow);
}

void TFrmNumVyklad::startEditing()
{
    db::Dataset& t = numera();
    // Runs at each keystroke, but only the first one, in Browse state, opens the edit; an edit or
    // insert already under way goes on untouched.
    if (t.state() == db::DatasetState::Browse && !t.isEmpty()) t.edit();
}

void TFrmNumVyklad::RadioTyp1RadioButtonChange()
{
    // The count applies to Typ 2 alone, which is button id 1. If the filter call then refuses the
    // change, setBoxes puts this enabled state back as well.
    ComboKrat->setEnabled(kinds_->checkedId() == 1);
    ApplyNumerologyFilter();
}

void TFrmNumVyklad::ComboCisloChange() { ApplyNumerologyFilter(); }

void TFrmNumVyklad::Button1Click()
{
    if (!SaveNumerologyText()) ShowInformation(PhraseText(kIncompleteText));
}

void TFrmNumVyklad::Button2Click()
{
    if (incompleteStays()) return;
    db::Dataset& t = numera();
    const Key k = boxKey();
    t.insert();
    t.setValue(QStringLiteral("Typ"), k.typ);
    t.setValue(QStringLiteral("Cislo"), k.cislo);
    // The count box's position also for vibration texts, where it is off.
    t.setValue(QStringLiteral("Krat"), ComboKrat->currentIndex());
    const QString number = QString::number(k.cislo);
    // Suggests a title: for number 4 and count 3, phrase 434 followed by " 4: 3x"; for a Typ 1
    // text, phrase 166 followed by " 4".
    t.setValue(titleColumn(), k.typ == 2 ? PhraseText(434) + u' ' + number + QStringLiteral(": ") +
                                               QString::number(k.krat) + u'x'
                                         : PhraseText(166) + u' ' + number);
    // From here on the pending row belongs to this key, and a refused box change returns to it.
    key_ = k;
    showCurrentText();
    // The title is already filled in, so the body is what is still needed before the row can be
    // saved.
    Memo1->setFocus();
}

void TFrmNumVyklad::Button3Click()
{
    // reject() ends in done(), so this button passes the same FormClose check as Esc.
    reject();
}

void TFrmNumVyklad::Button4Click()
{
    db::Dataset& t = numera();
    // Drops what was typed since the last save; the fields are then refilled from the dataset.
    if (t.editing()) t.cancel();
    ClearInvalid(Edit1);
    ClearInvalid(Memo1);
    // A cancelled insert leaves the boxes' key without a text again.
    Button2->setEnabled(t.isEmpty());
    Button5->setEnabled(!t.isEmpty());
    showCurrentText();
}

void TFrmNumVyklad::Button5Click()
{
    db::Dataset& t = numera();
    // A new row not yet posted can be deleted too, so an empty set alone is no reason to leave.
    if (!t.editing() && t.isEmpty()) return;
    if (AskQuestion(PhraseText(1239)) != kAnswerYes) return;
    // Cancelling comes first: a new row is gone with that and the set is empty again, while a
    // changed row falls back to its stored form and is then removed.
    if (t.editing()) t.cancel();
    if (!t.isEmpty()) t.remove();
    ClearInvalid(Edit1);
    ClearInvalid(Memo1);
    // Nothing is pending now, so this goes straight to filtering and brings the buttons and fields
    // up to date.
    ApplyNumerologyFilter();
}

bool TFrmNumVyklad::FormClose()
{
    // An incomplete text keeps the window open, with the filter still on its key; a complete one
    // is saved on the way out.
    if (incompleteStays()) return false;
    // The report and the lookups read the whole table.
    numera().setFiltered(false);
    return true;
}

}  // namespace caelivo

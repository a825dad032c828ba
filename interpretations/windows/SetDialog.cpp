// interpretations/windows/SetDialog.cpp - naming a new or the current
// interpretation set.
#include "interpretations/windows/SetDialog.h"

#include "core/Phrases.h"
#include "forms/FieldMarks.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/InterpretationTables.h"
#include "people/PostingRules.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Edits the name and description of an interpretation set in one dialog that serves two cases,
// told apart by NewSetMode. FormShow fills the fields from the current TableSada row, and
// Button1Click either hands them to CreateInterpretationSet or writes them to that row and posts
// it. Every way of closing passes through done, where FormClose cancels whatever edit is still
// open on the table. A blank name is marked and keeps the dialog open.
db::Dataset& sets() { return InterpretationTables->TableSada; }

}  // namespace

void LocaliseSetDialog()
{
    if (!FrmSada) return;
    FrmSada->setWindowTitle(PhraseText(507));
    FrmSada->Label1->setText(PhraseText(480) + QLatin1Char(':'));
    FrmSada->Label2->setText(PhraseText(1354) + QLatin1Char(':'));
    FrmSada->Button2->setText(PhraseText(1029));
    FrmSada->Button1->setText(PhraseText(299));
}

TFrmSada::TFrmSada(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSada"));
    resize(420, 300);
    auto* column = new QVBoxLayout(this);
    Label1 = named(new QLabel(this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setMaxLength(kSetNameMaxLength);
    Label2 = named(new QLabel(this), "Label2");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    // An initializer list needs one element type, so the three different widget pointers are cast
    // to QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label2)})
        column->addWidget(w);
    column->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = named(new QPushButton(this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    Edit1->installEventFilter(this);
    // textEdited fires only for the user's typing, not for setText, so the first keystroke takes
    // the mark away.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { ClearInvalid(Edit1); });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    FrmSada = this;
}

TFrmSada::~TFrmSada()
{
    if (FrmSada == this) FrmSada = nullptr;
}

void TFrmSada::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmSada::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmSada == this && isVisible()) LocaliseSetDialog();
}

bool TFrmSada::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only observes the loss of focus; the event still goes on to the line edit.
    if (watched == Edit1 && event->type() == QEvent::FocusOut) RunHandler([this] { Edit1Exit(); });
    return QDialog::eventFilter(watched, event);
}

void TFrmSada::done(int result)
{
    // The table is settled before the dialog ends, so the caller gets control back with no edit
    // left open by this dialog.
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

void TFrmSada::FormShow()
{
    LocaliseSetDialog();
    // The same dialog is shown again and again, so a mark must not carry over into a new opening.
    ClearInvalid(Edit1);
    // The fields show the row the rule editor left: a new empty one or the
    // current set.
    Edit1->setText(sets().text(QStringLiteral("Nazev")).left(kSetNameMaxLength));
    // Only the name has a length limit: one of 120 characters would appear as its first 100, while
    // the description is shown whole.
    Memo1->setPlainText(sets().text(QStringLiteral("Popis")));
    Edit1->setFocus();
}

void TFrmSada::FormClose()
{
    ClearInvalid(Edit1);
    if (sets().editing()) sets().cancel();
}

void TFrmSada::Edit1Exit()
{
    // The mark stays while the name is still blank and the focus went to a
    // message about it.
    if (!Edit1->text().trimmed().isEmpty()) ClearInvalid(Edit1);
}

void TFrmSada::Button1Click()
{
    // Spaces at both ends are dropped before the test, so a name of blanks alone counts as empty.
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        MarkInvalid(Edit1);
        return;
    }
    const QString description = Memo1->toPlainText();
    if (NewSetMode == 1) {
        try {
            CreateInterpretationSet(name, description, RuleTableRandom);
        } catch (const DbError& e) {
            // The dialog stays open after a failed creation, with the typed name and description
            // still in the fields.
            ShowInformation(PhraseText(2294) + QLatin1Char('\n') + e.cause());
            return;
        }
    } else {
        db::Dataset& t = sets();
        // With no set in the table there is no row to rename, so nothing is written and the dialog
        // stays open.
        if (t.isEmpty()) return;
        // The row may already be in an editing state; edit is called only when it is not.
        if (!t.editing()) t.edit();
        t.setValue(QStringLiteral("Nazev"), name);
        t.setValue(QStringLiteral("Popis"), description);
        try {
            t.post();
        } catch (const ChangeNotSaved&) {
            // ChangeNotSaved is passed on as it is to the guard around the click; its handler must
            // stand before the one for DbError to be tried first.
            throw;
        } catch (const DbError& e) {
            ReportNotSaved(e);
        }
    }
    ClearInvalid(Edit1);
    accept();
}

void TFrmSada::Button2Click()
{
    ClearInvalid(Edit1);
    reject();
}

}  // namespace caelivo

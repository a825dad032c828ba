// interpretations/windows/CeltTreeEditor.cpp - the editor of the tree texts (TFrmKelt).
#include "interpretations/windows/CeltTreeEditor.h"

#include "core/ChartModel.h"
#include "core/NotSaved.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationTables.h"
#include "people/PostingRules.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DatasetModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace caelivo {

// Edits the tree texts directly in the shared TableKelt, so the table's current row and its
// editing state are what the grid and the memo have in common. Showing the window runs FormShow,
// which orders the table, selects its current row and lets fillMemo load the text. Typing goes
// through Memo1Change into the pending row, and PostEdit alone sends it on, called by the save
// button, by a change of row and by done. The filling_ flag keeps loaded text from being taken for
// typed text.
TFrmKelt::TFrmKelt(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmKelt"));
    FrmKelt = this;
    setModal(true);
    resize(720, 520);

    Grid1 = named(new QTableView(this), "Grid1");
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setMaximumWidth(200);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font = Memo1->font();
    font.setPointSize(14);
    Memo1->setFont(font);
    Button1 = named(new QPushButton(this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    // Push buttons in a QDialog are auto-default, so Enter pressed in the grid would otherwise
    // trigger one of them.
    for (QPushButton* b : {Button1, Button2}) b->setAutoDefault(false);

    auto* rows = new QHBoxLayout;
    rows->addWidget(Grid1);
    rows->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(rows, 1);
    column->addLayout(buttons);

    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded([this] { Memo1Change(); }));
    connect(Grid1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { RunHandler([=, this] { Grid1RowChosen(index.row()); }); });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
}

TFrmKelt::~TFrmKelt()
{
    // Cleared only while it still points here, so another instance that has registered since keeps
    // its entry.
    if (FrmKelt == this) FrmKelt = nullptr;
}

db::Dataset* TFrmKelt::table() const
{
    // Asked anew on each call; null stands both for missing datasets and for a closed table, so
    // callers need one test.
    InterpretationDatasets* t = InterpretationTables;
    return t && t->TableKelt.isOpen() ? &t->TableKelt : nullptr;
}

void LocaliseCeltTreeEditor(TFrmKelt* w)
{
    w->setWindowTitle(PhraseText(1266));
    w->Button1->setText(PhraseText(299));
    w->Button2->setText(PhraseText(1029));
}

void TFrmKelt::FormShow()
{
    LocaliseCeltTreeEditor(this);
    db::Dataset* t = table();
    if (!t) {
        Memo1->setReadOnly(true);
        return;
    }
    Memo1->setReadOnly(false);
    // The current row (the person's tree) stays current through the new order.
    t->setOrder(StromColumn);
    // Made once, at the first showing that finds the table open; later showings keep it and only
    // set its field and reload.
    if (!model_) {
        model_ = new ui::DatasetModel(*t, this);
        Grid1->setModel(model_);
    }
    model_->setFields({StromColumn});
    model_->reload();
    model_->selectCurrent(Grid1);
    fillMemo();
    Memo1->setFocus();
}

void TFrmKelt::fillMemo()
{
    db::Dataset* t = table();
    // setPlainText emits textChanged, which would put the row into editing although nobody typed.
    filling_ = true;
    {
        const QSignalBlocker blocker(Memo1);
        Memo1->setPlainText(t && !t->isEmpty() ? t->text(KeltTextColumn) : QString());
    }
    filling_ = false;
}

void TFrmKelt::Memo1Change()
{
    db::Dataset* t = table();
    if (filling_ || !t || t->isEmpty() || Memo1->isReadOnly()) return;
    // Only the first change begins the edit: typing three letters calls edit() once and setValue
    // three times.
    if (t->state() == db::DatasetState::Browse) t->edit();
    t->setValue(KeltTextColumn, Memo1->toPlainText());
}

bool TFrmKelt::PostEdit()
{
    db::Dataset* t = table();
    // Nothing being edited counts as success, so callers can go on to change the row or close.
    if (!t || t->state() != db::DatasetState::Edit) return true;
    try {
        t->post();
    } catch (const ChangeNotSaved&) {
        return false;  // the posting rule has told the user
    } catch (const DbError& e) {
        // No cached updates: the refused row stays in editing with its text.
        try {
            // The report can itself end in ChangeNotSaved; caught here, the refusal leaves this
            // method as false, as in the branch above.
            ReportNotSaved(e);
        } catch (const ChangeNotSaved&) {
        }
        return false;
    }
    return true;
}

void TFrmKelt::Grid1RowChosen(int row)
{
    db::Dataset* t = table();
    if (!t || !model_) return;
    const int recNo = model_->recNoOfRow(row);
    // A click on the row already current must not post or reload the memo, which would end the
    // edit in progress.
    if (recNo == t->recNo()) return;
    // A changed text is posted before its row is left; a refused one keeps
    // the row and the edit.
    if (!PostEdit()) {
        // The click has already moved the highlight, so it is put back on the row still being
        // edited.
        model_->selectCurrent(Grid1);
        return;
    }
    t->moveTo(recNo);
    model_->selectCurrent(Grid1);
    fillMemo();
}

void TFrmKelt::Button1Click()
{
    PostEdit();
}

void TFrmKelt::Button2Click()
{
    close();
}

void TFrmKelt::done(int result)
{
    // The window's close button, Escape and Close all end here: the edit is
    // posted so that it is neither left pending nor lost at exit.
    bool posted = true;
    RunHandler([&] { posted = PostEdit(); });
    if (posted) QDialog::done(result);
}

void TFrmKelt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance after minimising, and must
    // not reload the memo over a text being typed.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmKelt::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden window needs no new captions now, since FormShow sets them at the next showing.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseCeltTreeEditor(this);
}

}  // namespace caelivo

// interpretations/windows/SetChooserWindow.cpp - choosing the active
// interpretation set.
#include "interpretations/windows/SetChooserWindow.h"

#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationSet.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/ReportChoiceWindow.h"
#include "platform/ui/DatasetModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace caelivo {

// Lets the user pick the active interpretation set from a grid bound to TableSada. The constructor
// publishes the window through FrmVyberSady and installs the ShowSetChooser hook; each opening
// runs FormShow, which looks up the stored set in the table and selects the current row in the
// grid. From then on the table cursor is the shared state: a move in the grid shifts it, the
// description is read from it, and OK passes its Tbl value to ChooseInterpretationSet.
bool ChooseInterpretationSet(const QString& tableName)
{
    if (SelectInterpretationSet(tableName)) return true;
    ShowInformation(PhraseText(2293).arg(tableName));
    return false;
}

void LocaliseSetChooser()
{
    // Without a window there is nothing to label, and FormShow calls this at every opening, so no
    // text is missed.
    if (!FrmVyberSady) return;
    FrmVyberSady->setWindowTitle(PhraseText(1395));
    FrmVyberSady->Button2->setText(PhraseText(1029));
}

TFrmVyberSady::TFrmVyberSady(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmVyberSady"));
    resize(460, 320);
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Grid1 = named(new QTableView(this), "Grid1");
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setFixedWidth(224);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    row->addWidget(Grid1);
    row->addWidget(Memo1, 1);
    column->addLayout(row, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    Button1->setDefault(true);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    FrmVyberSady = this;
    // The report's section window offers the set chooser through this hook.
    ShowSetChooser = [] { return FrmVyberSady ? FrmVyberSady->exec() : 0; };
}

TFrmVyberSady::~TFrmVyberSady()
{
    // Only the instance still published withdraws the pointer and the hook; if another window has
    // replaced it, that one stays reachable.
    if (FrmVyberSady == this) {
        FrmVyberSady = nullptr;
        ShowSetChooser = nullptr;
    }
}

void TFrmVyberSady::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not reset the user's selection.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmVyberSady::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmVyberSady == this && isVisible()) LocaliseSetChooser();
}

void TFrmVyberSady::FormShow()
{
    LocaliseSetChooser();
    db::Dataset& sady = InterpretationTables->TableSada;
    // The model is built once, at the first opening. The connection has to follow setModel,
    // because setModel gives the grid a new selection model.
    if (!model_) {
        model_ = new ui::DatasetModel(sady, this);
        model_->setFields({QStringLiteral("Nazev")});
        Grid1->setModel(model_);
        connect(Grid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) { RunHandler([this, r = current.row()] { Grid1SelectCell(r); }); });
    }
    // The cursor is placed before the grid is told to select the current row, so the chooser opens
    // on the set named in the settings.
    sady.locate(QStringLiteral("Tbl"), ReadSetting(QStringLiteral("Sada"), kDefaultInterpretationSet));
    model_->reload();
    Grid1->setColumnWidth(0, 220);
    model_->selectCurrent(Grid1);
    // Called directly because currentRowChanged stays silent when the selected row is the same as
    // before.
    showDescription();
}

void TFrmVyberSady::Grid1SelectCell(int row)
{
    db::Dataset& sady = InterpretationTables->TableSada;
    // The row is -1 when the grid has no current index; the cursor then stays where it was.
    if (row < 0 || row >= sady.recordCount()) return;
    sady.moveTo(row);
    showDescription();
}

void TFrmVyberSady::showDescription()
{
    const db::Dataset& sady = InterpretationTables->TableSada;
    Memo1->setPlainText(sady.isEmpty() ? QString() : sady.text(QStringLiteral("Popis")));
}

void TFrmVyberSady::Button1Click()
{
    const db::Dataset& sady = InterpretationTables->TableSada;
    if (sady.isEmpty()) return;
    // A refused set leaves the window open for another choice, while accept ends exec with 1.
    if (ChooseInterpretationSet(sady.text(QStringLiteral("Tbl")))) accept();
}

void TFrmVyberSady::Button2Click()
{
    reject();
}

}  // namespace caelivo

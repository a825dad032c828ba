// interpretations/windows/CeltTreeWindow.cpp - the Celtic tree window (TFrmKeltMay).
#include "interpretations/windows/CeltTreeWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/RichTextBarsText.h"
#include "forms/WidgetNames.h"
#include "interpretations/CeltTree.h"
#include "interpretations/CeltTreeReport.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/ReportDocument.h"
#include "interpretations/windows/CeltTreeEditor.h"
#include "interpretations/windows/ReportWindow.h"
#include "platform/richtext/RichTextEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace caelivo {

namespace {

// Turns the birth date of the chart on display into an editable report about its tree. Showing the
// window runs FormShow and then BuildTreeReport, which makes the tree's row current in TableKelt
// and writes the report from that row through a document sink. The same table is shared with the
// editor FrmKelt, which may leave another row current, so each build looks the tree up again.
constexpr int kNoTree = 1265;

}  // namespace

TFrmKeltMay::TFrmKeltMay(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmKeltMay"));
    FrmKeltMay = this;
    resize(640, 560);

    auto* column = new QVBoxLayout(this);
    const ReportEditorParts parts = AddReportEditor(this, column);
    // The editor, the three save buttons and the check box come from the shared helper; the
    // members only point to them, and this class connects just the check box.
    RTF1 = parts.editor;
    ButtRTF = parts.rtf;
    ButtTXT = parts.txt;
    ButtPDF = parts.pdf;
    CheckBox1 = parts.openSaved;
    column->addWidget(RTF1, 1);
    const auto button = [this](const char* name) {
        auto* b = named(new QPushButton(this), name);
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("Button1");
    Button2 = button("Button2");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addStretch(1);
    bottom->addWidget(Button2);
    column->addLayout(bottom);

    // Connected to clicked and not to toggled, so FormShow can set the box from the setting
    // without writing the setting back.
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Change(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
}

TFrmKeltMay::~TFrmKeltMay()
{
    if (FrmKeltMay == this) FrmKeltMay = nullptr;
}

void LocaliseCeltTreeWindow(TFrmKeltMay* w)
{
    w->setWindowTitle(PhraseText(1124));
    w->CheckBox1->setText(PhraseText(1133));
    w->Button1->setText(PhraseText(1012));
    w->Button2->setText(PhraseText(1029));
    LocaliseRichTextBars(*w->RTF1);
    QAction* open = w->RTF1->action(richtext::EditorAction::OpenFile);
    open->setIcon(w->style()->standardIcon(QStyle::SP_DialogOpenButton));
    open->setToolTip(QStringLiteral("RTF"));
}

void TFrmKeltMay::FormShow()
{
    LocaliseCeltTreeWindow(this);
    CheckBox1->setChecked(ReadSettingFlag(QStringLiteral("RTFOpen"), true));
    BuildTreeReport();
}

bool TFrmKeltMay::BuildTreeReport()
{
    InterpretationDatasets* tables = InterpretationTables;
    // The tree is looked up before the editor is touched: without it the
    // editor keeps what it showed.
    if (!tables || !LookupCeltTree(tables->TableKelt, CeltTreeSign(Persons[ChartMode].Datum), StromColumn, KeltTextColumn)) {
        ShowInformation(PhraseText(kNoTree));
        return false;
    }
    QTextDocument* doc = RTF1->document();
    // Reached only after a successful lookup; whatever was typed into the former report is dropped
    // here.
    RTF1->clear();
    {
        // One edit block, laid out once; the build is no step to undo.
        QTextCursor block(doc);
        block.beginEditBlock();
        DocumentReportSink sink(*doc);
        BuildCeltTreeReport(sink, tables->TableKelt);
        block.endEditBlock();
    }
    // Done after the block is closed, so that the whole build leaves the undo history at once.
    doc->clearUndoRedoStacks();
    // A fresh report counts as unchanged until the user edits it.
    RTF1->setModified(false);
    RTF1->moveCursor(QTextCursor::Start);
    return true;
}

void TFrmKeltMay::Button1Click()
{
    if (!FrmKelt) return;
    // Modal: the next line runs when the editor has closed, and the editor stays open while a post
    // is refused.
    FrmKelt->exec();
    // Replaces the report, the user's own changes included, and returns to the tree of the birth
    // date even if another one was chosen in the editor.
    BuildTreeReport();
}

void TFrmKeltMay::Button2Click()
{
    close();
}

void TFrmKeltMay::CheckBox1Change()
{
    WriteSettingFlag(QStringLiteral("RTFOpen"), CheckBox1->isChecked());
}


void TFrmKeltMay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing by the window system, as after minimising, would otherwise rebuild the report and
    // lose the user's changes to it.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmKeltMay::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the captions follow the language here; the report keeps the language it was built in
    // until the next build, which spares the user's changes.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseCeltTreeWindow(this);
}

}  // namespace caelivo

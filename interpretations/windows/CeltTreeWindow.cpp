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
#include "platform/richtext/TextExport.h"
#include "platform/shell/DesktopOpen.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace caelivo {

namespace {

constexpr int kNoTree = 1265;

}  // namespace

TFrmKeltMay::TFrmKeltMay(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmKeltMay"));
    FrmKeltMay = this;
    resize(640, 560);

    RTF1 = named(new richtext::RichTextEditor(this), "RTF1");
    RTF1->setOpenFileOffered(true);
    RTF1->setTabChangesFocus(false);
    QFont font = RTF1->font();
    font.setPointSize(14);
    RTF1->setDefaultFont(font);

    const auto button = [this](const char* name, const QString& text = {}) {
        auto* b = named(new QPushButton(text, this), name);
        b->setAutoDefault(false);
        return b;
    };
    ButtRTF = button("ButtRTF", QStringLiteral("RTF"));
    ButtTXT = button("ButtTXT", QStringLiteral("TXT"));
    ButtPDF = button("ButtPDF", QStringLiteral("PDF"));
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    Button1 = button("Button1");
    Button2 = button("Button2");

    auto* column = new QVBoxLayout(this);
    column->addWidget(RTF1->formatBar(this));
    auto* second = new QHBoxLayout;
    QToolBar* edit = RTF1->editBar(this);
    if (auto* open = qobject_cast<QToolButton*>(edit->widgetForAction(RTF1->action(richtext::EditorAction::OpenFile))))
        open->setToolButtonStyle(Qt::ToolButtonIconOnly);
    second->addWidget(edit);
    for (QWidget* w : {static_cast<QWidget*>(ButtRTF), static_cast<QWidget*>(ButtTXT),
                       static_cast<QWidget*>(ButtPDF), static_cast<QWidget*>(CheckBox1)})
        second->addWidget(w);
    second->addStretch(1);
    column->addLayout(second);
    column->addWidget(RTF1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addStretch(1);
    bottom->addWidget(Button2);
    column->addLayout(bottom);

    connect(ButtRTF, &QPushButton::clicked, this, Guarded([this] { ButtRTFClick(); }));
    connect(ButtTXT, &QPushButton::clicked, this, Guarded([this] { ButtTXTClick(); }));
    connect(ButtPDF, &QPushButton::clicked, this, Guarded([this] { ButtPDFClick(); }));
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Change(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(RTF1, &richtext::RichTextEditor::openFileRequested, this, Guarded([this] { OpenFileClick(); }));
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
    RTF1->clear();
    {
        // One edit block, laid out once; the build is no step to undo.
        QTextCursor block(doc);
        block.beginEditBlock();
        DocumentReportSink sink(*doc);
        BuildCeltTreeReport(sink, tables->TableKelt);
        block.endEditBlock();
    }
    doc->clearUndoRedoStacks();
    RTF1->setModified(false);
    RTF1->moveCursor(QTextCursor::Start);
    return true;
}

void TFrmKeltMay::Button1Click()
{
    if (!FrmKelt) return;
    FrmKelt->exec();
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

void TFrmKeltMay::ButtRTFClick() { SaveEditorDocument(this, *RTF1, ReportFileKind::Rtf); }
void TFrmKeltMay::ButtTXTClick() { SaveEditorDocument(this, *RTF1, ReportFileKind::Txt); }
// A4 with the report's margins and page numbers.
void TFrmKeltMay::ButtPDFClick() { SaveEditorDocument(this, *RTF1, ReportFileKind::Pdf); }
void TFrmKeltMay::OpenFileClick() { OpenRtfInEditor(this, *RTF1); }

void TFrmKeltMay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmKeltMay::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseCeltTreeWindow(this);
}

}  // namespace caelivo

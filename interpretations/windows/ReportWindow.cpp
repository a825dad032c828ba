// interpretations/windows/ReportWindow.cpp - the report window (TFrmTextyVykladu).
#include "interpretations/windows/ReportWindow.h"

#include "core/Phrases.h"
#include "core/Settings.h"
#include "drawing/ChartJpg.h"
#include "drawing/ChartPicture.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/RichTextBarsText.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/ReportBuilder.h"
#include "interpretations/ReportDocument.h"
#include "interpretations/ReportValues.h"
#include "platform/richtext/RichTextEditor.h"
#include "platform/richtext/TextExport.h"
#include "platform/shell/DesktopOpen.h"

#include <QAction>
#include <QCheckBox>
#include <QStyle>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace caelivo {

namespace {

constexpr int kPictureFailed = 1600;
constexpr int kNotSaved = 2291;
constexpr int kNotOpened = 2292;

QString chooseFile(QWidget* parent, const ReportFileRequest& r)
{
    if (ChooseReportFile) return ChooseReportFile(r);
    // "RTF (*.rtf) | *.RTF": the part before the bar is what the dialog shows.
    QFileDialog dialog(parent, QString(), QDir::currentPath(), r.filter.section(u'|', 0, 0).trimmed());
    if (r.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(r.suffix);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

ReportServices reportServices()
{
    ReportServices s;
    if (InterpretationDatasets* t = InterpretationTables) {
        s.rules = &t->TableAstro;
        s.symbol = &t->TableSymbol;
        s.numera = &t->TableNumera;
        s.kelt = &t->TableKelt;
    }
    // Paints and timers go on; clicks and keys wait for the report.
    s.letPendingRun = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    s.makePicture = MakeReportPicture;
    s.inform = ShowInformation;
    return s;
}

}  // namespace

QString MakeReportPicture()
{
    const QImage& bitmap = Image1().bitmap();
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0) return {};
    const QString file = QDir::current().filePath(kReportPictureFile);
    const QString failure = SaveChartJpg(file, ReadSettingFlag(QStringLiteral("JPGBW"), true));
    if (!failure.isEmpty()) {
        ShowInformation(PhraseText(kPictureFailed) + u' ' + QDir::toNativeSeparators(file) + u'\n' + failure);
        return {};
    }
    return file;
}

TFrmTextyVykladu::TFrmTextyVykladu(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmTextyVykladu"));
    FrmTextyVykladu = this;
    resize(671, 539);

    RTF1 = named(new richtext::RichTextEditor(this), "RTF1");
    RTF1->setPicturesAllowed(true);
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
    ButtObr = button("ButtObr");
    Button1 = button("Button1");

    auto* column = new QVBoxLayout(this);
    column->addWidget(RTF1->formatBar(this));
    auto* second = new QHBoxLayout;
    QToolBar* edit = RTF1->editBar(this);
    // The open command has no caption of its own: it shows its icon.
    if (auto* open = qobject_cast<QToolButton*>(edit->widgetForAction(RTF1->action(richtext::EditorAction::OpenFile))))
        open->setToolButtonStyle(Qt::ToolButtonIconOnly);
    second->addWidget(edit);
    for (QWidget* w : {static_cast<QWidget*>(ButtRTF), static_cast<QWidget*>(ButtTXT),
                       static_cast<QWidget*>(ButtPDF), static_cast<QWidget*>(CheckBox1)})
        second->addWidget(w);
    second->addStretch(1);
    second->addWidget(ButtObr);
    column->addLayout(second);
    column->addWidget(RTF1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    column->addLayout(bottom);

    connect(ButtObr, &QPushButton::clicked, this, Guarded([this] { ButtObrClick(); }));
    connect(ButtRTF, &QPushButton::clicked, this, Guarded([this] { ButtRTFClick(); }));
    connect(ButtTXT, &QPushButton::clicked, this, Guarded([this] { ButtTXTClick(); }));
    connect(ButtPDF, &QPushButton::clicked, this, Guarded([this] { ButtPDFClick(); }));
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Change(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(RTF1, &richtext::RichTextEditor::openFileRequested, this, Guarded([this] { OpenFileClick(); }));
}

TFrmTextyVykladu::~TFrmTextyVykladu()
{
    if (FrmTextyVykladu == this) FrmTextyVykladu = nullptr;
}

void LocaliseReportForm()
{
    TFrmTextyVykladu* w = FrmTextyVykladu;
    if (!w) return;
    w->setWindowTitle(PhraseText(326));
    w->CheckBox1->setText(PhraseText(1133));
    w->ButtObr->setText(PhraseText(650));
    w->Button1->setText(PhraseText(1029));
    LocaliseRichTextBars(*w->RTF1);
    // The open command reads RTF files only: the style's open icon and the
    // format's name.
    QAction* open = w->RTF1->action(richtext::EditorAction::OpenFile);
    open->setIcon(w->style()->standardIcon(QStyle::SP_DialogOpenButton));
    open->setToolTip(QStringLiteral("RTF"));
}

void TFrmTextyVykladu::FormShow()
{
    LocaliseReportForm();
    CheckBox1->setChecked(ReadSettingFlag(QStringLiteral("RTFOpen"), true));
    ButtObr->setVisible(ReportMode != kNumerologyReport);
    QTextDocument* doc = RTF1->document();
    RTF1->clear();
    ReportBuilding = 1;
    {
        // One edit block, laid out once; the build is no step to undo.
        QTextCursor block(doc);
        block.beginEditBlock();
        DocumentReportSink sink(*doc);
        try {
            BuildReport(ReportMode, sink, reportServices());
        } catch (...) {
            block.endEditBlock();
            ReportBuilding = 0;
            throw;
        }
        block.endEditBlock();
    }
    doc->clearUndoRedoStacks();
    RTF1->setModified(false);
    ReportBuilding = 0;
    RTF1->moveCursor(QTextCursor::Start);
    RTF1->setFocus();
}

void TFrmTextyVykladu::FormClose()
{
    QFile::remove(QDir::current().filePath(kReportPictureFile));
}

void TFrmTextyVykladu::ButtObrClick()
{
    const QString file = MakeReportPicture();
    if (file.isEmpty()) return;
    if (ReportBuilding) {
        DocumentReportSink(*RTF1->document()).add(RunKind::Picture, file);
    } else {
        QTextCursor caret = RTF1->textCursor();
        DocumentReportSink(caret).add(RunKind::Picture, file);
    }
}

void TFrmTextyVykladu::ButtRTFClick() { SaveEditorDocument(this, *RTF1, ReportFileKind::Rtf); }
void TFrmTextyVykladu::ButtTXTClick() { SaveEditorDocument(this, *RTF1, ReportFileKind::Txt); }
void TFrmTextyVykladu::ButtPDFClick() { SaveEditorDocument(this, *RTF1, ReportFileKind::Pdf); }
void TFrmTextyVykladu::OpenFileClick() { OpenRtfInEditor(this, *RTF1); }

void TFrmTextyVykladu::CheckBox1Change()
{
    WriteSettingFlag(QStringLiteral("RTFOpen"), CheckBox1->isChecked());
}

void TFrmTextyVykladu::Button1Click()
{
    close();
}

void TFrmTextyVykladu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmTextyVykladu::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TFrmTextyVykladu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmTextyVykladu == this && isVisible()) LocaliseReportForm();
}

void SaveEditorDocument(QWidget* parent, richtext::RichTextEditor& editor, ReportFileKind kind)
{
    const QString suffix = kind == ReportFileKind::Rtf ? QStringLiteral("rtf")
                           : kind == ReportFileKind::Txt ? QStringLiteral("txt")
                                                         : QStringLiteral("pdf");
    const QString upper = suffix.toUpper();
    const QString file =
        chooseFile(parent, {true, suffix, upper + QStringLiteral(" (*.") + suffix + QStringLiteral(") | *.") + upper});
    if (file.isEmpty()) return;
    const QTextDocument& document = *editor.document();
    const richtext::SaveResult r = kind == ReportFileKind::Rtf   ? richtext::SaveRtf(document, file)
                                   : kind == ReportFileKind::Txt ? richtext::SaveText(document, file)
                                                                 : richtext::SavePdf(document, file);
    if (!r.ok) {
        ShowInformation(PhraseText(kNotSaved) + u' ' + QDir::toNativeSeparators(file) + u'\n' + r.reason);
        return;
    }
    if (ReadSettingFlag(QStringLiteral("RTFOpen"), true)) shell::OpenFile(file);
}

void OpenRtfInEditor(QWidget* parent, richtext::RichTextEditor& editor)
{
    const QString file = chooseFile(parent, {false, QStringLiteral("rtf"), QStringLiteral("RTF (*.rtf) | *.RTF")});
    if (file.isEmpty()) return;
    const richtext::RtfReadResult r = editor.openRtfFile(file);
    if (!r.ok())
        ShowInformation(PhraseText(kNotOpened) + u' ' + QDir::toNativeSeparators(file) + u'\n' + r.description);
}

}  // namespace caelivo

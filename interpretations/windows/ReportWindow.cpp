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

// Shows the interpretation report in an editable window and moves documents between that editor
// and files. A showing by the program runs FormShow, which clears the editor and has BuildReport
// write into it through a DocumentReportSink, with the tables, picture maker and message box
// handed over by reportServices. ReportBuilding marks the time of that build, and closing removes
// the chart picture file. AddReportEditor, SaveEditorDocument and OpenRtfInEditor take their
// window and editor as arguments, so they work without TFrmTextyVykladu.
constexpr int kPictureFailed = 1600;
constexpr int kNotSaved = 2291;
constexpr int kNotOpened = 2292;

// Gives the chosen path, or an empty string on cancel, which the callers take as a reason to stop
// silently. A set ChooseReportFile replaces the dialog entirely, so none is opened here then.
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
    // Without loaded tables the four pointers keep the defaults of ReportServices, and the report
    // is still started.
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
    // No pixels means that no file is written and no message shown; ButtObrClick then inserts
    // nothing.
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

    auto* column = new QVBoxLayout(this);
    const ReportEditorParts parts = AddReportEditor(this, column);
    RTF1 = parts.editor;
    RTF1->setPicturesAllowed(true);
    ButtRTF = parts.rtf;
    ButtTXT = parts.txt;
    ButtPDF = parts.pdf;
    CheckBox1 = parts.openSaved;
    ButtObr = named(new QPushButton(this), "ButtObr");
    ButtObr->setAutoDefault(false);
    parts.row->addWidget(ButtObr);
    column->addWidget(RTF1, 1);
    Button1 = named(new QPushButton(this), "Button1");
    Button1->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    column->addLayout(bottom);

    connect(ButtObr, &QPushButton::clicked, this, Guarded([this] { ButtObrClick(); }));
    // Connected to clicked rather than toggled, so the setChecked in FormShow does not write the
    // setting back.
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Change(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

TFrmTextyVykladu::~TFrmTextyVykladu()
{
    // Only the instance the global points to clears it, so a second window stays reachable when
    // the first one ends.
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
    // Set before BuildReport because letPendingRun can process events in the middle of the build;
    // ButtObrClick reads the flag to decide where a picture goes.
    ReportBuilding = 1;
    {
        // One edit block, laid out once; the build is no step to undo.
        QTextCursor block(doc);
        block.beginEditBlock();
        DocumentReportSink sink(*doc);
        // A failing build must still close the edit block and lower the flag: an open block would
        // hold back the document's layout, and a raised flag would send later pictures to the end.
        // The exception then goes on to the caller.
        try {
            BuildReport(ReportMode, sink, reportServices());
        } catch (...) {
            block.endEditBlock();
            ReportBuilding = 0;
            throw;
        }
        block.endEditBlock();
    }
    // Must follow endEditBlock, since closing the block leaves the whole build as one undo step.
    // Without this the first undo would take the report away.
    doc->clearUndoRedoStacks();
    // The build itself counts as a change, so the flag is reset to mark only what is edited from
    // here on.
    RTF1->setModified(false);
    ReportBuilding = 0;
    RTF1->moveCursor(QTextCursor::Start);
    RTF1->setFocus();
}

void TFrmTextyVykladu::FormClose()
{
    // A missing file just makes remove return false, which is ignored: a report without a picture
    // closes the same way.
    QFile::remove(QDir::current().filePath(kReportPictureFile));
}

void TFrmTextyVykladu::ButtObrClick()
{
    const QString file = MakeReportPicture();
    if (file.isEmpty()) return;
    if (ReportBuilding) {
        DocumentReportSink(*RTF1->document()).add(RunKind::Picture, file);
    } else {
        // textCursor() returns a copy that is still tied to the document, so the picture appears
        // in the editor without a setTextCursor.
        QTextCursor caret = RTF1->textCursor();
        DocumentReportSink(caret).add(RunKind::Picture, file);
    }
}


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
    // A restore from the minimised state arrives as a spontaneous event; building then would throw
    // away the user's edits.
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
    // Only the captions change here; the report text stays in the language it was built in until
    // the next showing.
    if (event->type() == QEvent::LanguageChange && FrmTextyVykladu == this && isVisible()) LocaliseReportForm();
}

void SaveEditorDocument(QWidget* parent, richtext::RichTextEditor& editor, ReportFileKind kind)
{
    const QString suffix = kind == ReportFileKind::Rtf ? QStringLiteral("rtf")
                           : kind == ReportFileKind::Txt ? QStringLiteral("txt")
                                                         : QStringLiteral("pdf");
    // Kind Txt gives the suffix "txt" and the filter "TXT (*.txt) | *.TXT", of which chooseFile
    // shows the part before the bar.
    const QString upper = suffix.toUpper();
    const QString file =
        chooseFile(parent, {true, suffix, upper + QStringLiteral(" (*.") + suffix + QStringLiteral(") | *.") + upper});
    if (file.isEmpty()) return;
    const QTextDocument& document = *editor.document();
    const richtext::SaveResult r = kind == ReportFileKind::Rtf   ? richtext::SaveRtf(document, file)
                                   : kind == ReportFileKind::Txt ? richtext::SaveText(document, file)
                                                                 : richtext::SavePdf(document, file);
    // A failed write ends here, so the desktop is asked to open only a file that was written.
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

// Makes the widgets as children of the window and adds the format bar and the button row to its
// column, but does not add the editor itself: the caller places it below, as the TFrmTextyVykladu
// constructor does after putting its own button into the row.
ReportEditorParts AddReportEditor(QWidget* window, QVBoxLayout* column)
{
    ReportEditorParts p;
    p.editor = named(new richtext::RichTextEditor(window), "RTF1");
    p.editor->setOpenFileOffered(true);
    p.editor->setTabChangesFocus(false);
    // font() is copied here, so the new size takes effect only through setDefaultFont.
    QFont font = p.editor->font();
    font.setPointSize(14);
    p.editor->setDefaultFont(font);

    const auto button = [window](const char* name, const char* text) {
        auto* b = named(new QPushButton(QString::fromLatin1(text), window), name);
        b->setAutoDefault(false);
        return b;
    };
    p.rtf = button("ButtRTF", "RTF");
    p.txt = button("ButtTXT", "TXT");
    p.pdf = button("ButtPDF", "PDF");
    p.openSaved = named(new QCheckBox(window), "CheckBox1");

    column->addWidget(p.editor->formatBar(window));
    p.row = new QHBoxLayout;
    QToolBar* edit = p.editor->editBar(window);
    // The open command has no caption of its own: it shows its icon.
    if (auto* open = qobject_cast<QToolButton*>(edit->widgetForAction(p.editor->action(richtext::EditorAction::OpenFile))))
        open->setToolButtonStyle(Qt::ToolButtonIconOnly);
    p.row->addWidget(edit);
    for (QWidget* w : {static_cast<QWidget*>(p.rtf), static_cast<QWidget*>(p.txt), static_cast<QWidget*>(p.pdf),
                       static_cast<QWidget*>(p.openSaved)})
        p.row->addWidget(w);
    p.row->addStretch(1);
    column->addLayout(p.row);

    // The handlers outlive this function, so they capture the editor pointer by value instead of
    // the local struct. The window is the connections' context, and they end with it.
    richtext::RichTextEditor* editor = p.editor;
    const auto save = [window, editor](ReportFileKind kind) {
        return Guarded([window, editor, kind] { SaveEditorDocument(window, *editor, kind); });
    };
    QObject::connect(p.rtf, &QPushButton::clicked, window, save(ReportFileKind::Rtf));
    QObject::connect(p.txt, &QPushButton::clicked, window, save(ReportFileKind::Txt));
    QObject::connect(p.pdf, &QPushButton::clicked, window, save(ReportFileKind::Pdf));
    QObject::connect(editor, &richtext::RichTextEditor::openFileRequested, window,
                     Guarded([window, editor] { OpenRtfInEditor(window, *editor); }));
    return p;
}

}  // namespace caelivo

// forms/FrameTabUloz.cpp - layout, options and the two saves of the table export frame.
#include "forms/FrameTabUloz.h"

#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "platform/export/GridPdf.h"
#include "platform/export/GridXls.h"
#include "platform/shell/DesktopOpen.h"
#include "platform/shell/SaveDialog.h"
#include "platform/ui/Grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace caelivo {

namespace {

// Saves a grid of the host window as PDF or XLS and keeps three option flags in step with their
// boxes. Each save gathers what its writer needs and hands saveWith a callback; saveWith asks for
// the path, runs the callback, then reports the error or opens the file. A toggled box writes its
// setting and then emits optionChanged, while LoadOptions and MirrorOption set boxes with signals
// blocked. The constructor leaves captions empty, boxes unticked and grids unbound, so the host
// has to supply these before a save.
const QString kPdfColor = QStringLiteral("PDFColor");
const QString kFitToPage = QStringLiteral("FitToPage");
const QString kOpenAfterSave = QStringLiteral("OpenAfterSave");

}  // namespace

TFrameTabUloz::TFrameTabUloz(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameTabUloz1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* top = new QHBoxLayout(Panel1);
    top->setContentsMargins(4, 2, 4, 2);
    LabelJmeno = new QLabel(Panel1);
    LabelJmeno->setObjectName(QStringLiteral("LabelJmeno"));
    LabelJmeno->setAlignment(Qt::AlignCenter);
    // Names are shown as typed; with automatic format detection, text that looks like markup would
    // be rendered as rich text.
    LabelJmeno->setTextFormat(Qt::PlainText);
    LabelJmeno->setWordWrap(true);
    QFont titleFont = LabelJmeno->font();
    titleFont.setPointSize(18);
    LabelJmeno->setFont(titleFont);
    top->addWidget(LabelJmeno);
    outer->addWidget(Panel1);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(4, 2, 4, 2);
    Button2 = new QPushButton(Panel3);
    Button2->setObjectName(QStringLiteral("Button2"));
    CheckBox1 = new QCheckBox(Panel3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox3 = new QCheckBox(Panel3);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox2 = new QCheckBox(Panel3);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Button3 = new QPushButton(Panel3);
    Button3->setObjectName(QStringLiteral("Button3"));
    // The order of these calls sets the order on screen, which differs from the numbers in the box
    // names.
    row->addWidget(Button2);
    row->addWidget(CheckBox1);
    row->addWidget(CheckBox3);
    row->addWidget(CheckBox2);
    row->addWidget(Button3);
    row->addStretch(1);
    outer->addWidget(Panel3);

    // Hosts call Button2Click/Button3Click themselves when they wrap the
    // save (a host that picks the grid first); otherwise the buttons do.
    connect(Button2, &QPushButton::clicked, this, [this] { RunHandler([this] { Button2Click(); }); });
    // A click drops the returned path; only code that calls Button3Click directly receives it, and
    // such a call runs without this guard.
    connect(Button3, &QPushButton::clicked, this, [this] { RunHandler([this] { Button3Click(); }); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { RunHandler([this] { CheckBox1Change(); }); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { RunHandler([this] { CheckBox2Change(); }); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { RunHandler([this] { CheckBox3Change(); }); });
}

void TFrameTabUloz::BindGrid(ui::Grid* grid)
{
    // The frame only borrows the pointers. A null grid makes the matching save return empty before
    // any dialog opens.
    pdfGrid_ = grid;
    excelGrid_ = grid;
}

void TFrameTabUloz::SetPdfGrid(ui::Grid* grid)
{
    pdfGrid_ = grid;
}

void TFrameTabUloz::SetExcelGrid(ui::Grid* grid)
{
    excelGrid_ = grid;
}

void TFrameTabUloz::SetPdfOrientation(QPageLayout::Orientation orientation)
{
    orientation_ = orientation;
}

void TFrameTabUloz::Localise()
{
    // The captions of Button2 and Button3 also serve as save dialog titles, so a language change
    // reaches the dialogs through here.
    Button2->setText(PhraseText(1215));
    CheckBox1->setText(PhraseText(1216));
    CheckBox3->setText(PhraseText(1217));
    CheckBox2->setText(PhraseText(1133));
    Button3->setText(PhraseText(1218));
}

void TFrameTabUloz::LoadOptions()
{
    // Without the blockers, setChecked would emit toggled, and the handlers would write the
    // settings back and announce a change the user did not make.
    const QSignalBlocker b1(CheckBox1);
    const QSignalBlocker b2(CheckBox2);
    const QSignalBlocker b3(CheckBox3);
    CheckBox1->setChecked(ReadSettingFlag(kPdfColor, true));
    CheckBox3->setChecked(ReadSettingFlag(kFitToPage, true));
    CheckBox2->setChecked(ReadSettingFlag(kOpenAfterSave, true));
}

void TFrameTabUloz::MirrorOption(const QString& key, bool value)
{
    // A key that belongs to none of the three boxes gives null and is ignored.
    QCheckBox* box = key == kPdfColor ? CheckBox1 : key == kFitToPage ? CheckBox3 : key == kOpenAfterSave ? CheckBox2 : nullptr;
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(value);
}

void TFrameTabUloz::CheckBox1Change()
{
    // The setting is written before the signal goes out, so a receiver that reads it finds the new
    // value.
    WriteSettingFlag(kPdfColor, CheckBox1->isChecked());
    emit optionChanged(kPdfColor, CheckBox1->isChecked());
}

void TFrameTabUloz::CheckBox2Change()
{
    WriteSettingFlag(kOpenAfterSave, CheckBox2->isChecked());
    emit optionChanged(kOpenAfterSave, CheckBox2->isChecked());
}

void TFrameTabUloz::CheckBox3Change()
{
    WriteSettingFlag(kFitToPage, CheckBox3->isChecked());
    emit optionChanged(kFitToPage, CheckBox3->isChecked());
}

QString TFrameTabUloz::saveWith(const QString& extension, const QString& filter,
                                const std::function<QString(const QString&)>& write)
{
    // The dialog's title is the caption of the button that opened it.
    const QString title = (extension == u"pdf" ? Button2 : Button3)->text();
    const QString path = shell::AskSaveFileName(window(), title, extension, filter);
    if (path.isEmpty())
        return {};
    // The callback's empty text means success; any other text is the reason shown to the user.
    const QString error = write(path);
    if (!error.isEmpty()) {
        // Phrase 2241 names the failure; the reason follows on its own line.
        ShowInformation(PhraseText(2241) + u'\n' + error);
        return {};
    }
    // Read only now, after the dialog and the write, so the value in force at this moment decides.
    // The path is returned whether or not the file is opened.
    if (ReadSettingFlag(kOpenAfterSave, true))
        shell::OpenFile(path);
    return path;
}

QString TFrameTabUloz::Button2Click()
{
    if (!pdfGrid_)
        return {};
    // The options are collected before the dialog opens and copied into the callback, so a title
    // or flag changed while the dialog is up does not reach this PDF.
    exporting::PdfOptions options;
    options.header = LabelJmeno->text();
    options.footer = PhraseText(1255);
    options.color = ReadSetting(kPdfColor, QStringLiteral("1")) == u"1";
    options.fitToPage = ReadSettingFlag(kFitToPage, true);
    options.orientation = orientation_;
    ui::Grid* grid = pdfGrid_;
    return saveWith(QStringLiteral("pdf"), QStringLiteral("PDF"), [grid, options](const QString& path) {
        const exporting::ExportResult result = exporting::WriteGridPdf(*grid, path, options);
        return result.ok ? QString() : result.error;
    });
}

QString TFrameTabUloz::Button3Click()
{
    if (!excelGrid_)
        return {};
    // The callback holds the grid pointer as it was at the click, so binding another grid during
    // the dialog does not redirect this save.
    ui::Grid* grid = excelGrid_;
    const QString sheet = exporting::SheetName(PhraseText(2240));
    return saveWith(QStringLiteral("xls"), QStringLiteral("Excel"), [grid, sheet](const QString& path) {
        const exporting::ExportResult result = exporting::WriteGridXls(*grid, path, sheet);
        return result.ok ? QString() : result.error;
    });
}

}  // namespace caelivo

// interpretations/windows/ReportWindow.h - the interpretation report window
// (TFrmTextyVykladu, instance FrmTextyVykladu).
//
// Every showing builds the report that ReportMode asks for into an editable
// rich-text editor (the astrological report of the shown charts, or the
// numerology report); other windows may write into the editor afterwards.
// The document can be saved as RTF, plain text or PDF and opened with the
// desktop afterwards (setting RTFOpen); the chart picture can be inserted
// at the caret. Created at start, modeless, top-most.
#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

#include <functional>

class QCheckBox;
class QPushButton;

namespace caelivo {

namespace richtext {
class RichTextEditor;
}

// A file the report window asks for: save (with a default suffix and a
// filter) or open.
struct ReportFileRequest {
    bool save = true;
    QString suffix;  // "rtf", "txt", "pdf"
    QString filter;  // "RTF (*.rtf) | *.RTF" in the dialog's own form
};
// Chooses the file; "" when the user cancels. Default: the file dialog in
// the working directory (overwrite prompt, read-only files hidden).
inline std::function<QString(const ReportFileRequest&)> ChooseReportFile;

// The files an editor's document is saved as.
enum class ReportFileKind { Rtf, Txt, Pdf };

// Asks for a file (ChooseReportFile, else the file dialog over `parent`),
// writes the editor's document there (PDF on A4 with page numbers), shows
// 2291 with the file and the reason when the write fails, and opens the
// written file when the setting RTFOpen is on. The report window and the
// Celtic tree window save through this.
void SaveEditorDocument(QWidget* parent, richtext::RichTextEditor& editor, ReportFileKind kind);

// What the report window and the Celtic tree window share: the editor (14 pt,
// Tab typed, an open command offered) under its format bar, and beside its
// edit bar the RTF, TXT and PDF buttons and the box that opens a saved file.
// The buttons save through SaveEditorDocument. `row` is the edit bar's row,
// ending in a stretch, for a window's own buttons at its right.
struct ReportEditorParts {
    richtext::RichTextEditor* editor = nullptr;
    QPushButton* rtf = nullptr;
    QPushButton* txt = nullptr;
    QPushButton* pdf = nullptr;
    QCheckBox* openSaved = nullptr;
    QHBoxLayout* row = nullptr;
};
ReportEditorParts AddReportEditor(QWidget* window, QVBoxLayout* column);

// Asks for an RTF file and reads it into the editor; a file that cannot be
// read shows 2292 with the file and the reason.
void OpenRtfInEditor(QWidget* parent, richtext::RichTextEditor& editor);

// The chart picture of the report: "sghd.jpg" in the working directory.
inline const QString kReportPictureFile = QStringLiteral("sghd.jpg");

// Writes the chart picture file (on white paper unless setting JPGBW says
// otherwise; no setting changes on any path) and returns its path. A chart
// picture without pixels gives no picture; a failed write is told with
// phrase 1600 and its reason and gives no picture. Both return "".
QString MakeReportPicture();

class TFrmTextyVykladu : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTextyVykladu(QWidget* owner = nullptr);
    ~TFrmTextyVykladu() override;

    void FormShow();
    void FormClose();
    void ButtObrClick();
    void CheckBox1Change();
    void Button1Click();
    // The edit bar's open command: an RTF file replaces the document only
    // when it reads without damage.
    void OpenFileClick();

    richtext::RichTextEditor* RTF1;
    QPushButton* ButtRTF;
    QPushButton* ButtTXT;
    QPushButton* ButtPDF;
    QCheckBox* CheckBox1;  // open after saving
    QPushButton* ButtObr;  // chart picture
    QPushButton* Button1;  // close

    // 1 while FormShow builds the document: the picture is then appended at
    // the end, otherwise inserted at the caret.
    int ReportBuilding = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Saves through `write` to a chosen file; tells a failure with phrase
    // 2291 and its reason; opens the file afterwards when RTFOpen is set.
};

inline TFrmTextyVykladu* FrmTextyVykladu = nullptr;

// Captions of the report window from their phrases.
void LocaliseReportForm();

}  // namespace caelivo

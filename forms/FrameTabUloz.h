// forms/FrameTabUloz.h - the table export frame (TFrameTabUloz).
//
// A title label above a row of two buttons and three boxes that save one
// grid of the host window as a PDF or an XLS file. The boxes mirror the
// flag settings PDFColor, FitToPage and OpenAfterSave (default true) that
// every frame in every window shares; a click on a box writes its setting at
// once, while loading them from the settings emits nothing.
//
// A host binds the grid (PDF1 and Excel1 may be different grids), writes the
// title into LabelJmeno, calls LoadOptions when it is shown and Localise for
// the captions. A save asks for the file in the save dialog of
// platform/shell, writes it whole through a temporary file, and opens it with
// the desktop when OpenAfterSave is on. A failed write keeps any old file,
// shows phrase 2241 with the reason and opens nothing.
#pragma once

#include <QFrame>
#include <QPageLayout>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace caelivo::ui {
class Grid;
}

namespace caelivo {

class TFrameTabUloz : public QFrame {
    Q_OBJECT
public:
    explicit TFrameTabUloz(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* LabelJmeno;     // the table's title, also the PDF page header
    QFrame* Panel3;
    QPushButton* Button2;   // save as PDF
    QCheckBox* CheckBox1;   // PDF in colour (PDFColor)
    QCheckBox* CheckBox3;   // fit to page (FitToPage)
    QCheckBox* CheckBox2;   // open after saving (OpenAfterSave)
    QPushButton* Button3;   // save as XLS

    // The grids the PDF writer (PDF1) and the XLS writer (Excel1) save.
    void BindGrid(ui::Grid* grid);  // both
    void SetPdfGrid(ui::Grid* grid);
    void SetExcelGrid(ui::Grid* grid);
    ui::Grid* PdfGrid() const { return pdfGrid_; }
    ui::Grid* ExcelGrid() const { return excelGrid_; }
    // Page orientation of the PDF (portrait unless the host says otherwise).
    void SetPdfOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation PdfOrientation() const { return orientation_; }

    // Captions: phrases 1215, 1216, 1217, 1133 and 1218.
    void Localise();
    // The three boxes from their settings, without writing them back.
    void LoadOptions();

    // Save as PDF / XLS (the save dialog first; a cancel does nothing).
    // Each returns the path written, empty when nothing was written.
    QString Button2Click();
    QString Button3Click();

    void CheckBox1Change();
    void CheckBox2Change();
    void CheckBox3Change();

    // Sets a box from another frame of the same host without a signal and
    // without writing the setting again (a host with two frames).
    void MirrorOption(const QString& key, bool value);

signals:
    // A box changed by the user; its setting is written already.
    void optionChanged(const QString& key, bool value);

private:
    // Writes the file through `write` (which returns an error text, empty
    // on success); reports a failure with phrase 2241 and opens on success.
    QString saveWith(const QString& extension, const QString& filter,
                     const std::function<QString(const QString& path)>& write);

    ui::Grid* pdfGrid_ = nullptr;
    ui::Grid* excelGrid_ = nullptr;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};

}  // namespace caelivo

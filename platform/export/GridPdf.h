// platform/export/GridPdf.h - a grid written as a PDF document.
//
// A4 pages in the orientation asked, margins in points (left 20, top 50,
// right 20, bottom 50); the title as the page header, the footer text and the
// page number at the foot of every page. The fixed rows of the grid repeat at
// the top of every page, a row is never split between pages, hidden columns
// are left out, merged cells span their block, and the cell mark-up (bold,
// line breaks) is drawn as the grid shows it. In colour the cells take the
// grid's layout (fills, font colours); without it they are black on white
// with lines. Fit to page shrinks a table wider than the page to its width
// (a narrower one keeps its size); otherwise the columns that do not fit go
// on further pages, each with the fixed columns.
#pragma once

#include "platform/export/ExportResult.h"

#include <QPageLayout>
#include <QString>

namespace caelivo::ui {
class Grid;
}

namespace caelivo::exporting {

struct PdfOptions {
    QString header;
    QString footer;
    bool color = true;
    bool fitToPage = true;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Writes the whole file through a temporary file in the same folder.
ExportResult WriteGridPdf(const ui::Grid& grid, const QString& path, const PdfOptions& options);

}  // namespace caelivo::exporting

// platform/export/GridPdf.cpp - pages, repeated header rows and cells of a grid on QPdfWriter.
#include "platform/export/GridPdf.h"

#include "platform/ui/Grid.h"

namespace caelivo::exporting {

ExportResult WriteGridPdf(const ui::Grid&, const QString&, const PdfOptions&)
{
    return ExportResult::failure(QStringLiteral("PDF export is not available yet"));
}

}  // namespace caelivo::exporting

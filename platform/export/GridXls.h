// platform/export/GridXls.h - a grid written as an Excel 97 workbook (BIFF8).
//
// The texts as the grid shows them (mark-up taken out, a line break of the
// mark-up a line break in a wrapped cell), thin borders on every cell, the
// column widths, hidden columns hidden, merged cells merged. A sheet holds
// at most 65,536 rows: a longer table goes on further sheets named
// "<name> 2", "<name> 3", ..., each starting with the grid's fixed rows. The
// file is always a whole new workbook.
#pragma once

#include "platform/export/ExportResult.h"

#include <QByteArray>
#include <QString>

namespace caelivo::ui {
class Grid;
}

namespace caelivo::exporting {

// A name Excel accepts for a sheet: the characters []:*?/\ taken out, cut to
// 31 characters, "Sheet1" when nothing is left.
QString SheetName(const QString& wanted);

// The workbook bytes (a compound document holding the Workbook stream).
QByteArray GridXlsBytes(const ui::Grid& grid, const QString& sheetName);
// Writes the whole file through a temporary file in the same folder.
ExportResult WriteGridXls(const ui::Grid& grid, const QString& path, const QString& sheetName);

}  // namespace caelivo::exporting

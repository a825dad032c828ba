// app/StartReport.h - what the program finds in its data directory at start:
// each data file's check result, tables and row counts, and the sign names
// in the three languages. Shown by the start window until the main window
// takes its place.
#pragma once

#include <QString>

namespace caelivo {

// Opens the six data files of `dir` read-only and describes them. When
// personal.dbm and program.dbm are usable, the core's tables are opened on
// them for the time of the call, and the sign names are listed.
QString DataDirectoryReport(const QString& dir);

}  // namespace caelivo

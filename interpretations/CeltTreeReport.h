// interpretations/CeltTreeReport.h - the short report of the tree window: the
// person of the chart on display, the tree of the birth date and its text.
#pragma once

#include "interpretations/ReportBuilder.h"

namespace caelivo {

// Appends to `out` the title (phrase 1124), the person's name and birth
// date, the tree's name and its text, for the Clovek of slot ChartMode.
// False, with nothing added, when `kelt` has no row for the tree (the
// caller tells the user with phrase 1265). The tree's row stays current in
// `kelt`, so its text editor opens on it.
bool BuildCeltTreeReport(ReportSink& out, db::Dataset& kelt);

}  // namespace caelivo

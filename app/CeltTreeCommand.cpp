// app/CeltTreeCommand.cpp - the natal section's command that shows the Celtic
// tree of the chart on display. A birth date outside the calendar's years or
// a tree missing from kelt.dbm gets its message and no window.
#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "forms/Commands.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "interpretations/CeltTree.h"
#include "interpretations/InterpretationTables.h"
#include "interpretations/windows/CeltTreeWindow.h"

#include <QPushButton>

#include <cmath>

namespace caelivo {

namespace {

// The birth date lies in the calendar's years MinYear..MaxYear.
bool birthDateInRange(double datum)
{
    if (!std::isfinite(datum)) return false;
    try {
        const CalendarMoment m = DecodeDateTime(DatePart(datum));
        return m.year >= MinYear && m.year <= MaxYear;
    } catch (const DateRangeError&) {
        return false;
    }
}

}  // namespace

void TForm1::CornerButton38Click()
{
    // Closing first makes every request build the report anew.
    if (FrmKeltMay && FrmKeltMay->isVisible()) FrmKeltMay->close();
    HideAllPopups();
    const double datum = Persons[ChartMode].Datum;
    const int tree = birthDateInRange(datum) ? CeltTreeSign(datum) : 0;
    if (tree == 0) {
        ShowDateRangeMessage();
        return;
    }
    InterpretationDatasets* tables = InterpretationTables;
    if (!tables || !LookupCeltTree(tables->TableKelt, tree, StromColumn, KeltTextColumn)) {
        ShowInformation(PhraseText(1265));
        return;
    }
    if (!FrmKeltMay) return;
    FrmKeltMay->show();
    FrmKeltMay->raise();
    FrmKeltMay->activateWindow();
}

void TForm1::connectCeltTreeCommand()
{
    MarkBuilt(CornerButton38);
    connect(CornerButton38, &QPushButton::clicked, this, Guarded([this] { CornerButton38Click(); }));
}

}  // namespace caelivo

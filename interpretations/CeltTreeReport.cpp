// interpretations/CeltTreeReport.cpp - the tree window's report.
#include "interpretations/CeltTreeReport.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "interpretations/CeltTree.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace caelivo {

namespace {

// The birth date in the short form; empty outside the calendar's years.
QString birthDate(double datum)
{
    if (!std::isfinite(datum)) return {};
    try {
        const CalendarMoment m = DecodeDateTime(DatePart(datum));
        return FormatShortDate(QDate(m.year, m.month, m.day));
    } catch (const DateRangeError&) {
        return {};
    }
}

}  // namespace

bool BuildCeltTreeReport(ReportSink& out, db::Dataset& kelt)
{
    const Clovek& person = Persons[ChartMode];
    const std::optional<CeltTree> tree =
        LookupCeltTree(kelt, CeltTreeSign(person.Datum), StromColumn, KeltTextColumn);
    if (!tree) return false;
    out.add(RunKind::Title, PhraseText(1124));
    out.add(RunKind::LineBreak);
    out.add(RunKind::LineBreak);
    out.add(RunKind::DataLine, PhraseText(151) + u' ' + person.Jmeno);
    out.add(RunKind::LineBreak);
    out.add(RunKind::DataLine, PhraseText(253) + QStringLiteral(": ") + birthDate(person.Datum));
    out.add(RunKind::LineBreak);
    out.add(RunKind::LineBreak);
    // The tree's name is 20 bold, like a section heading of the report.
    out.add(RunKind::SectionHeading, tree->Strom);
    out.add(RunKind::LineBreak);
    out.add(RunKind::Text, tree->Text);
    return true;
}

}  // namespace caelivo

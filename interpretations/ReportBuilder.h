// interpretations/ReportBuilder.h - the interpretation report as a sequence
// of styled runs: the astrological report of the shown chart or charts and
// the numerology report of a birth date.
//
// The builders append to a ReportSink, which either writes a rich-text
// document (ReportDocument.h) or records the runs for a test. Every text
// comes from the chart arrays of the core, the phrases and the lookups of
// RuleLookup.h; what the report needs of a window (the chart picture, a
// message, letting pending events run) comes through ReportServices.
#pragma once

#include "platform/db/Dataset.h"

#include <QString>

#include <functional>

namespace caelivo {

// The styles of the report's runs.
enum class RunKind {
    Title,           // 24 bold
    SectionHeading,  // 20 bold
    ItemHeading,     // 18 bold: a rule title, a numerology title, an object of the symbolism
    DataLine,        // 18 regular: a line of a chart header, an object heading of the aspects
    TreeName,        // 20 regular
    Note,            // 12 italic
    Body,            // the editor's default size, regular
    Text,            // several lines of plain text in the body style
    LineBreak,
    Rule,            // a black line of one pixel across the page
    Picture,         // the chart picture: its file
};

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void add(RunKind kind, const QString& text = {}) = 0;
};

// What the builders ask of their surroundings. Every member may be empty.
struct ReportServices {
    const db::Dataset* rules = nullptr;   // TableAstro
    const db::Dataset* symbol = nullptr;  // TableSymbol
    const db::Dataset* numera = nullptr;  // TableNumera
    db::Dataset* kelt = nullptr;          // TableKelt
    // Lets pending events other than user input run, so the window stays
    // painted during a long report.
    std::function<void()> letPendingRun;
    // Makes the chart picture file; its path, or empty when there is none.
    std::function<QString()> makePicture;
    // Shows an information in the message box.
    std::function<void(const QString&)> inform;
};

// The whole report for ReportMode 1 (astrological) or 2 (numerology); any
// other mode adds nothing. Reads settings Vyklad0 to Vyklad9 and Sider.
void BuildReport(int reportMode, ReportSink& out, const ReportServices& services);

// The title of the astrological report for a chart mode.
QString ReportTitle(int chartMode);

// The sections, each appended at the end of `out`.
void AddChartHeader(int slot, ReportSink& out);
void AddPositionsSection(int slot, ReportSink& out);
void AddAspectsSection(int slot, ReportSink& out);
void AddCrossAspectsSection(int slot, ReportSink& out);
void AddChartSummarySection(int slot, ReportSink& out);
void AddNatalRuleTexts(int slot, ReportSink& out, const db::Dataset& rules);
void AddPairRuleTexts(int slot, ReportSink& out, const db::Dataset& rules);
void AddDegreeSymbolismSection(int slot, ReportSink& out, const db::Dataset* symbol);
// False (and nothing added) when table Kelt has no row for the chart's tree.
bool AddCelticTreeSection(ReportSink& out, db::Dataset* kelt);
void AddNumerologyHeader(ReportSink& out);
void AddNumerologyNumbers(ReportSink& out);
void AddNumerologyTexts(ReportSink& out, const db::Dataset* numera);

// The date line's value: the date in the short form, then the time of day
// "hh:mm", each from its own field, so dates before 1899-12-30 keep their
// day and hour.
QString FormatDateAndTime(double datum, double cas);

}  // namespace caelivo

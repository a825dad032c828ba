// interpretations/ReportBuilder.cpp - the sections of the interpretation report.
#include "interpretations/ReportBuilder.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "interpretations/CeltTree.h"
#include "interpretations/ChartItems.h"
#include "interpretations/Numerology.h"
#include "interpretations/ReportValues.h"
#include "interpretations/RuleLookup.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace caelivo {

namespace {

// Builds the astrological and numerology reports as styled runs appended to a ReportSink, so the
// order of the calls is the order on the page. BuildReport takes the numerology path or, depending
// on the global ChartMode, the one-chart or two-chart path, and these call the section builders as
// the Vyklad settings allow. The sections read the core's shared chart arrays, which must be
// filled beforehand. A grid position from 1 to 30 indexes ObjectList; 31 to 42 stand for the cusps
// of houses 1 to 12. Between sections the pending-run service gets a turn.
constexpr int kEntries = 30;
constexpr int kNatalSlot = 2;

void line(ReportSink& out, RunKind kind, const QString& text)
{
    out.add(kind, text);
    out.add(RunKind::LineBreak);
}

void lineBreak(ReportSink& out) { out.add(RunKind::LineBreak); }

// The item number completes the setting's name, so flag(3) reads Vyklad3.
bool flag(int item) { return ReadSettingFlag(QStringLiteral("Vyklad%1").arg(item), true); }

// Takes an index into ObjectList, not an object number: the visibility test is keyed by Cislo, so
// the index has to be translated first.
bool entryShown(int entry, int slot) { return IsObjectShown(ObjectList[entry].Cislo, slot); }

// The name of a grid position: an object-list entry or a house cusp.
QString itemName(int position)
{
    // Position 35 lies 5 past the entries and so gets the caption of house 5.
    return position <= kEntries ? ObjectList[position].Nazev : HouseCaption(position - kEntries);
}

// The items of a chart in the report's order: the entries shown in the
// slot, then its cusps when it has houses (grid positions).
std::vector<int> chartItems(int slot, bool allEntries)
{
    // With allEntries the visibility test is skipped, which the two-chart sections use for the
    // natal side. Cusps are added without a visibility test, as positions 31 to 42.
    std::vector<int> items;
    for (int e = 1; e <= kEntries; ++e)
        if (allEntries || entryShown(e, slot)) items.push_back(e);
    if (SlotHasHouses(slot))
        for (int h = 1; h <= 12; ++h) items.push_back(kEntries + h);
    return items;
}

QString aspectLine(const AspectCell& cell, const QString& partner)
{
    return AspectList[cell.Aspect].Nazev + u' ' + partner + QStringLiteral(" (") + PhraseText(127) + u' ' +
           FormatDegrees(cell.Orb) + u')';
}

// Prints a matching rule row: its title, then its text.
RulePrinter ruleTextsInto(ReportSink& out)
{
    // The printer holds the sink by reference, so it must not outlive it. Of the two closing
    // breaks, the first ends the text and the second leaves an empty line before the next rule.
    return [&out](const RuleText& t) {
        line(out, RunKind::ItemHeading, t.Titul);
        out.add(RunKind::Text, t.Vyklad);
        lineBreak(out);
        lineBreak(out);
    };
}

void pump(const ReportServices& s)
{
    // The service may be left empty, and calling an empty std::function would throw, hence the
    // test.
    if (s.letPendingRun) s.letPendingRun();
}

void addPicture(ReportSink& out, const ReportServices& s)
{
    lineBreak(out);
    // A missing service and an empty path are treated alike: no Picture run is added, and only the
    // two line breaks remain.
    const QString file = s.makePicture ? s.makePicture() : QString();
    if (!file.isEmpty()) out.add(RunKind::Picture, file);
    lineBreak(out);
}

QString timeOfDay(double cas)
{
    // Infinity and NaN must be stopped here, because converting them to int below would be
    // undefined.
    if (!std::isfinite(cas)) return {};
    // Whole minutes of the day; a value a hair below the next minute is that minute.
    const double minutes = std::floor(std::fabs(cas) * 1440.0 + 1e-6);
    // The remainder keeps the minute within one day for QTime: 0.75 gives 1080 minutes and prints
    // 18:00, while 1.0 gives 1440, wraps to 0 and prints 00:00. The sign was dropped above, so
    // -0.25 prints 06:00.
    const int m = int(std::fmod(minutes, 1440.0));
    return QTime(m / 60, m % 60).toString(QStringLiteral("HH:mm"));
}

QString dateOf(double datum)
{
    if (!std::isfinite(datum)) return {};
    // A date outside the supported range becomes an empty string, so one bad value doesn't abort
    // the whole report.
    try {
        const CalendarMoment m = DecodeDateTime(DatePart(datum));
        return FormatShortDate(QDate(m.year, m.month, m.day));
    } catch (const DateRangeError&) {
        return {};
    }
}

}  // namespace

QString FormatDateAndTime(double datum, double cas)
{
    // The two halves fail independently: with an unusable date the separator and the time are
    // still printed.
    return dateOf(datum) + QStringLiteral(", ") + timeOfDay(cas);
}

QString ReportTitle(int chartMode)
{
    // Only the two-chart modes 3 and 4 have titles of their own; every other value shares the
    // default one.
    switch (chartMode) {
    case 3: return PhraseText(422);
    case 4: return PhraseText(1102);
    default: return PhraseText(2176);
    }
}

// ---- chart data --------------------------------------------------------------------

void AddChartHeader(int slot, ReportSink& out)
{
    const Clovek& p = Persons[slot];
    // Slots 3 and 4 get no name line here because buildTwoCharts prints a heading for the second
    // chart before calling this.
    if (slot < 3) line(out, RunKind::DataLine, PhraseText(151) + QStringLiteral(": ") + p.Jmeno);
    // For slot 1 the header ends after the name, without date, place, house system or sidereal
    // line.
    if (slot == 1) return;
    // Slot 4 is tested first, so its label wins whatever CasNeznamy says; for other slots that
    // flag decides between 253 and 460.
    const int dateLabel = slot == 4 ? 152 : p.CasNeznamy ? 253 : 460;
    line(out, RunKind::DataLine,
         PhraseText(dateLabel) + QStringLiteral(": ") + FormatDateAndTime(p.Datum, p.Cas) + QStringLiteral(", ") +
             PhraseText(222) + u' ' + FormatZoneOffset(p.Zona) + u' ' + PhraseText(100));
    line(out, RunKind::DataLine,
         PhraseText(slot == 4 ? 154 : 458) + QStringLiteral(": ") + p.MistoNazev + QStringLiteral(" (") +
             FormatDegrees(p.MistoSirka) + QStringLiteral(" / ") + FormatDegrees(p.MistoDelka) + u')');
    // The range test guards the array access: a house system number outside the name table drops
    // the line.
    if (SlotHasHouses(slot) && p.Dum >= HouseSystemNames.low && p.Dum <= HouseSystemNames.high)
        line(out, RunKind::DataLine, PhraseText(155) + QStringLiteral(": ") + HouseSystemNames[p.Dum]);
    if (ReadSettingFlag(QStringLiteral("Sider"), false))
        line(out, RunKind::DataLine,
             PhraseText(533) + QStringLiteral(", ") + PhraseText(530) + QStringLiteral(": ") +
                 FormatDegrees(SiderealShift[slot]));
}

void AddPositionsSection(int slot, ReportSink& out)
{
    out.add(RunKind::Rule);
    QString heading = PhraseText(1103);
    // The natal chart is named only in modes above 2, where two position lists follow each other
    // and have to be told apart.
    if (slot == kNatalSlot && ChartMode > 2) heading += QStringLiteral(": ") + Persons[kNatalSlot].Jmeno;
    else if (slot == 3) heading += QStringLiteral(": ") + Persons[3].Jmeno;
    else if (slot == 4) heading += QStringLiteral(": ") + PhraseText(534);
    line(out, RunKind::SectionHeading, heading + u':');
    for (int e = 1; e <= kEntries; ++e)
        if (entryShown(e, slot))
            line(out, RunKind::Body,
                 ObjectList[e].Nazev + QStringLiteral(": ") +
                     FormatLongitude(ReportObjectLongitude(slot, ObjectList[e].Cislo)));
    // Without houses the section ends after the objects, so no cusp is read for such a slot.
    if (!SlotHasHouses(slot)) return;
    lineBreak(out);
    line(out, RunKind::SectionHeading, PhraseText(160) + u':');
    for (int h = 1; h <= 12; ++h)
        line(out, RunKind::Body, RomanNumeral(h) + QStringLiteral(": ") + FormatLongitude(CuspLongitude(slot, h)));
}

void AddAspectsSection(int slot, ReportSink& out)
{
    out.add(RunKind::Rule);
    // Added without a break, unlike other section headings: the break that opens the first shown
    // object's block ends this line, and later ones leave an empty line between blocks.
    out.add(RunKind::SectionHeading, PhraseText(1104) + u':');
    for (int i = 1; i <= kEntries; ++i) {
        if (!entryShown(i, slot)) continue;
        lineBreak(out);
        line(out, RunKind::DataLine, ObjectList[i].Nazev + u':');
        // Remembers whether the row produced a line, so that an object without aspects gets phrase
        // 1105 rather than a bare heading.
        bool any = false;
        // A chart without houses has no cusps, whatever the grid still holds.
        for (int j = 1; j <= (SlotHasHouses(slot) ? 42 : kEntries); ++j) {
            const AspectCell& cell = AspectGrid[slot][i][j];
            // Skips the object itself and empty cells, where Aspect is 0. Since j starts at 1,
            // cells on both sides of the diagonal are read, and a pair stored in both is listed
            // under both objects.
            if (j == i || cell.Aspect == 0) continue;
            line(out, RunKind::Body, aspectLine(cell, itemName(j)));
            any = true;
        }
        if (!any) line(out, RunKind::Body, PhraseText(1105));
    }
}

void AddCrossAspectsSection(int slot, ReportSink& out)
{
    out.add(RunKind::Rule);
    line(out, RunKind::SectionHeading, PhraseText(1104) + u':');
    const QString other = slot == 3 ? Persons[3].Jmeno : PhraseText(534);
    line(out, RunKind::Note, u'(' + other + QStringLiteral(" - ") + Persons[kNatalSlot].Jmeno + u')');
    // The natal side takes every entry, shown or not, while the outer loop takes only those shown
    // in the given slot. The list is built once because it is the same for each x.
    const std::vector<int> natal = chartItems(kNatalSlot, true);
    for (const int x : chartItems(slot, false)) {
        lineBreak(out);
        line(out, RunKind::DataLine, itemName(x) + u':');
        bool any = false;
        for (const int y : natal) {
            // The argument order matters: x is a position in the given slot's chart and y one in
            // the natal chart.
            const AspectCell& cell = CrossAspect(slot, x, y);
            if (cell.Aspect == 0) continue;
            line(out, RunKind::Body, aspectLine(cell, itemName(y)));
            any = true;
        }
        if (!any) line(out, RunKind::Body, PhraseText(1105));
    }
}

void AddChartSummarySection(int slot, ReportSink& out)
{
    out.add(RunKind::Rule);
    line(out, RunKind::SectionHeading, PhraseText(165) + u':');
    // A slot outside the bounds of BalanceText yields an empty body line instead of an access past
    // the array.
    line(out, RunKind::Body, slot >= BalanceText.low && slot <= BalanceText.high ? BalanceText[slot] : QString());
}

// ---- rule texts ----------------------------------------------------------------------

void AddNatalRuleTexts(int slot, ReportSink& out, const db::Dataset& rules)
{
    out.add(RunKind::Rule);
    line(out, RunKind::SectionHeading, PhraseText(326) + u':');
    lineBreak(out);
    const RuleTexts& texts = RuleTexts::Of(rules);
    const RulePrinter print = ruleTextsInto(out);
    const bool houses = SlotHasHouses(slot);
    // Cusps take part only as the second item of a pair, and only when the chart has houses;
    // otherwise j stops at 30.
    const int last = houses ? 42 : kEntries;
    for (int i = 1; i <= kEntries; ++i) {
        if (!entryShown(i, slot)) continue;
        const int x = ObjectList[i].Cislo;
        const DZ dz = ReportObjectHouseAndSign(slot, x);
        texts.ItemInSignAndHouse(x, dz, print);
        // Starting after i visits each pair once: entries 3 and 7 are looked up as 3 with 7, and
        // not again when i is 7.
        for (int j = i + 1; j <= last; ++j) {
            const int a = AspectGrid[slot][i][j].Aspect;
            if (a == 0) continue;
            if (j <= kEntries) {
                const int y = ObjectList[j].Cislo;
                texts.AspectPair(x, dz, a, y, ReportObjectHouseAndSign(slot, y), print);
            } else {
                // A cusp's grid position also serves as its object number. It has a sign but no
                // house, so position 35 passes 35 with the sign of cusp 5.
                texts.AspectPair(x, dz, a, j, {kNoHouse, CuspSign(slot, j - kEntries)}, print);
            }
        }
    }
    // Texts for cusps in signs come last, after all the objects with their aspects.
    if (houses)
        for (int h = 1; h <= 12; ++h) texts.CuspInSign(h, CuspSign(slot, h), print);
}

void AddPairRuleTexts(int slot, ReportSink& out, const db::Dataset& rules)
{
    out.add(RunKind::Rule);
    line(out, RunKind::SectionHeading, PhraseText(326) + u':');
    lineBreak(out);
    const RuleTexts& texts = RuleTexts::Of(rules);
    const RulePrinter print = ruleTextsInto(out);
    // The lookups number the kinds one below the slot: slot 3 gives kind 2 and slot 4 gives kind
    // 3.
    const int kind = slot - 1;
    const bool natalHouses = SlotHasHouses(kNatalSlot);
    const std::vector<int> natal = chartItems(kNatalSlot, true);
    // Number, sign and house of a grid position of a chart; a cusp has house 0.
    const auto item = [](int chart, int position, int& number, DZ& dz) {
        if (position <= kEntries) {
            number = ObjectList[position].Cislo;
            dz = ReportObjectHouseAndSign(chart, number);
        } else {
            number = position;
            dz = {0, CuspSign(chart, position - kEntries)};
        }
    };
    for (const int x : chartItems(slot, false)) {
        int xNumber;
        DZ xDz;
        item(slot, x, xNumber, xDz);
        // Placing an item in a natal house needs natal cusps, so this text is skipped when the
        // natal chart has no houses. It comes before the item's aspects.
        if (natalHouses) {
            const int natalHouse = x <= kEntries ? ReportObjectNatalHouse(slot, xNumber)
                                                 : CuspNatalHouse(slot, x - kEntries);
            texts.ItemInNatalHouse(kind, xNumber, natalHouse, print);
        }
        for (const int y : natal) {
            const int a = CrossAspect(slot, x, y).Aspect;
            if (a == 0) continue;
            int yNumber;
            DZ yDz;
            item(kNatalSlot, y, yNumber, yDz);
            texts.CrossAspect(kind, xNumber, xDz, a, yNumber, yDz, print);
        }
    }
}

void AddDegreeSymbolismSection(int slot, ReportSink& out, const db::Dataset* symbol)
{
    out.add(RunKind::Rule);
    line(out, RunKind::SectionHeading, PhraseText(1085) + u':');
    lineBreak(out);
    // The table may be missing; texts then stays null, and every enabled part prints phrase 1106
    // in place of its text.
    const DegreeTexts* texts = symbol ? &DegreeTexts::Of(*symbol, NoteColumn) : nullptr;
    for (int e = 1; e <= kEntries; ++e) {
        if (!entryShown(e, slot)) continue;
        const double longitude = ReportObjectLongitude(slot, ObjectList[e].Cislo);
        line(out, RunKind::ItemHeading,
             ObjectList[e].Nazev + QStringLiteral(" (") + FormatLongitude(longitude) + QStringLiteral("):"));
        for (int k = 1; k <= 3; ++k) {
            // Parts 1 to 3 are switched by Vyklad5 to Vyklad7 and captioned by phrases 561 to 563;
            // k = 2 reads Vyklad6 and uses phrase 562.
            if (!flag(k + 4)) continue;
            line(out, RunKind::Body, PhraseText(560 + k).toUpper() + u':');
            // The conditional produces a temporary, and binding it to a const reference keeps it
            // alive to the end of the loop body.
            const QString& text = texts ? texts->Text(k, WholeDegree(longitude)) : QString();
            if (text.isEmpty()) out.add(RunKind::Body, PhraseText(1106));
            else out.add(RunKind::Text, text);
            lineBreak(out);
            lineBreak(out);
        }
    }
}

bool AddCelticTreeSection(ReportSink& out, db::Dataset* kelt)
{
    const int tree = CeltTreeSign(Persons[ChartMode].Datum);
    // The lookup is finished before anything is printed, which is what lets a false result mean
    // that the sink is untouched. A null table counts as not found.
    const std::optional<CeltTree> found =
        kelt ? LookupCeltTree(*kelt, tree, StromColumn, KeltTextColumn) : std::nullopt;
    if (!found) return false;
    line(out, RunKind::SectionHeading, PhraseText(1124));
    line(out, RunKind::TreeName, found->Strom);
    out.add(RunKind::Text, found->Text);
    return true;
}

// ---- numerology -------------------------------------------------------------------------

void AddNumerologyHeader(ReportSink& out)
{
    const Clovek& p = Persons[ChartMode];
    line(out, RunKind::DataLine, PhraseText(151) + QStringLiteral(": ") + p.Jmeno);
    line(out, RunKind::DataLine, PhraseText(253) + QStringLiteral(": ") + dateOf(p.Datum));
}

void AddNumerologyNumbers(ReportSink& out)
{
    const QString note = u'(' + PhraseText(168) + QStringLiteral("=0, ") + PhraseText(169) + QStringLiteral("=9)");
    out.add(RunKind::Rule);
    for (const int group : {0, 1}) {
        if (group == 1) lineBreak(out);
        line(out, RunKind::ItemHeading, PhraseText(group == 0 ? 167 : 173));
        line(out, RunKind::Note, note);
        // Rows 170..172, columns 174..176 (173 heads the columns).
        for (int k = 1; k <= 3; ++k) {
            // n runs from 1 to 6 across both groups. For group 1 and k = 1 it is 4, giving phrase
            // 169 + 1 + 4 = 174 and LineNumbers[4]; the added group steps over heading 173.
            const int n = group * 3 + k;
            line(out, RunKind::Body,
                 PhraseText(169 + group + n) + QStringLiteral(": ") + QString::number(LineNumbers[n]));
        }
    }
    out.add(RunKind::Rule);
}

void AddNumerologyTexts(ReportSink& out, const db::Dataset* numera)
{
    if (!numera) return;
    // Takes the optional result directly, so a lookup without a match prints nothing and the loop
    // over the digits needs no test.
    const auto print = [&out](const std::optional<NumerologyText>& t) {
        if (!t) return;
        line(out, RunKind::ItemHeading, t->Titul);
        out.add(RunKind::Text, t->Text);
        lineBreak(out);
        lineBreak(out);
    };
    print(FindVibrationText(*numera, VibrationNumber, TitulColumn, TextColumn));
    for (int b = 1; b <= 9; ++b) print(FindDigitText(*numera, b, DigitCounts[b], TitulColumn, TextColumn));
}

// ---- the whole report -------------------------------------------------------------------

namespace {

void buildNumerology(ReportSink& out, const ReportServices& s)
{
    // The numbers of the chart whose header is printed, even when the chart
    // changed since the numerology window last filled them.
    ComputeNumerology(Persons[ChartMode].Datum);
    line(out, RunKind::Title, PhraseText(557));
    lineBreak(out);
    pump(s);
    AddNumerologyHeader(out);
    // This and the texts after it read the shared numerology values, so both have to follow
    // ComputeNumerology.
    AddNumerologyNumbers(out);
    AddNumerologyTexts(out, s.numera);
}

void buildOneChart(ReportSink& out, const ReportServices& s)
{
    const int slot = ChartMode;
    AddChartHeader(slot, out);
    pump(s);
    if (flag(8)) {
        addPicture(out, s);
        pump(s);
    }
    if (flag(0)) {
        AddPositionsSection(slot, out);
        pump(s);
    }
    if (flag(1)) {
        AddAspectsSection(slot, out);
        pump(s);
    }
    if (flag(2)) {
        AddChartSummarySection(slot, out);
        pump(s);
    }
    // Without the rule table the section is left out entirely, heading included.
    if (flag(3) && s.rules) {
        AddNatalRuleTexts(slot, out, *s.rules);
        pump(s);
    }
    // Vyklad4 switches the section and 5 to 7 its parts. With all three parts off it is skipped,
    // since only object headings would remain. A null symbol table is handled inside the section.
    if (flag(4) && (flag(5) || flag(6) || flag(7))) AddDegreeSymbolismSection(slot, out, s.symbol);
    // The section is printed by evaluating this condition, so the order of the terms matters: slot
    // and setting first, then the attempt, and the message only after it returned false. Slot 1
    // gets no tree.
    if ((slot == 0 || slot == kNatalSlot) && flag(9) && !AddCelticTreeSection(out, s.kelt) && s.inform)
        s.inform(PhraseText(1265));
}

void buildTwoCharts(ReportSink& out, const ReportServices& s)
{
    // In the two-chart modes the mode number is also the slot of the second chart.
    const int m = ChartMode;
    const bool partner = m == 3;
    line(out, RunKind::SectionHeading, Persons[kNatalSlot].Jmeno);
    if (partner) line(out, RunKind::Note, u'(' + PhraseText(423) + u')');
    lineBreak(out);
    AddChartHeader(kNatalSlot, out);
    lineBreak(out);
    // The colon belongs only to the second branch of the conditional; a partner's name is printed
    // without it.
    line(out, RunKind::SectionHeading, partner ? Persons[3].Jmeno : PhraseText(534) + u':');
    if (partner) line(out, RunKind::Note, u'(' + PhraseText(424) + u')');
    lineBreak(out);
    AddChartHeader(m, out);
    pump(s);
    if (flag(8)) {
        addPicture(out, s);
        pump(s);
    }
    // One setting covers both position lists, the natal one first. The aspects that follow are
    // those between the charts, not within each.
    if (flag(0)) {
        AddPositionsSection(kNatalSlot, out);
        AddPositionsSection(m, out);
        pump(s);
    }
    if (flag(1)) {
        AddCrossAspectsSection(m, out);
        pump(s);
    }
    if (flag(3) && s.rules) AddPairRuleTexts(m, out, *s.rules);
}

}  // namespace

void BuildReport(int reportMode, ReportSink& out, const ReportServices& services)
{
    // Numerology is settled first because it has its own title and ignores the title for the chart
    // mode.
    if (reportMode == kNumerologyReport) {
        buildNumerology(out, services);
        return;
    }
    if (reportMode != kAstrologicalReport) return;
    line(out, RunKind::Title, ReportTitle(ChartMode));
    lineBreak(out);
    pump(services);
    if (ChartMode <= 2) buildOneChart(out, services);
    else buildTwoCharts(out, services);
}

}  // namespace caelivo

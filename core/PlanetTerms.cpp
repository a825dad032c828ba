// core/PlanetTerms.cpp - evaluation of the planets' periodic terms.
#include "core/PlanetTerms.h"

#include "core/PlanetTermsData.h"
#include "core/TimeScales.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace caelivo {

namespace {

// Sums the periodic corrections to the planets' mean elements at a moment T. On first use the term
// tables are regrouped by argument, together with a copy turned forward by one minute. A request
// takes the cosines and sines of all arguments from a cache of two moments, picks the span of
// years that holds T, sums its rows and adds its polynomial; inside an overlap it does this for
// both spans and blends the results. The arguments at T also serve the minute after it, so a speed
// needs no second evaluation of them.
constexpr auto kArgumentPlan = MakeCombinationPlan(MultipliersOf(kPlanetArguments));
// PlanetMeanLongitudeAt uses baseEntry as an index without a check, so a negative entry has to
// stop the build here.
static_assert([] {
    for (int e : kArgumentPlan.baseEntry)
        if (e < 0) return false;
    return true;
}(), "every mean longitude has its entry in the table");

struct ArgumentTable {
    double T = 0;
    bool used = false;
    CosSin values[kCombinationEntries<kArgumentPlan>];
};

ArgumentTable tables[2];
// Index of the table to overwrite next; it flips between 0 and 1, so the table filled last always
// survives the next miss.
int nextTable = 0;

// One span's terms as rows: those of a, lambda, k, h by argument, the same
// for the terms multiplied by t, and the few on q and p as they are; each
// also turned by a minute.
struct SegmentRows {
    double fromT, toT, centreT;
    // Points into the constant tables of PlanetTermsData.h, which live as long as the program, so
    // nothing is copied.
    const double (*polynomial)[3];
    std::vector<TermRow> rows, timesT, rowsLater, timesTLater;
    std::vector<PeriodicTerm> q, p, qLater, pLater;
};

// Merges one element's terms into the shared rows: an argument already present gets its
// coefficients in column `element`, a new one gets a row of zeros first. The search is linear,
// which is paid only once, while RowsOf builds its tables.
void AddToRows(std::vector<TermRow>& rows, int element, const PeriodicTerm* terms, int count)
{
    for (int n = 0; n < count; ++n) {
        const PeriodicTerm& t = terms[n];
        TermRow* row = nullptr;
        for (TermRow& r : rows)
            if (r.argument == t.argument) row = &r;
        if (!row) {
            rows.push_back(TermRow{{0, 0, 0, 0}, {0, 0, 0, 0}, t.argument});
            // Taken after push_back, which may move the rows and would leave an earlier pointer
            // dangling.
            row = &rows.back();
        }
        row->c[element] += t.c;
        row->s[element] += t.s;
    }
}

std::vector<TermRow> Turned(const std::vector<TermRow>& rows)
{
    std::vector<TermRow> out;
    for (const TermRow& r : rows) out.push_back(TurnedByAMinute(r, kPlanetArguments[r.argument]));
    return out;
}

std::vector<PeriodicTerm> Turned(const std::vector<PeriodicTerm>& terms)
{
    std::vector<PeriodicTerm> out;
    for (const PeriodicTerm& t : terms) {
        // A single term borrows column 0 of a row, so q and p go through the same rotation as the
        // other elements.
        const TermRow row = TurnedByAMinute(TermRow{{t.c, 0, 0, 0}, {t.s, 0, 0, 0}, t.argument},
                                            kPlanetArguments[t.argument]);
        out.push_back({t.argument, row.c[0], row.s[0]});
    }
    return out;
}

const std::vector<SegmentRows>& RowsOf(ElementPlanet planet)
{
    // Built on the first call and kept for the whole run; the spans stay in table order, which
    // ChooseSpan relies on.
    static const std::vector<std::vector<SegmentRows>> all = [] {
        std::vector<std::vector<SegmentRows>> out(kElementPlanetCount);
        for (int planet = 0; planet < kElementPlanetCount; ++planet) {
            const PlanetSegments& segments = kPlanetSegments[planet];
            for (int g = 0; g < segments.count; ++g) {
                const TermSegment& series = segments.segments[g];
                SegmentRows r{series.fromT, series.toT, series.centreT, series.polynomial, {}, {}, {}, {}, {}, {}, {}, {}};
                // kA to kH are 0 to 3 and serve directly as the columns of a TermRow; reordering
                // the enum would break this.
                for (int e = kA; e <= kH; ++e) {
                    AddToRows(r.rows, e, series.element[e].terms, series.element[e].count);
                    AddToRows(r.timesT, e, series.element[e].timesT, series.element[e].timesTCount);
                }
                // Only the plain terms of q and p are taken, as the tables give them no timesT
                // terms. If they ever get some, both this step and the zeros in Sums must change.
                r.q.assign(series.element[kQ].terms, series.element[kQ].terms + series.element[kQ].count);
                r.p.assign(series.element[kP].terms, series.element[kP].terms + series.element[kP].count);
                r.rowsLater = Turned(r.rows);
                r.timesTLater = Turned(r.timesT);
                r.qLater = Turned(r.q);
                r.pLater = Turned(r.p);
                out[planet].push_back(std::move(r));
            }
        }
        return out;
    }();
    return all[planet];
}

// The span of T and, inside the overlap with the span before it, that one
// too with the weight of the later span: 0 at the overlap's start, 1 at its
// end, 3x^2 - 2x^3 between.
struct SpanChoice {
    int segment;      // the span that applies at T
    int previous;     // the span before it while T lies in their overlap, else -1
};

// Needs spans sorted by fromT. For Mars at T = -13.5 the second span applies, since it starts at
// -14, and the first is also returned because it reaches to -13. Before the first start or after
// the last end the outermost span is used.
SpanChoice ChooseSpan(const std::vector<SegmentRows>& segments, double T)
{
    int g = 0;
    while (g + 1 < static_cast<int>(segments.size()) && T >= segments[g + 1].fromT) ++g;
    const bool overlap = g > 0 && T < segments[g - 1].toT;
    return {g, overlap ? g - 1 : -1};
}

double WeightOfLater(const SegmentRows& previous, const SegmentRows& later, double T)
{
    // The divisor is the length of the overlap, positive whenever ChooseSpan reports one. With an
    // overlap from -14 to -13, T = -13.75 gives x = 0.25 and a weight of 0.15625. The clamp
    // matters for a moment one minute later that has passed the end.
    const double x = std::clamp((T - later.fromT) / (previous.toT - later.fromT), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double SumOf(const std::vector<PeriodicTerm>& terms, const CosSin* args)
{
    double sum = 0;
    for (const PeriodicTerm& t : terms) sum += t.c * args[t.argument].c + t.s * args[t.argument].s;
    return sum;
}

std::array<double, kElementCount> Sums(const SegmentRows& g, const double* sum, const double* sumT, double q,
                                       double p, double T)
{
    const double t = T - g.centreT;
    const double terms[kElementCount] = {sum[0], sum[1], sum[2], sum[3], q, p};
    const double termsT[kElementCount] = {sumT[0], sumT[1], sumT[2], sumT[3], 0, 0};
    std::array<double, kElementCount> out{};
    for (int e = 0; e < kElementCount; ++e) {
        const double* c = g.polynomial[e];
        // The polynomial runs in t, counted from the span's centre, and not in T. For lambda of
        // Mars in the span centred on 0, t = 1 gives 223 + 5 + 1 = 229, or 2.29e-5 radians, before
        // the periodic terms.
        out[e] = 1e-7 * (terms[e] + t * termsT[e] + (c[0] + (c[1] + c[2] * t) * t));
    }
    return out;
}

std::array<double, kElementCount> Blend(const std::array<double, kElementCount>& previous,
                                        const std::array<double, kElementCount>& later, double w)
{
    std::array<double, kElementCount> out{};
    for (int e = 0; e < kElementCount; ++e) out[e] = previous[e] + w * (later[e] - previous[e]);
    return out;
}

std::array<double, kElementCount> SegmentSums(const SegmentRows& r, const CosSin* args, double T)
{
    double sum[4] = {0, 0, 0, 0}, sumT[4] = {0, 0, 0, 0};
    AddTermRows(r.rows.data(), static_cast<int>(r.rows.size()), args, sum);
    AddTermRows(r.timesT.data(), static_cast<int>(r.timesT.size()), args, sumT);
    return Sums(r, sum, sumT, SumOf(r.q, args), SumOf(r.p, args), T);
}

TermSumsAndMinuteLater SegmentSumsAndMinuteLater(const SegmentRows& r, const CosSin* args, double T, double T2)
{
    double sum[4] = {0, 0, 0, 0}, sumT[4] = {0, 0, 0, 0}, later[4] = {0, 0, 0, 0}, laterT[4] = {0, 0, 0, 0};
    AddTermRows(r.rows.data(), r.rowsLater.data(), static_cast<int>(r.rows.size()), args, sum, later);
    AddTermRows(r.timesT.data(), r.timesTLater.data(), static_cast<int>(r.timesT.size()), args, sumT, laterT);
    // Both results use the arguments at T, because the turned coefficients already carry the
    // minute. Only t, which scales the timesT sums and the polynomial, has to move on to T2.
    return {Sums(r, sum, sumT, SumOf(r.q, args), SumOf(r.p, args), T),
            Sums(r, later, laterT, SumOf(r.qLater, args), SumOf(r.pLater, args), T2)};
}

}  // namespace

void AddTermRows(const TermRow* rows, int count, const CosSin* args, double* sum)
{
    double acc[4] = {0, 0, 0, 0};
    for (int n = 0; n < count; ++n) {
        const CosSin x = args[rows[n].argument];
        for (int e = 0; e < 4; ++e) acc[e] += rows[n].c[e] * x.c + rows[n].s[e] * x.s;
    }
    // Adds to what sum already holds, so a caller that wants the bare total must pass zeros.
    for (int e = 0; e < 4; ++e) sum[e] += acc[e];
}

// The same order of additions as above, so that either gives the same sums.
void AddTermRows(const TermRow* rows, const TermRow* rows2, int count, const CosSin* args, double* sum,
                 double* sum2)
{
    double acc[4] = {0, 0, 0, 0}, acc2[4] = {0, 0, 0, 0};
    for (int n = 0; n < count; ++n) {
        // The argument index is read from the first table only; rows2[n] must therefore belong to
        // the same argument as rows[n].
        const CosSin x = args[rows[n].argument];
        for (int e = 0; e < 4; ++e) {
            acc[e] += rows[n].c[e] * x.c + rows[n].s[e] * x.s;
            acc2[e] += rows2[n].c[e] * x.c + rows2[n].s[e] * x.s;
        }
    }
    for (int e = 0; e < 4; ++e) {
        sum[e] += acc[e];
        sum2[e] += acc2[e];
    }
}

TermRow TurnedByAMinute(const TermRow& row, const TermArgument& argument)
{
    double rate = 0;  // radians per century
    for (int j = 0; j < kMeanLongitudeCount; ++j) rate += argument.n[j] * kMeanLongitudes[j].rate;
    // The angle is tiny: at the 334.06 radians per century of Mars in kMeanElements, a minute is
    // about 6.35e-6 radians.
    const CosSin w = CosSinOf(rate * (kOneMinute / kDaysPerCentury));
    // The copy carries the argument index over; the loop replaces all coefficients, reading them
    // from the unchanged row.
    TermRow out = row;
    for (int e = 0; e < 4; ++e) {
        out.c[e] = row.c[e] * w.c + row.s[e] * w.s;
        out.s[e] = row.s[e] * w.c - row.c[e] * w.s;
    }
    return out;
}

const CosSin* PlanetArgumentsAt(double T)
{
    // Compares the bits of T, so only exactly the same moment hits. A value that differs in the
    // last bit is merely computed again.
    for (ArgumentTable& t : tables)
        if (t.used && std::memcmp(&t.T, &T, sizeof T) == 0) return t.values;
    ArgumentTable& t = tables[nextTable];
    nextTable = 1 - nextTable;
    EvaluateCombinations<kArgumentPlan>(MeanLongitudeBasesAt<kArgumentPlan>(T).data(), t.values);
    t.T = T;
    t.used = true;
    return t.values;
}

CosSin PlanetMeanLongitudeAt(MeanLongitude j, double T) { return PlanetArgumentsAt(T)[kArgumentPlan.baseEntry[j]]; }

std::array<double, kElementCount> PlanetTermSums(ElementPlanet planet, double T)
{
    const std::vector<SegmentRows>& segments = RowsOf(planet);
    // The pointer stays good to the end because nothing below asks for another moment, which could
    // overwrite the table.
    const CosSin* args = PlanetArgumentsAt(T);
    const SpanChoice span = ChooseSpan(segments, T);
    const auto sums = SegmentSums(segments[span.segment], args, T);
    if (span.previous < 0) return sums;
    const SegmentRows& previous = segments[span.previous];
    return Blend(SegmentSums(previous, args, T), sums, WeightOfLater(previous, segments[span.segment], T));
}

// The span is chosen at T. A minute later may lie just inside the next
// overlap, where the weight of the next span is below 1e-19, or past the end
// of this one, where the weight stays 1.
TermSumsAndMinuteLater PlanetTermSumsAndMinuteLater(ElementPlanet planet, double T, double T2)
{
    const std::vector<SegmentRows>& segments = RowsOf(planet);
    const CosSin* args = PlanetArgumentsAt(T);
    const SpanChoice span = ChooseSpan(segments, T);
    const TermSumsAndMinuteLater sums = SegmentSumsAndMinuteLater(segments[span.segment], args, T, T2);
    if (span.previous < 0) return sums;
    const SegmentRows &previous = segments[span.previous], &later = segments[span.segment];
    const TermSumsAndMinuteLater before = SegmentSumsAndMinuteLater(previous, args, T, T2);
    // Each moment is blended with its own weight, so a speed taken from the difference includes
    // the drift from one span to the next.
    return {Blend(before.now, sums.now, WeightOfLater(previous, later, T)),
            Blend(before.later, sums.later, WeightOfLater(previous, later, T2))};
}

}  // namespace caelivo

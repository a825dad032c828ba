// interpretations/FourPillars.cpp - the four pillars of a birth.
#include "interpretations/FourPillars.h"

#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/Moon.h"
#include "core/Sun.h"
#include "core/TimeSearch.h"

#include <QStringList>

#include <cmath>

namespace caelivo {
namespace {

constexpr int kScratchSlot = 6;
constexpr int kNewYearSearchDays = 40;
constexpr long kMillisecondsPerHour = 3600L * 1000L;

// The remainder in 0..m-1, also for negative n.
long floorMod(long n, long m)
{
    const long r = n % m;
    return r < 0 ? r + m : r;
}

// The solar months by their first and last day (inclusive), tested in this
// order; any other day (7 December to 4 January) is the Rat's month.
struct MonthRange {
    int fromMonth, fromDay, toMonth, toDay, branch;
};
constexpr MonthRange kMonthRanges[] = {
    {2, 4, 3, 5, 3},    {3, 6, 4, 4, 4},    {4, 5, 5, 5, 5},  {5, 6, 6, 5, 6},
    {6, 6, 7, 6, 7},    {7, 7, 8, 7, 8},    {8, 8, 9, 7, 9},  {9, 8, 10, 7, 10},
    {10, 8, 11, 7, 11}, {11, 8, 12, 6, 12}, {1, 5, 2, 3, 2},
};

// Month stems: row M the solar month beginning in calendar month M, column
// k = year stem reduced to 1..5.
constexpr int kMonthStems[13][6] = {
    {},
    {0, 4, 6, 8, 10, 2}, {0, 3, 5, 7, 9, 1}, {0, 4, 6, 8, 10, 2}, {0, 5, 7, 9, 1, 3},
    {0, 6, 8, 10, 2, 4}, {0, 7, 9, 1, 3, 5}, {0, 8, 10, 2, 4, 6}, {0, 9, 1, 3, 5, 7},
    {0, 10, 2, 4, 6, 8}, {0, 1, 3, 5, 7, 9}, {0, 2, 4, 6, 8, 10}, {0, 3, 5, 7, 9, 1},
};

// The stems hidden in each branch, first to third (0 none).
constexpr int kHiddenStems[13][3] = {
    {},        {10, 0, 0}, {6, 10, 8}, {1, 3, 5}, {2, 0, 0},  {5, 2, 10}, {3, 5, 7},
    {4, 6, 0}, {6, 4, 2},  {7, 9, 5},  {8, 0, 0}, {5, 8, 4}, {9, 1, 0},
};

// How each ten god found in the chart moves the ten scores: '+' adds one,
// '-' takes one away, '.' leaves the score.
constexpr const char* kScoreChanges[11] = {
    "",
    "+....+..-+", ".+..-....-", "..+...--..", "...+---..-", ".+.+++.+--",
    "-..+++.+--", "..--.-+...", "----+-.+--", "..--++.++.", "+---++.+.+",
};

// Elongation of the Moon from the Sun with aberration, in the scratch slot.
double Elongation(double jd)
{
    CalcSun(jd, kScratchSlot);
    CalcMoon(jd, kScratchSlot);
    ApplyAberration(kScratchSlot, 1);
    ApplyAberration(kScratchSlot, 2);
    return BodyPositions[kScratchSlot][2].FazeStupne;
}

int Element(int stem)
{
    return (stem + 1) / 2;
}

void FillHiddenStems(FourPillars& p)
{
    const auto& v = p.PillarValues;
    p.StemMatrix[1][1] = v[kYearStem];
    p.StemMatrix[1][2] = v[kMonthStem];
    p.StemMatrix[1][3] = v[kHourStem];
    const int branches[4] = {v[kYearBranch], v[kMonthBranch], v[kDayBranch], v[kHourBranch]};
    for (int column = 1; column <= 4; ++column)
        for (int k = 0; k < 3; ++k) p.StemMatrix[k + 2][column] = kHiddenStems[branches[column - 1]][k];
}

void ScoreTenGods(FourPillars& p)
{
    const int dayStem = p.PillarValues[kDayStem];
    p.TenGodScores.fill(0);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            const int stem = p.StemMatrix[row][column];
            if (stem == 0) continue;
            const int god = TenGodOf(dayStem, stem);
            p.TenGodMatrix[row][column] = god;
            for (int s = 1; s <= 10; ++s) {
                const char change = kScoreChanges[god][s - 1];
                if (change == '+') ++p.TenGodScores[std::size_t(s)];
                else if (change == '-') --p.TenGodScores[std::size_t(s)];
            }
        }
    }
    int lowest = 0;
    for (int s = 1; s <= 10; ++s) lowest = std::min(lowest, p.TenGodScores[std::size_t(s)]);
    if (lowest < 0)
        for (int s = 1; s <= 10; ++s) p.TenGodScores[std::size_t(s)] -= lowest;
}

// Branch b moved `a` places round the circle of twelve.
int Up(int b, int a)
{
    return b + a > 12 ? b + a - 12 : b + a;
}
int Down(int b, int a)
{
    return b - a < 1 ? b - a + 12 : b - a;
}

// Pairs of a first pillar with a later one whose branch lies `a` places
// above, then those `a` places below, each with its arrow and a comma.
QString ListBranchDistancePairs(const std::array<int, 4>& b, const std::array<QString, 13>& names, int a)
{
    QString text;
    for (int i = 0; i < 3; ++i) {
        const int up = Up(b[std::size_t(i)], a);
        const int down = Down(b[std::size_t(i)], a);
        for (int j = i + 1; j < 4; ++j)
            if (b[std::size_t(j)] == up)
                text += names[std::size_t(b[std::size_t(i)])] + QStringLiteral(" - ") + names[std::size_t(up)] +
                        QStringLiteral("\u2191, ");
        for (int j = i + 1; j < 4; ++j)
            if (b[std::size_t(j)] == down)
                text += names[std::size_t(b[std::size_t(i)])] + QStringLiteral(" - ") + names[std::size_t(down)] +
                        QStringLiteral("\u2193, ");
    }
    return text;
}

// The comma of the last ", " goes; its blank stays.
QString DropLastComma(QString text)
{
    if (text.endsWith(QStringLiteral(", "))) text.remove(text.size() - 2, 1);
    return text;
}

}  // namespace

std::optional<CalendarMoment> BirthMomentUT(const Clovek& person)
{
    const double local = CombineDateTime(person.Datum, person.Cas);
    if (!std::isfinite(local) || !std::isfinite(person.Zona)) return std::nullopt;
    try {
        const CalendarMoment m = CalendarOfJulianDay(LocalToJulianDay(local, person.Zona));
        if (m.year < MinYear || m.year > MaxYear) return std::nullopt;
        return m;
    } catch (const DateRangeError&) {
        return std::nullopt;
    }
}

std::optional<long> ChineseNewYearDay(int year)
{
    return ChineseNewYearDay(year, Elongation, [](double jd) { return FindMoonPhaseTime(jd, 0); });
}

std::optional<long> ChineseNewYearDay(int year, const std::function<double(double)>& elongation,
                                      const std::function<double(double)>& newMoonMinute)
{
    const double start = JulianDayOf(CalendarMoment{year, 1, 21, 8, 0, 0, 0});
    double previous = elongation(start);
    // A new moon follows within 30 days; the bound keeps a probe that never
    // shows one from running on.
    for (int q = 1; q <= kNewYearSearchDays; ++q) {
        const double next = elongation(start + q);
        if (InArc(next, previous, 0)) {
            const double newMoon = newMoonMinute(start + q);
            if (newMoon == -1) return std::nullopt;
            const CalendarMoment m = CalendarOfJulianDay(newMoon);
            return DayNumberOf(m.year, m.month, m.day);
        }
        previous = next;
    }
    return std::nullopt;
}

int ComputeMonthPillar(int month, int day)
{
    const int md = month * 100 + day;
    for (const MonthRange& r : kMonthRanges)
        if (md >= r.fromMonth * 100 + r.fromDay && md <= r.toMonth * 100 + r.toDay) return r.branch;
    return 1;
}

int MonthStem(int yearStem, int monthBranch)
{
    const int k = yearStem <= 5 ? yearStem : yearStem - 5;
    // The row of the calendar month in which the branch's solar month
    // begins, so that stem and branch always share their parity.
    const int row = monthBranch == 1 ? 12 : monthBranch - 1;
    return kMonthStems[row][k];
}

std::pair<int, int> ComputeDayPillar(int year, int month, int day)
{
    static const long origin = DayNumberOf(5, 7, 25);
    // The remainder stays in 0..59 before the origin too, so the cycle runs
    // on backwards without a break.
    const long b = floorMod(DayNumberOf(year, month, day) - origin, 60) + 1;
    return {int(b % 12 + 1), int(b % 10 + 1)};
}

int ComputeHourPillar(int hour, int minute, int second, int msec)
{
    const long ms = ((long(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    if (ms < kMillisecondsPerHour || ms >= 23 * kMillisecondsPerHour) return 1;
    return int((ms - kMillisecondsPerHour) / (2 * kMillisecondsPerHour)) + 2;
}

int HourStem(int dayStem, int hourBranch)
{
    const int e = dayStem <= 5 ? 2 * dayStem - 1 : 2 * dayStem - 11;
    int s = e + hourBranch - 1;
    while (s > 10) s -= 10;
    return s;
}

int TenGodOf(int dayStem, int stem)
{
    const int e = int(floorMod(Element(stem) - Element(dayStem), 5));
    return (stem % 2 == dayStem % 2) ? 2 * e + 1 : 2 * e + 2;
}

PillarsStatus ComputeFourPillars(const Clovek& person, FourPillars& out)
{
    out = FourPillars{};
    const std::optional<CalendarMoment> birth = BirthMomentUT(person);
    if (!birth) return PillarsStatus::DateRange;
    const std::optional<long> newYear = ChineseNewYearDay(birth->year);
    if (!newYear) return PillarsStatus::NoNewYear;
    out.Birth = *birth;
    out.NewYearDay = *newYear;
    const CalendarMoment& m = *birth;
    auto& v = out.PillarValues;

    const long n = m.year + (DayNumberOf(m.year, m.month, m.day) >= *newYear ? 56 : 55);
    v[kYearBranch] = int(n % 12 + 1);
    v[kYearStem] = int(n % 10 + 1);
    v[kMonthBranch] = ComputeMonthPillar(m.month, m.day);
    v[kMonthStem] = MonthStem(v[kYearStem], v[kMonthBranch]);
    const auto [dayBranch, dayStem] = ComputeDayPillar(m.year, m.month, m.day);
    v[kDayBranch] = dayBranch;
    v[kDayStem] = dayStem;
    v[kHourBranch] = ComputeHourPillar(m.hour, m.minute, m.second, m.msec);
    v[kHourStem] = HourStem(dayStem, v[kHourBranch]);
    for (int value : v) out.YangCount += value % 2;

    FillHiddenStems(out);
    ScoreTenGods(out);
    return PillarsStatus::Ok;
}

std::array<QString, 6> BranchRelationTexts(const std::array<int, 4>& b, const std::array<QString, 13>& names)
{
    std::array<QString, 6> rows;
    const auto name = [&](int branch) { return names[std::size_t(branch)]; };

    // Distance 4 or 8: one group per first branch with its matches.
    QStringList groups;
    for (int i = 0; i < 3; ++i) {
        QString group;
        for (int j = i + 1; j < 4; ++j) {
            const int d = std::abs(b[std::size_t(i)] - b[std::size_t(j)]);
            if (d == 4 || d == 8) group += QStringLiteral(" - ") + name(b[std::size_t(j)]);
        }
        if (!group.isEmpty()) groups << name(b[std::size_t(i)]) + group;
    }
    rows[0] = groups.join(QStringLiteral(", "));

    // Distance 6: each opposed pair.
    QString opposed;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (std::abs(b[std::size_t(i)] - b[std::size_t(j)]) == 6)
                opposed += name(b[std::size_t(i)]) + QStringLiteral(" - ") + name(b[std::size_t(j)]) + QStringLiteral(", ");
    rows[2] = DropLastComma(opposed);

    rows[1] = DropLastComma(ListBranchDistancePairs(b, names, 5));
    rows[3] = DropLastComma(ListBranchDistancePairs(b, names, 2));
    rows[4] = DropLastComma(ListBranchDistancePairs(b, names, 3));
    rows[5] = DropLastComma(ListBranchDistancePairs(b, names, 1));
    return rows;
}

}  // namespace caelivo

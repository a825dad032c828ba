// analyses/LunarCalendar.cpp - the Moon's month for gardeners.
#include "analyses/LunarCalendar.h"

#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Moon.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Sun.h"
#include "core/TimeSearch.h"
#include "people/ZoneOffset.h"
#include "platform/db/Dataset.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// Computes one month of Moon events into a single shared state and renders it as table columns.
// ComputeLunarMonth builds a MonthFrame, clears the state and runs four passes over the local
// noons: each compares neighbouring noons, and where something changed, searches for its time and
// files it under the local day. The column functions then read that state, so they show whichever
// month was computed last and must be called after it. Days are stored with a margin before and
// after the month, so day d sits at entry d + margin. A time of 0 or a sign of 0 means that
// nothing was recorded.
constexpr int kLunarSlot = 6;
// One minute in days, the step over which the passes tell whether latitude or distance is growing.
constexpr double kMinute = 1.0 / 1440;
// Lies between the Moon's perigee distances (below about 371000 km) and apogee distances (above
// about 404000 km), so one comparison tells the two apart.
constexpr double kApogeeAboveKm = 390000;

LunarMonthState gMonth;

// The Moon (with the Sun, both with aberration) at a universal moment.
const PL& MoonAt(double jd)
{
    // The result refers to the scratch slot, which the next call overwrites. Copy the values
    // needed before asking for another moment, as LatitudeAt and DistanceAt do by returning a
    // number.
    CalcSun(jd, kLunarSlot);
    CalcMoon(jd, kLunarSlot);
    ApplyAberration(kLunarSlot, 1);
    ApplyAberration(kLunarSlot, 2);
    return BodyPositions[kLunarSlot][2];
}

double LatitudeAt(double jd) { return MoonAt(jd).sirka; }
double DistanceAt(double jd) { return MoonAt(jd).Vzdalenost_Geo; }

// The month's frame: local noons as universal Julian days and the entries of
// local moments.
struct MonthFrame {
    int year, month, days, margin;
    std::int32_t state;
    long firstDay;       // DayNumberOf day 1
    double noonOfDay1;   // universal Julian day of local 12:00 of day 1

    // Adds whole universal days to the noon of day 1, so after a clock change within the month the
    // sample falls an hour off local noon. Day 0 and negative days give the noons before the
    // month.
    double Noon(int day) const { return noonOfDay1 + (day - 1); }

    // Looks the offset up for each moment separately, so events on either side of a clock change
    // get the right local time.
    double ToLocal(double jd) const { return JulianDayToLocal(jd, ZoneOffsetAtUniversal(state, JulianDayToDateTime(jd))); }

    // Day of the month (may lie outside 1..days) of a local date-time.
    int DayOf(double local) const { return static_cast<int>(std::floor(local) - firstDay) + 1; }
    bool InMonth(double local) const
    {
        const int d = DayOf(local);
        return d >= 1 && d <= days;
    }
    // Entry of a local moment, or -1 outside the table.
    int EntryOf(double local) const
    {
        // With a margin of 3, day 1 is entry 4 and day -3 is entry 0; day -4 gives -1 and is
        // refused.
        const int e = DayOf(local) + margin;
        return e >= 0 && e <= kLunarLastEntry ? e : -1;
    }
};

// Values out of range are clamped, not refused: month 13 becomes December and a margin of -1
// becomes 0. The month is clamped before DaysInMonth uses it.
MonthFrame MakeFrame(int year, int month, int margin, std::int32_t state)
{
    MonthFrame f{};
    f.year = std::clamp(year, 1, 3000);
    f.month = std::clamp(month, 1, 12);
    f.days = DaysInMonth(f.year, f.month);
    f.margin = std::clamp(margin, 0, kLunarMaxMargin);
    f.state = state;
    f.firstDay = DayNumberOf(f.year, f.month, 1);
    const double localNoon = f.firstDay + 0.5;
    f.noonOfDay1 = LocalToJulianDay(localNoon, ZoneOffsetAt(state, localNoon));
    return f;
}

// Marks of a new (or full) moon on entry `e`: the day itself, `margin` days
// before and after, and the waxing (or waning) half after it. The first event
// of the computation also marks the other half before it.
void MarkPhase(int e, bool newMoon, bool first, int margin)
{
    // Events must be marked in order of time, because each one writes its half to the end of the
    // table and the next one turns that round from its own day on. For a new moon on entry 10 with
    // margin 3, entries 7 to 9 get mark 1, entry 10 mark 2, entries 11 to 13 mark 3, and entries
    // 11 to the end mark 4.
    auto& days = gMonth.LunarDays;
    const int dayMark = newMoon ? 2 : 6;
    const int before = newMoon ? 1 : 5;
    const int after = newMoon ? 3 : 7;
    const int half = newMoon ? 4 : 8;      // the half that begins
    const int ending = newMoon ? 8 : 4;    // the half that ends
    days[e].Faze[dayMark] = true;
    days[e].Faze[4] = false;
    days[e].Faze[8] = false;
    for (int k = 1; k <= margin; ++k) {
        if (e - k >= 0) days[e - k].Faze[before] = true;
        if (e + k <= kLunarLastEntry) days[e + k].Faze[after] = true;
    }
    // No earlier event has filled the days before the first one, so the half that ends with it is
    // written back to entry 0.
    if (first)
        for (int i = 0; i < e; ++i) days[i].Faze[ending] = true;
    for (int i = e + 1; i <= kLunarLastEntry; ++i) {
        days[i].Faze[half] = true;
        days[i].Faze[ending] = false;
    }
}

double SiderealIfSet(double lon, double jd, bool sider) { return sider ? ToSidereal(lon, jd) : lon; }

// Phases, quarters and signs from the noon before the first marked day to
// the noon after the last one.
void ComputePhasesAndSigns(const MonthFrame& f)
{
    auto& days = gMonth.LunarDays;
    const bool sider = ReadSettingFlag(QStringLiteral("Sider"), false);
    bool firstEvent = true;
    double previousElongation = 0;
    int previousSign = 0;
    Arr<byte, 0, kLunarLastEntry> noonSign{};
    // The table must hold entry days + 2 * margin + 1, since noonSign is written without a check:
    // 31 days with a margin of 3 run from day -3 to day 35, entries 0 to 38.
    for (int day = -f.margin; day <= f.days + f.margin + 1; ++day) {
        const double jd = f.Noon(day);
        const PL& moon = MoonAt(jd);
        const double elongation = moon.FazeStupne;
        const int sign = SignOf(SiderealIfSet(moon.delka, jd, sider));
        BodyPositions[kLunarSlot][2].znameni = static_cast<byte>(sign);
        const int entry = day + f.margin;
        noonSign[entry] = static_cast<byte>(sign);
        // The first noon only supplies the values for the next comparison.
        if (day > -f.margin) {
            int angle = -1;
            for (int a : {0, 90, 180, 270})
                if (InArc(previousElongation, elongation, a)) angle = a;
            if (angle >= 0) {
                const double found = FindMoonPhaseTime(jd, angle);
                if (found != -1) {
                    const double local = f.ToLocal(found);
                    const int e = f.EntryOf(local);
                    // Quarters count only inside the month, but new and full moons are kept in the
                    // margins too, as their marks reach into the month.
                    if (angle == 90 || angle == 270) {
                        if (f.InMonth(local)) days[e].QuarterTime = local;
                    } else if (e >= 0) {
                        days[e].PhaseTime = local;
                        MarkPhase(e, angle == 0, firstEvent, f.margin);
                        firstEvent = false;
                    }
                }
            }
            if (sign != previousSign) {
                // The Moon's longitude never runs backwards, so the edge crossed is the lower
                // bound of the new sign: for sign 5 that is 120 degrees.
                const double found = FindLongitudeTime(jd, (sign - 1) * 30.0, 2);
                // When the search finds no time, the new sign is still entered on the day of this
                // noon, without an ingress time.
                const int e = found == -1 ? entry : f.EntryOf(f.ToLocal(found));
                if (e >= 0) {
                    days[e].Sign = static_cast<byte>(sign);
                    if (found != -1) days[e].IngressTime = f.ToLocal(found);
                }
            }
        }
        previousElongation = elongation;
        previousSign = sign;
    }
    // Each day without an ingress keeps the sign of the day before; the first
    // day takes the sign of its noon (it is never shown).
    if (days[0].Sign == 0) days[0].Sign = noonSign[0];
    // Must run upwards so that a sign carries over several days: with ingresses on entries 6 and
    // 9, entries 7 and 8 both copy entry 6.
    for (int e = 1; e <= kLunarLastEntry; ++e)
        if (days[e].Sign == 0) days[e].Sign = days[e - 1].Sign;
}

// The direction at each noon from the day before the month to the day after
// it, with the turns between them.
void ComputeTurns(const MonthFrame& f)
{
    auto& days = gMonth.LunarDays;
    // Day 0 is sampled so that a turn on day 1 has an earlier entry to take its direction from.
    for (int day = 0; day <= f.days + 1; ++day) {
        const double jd = f.Noon(day);
        const int e = day + f.margin;
        // Ascending means that the Moon's latitude is larger a minute later.
        days[e].Ascending = LatitudeAt(jd + kMinute) > LatitudeAt(jd);
        if (day == 0 || days[e].Ascending == days[e - 1].Ascending) continue;
        const double found = FindMoonLatitudeTurn(jd);
        if (found == -1) continue;
        const double local = f.ToLocal(found);
        if (!f.InMonth(local)) continue;
        const int te = f.EntryOf(local);
        days[te].TurnTime = local;
        // The day of a turn shows the direction that begins with it. If the Moon rises at noon on
        // the 4th, turns at 18:00 and sinks at noon on the 5th, the 4th is changed to descending,
        // the opposite of the 3rd.
        days[te].Ascending = !days[te - 1].Ascending;
    }
}

void ComputeNodes(const MonthFrame& f)
{
    double previous = 0;
    for (int day = 0; day <= f.days + 1; ++day) {
        const double jd = f.Noon(day);
        const double latitude = LatitudeAt(jd);
        // A change of sign between two noons means a node was passed, in either direction. Nodes
        // are about two weeks apart, so one day holds at most one.
        if (day > 0 && ((latitude > 0 && previous < 0) || (latitude < 0 && previous > 0))) {
            const double found = FindMoonNodeTime(jd);
            if (found != -1) {
                const double local = f.ToLocal(found);
                if (f.InMonth(local)) gMonth.LunarDays[f.EntryOf(local)].NodeTime = local;
            }
        }
        previous = latitude;
    }
}

void ComputeApsides(const MonthFrame& f)
{
    bool previousIncreasing = false;
    for (int day = 0; day <= f.days + 1; ++day) {
        const double jd = f.Noon(day);
        const double distance = DistanceAt(jd);
        const bool increasing = DistanceAt(jd + kMinute) > distance;
        // A change from growing to shrinking distance, or the reverse, marks an apsis between the
        // two noons.
        if (day > 0 && increasing != previousIncreasing) {
            const double found = FindMoonDistanceTurn(jd);
            if (found != -1) {
                const double local = f.ToLocal(found);
                if (f.InMonth(local)) {
                    // The distance at this noon, within about a day of the extreme, decides the
                    // kind: 404500 km sets Apogee, 369000 km sets Perigee. The time found only
                    // selects the day and is not kept.
                    LunarDay& d = gMonth.LunarDays[f.EntryOf(local)];
                    (distance > kApogeeAboveKm ? d.Apogee : d.Perigee) = true;
                }
            }
        }
        previousIncreasing = increasing;
    }
}

// Seconds are dropped, not rounded: 9:05:59 gives 09:05.
QString HourMinute(double local)
{
    const CalendarMoment m = DecodeDateTime(local);
    return QStringLiteral("%1:%2").arg(m.hour, 2, 10, QLatin1Char('0')).arg(m.minute, 2, 10, QLatin1Char('0'));
}

QString Bold(const QString& s) { return QStringLiteral("<b>") + s + QStringLiteral("</b>"); }

bool RowFlag(const db::Record& row, const QString& field)
{
    const QVariant v = row.value(field);
    bool ok = false;
    // The order of the tests matters, as toLongLong sets ok before it is read. Null and text that
    // is no number count as false.
    return !v.isNull() && v.toLongLong(&ok) != 0 && ok;
}

}  // namespace

// Gives access to the shared state itself, so a reference kept by the caller shows the new month
// after the next ComputeLunarMonth.
LunarMonthState& LunarMonth() { return gMonth; }

// A value that is no number or lies out of range falls back to 3 instead of being clamped to the
// nearest limit.
int LunarMarginSetting()
{
    bool ok = false;
    const int m = ReadSetting(QStringLiteral("PredNov"), QStringLiteral("3")).trimmed().toInt(&ok);
    return ok && m >= 0 && m <= kLunarMaxMargin ? m : 3;
}

// Where the distance peaks or bottoms out, its change over one minute passes through 0. The search
// therefore finds apogees and perigees alike, and ComputeApsides tells them apart.
double FindMoonDistanceTurn(double jd)
{
    return FindCrossingMinute(jd, 0, [](double t) { return DistanceAt(t + kMinute) - DistanceAt(t); });
}

// The same method for latitude: it finds the northern and the southern extreme without saying
// which.
double FindMoonLatitudeTurn(double jd)
{
    return FindCrossingMinute(jd, 0, [](double t) { return LatitudeAt(t + kMinute) - LatitudeAt(t); });
}

double FindMoonNodeTime(double jd)
{
    return FindCrossingMinute(jd, 0, [](double t) { return LatitudeAt(t); });
}

void ComputeLunarMonth(int year, int month, int margin, std::int32_t state)
{
    const MonthFrame f = MakeFrame(year, month, margin, state);
    // The passes only add marks and times, so anything left from the month before would show up as
    // an event.
    gMonth.LunarDays = {};
    gMonth.Year = f.year;
    gMonth.Month = f.month;
    gMonth.DaysInShownMonth = f.days;
    // Stored because the column functions need the same margin to get from a day to its entry.
    gMonth.PhaseMarginDays = f.margin;
    ComputePhasesAndSigns(f);
    ComputeTurns(f);
    ComputeNodes(f);
    ComputeApsides(f);
    // A day before or after new or full moon is not also waxing or waning.
    for (int d = 1; d <= f.days; ++d) {
        // Runs after all phases are marked. With a new moon on the 10th and a margin of 3, the 7th
        // to 9th keep only mark 1 and the 11th to 13th only mark 3, so waxing shows from the 14th.
        LunarDay& day = gMonth.LunarDays[d + f.margin];
        if (day.Faze[3] || day.Faze[5]) day.Faze[4] = false;
        if (day.Faze[7] || day.Faze[1]) day.Faze[8] = false;
    }
}

// One matching event is enough, provided its setting is on; each setting counts as on when it is
// absent.
bool LunarDayUnsuitable(const LunarDay& day)
{
    return (day.TurnTime != 0 && ReadSettingFlag(QStringLiteral("NeGarden0"), true))
        || (day.NodeTime != 0 && ReadSettingFlag(QStringLiteral("NeGarden1"), true))
        || ((day.Apogee || day.Perigee) && ReadSettingFlag(QStringLiteral("NeGarden2"), true))
        || (day.QuarterTime != 0 && ReadSettingFlag(QStringLiteral("NeGarden3"), true));
}

QStringList LunarDateColumn()
{
    QStringList cells;
    const QDate first(gMonth.Year, gMonth.Month, 1);
    for (int d = 1; d <= gMonth.DaysInShownMonth; ++d) {
        const QDate date = first.addDays(d - 1);
        // Qt numbers Monday 1 to Sunday 7: Sunday gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7,
        // which select phrases 1107 to 1113.
        const int weekday = date.dayOfWeek() % 7 + 1;  // Sunday 1 .. Saturday 7
        cells << Bold(FormatShortDate(date)) + QStringLiteral("<br>") + PhraseText(1106 + weekday);
    }
    return cells;
}

// Each cell stacks sign, phase and direction, one line each, then a node or an apsis if there is
// one. Lines with a timed event are set in bold.
QStringList LunarMoonColumn()
{
    QStringList cells;
    for (int d = 1; d <= gMonth.DaysInShownMonth; ++d) {
        const LunarDay& day = gMonth.LunarDays[d + gMonth.PhaseMarginDays];
        QString s;
        const QString sign = day.Sign >= 1 && day.Sign <= 12 ? SignNames[day.Sign] : QString();
        s += day.IngressTime != 0 ? Bold(HourMinute(day.IngressTime) + QLatin1Char(' ') + sign) : sign;
        s += QStringLiteral("<br>");
        // On the day of a new moon, full moon or quarter the timed event takes the place of the
        // waxing, waning or margin words.
        if (day.Faze[2] || day.Faze[6] || day.QuarterTime != 0) {
            QString b;
            if (day.Faze[2]) b += HourMinute(day.PhaseTime) + QLatin1Char(' ') + PhraseText(90) + QStringLiteral(" ☻ ");
            if (day.Faze[6]) b += HourMinute(day.PhaseTime) + QLatin1Char(' ') + PhraseText(89) + QStringLiteral(" ☺ ");
            if (day.QuarterTime != 0) b += HourMinute(day.QuarterTime) + QLatin1Char(' ') + PhraseText(1114) + QLatin1Char(' ');
            s += Bold(b);
        } else {
            const struct { int flag, phrase; const char* arrow; } words[] = {
                {4, 87, " ↑"}, {8, 88, " ↓"}, {3, 1115, " ↑"}, {5, 1116, " ↑"}, {7, 1117, " ↓"}, {1, 1118, " ↓"}};
            for (const auto& w : words)
                if (day.Faze[w.flag]) s += PhraseText(w.phrase) + QString::fromUtf8(w.arrow);
        }
        s += QStringLiteral("<br>");
        const QString direction = day.Ascending ? QLatin1Char(' ') + PhraseText(1119) + QStringLiteral(" ↑")
                                                : QLatin1Char(' ') + PhraseText(1120) + QStringLiteral(" ↓");
        s += day.TurnTime != 0 ? Bold(HourMinute(day.TurnTime) + direction) : direction;
        s += QStringLiteral("<br>");
        if (day.NodeTime != 0) s += Bold(HourMinute(day.NodeTime) + QLatin1Char(' ') + PhraseText(1122)) + QStringLiteral("<br>");
        if (day.Apogee) s += Bold(PhraseText(188));
        if (day.Perigee) s += Bold(PhraseText(187));
        cells << s;
    }
    return cells;
}

// Every condition must hold: the month, the Moon's sign, each phase mark the day carries, and the
// direction.
bool LunaRowSuits(const db::Record& row, const LunarDay& day, int month)
{
    if (!RowFlag(row, QStringLiteral("M%1").arg(month))) return false;
    if (day.Sign < 1 || day.Sign > 12 || !RowFlag(row, QStringLiteral("Z%1").arg(day.Sign))) return false;
    // The marks share their numbers with the row's fields, so a day carrying mark 5 needs Faze5. A
    // day without marks passes.
    for (int n = 1; n <= 8; ++n)
        if (day.Faze[n] && !RowFlag(row, QStringLiteral("Faze%1").arg(n))) return false;
    const QVariant v = row.value(QStringLiteral("Sestup"));
    // Null or 0 fits both directions, 1 only an ascending Moon, 2 only a descending one; other
    // values match no day.
    const int direction = v.isNull() ? 0 : v.toInt();
    return direction == 0 || direction == (day.Ascending ? 1 : 2);
}

// Any language number other than 0 and 1 gets the English column.
QString LunarTextColumnFor(int language)
{
    switch (language) {
    case 0: return QStringLiteral("TextCZ");
    case 1: return QStringLiteral("TextSK");
    default: return QStringLiteral("TextEN");
    }
}

void SetLunaTextFilter(db::Dataset& table, const QString& textColumn)
{
    table.setFiltered(false);
    // The column name is captured by value because the filter stays in the table after this
    // function returns.
    table.setFilter([textColumn](const db::Record& r) { return !r.value(textColumn).isNull(); });
    table.setFiltered(true);
}

QString LunarCellText(const QString& text)
{
    // The grid reads "<b>", "</b>" and "<br>" as mark-up and shows every other
    // "<" and "&" as it stands; a zero-width space after "<" keeps such a
    // sequence typed into an activity as plain text.
    static const QRegularExpression tag(QStringLiteral("<(?=/?b>|br>)"), QRegularExpression::CaseInsensitiveOption);
    // Line breaks and runs of blanks become single spaces, so a text of nothing but blanks ends up
    // empty and LunarActivitiesColumn leaves it out.
    QString line = text.simplified();
    line.replace(tag, QStringLiteral("<\u200B"));
    return line;
}

// Filters the table anew for each suitable day and joins the texts of the rows that pass. A
// suitable day without matching rows gives an empty cell, so the list still has one cell per day.
QStringList LunarActivitiesColumn(db::Dataset& table, const QString& textColumn)
{
    QStringList cells;
    const int month = gMonth.Month;
    for (int d = 1; d <= gMonth.DaysInShownMonth; ++d) {
        const LunarDay& day = gMonth.LunarDays[d + gMonth.PhaseMarginDays];
        if (LunarDayUnsuitable(day)) {
            cells << Bold(PhraseText(1123));
            continue;
        }
        table.setFiltered(false);
        // Holds a reference to the day's entry in the shared state, so this filter is meant only
        // for the loop below.
        table.setFilter([&day, month, textColumn](const db::Record& r) {
            return !r.value(textColumn).isNull() && LunaRowSuits(r, day, month);
        });
        table.setFiltered(true);
        QString cell;
        for (table.first(); !table.eof(); table.next()) {
            const QString text = LunarCellText(table.value(textColumn).toString());
            if (!text.isEmpty()) cell += text + QStringLiteral("<br>");
        }
        cells << cell;
    }
    // Replaces the last day's filter, so the table again offers every row that has a text in this
    // column.
    SetLunaTextFilter(table, textColumn);
    return cells;
}

}  // namespace caelivo

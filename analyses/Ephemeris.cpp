// analyses/Ephemeris.cpp - the ephemeris builders.
#include "analyses/Ephemeris.h"

#include "core/Aberration.h"
#include "core/Angles.h"
#include "core/Aspects.h"
#include "core/Asteroids.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Moon.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "core/Planets.h"
#include "core/Settings.h"
#include "core/Sidereal.h"
#include "core/Sun.h"
#include "core/TimeSearch.h"
#include "core/VenusPluto.h"
#include "analyses/ConstellationSearch.h"

#include <cmath>

namespace caelivo {
namespace {

// Samples one chart object once a day and turns each sample into a table row, then compares it
// with the sample before to catch events in between. BuildEphemeris creates a Builder, whose run
// drives the days: computeDay fills a scratch slot and returns the longitude, writeValues reads
// that slot back into cells, and moonQuarter and signIngress time an event and write it into this
// row or the one before. The object's kind, fixed at construction, picks headings, calculation and
// cells, so those switches must agree. The scratch slots are shared data, overwritten each day.
constexpr int kEphemerisSlot = 6;
constexpr int kColumnWidth = 90;

using BodyRoutine = void (*)(double, int);
// Indexed by object number. Entries 0 to 2 are null, as computeDay calls the Sun and Moon routines
// directly.
constexpr BodyRoutine kPlanetRoutines[11] = {nullptr,     nullptr,    nullptr,     CalcMercury,
                                             CalcVenus,   CalcMars,   CalcJupiter, CalcSaturn,
                                             CalcUranus,  CalcNeptune, CalcPluto};

enum class Kind { Sun, Moon, Planet, Asteroid, Point };

// The order of the tests matters: 1 and 2 must be taken out before the range check, which would
// count them as planets. Zero would land there too, so callers pass positive numbers.
Kind kindOf(int n)
{
    if (n == 1) return Kind::Sun;
    if (n == 2) return Kind::Moon;
    if (n <= kLastBody) return Kind::Planet;
    if (KindOf(n) == ObjectKind::Asteroid) return Kind::Asteroid;
    return Kind::Point;
}

// Phrase numbers of the headings, in cell order. The columns after the longitude must match
// writeValues kind by kind, and the last one (132) is left for sign ingresses: for a planet
// writeValues fills 2 to 7 and column 8 takes the events.
std::vector<int> headersOf(Kind kind)
{
    switch (kind) {
    case Kind::Planet: return {177, 194, 197, 196, 198, 195, 1248, 1249, 132};
    case Kind::Asteroid: return {177, 194, 197, 196, 195, 1248, 1249, 132};
    case Kind::Moon: return {177, 194, 197, 196, 198, 118, 185, 132};
    case Kind::Sun: return {177, 194, 197, 198, 118, 132};
    case Kind::Point: break;
    }
    return {177, 194, 132};
}

// Fixed-point with `decimals`, or the exponent form when the whole part
// has more than `digits` digits.
QString fixedText(double x, int decimals, int digits)
{
    // With 5 digits the limit is 100000: 99999 still prints in fixed form, while 123456 turns into
    // an exponent form with 4 decimals, so 5 significant digits.
    if (std::fabs(x) >= std::pow(10.0, digits)) return FormatLocale().toString(x, 'E', digits - 1);
    return FormatLocale().toString(x, 'f', decimals);
}

QString directionText(bool retrograde)
{
    return retrograde ? QStringLiteral("R") : QStringLiteral("D");
}

// The phrase of the season a sign ingress of the Sun opens (signs 1, 4, 7,
// 10), else 0.
int seasonPhrase(int sign)
{
    switch (sign) {
    case 1: return 82;
    case 4: return 79;
    case 7: return 80;
    case 10: return 81;
    default: return 0;
    }
}

// The quarter must be 0, 90, 180 or 270, which divide to the indexes 0 to 3: 180 gives 2 and so
// phrase 89.
int quarterPhrase(int quarter)
{
    constexpr int kPhrases[4] = {90, 91, 89, 92};
    return kPhrases[quarter / 90];
}

// Work for a single table. It keeps the caller's progress callback by reference, so it must not
// outlive the call, and run moves the table out, so each Builder serves one run.
class Builder {
public:
    // The sidereal flag and the state of slot 0 are read once here, so a change made while the
    // rows are being built cannot mix two readings in one table.
    Builder(const PeriodChoice& period, int object, const SearchProgress& progress)
        : object_(object), kind_(kindOf(object)), progress_(progress),
          sider_(ReadSettingFlag(QStringLiteral("Sider"), false)), state_(Persons[0].stat)
    {
        days_ = DayCount(period);
        startJd_ = ConstellationStartJd(period);
    }

    ResultTable run()
    {
        table_.source = kSourceEphemeris;
        table_.title = EphemerisTitle(object_);
        table_.fixedColumns = 1;
        table_.defaultWidth = kColumnWidth;
        table_.setColumns(headersOf(kind_), kColumnWidth);
        table_.rows.reserve(std::size_t(days_) + 1);
        const int ingressColumn = table_.columnCount() - 1;

        int rememberedSign = 0;
        double elongation = 0;
        for (int i = 1; i <= days_; ++i) {
            // Asked before the day's work, so a stop leaves only finished rows, and these are
            // still returned.
            if (progress_ && !progress_(i, days_)) {
                table_.stopped = true;
                break;
            }
            // Steps of exactly one day in universal time: when clocks go forward an hour, samples
            // at 12:00 local time become samples at 13:00, but the local date still advances by
            // one a row, which eventRow relies on.
            const double jd = startJd_ + i - 1;
            const double previousElongation = elongation;
            const double lon = computeDay(jd, i);
            if (kind_ == Kind::Moon) elongation = BodyPositions[kEphemerisSlot][2].FazeStupne;

            const int r = table_.addRow();
            table_.found = true;
            // Must be set before the event calls below, because eventRow compares against it.
            rowDate_ = DatePart(LocalDateTimeAt(state_, jd));
            table_.at(0, r).text = ShortDateText(rowDate_);
            table_.at(0, r).comment = JulianDayText(jd);
            table_.at(1, r).text = FormatLongitude(lon);
            writeValues(r, elongation);

            // Comes after writeValues because it replaces the phase word in column 6 with the
            // quarter and its time. The first day has no earlier sample to compare with.
            if (kind_ == Kind::Moon && i > 1) moonQuarter(r, jd, previousElongation, elongation);

            const int sign = SignOf(lon);
            storeSign(sign);
            if (i > 1 && sign != rememberedSign) signIngress(r, ingressColumn, jd, rememberedSign, sign);
            rememberedSign = sign;
        }
        return std::move(table_);
    }

private:
    double sidereal(double lon, double jd) const { return sider_ ? ToSidereal(lon, jd) : lon; }

    // The object at `jd` in its slot; returns its longitude (sidereal when
    // asked).
    double computeDay(double jd, int)
    {
        switch (kind_) {
        case Kind::Sun:
            CalcSun(jd, kEphemerisSlot);
            ApplyAberration(kEphemerisSlot, 1);
            return BodyPositions[kEphemerisSlot][1].delka = sidereal(BodyPositions[kEphemerisSlot][1].delka, jd);
        case Kind::Moon:
            CalcSun(jd, kEphemerisSlot);
            CalcMoon(jd, kEphemerisSlot);
            ApplyAberration(kEphemerisSlot, 1);
            ApplyAberration(kEphemerisSlot, 2);
            return BodyPositions[kEphemerisSlot][2].delka = sidereal(BodyPositions[kEphemerisSlot][2].delka, jd);
        case Kind::Planet:
            CalcSun(jd, kEphemerisSlot);
            ApplyAberration(kEphemerisSlot, 1);
            kPlanetRoutines[object_](jd, kEphemerisSlot);
            ApplyAberration(kEphemerisSlot, object_);
            return BodyPositions[kEphemerisSlot][object_].delka = sidereal(BodyPositions[kEphemerisSlot][object_].delka, jd);
        case Kind::Asteroid: {
            CalcSun(jd, kEphemerisSlot);
            ApplyAberration(kEphemerisSlot, 1);
            const int a = object_ - kAsteroidBase;
            CalcAsteroid(jd, a, kEphemerisSlot);
            return AsteroidPositions[kEphemerisSlot][a].delka = sidereal(AsteroidPositions[kEphemerisSlot][a].delka, jd);
        }
        case Kind::Point: {
            const double lon = sidereal(ObjectLongitudeAt(object_, jd), jd);
            PointPositions[5][object_].delka = lon;
            return lon;
        }
        }
        return 0;
    }

    void storeSign(int sign)
    {
        switch (kind_) {
        case Kind::Sun: BodyPositions[kEphemerisSlot][1].znameni = byte(sign); break;
        case Kind::Moon: BodyPositions[kEphemerisSlot][2].znameni = byte(sign); break;
        case Kind::Planet: BodyPositions[kEphemerisSlot][object_].znameni = byte(sign); break;
        case Kind::Asteroid: AsteroidPositions[kEphemerisSlot][object_ - kAsteroidBase].znameni = byte(sign); break;
        case Kind::Point: PointPositions[5][object_].znameni = byte(sign); break;
        }
    }

    void writeValues(int r, double elongation)
    {
        auto cell = [&](int c) -> QString& { return table_.at(c, r).text; };
        switch (kind_) {
        case Kind::Planet: {
            const PL& p = BodyPositions[kEphemerisSlot][object_];
            cell(2) = FormatDegrees(p.deklinace);
            cell(3) = FormatDegrees(p.sirka);
            cell(4) = fixedText(p.rychlost, 3, 5);
            cell(5) = directionText(p.retr);
            cell(6) = fixedText(p.Vzdalenost_helio, 3, 5);
            cell(7) = fixedText(p.Vzdalenost_Geo, 3, 5);
            break;
        }
        case Kind::Asteroid: {
            const AsteroidPosition& a = AsteroidPositions[kEphemerisSlot][object_ - kAsteroidBase];
            cell(2) = FormatDegrees(a.deklinace);
            cell(3) = FormatDegrees(a.sirka);
            cell(4) = directionText(a.retr);
            cell(5) = fixedText(a.Vzdalenost_helio, 3, 5);
            cell(6) = fixedText(a.Vzdalenost_Geo, 3, 5);
            break;
        }
        case Kind::Moon: {
            const PL& m = BodyPositions[kEphemerisSlot][2];
            cell(2) = FormatDegrees(m.deklinace);
            cell(3) = FormatDegrees(m.sirka);
            cell(4) = fixedText(m.rychlost, 3, 5);
            cell(5) = FormatLocale().toString(std::nearbyint(m.Vzdalenost_Geo), 'f', 0);
            // Elongation below 180 degrees means a waxing Moon, from there on a waning one.
            cell(6) = PhraseText(elongation < 180 ? 87 : 88);
            break;
        }
        case Kind::Sun: {
            const PL& s = BodyPositions[kEphemerisSlot][1];
            cell(2) = FormatDegrees(s.deklinace);
            cell(3) = fixedText(s.rychlost, 3, 5);
            cell(4) = fixedText(s.Vzdalenost_Geo, 5, 7);
            break;
        }
        case Kind::Point: break;
        }
    }

    // The row an event at local time `local` belongs to: this row when it
    // falls on this row's local date, else the row before.
    int eventRow(int r, double local) const { return DatePart(local) == rowDate_ ? r : r - 1; }

    void moonQuarter(int r, double jd, double previous, double current)
    {
        int quarter = -1;
        for (int k = 0; k < 4; ++k)
            if (InArc(current, previous, k * 90.0)) quarter = k * 90;
        if (quarter < 0) return;
        const double e = FindMoonPhaseTime(jd, quarter);
        // Without a found time the phase word from writeValues stays in the cell.
        if (e == -1) return;
        const double local = LocalDateTimeAt(state_, e);
        // A quarter since the last sample lies on one of two dates: for a noon sample on the 5th,
        // 03:00 on the 5th belongs to this row, 18:00 on the 4th to the row before. That row
        // exists because run calls this from the second day on.
        ResultCell& cell = table_.at(6, eventRow(r, local));
        cell.text = PhraseText(quarterPhrase(quarter)) + QLatin1Char(' ') + HourMinuteText(local);
        cell.comment = JulianDayText(e);
    }

    void signIngress(int r, int column, double jd, int previousSign, int sign)
    {
        // A retrograde object can come back over a sign's upper edge, so the bound to search for
        // depends on both signs.
        const double e = FindLongitudeTime(jd, IngressBound(previousSign, sign), object_);
        if (e == -1) return;
        const double local = LocalDateTimeAt(state_, e);
        QString text = SignNames[sign] + QLatin1Char(' ') + HourMinuteText(local);
        // Entries into signs 1, 4, 7 and 10 open the seasons only in the tropical zodiac, so a
        // sidereal table gets no season name.
        if (kind_ == Kind::Sun && !sider_ && seasonPhrase(sign))
            text += QLatin1Char('(') + PhraseText(seasonPhrase(sign)) + QLatin1Char(')');
        ResultCell& cell = table_.at(column, eventRow(r, local));
        cell.text = text;
        cell.comment = JulianDayText(e);
    }

    const int object_;
    const Kind kind_;
    const SearchProgress& progress_;
    const bool sider_;
    const std::int32_t state_;
    int days_ = 0;
    double startJd_ = 0;
    double rowDate_ = 0;
    ResultTable table_;
};

// HasLongitudeAt comes last, after the range test and the excluded angles have cut down the
// numbers it is asked about.
bool offeredForEphemeris(int n)
{
    if (n <= 0 || n >= 200) return false;
    if ((n >= kAscendant && n <= kImumCoeli) || n == kVertex || n == kAntiVertex) return false;
    return HasLongitudeAt(n);
}

}  // namespace

// ObjectActive is indexed by the place in the list, not by object number. The result keeps the
// list's order and is empty when nothing qualifies.
std::vector<int> OfferedEphemerisObjects(int slot)
{
    std::vector<int> objects;
    for (int e = 1; e <= 30; ++e)
        if (ObjectActive[slot][e] && offeredForEphemeris(ObjectList[e].Cislo)) objects.push_back(ObjectList[e].Cislo);
    return objects;
}

QString EphemerisTitle(int object)
{
    QString title = PhraseText(281) + QStringLiteral(": ") + ObjectDisplayName(object);
    if (ReadSettingFlag(QStringLiteral("Sider"), false))
        title += QStringLiteral(" (") + PhraseText(533).toLower() + QLatin1Char(')');
    return title;
}

// Signs run from 1 to 12 and the shorter way round decides the direction. From 12 to 1 the
// difference is 1, so forward, bound 0; from 1 to 12 it is 11, so backward, bound 360; from 5 to 4
// it is also 11, bound 120.
double IngressBound(int previousSign, int newSign)
{
    const bool forward = (newSign - previousSign + 12) % 12 < 6;
    return forward ? (newSign - 1) * 30.0 : newSign * 30.0;
}

// The object should be a number that OfferedEphemerisObjects can return: 0 would count as a planet
// and reach a null routine.
ResultTable BuildEphemeris(const PeriodChoice& period, int object, const SearchProgress& progress)
{
    return Builder(period, object, progress).run();
}

}  // namespace caelivo

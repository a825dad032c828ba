// interpretations/Numerology.cpp - the numbers of a birth date and the
// planetary hour of a birth time.
#include "interpretations/Numerology.h"

#include "core/DateCodec.h"
#include "core/SunRise.h"
#include "interpretations/ReportValues.h"

#include <cmath>
#include <string>

namespace caelivo {
namespace {

// Appends the decimal digits of n (no leading zeros; "0" for 0).
void appendNumber(std::string& to, unsigned n)
{
    char buf[12];
    int len = 0;
    do {
        buf[len++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (len) to.push_back(buf[--len]);
}

// The lines of the square, each by its three digits, in the order of
// LineNumbers and DiagonalNumbers.
constexpr int kLines[6][3] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
constexpr int kDiagonals[2][3] = {{1, 5, 9}, {3, 5, 7}};

// The sum of the decimal digits of n; with `count` each digit 1 to 9 adds
// one to DigitCounts.
unsigned digitSum(unsigned n, bool count)
{
    unsigned sum = 0;
    for (; n; n /= 10) {
        const unsigned d = n % 10;
        if (count && d != 0) ++DigitCounts[d];
        sum += d;
    }
    return sum;
}

// Sums the digits of a first sum until one digit is left, counting those of
// every sum of two digits or more as ReduceDigits does.
int reduceSum(unsigned sum, bool count)
{
    while (sum >= 10) sum = digitSum(sum, count);
    return int(sum);
}

// The line's products written one after another and reduced: the digits
// of the written text are those of each product, so their sums add up.
int reduceLine(const int (&digits)[3])
{
    unsigned sum = 0;
    for (int d : digits) sum += digitSum(unsigned(DigitCounts[d]) * unsigned(d), false);
    return reduceSum(sum, false);
}

// Whole milliseconds of local hours: the same rounding for the birth time
// and the Sun's times, so a birth typed at the minute of sunset is at sunset.
long long millisecondsOf(double hours)
{
    return std::llround(hours * 3600000.0);
}

constexpr long long kDayMs = 24LL * 3600000;

// The start position of a weekday's first day hour in ChaldeanOrder: the
// position of the day's ruler.
constexpr int kHourStart[8] = {0, 4, 7, 3, 6, 2, 5, 1};

// Hour n (1..12) of `elapsed` ms within a span of twelve hours of `span` ms:
// the smallest whole number not below elapsed / (span / 12), at least 1.
int hourNumber(long long elapsed, long long span)
{
    if (span <= 0) return 1;
    const long long scaled = elapsed * 12;
    long long n = scaled / span + (scaled % span != 0 ? 1 : 0);
    if (n < 1) n = 1;
    if (n > 12) n = 12;
    return int(n);
}

}  // namespace

int ReduceDigits(std::string_view digits, bool count)
{
    // The first pass over the text; later passes over the digits of each
    // sum, worked out as numbers rather than written out again.
    unsigned sum = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') continue;
        const int d = c - '0';
        if (count && d != 0) ++DigitCounts[d];
        sum += unsigned(d);
    }
    return reduceSum(sum, count);
}

std::string DateDigits(double datum)
{
    if (!std::isfinite(datum)) return {};
    CalendarMoment m;
    try {
        m = DecodeDateTime(DatePart(datum));
    } catch (const DateRangeError&) {
        return {};
    }
    std::string text;
    appendNumber(text, unsigned(m.day));
    appendNumber(text, unsigned(m.month));
    appendNumber(text, unsigned(m.year));
    return text;
}

bool IsNumerologyDate(double datum)
{
    if (!std::isfinite(datum)) return false;
    try {
        const int year = DecodeDateTime(DatePart(datum)).year;
        return year >= MinYear && year <= MaxYear;
    } catch (const DateRangeError&) {
        return false;
    }
}

bool ComputeNumerology(double datum)
{
    VibrationNumber = 0;
    DigitCounts = {};
    LineNumbers = {};
    DiagonalNumbers = {};
    const std::string text = DateDigits(datum);
    if (text.empty()) return false;
    VibrationNumber = std::uint8_t(ReduceDigits(text, true));
    // The vibration number counts once more (it is 1 to 9 for any date).
    if (VibrationNumber >= 1) ++DigitCounts[VibrationNumber];
    for (int i = 0; i < 6; ++i) LineNumbers[i + 1] = std::uint8_t(reduceLine(kLines[i]));
    for (int i = 0; i < 2; ++i) DiagonalNumbers[i + 1] = std::uint8_t(reduceLine(kDiagonals[i]));
    return true;
}

int WeekdayOf(double datum)
{
    if (!std::isfinite(datum) || std::fabs(datum) > 1e7) return 0;
    // Day 0 of the date-time numbers, 1899-12-30, was a Saturday.
    const long long day = static_cast<long long>(DatePart(datum));
    const long long r = ((day % 7) + 7) % 7;  // 0 Saturday, 1 Sunday, ...
    return r == 0 ? 7 : int(r);
}

PlanetaryHour PlanetaryHourAt(int weekday, double hours, const SunRiseSetTimes& sun)
{
    PlanetaryHour h;
    if (weekday < 1 || weekday > 7 || !std::isfinite(hours)) return h;
    if (!(sun.rise >= 0)) {
        // No rise that day: polar day, polar night, or no value at all.
        h.kind = sun.length == 24 ? PlanetaryHour::Kind::PolarDay
                 : sun.length == 0 ? PlanetaryHour::Kind::PolarNight
                                   : PlanetaryHour::Kind::NoRise;
        return h;
    }
    const long long rise = millisecondsOf(sun.rise);
    const long long set = millisecondsOf(sun.set);
    long long t = millisecondsOf(std::fabs(hours));
    int day = weekday;
    if (t < rise) {
        // Before sunrise: still the planetary day that began at the previous
        // sunrise, read on that day's clock.
        t += kDayMs;
        day = weekday == 1 ? 7 : weekday - 1;
    }
    const long long daySpan = set - rise;
    const bool daytime = t <= set;
    const long long elapsed = daytime ? t - rise : t - set;
    h.kind = daytime ? PlanetaryHour::Kind::Day : PlanetaryHour::Kind::Night;
    h.number = hourNumber(elapsed, daytime ? daySpan : kDayMs - daySpan);
    int k = h.number + kHourStart[day] + (daytime ? -1 : 11);
    while (k > 7) k -= 7;
    h.ruler = ChaldeanOrder[std::size_t(k)];
    return h;
}

PlanetaryHour PlanetaryHourOf(const Clovek& person)
{
    if (person.CasNeznamy) return {};
    SunRiseSet(person.Datum, person.MistoDelka, person.MistoSirka, person.Zona, 0, false);
    return PlanetaryHourAt(WeekdayOf(person.Datum), TimePart(person.Cas) * 24, SunRiseSetResult);
}

}  // namespace caelivo

// interpretations/Tattva.cpp - the tattva periods of a birth day.
#include "interpretations/Tattva.h"

#include "core/Angles.h"
#include "core/DateCodec.h"
#include "core/SunRise.h"

#include <cmath>

namespace caelivo {
namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kMsPerHour = 3600000.0;

// Whole milliseconds of the local day as degrees of the day's circle.
double DayDegrees(double ms)
{
    return ms * 360.0 / kMsPerDay;
}

}  // namespace

int FirstTattvaOf(const QString& setting)
{
    bool ok = false;
    const int first = setting.trimmed().toInt(&ok);
    return ok && first >= 1 && first <= 5 ? first : 1;
}

bool SecondTattvaSystem(const QString& setting)
{
    return setting != QStringLiteral("0");
}

TattvaStatus ComputeTattvaPeriods(const Clovek& person, bool secondSystem, TattvaPeriods& out)
{
    out = TattvaPeriods{};
    const double date = std::trunc(person.Datum);
    try {
        const CalendarMoment day = DecodeDateTime(date);
        if (day.year < MinYear || day.year > MaxYear) return TattvaStatus::DateRange;
    } catch (const DateRangeError&) {
        return TattvaStatus::DateRange;
    }
    SunRiseSet(date, person.MistoDelka, person.MistoSirka, person.Zona, 0, false);
    const SunRiseSetTimes sun = SunRiseSetResult;
    if (sun.rise < 0) return TattvaStatus::Polar;

    // Starts in whole milliseconds of the local day, so that equal moments
    // compare equal and no minute is shown one too low.
    std::array<double, 61> ms{};
    for (int i = 1; i <= 60; ++i) {
        double start;
        if (!secondSystem) {
            start = sun.rise * kMsPerHour + (i - 1) * kMsPerDay / 60;
        } else if (i <= 30) {
            start = sun.rise * kMsPerHour + (i - 1) * sun.length * kMsPerHour / 30;
        } else {
            start = sun.set * kMsPerHour + (i - 31) * (kMsPerDay - sun.length * kMsPerHour) / 30;
        }
        start = std::nearbyint(start);
        while (start > kMsPerDay) start -= kMsPerDay;
        ms[std::size_t(i)] = start;
        out.TattvaStarts[std::size_t(i)] = start / kMsPerDay;
    }

    double birth = std::nearbyint(std::fabs(person.Cas - std::trunc(person.Cas)) * kMsPerDay);
    if (birth >= kMsPerDay) birth -= kMsPerDay;
    const double t = DayDegrees(birth);
    // The last period whose arc holds the birth wins, so a birth on a
    // boundary belongs to the later period; none of 1 to 59: period 60,
    // which also takes a birth exactly at its own start.
    out.BirthPeriod = 60;
    for (int i = 1; i <= 59; ++i)
        if (InArc(DayDegrees(ms[std::size_t(i)]), DayDegrees(ms[std::size_t(i + 1)]), t)) out.BirthPeriod = i;
    if (std::fmod(birth, kMsPerDay) == std::fmod(ms[60], kMsPerDay)) out.BirthPeriod = 60;
    out.BirthRow = (out.BirthPeriod - 1) % 5 + 1;
    out.BirthColumn = (out.BirthPeriod - 1) / 5 + 1;
    return TattvaStatus::Ok;
}

QString FormatTattvaStart(double start)
{
    const long long ms = std::llround(start * kMsPerDay) % 86400000LL;
    const long long minutes = ms / 60000;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace caelivo

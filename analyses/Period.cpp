// analyses/Period.cpp - the period of the searches and its check.
#include "analyses/Period.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// Turns four stored settings into a PeriodChoice and back, and gives the day numbers of its two
// ends. ReadPeriodSettings bounds each value on its own, so a stored start after the end comes
// through and is left for ValidatePeriod to refuse. ValidatePeriod stops at its first failing
// check and writes the same four settings after the last one. PeriodFirstDay and PeriodLastDay
// serve both its order check and DayCount.
const QString kFromYear = QStringLiteral("ObdobiRokOd");
const QString kToYear = QStringLiteral("ObdobiRokDo");
const QString kFromMonth = QStringLiteral("ObdobiMesicOd");
const QString kToMonth = QStringLiteral("ObdobiMesicDo");

int currentYear()
{
    // The system clock stands in while ThisYear is zero or negative.
    return ThisYear > 0 ? ThisYear : QDate::currentDate().year();
}

int readBounded(const QString& key, int fallback, int low, int high)
{
    return std::clamp(ReadSettingInt(key, fallback), low, high);
}

PeriodCheck refused(int phrase, QString message, PeriodFocus focus = PeriodFocus::None)
{
    return {false, phrase, std::move(message), focus};
}

}  // namespace

PeriodChoice ReadPeriodSettings()
{
    const int year = std::clamp(currentYear(), int(MinYear), int(MaxYear));
    PeriodChoice p;
    p.fromYear = readBounded(kFromYear, year, MinYear, MaxYear);
    p.toYear = readBounded(kToYear, year, MinYear, MaxYear);
    p.fromMonth = readBounded(kFromMonth, 1, 1, 12);
    p.toMonth = readBounded(kToMonth, 12, 1, 12);
    return p;
}

PeriodCheck ValidatePeriod(const PeriodChoice& period, PeriodSearch search, const std::vector<int>& transitObjects,
                           bool natalChosen)
{
    const bool aspects = search == PeriodSearch::AspectsOverPeriod;
    // An empty list matches no test, so the asteroid and Pluto checks let it through.
    const auto chosen = [&](auto test) { return std::any_of(transitObjects.begin(), transitObjects.end(), test); };

    if ((period.fromYear < AsteroidYearFrom || period.toYear > AsteroidYearTo) &&
        chosen([](int n) { return KindOf(n) == ObjectKind::Asteroid; })) {
        // Only the aspects over a period put a blank before the years.
        const QString years = QString::number(AsteroidYearFrom) + QStringLiteral(" - ") +
                              QString::number(AsteroidYearTo) + QLatin1Char('.');
        return refused(1223, PhraseText(1223) + (aspects ? QStringLiteral(" ") : QString()) + years,
                       aspects ? PeriodFocus::TransitList : PeriodFocus::None);
    }
    // Each end is held against one limit only. A reversed 2200 to 1900 passes here even with
    // object 10 chosen, and the order check below refuses it.
    if ((period.fromYear < 1800 || period.toYear > 2100) && chosen([](int n) { return n == 10; }))
        return refused(1224, PhraseText(1224), aspects ? PeriodFocus::TransitList : PeriodFocus::None);
    // When both lists lack a choice, the focus goes to the transit list.
    if (aspects && (transitObjects.empty() || !natalChosen))
        return refused(1225, PhraseText(1225), transitObjects.empty() ? PeriodFocus::TransitList : PeriodFocus::NatalList);
    // Day numbers bring the months in: March to February of one year is refused, a single month
    // passes.
    if (PeriodFirstDay(period) > PeriodLastDay(period)) return refused(39, PhraseText(39));
    // 1900 to 2000 differs by exactly 100 and passes, whatever the months.
    if (period.toYear - period.fromYear > 100) return refused(1226, PhraseText(1226));

    WriteSetting(kFromYear, QString::number(period.fromYear));
    WriteSetting(kToYear, QString::number(period.toYear));
    WriteSetting(kFromMonth, QString::number(period.fromMonth));
    WriteSetting(kToMonth, QString::number(period.toMonth));
    return {};
}

double PeriodFirstDay(const PeriodChoice& period)
{
    return double(DayNumberOf(period.fromYear, period.fromMonth, 1));
}

double PeriodLastDay(const PeriodChoice& period)
{
    return double(DayNumberOf(period.toYear, period.toMonth, DaysInMonth(period.toYear, period.toMonth)));
}

int DayCount(const PeriodChoice& period)
{
    // Both ends stand at 0 h, so their difference is one day short: 1 to 31 January gives 30 + 1 =
    // 31.
    return int(std::nearbyint(PeriodLastDay(period) - PeriodFirstDay(period))) + 1;
}

}  // namespace caelivo

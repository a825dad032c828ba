// analyses/Biorhythms.cpp - the biorhythm cycles of a run of days.
#include "analyses/Biorhythms.h"

#include "core/DateCodec.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace caelivo {
namespace {

// Derives the curve values and day marks of three cycles from a whole number of days lived, by
// remainder arithmetic alone. BioDayCountOf and BioDaysLived yield the two inputs of
// ComputeBiorhythms, and BioMarkText turns the resulting states into signs. BioSixthColumnPhrase
// works separately from the same kind of day number. No state is kept between calls.
long positiveMod(long a, long p)
{
    // The C++ remainder takes the sign of the dividend: -1 % 23 is -1 and becomes 22. Slot 0 needs
    // this when the first shown day has phase 0.
    const long r = a % p;
    return r < 0 ? r + p : r;
}

}  // namespace

int BioDayCountOf(const QString& stored)
{
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    // An out-of-range count such as 5 becomes 30 here, whereas ComputeBiorhythms clamps it to 10.
    return ok && n >= kBioMinDays && n <= kBioMaxDays ? n : kBioDefaultDays;
}

long BioDaysLived(const QDate& birth, const QDate& start)
{
    // Day numbers of the codec count whole days on both sides of 1899-12-30.
    return DayNumberOf(start.year(), start.month(), start.day()) - DayNumberOf(birth.year(), birth.month(), birth.day());
}

BioRun ComputeBiorhythms(long daysLived, int dayCount)
{
    BioRun run;
    run.dayCount = std::clamp(dayCount, kBioMinDays, kBioMaxDays);
    run.daysLived = daysLived;
    for (int c = 0; c < kBioCycles; ++c) {
        const long p = BioPeriods[std::size_t(c)];
        // Integer division: for 23 the half is 11, so phases 0 to 10 rise and 11 to 22 fall before
        // the critical days are marked.
        const long half = p / 2;
        const long s = positiveMod(daysLived, p);
        auto& values = run.values[std::size_t(c)];
        auto& states = run.states[std::size_t(c)];
        // Slot k is the day with s + k - 1 days lived in the cycle.
        for (int k = 0; k < kBioSlots; ++k) {
            const long phase = positiveMod(s + k - 1, p);
            values[std::size_t(k)] = std::sin(2 * std::numbers::pi * double(phase) / double(p));
            states[std::size_t(k)] = phase < half ? BioRising : BioFalling;
        }
        // Critical days, then their neighbours; a neighbour that is itself
        // critical stays critical.
        for (int k = 0; k < kBioSlots; ++k) {
            const long phase = positiveMod(s + k - 1, p);
            if (phase != 0 && phase != half) continue;
            states[std::size_t(k)] = BioCritical;
        }
        // Slots 0 and dayCount + 1 are marked as well, so a critical day just outside the shown
        // run still marks the first or last shown day.
        for (int k = 0; k < kBioSlots; ++k) {
            if (states[std::size_t(k)] != BioCritical) continue;
            for (int n : {k - 1, k + 1})
                if (n >= 0 && n < kBioSlots && states[std::size_t(n)] != BioCritical)
                    states[std::size_t(n)] = BioNearCritical;
        }
    }
    return run;
}

QString BioMarkText(std::uint8_t state)
{
    switch (state) {
    case BioRising: return QStringLiteral("+");
    case BioFalling: return QStringLiteral("-");
    case BioCritical: return QStringLiteral("!!!");
    case BioNearCritical: return QStringLiteral("!");
    default: return QString();
    }
}

int BioSixthColumnPhrase(long daysLived)
{
    const long b = positiveMod(daysLived, 23);
    const long c = positiveMod(daysLived, 28);
    // The bounds are exclusive. With 48 days lived, b is 2 and c is 20, which gives 250.
    if (1 < b && b < 10 && 15 < c && c < 27) return 250;
    if (12 < b && b < 22 && 1 < c && c < 13) return 251;
    return 0;
}

}  // namespace caelivo

// analyses/Biorhythms.h - the three biorhythm cycles of a person over a run
// of days: the curve values and the day marks of the biorhythm window.
//
// A cycle of P days (23, 28, 33) starts at birth; the phase of a day is its
// number of days lived modulo P. Its critical days are the phases 0 and
// Trunc(P/2): marked "!!!", the day before and after each "!"; the other
// days "+" in the rising half, "-" in the falling one. Index k of the arrays
// is the k-th shown day (1 to the day count), 0 the day before the first and
// day count + 1 the day after the last.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QDate;

namespace caelivo {

inline constexpr int kBioCycles = 3;
inline constexpr std::array<int, kBioCycles> BioPeriods = {23, 28, 33};
inline constexpr int kBioMinDays = 10;
inline constexpr int kBioMaxDays = 100;
inline constexpr int kBioDefaultDays = 30;
inline constexpr int kBioSlots = kBioMaxDays + 2;

enum BioMark : std::uint8_t { BioRising = 1, BioFalling = 2, BioCritical = 3, BioNearCritical = 4 };

struct BioRun {
    int dayCount = kBioDefaultDays;  // days shown, 10 to 100
    long daysLived = 0;              // of the first shown day
    std::array<std::array<double, kBioSlots>, kBioCycles> values{};
    std::array<std::array<std::uint8_t, kBioSlots>, kBioCycles> states{};
};

// The day count of a stored or typed value: 10 to 100, anything else (not a
// whole number, out of range) the default 30.
int BioDayCountOf(const QString& stored);

// Whole days from the birth date to the start date, on either side of
// 1899-12-30; negative when the start lies before the birth. Both dates lie
// in the years 1 to 9999 (DateRangeError otherwise).
long BioDaysLived(const QDate& birth, const QDate& start);

// Fills values and states for a run that starts `daysLived` days after birth
// (not negative) and shows `dayCount` days (clamped to 10..100).
BioRun ComputeBiorhythms(long daysLived, int dayCount);

// "+", "-", "!!!" or "!" of a state.
QString BioMarkText(std::uint8_t state);

// The sixth column of a woman's day with `daysLived` days: 250 or 251 when
// the phases of the 23- and 28-day cycles give one, else 0 (shown as "?").
int BioSixthColumnPhrase(long daysLived);

}  // namespace caelivo

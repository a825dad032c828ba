// analyses/SunDay.h - the Sun's day at a place: rise, transit, set, day
// length, twilights and the altitude over the day.
//
// Uses the core's sunrise routines (scratch slot 6); the chart slots stay
// as they are.
#pragma once

#include <QString>

#include <array>

namespace caelivo {

inline constexpr int kSunSamples = 96;  // 00:00 + k/95 of a day, k = 0 to 95

struct SunDayResult {
    double zone = 0;            // hours east, of the place's state at the chosen moment
    int polar = 0;              // 0 the Sun rises and sets, 1 polar day, 2 polar night
    double rise = 0, set = 0, length = 0;  // local hours (set may pass 24)
    double transit = 0;         // local hours, 0 <= transit < 24, found in polar day and night too
    double transitAltitude = 0; // degrees
    double altitudeNow = 0;     // degrees, at the chosen time
    // Twilights 1 civil, 2 nautical, 3 astronomical: begin and end in local
    // hours, negative when the Sun does not cross that depth that day.
    std::array<double, 4> twilightBegin{}, twilightEnd{};
    std::array<double, kSunSamples> samples{};  // degrees
};

// The day of local calendar date `date` (a day number) and time of day
// `time` (a fraction of a day) at latitude `lat`, longitude `lon` and zone
// `zone` (hours east).
SunDayResult ComputeSunDay(double date, double time, double lat, double lon, double zone);

// The altitudes of the day at k/95 of it, k = 0 to 95.
void SampleSunAltitudeDay(double date, double lat, double lon, double zone, std::array<double, kSunSamples>& samples);

// "hh:nn" of local hours, taken modulo 24 hours.
QString SunClock(double hours);

}  // namespace caelivo

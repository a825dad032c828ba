// analyses/SunDay.cpp - the Sun's day at a place.
#include "analyses/SunDay.h"

#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/SunRise.h"

#include <cmath>

namespace caelivo {

// Works out the Sun's rise, transit, set, twilights and altitude curve for one local day.
// ComputeSunDay calls SunRiseSet once for the day and once for each twilight depth; the answers
// all arrive in the shared SunRiseSetResult, so each has to be read before the next call. SunClock
// turns the resulting hours into text.
void SampleSunAltitudeDay(double date, double lat, double lon, double zone, std::array<double, kSunSamples>& samples)
{
    const double day = DatePart(date);
    for (int k = 0; k < kSunSamples - 1; ++k)
        samples[std::size_t(k)] = SunAltitude(CombineDateTime(day, k / 95.0), lat, lon, zone);
    // 24:00 is the next day's midnight.
    samples[kSunSamples - 1] = SunAltitude(day + 1, lat, lon, zone);
}

SunDayResult ComputeSunDay(double date, double time, double lat, double lon, double zone)
{
    SunDayResult r;
    r.zone = zone;
    const double day = DatePart(date);
    SunRiseSet(day, lon, lat, zone, -0.5, false);
    const SunRiseSetTimes t = SunRiseSetResult;
    // The transit never depends on the horizon: found in polar day and night.
    r.transit = SolarTransit(day, lon, zone);
    r.polar = t.rise == -1 ? 1 : t.rise == -2 ? 2 : 0;
    if (r.polar == 0) {
        r.rise = t.rise;
        r.set = t.set;
        r.length = t.length;
    } else {
        // Both fields then hold the negative code, not an hour, so polar has to be checked before
        // they are used.
        r.rise = r.set = t.rise;
        r.length = r.polar == 1 ? 24 : 0;
    }
    r.transitAltitude = SunAltitude(CombineDateTime(day, r.transit / 24), lat, lon, zone);
    // Only the fraction of `time` counts: 1.25 is taken as 0.25, six in the morning.
    r.altitudeNow = SunAltitude(CombineDateTime(day, time - std::floor(time)), lat, lon, zone);
    for (int k = 1; k <= 3; ++k) {
        SunRiseSet(day, lon, lat, zone, -6.0 * k, true);
        r.twilightBegin[std::size_t(k)] = SunRiseSetResult.rise;
        // Without a crossing the negative code goes into both begin and end.
        r.twilightEnd[std::size_t(k)] = SunRiseSetResult.rise >= 0 ? SunRiseSetResult.set : SunRiseSetResult.rise;
    }
    SampleSunAltitudeDay(day, lat, lon, zone, r.samples);
    return r;
}

QString SunClock(double hours)
{
    double h = std::fmod(hours, 24.0);
    if (h < 0) h += 24;
    // The tiny addition keeps a whole minute that came out just below itself from being cut to the
    // one before. It can also lift the value to 1440, which the next line wraps to 00:00.
    int minutes = static_cast<int>(std::floor(h * 60 + 1e-9));
    if (minutes >= 1440) minutes -= 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace caelivo

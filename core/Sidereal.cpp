// core/Sidereal.cpp - the sidereal zodiac.
#include "core/Sidereal.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Houses.h"
#include "core/Objects.h"
#include "core/ShownObjects.h"
#include "core/Settings.h"
#include "core/TimeScales.h"

namespace caelivo {
namespace {

// Turns tropical longitudes into sidereal ones by subtracting the precession gathered between an
// epoch year from the settings and the given moment. ChartToSidereal applies one such shift to a
// slot of the shared chart arrays: first the shown objects, then the cusps, then the house numbers
// derived from the shifted cusps. It works in place and keeps no mark of having run, so a second
// call on the same computed chart would subtract the shift again.
constexpr int kDefaultEpochYear = 221;

// The sign and its ruler of a shifted longitude.
template <class Entry>
void Shift(Entry& entry, double shift)
{
    entry.delka = Wrap360(entry.delka - shift);
    // The sign is taken after wrapping: with a shift of 24, longitude 10 becomes 346 and lands in
    // another sign.
    entry.znameni = static_cast<byte>(SignOf(entry.delka));
}

}  // namespace

int SiderealEpochYear()
{
    bool ok = false;
    const int year = ReadSetting(QStringLiteral("JarniBod"), QStringLiteral("221")).trimmed().toInt(&ok);
    return ok && year >= 1 && year <= 3000 ? year : kDefaultEpochYear;
}

double SiderealShiftAt(double jd)
{
    const double epoch = JulianDayOf({SiderealEpochYear(), 3, 20});
    // Both terms count from J2000, so that reference cancels out and only the span from epoch to
    // jd remains.
    return (PrecessionSinceJ2000(jd) - PrecessionSinceJ2000(epoch)) * kDeg;
}

double ToSidereal(double lon, double jd)
{
    return Wrap360(lon - SiderealShiftAt(jd));
}

void ChartToSidereal(int slot)
{
    const double shift = SiderealShiftAt(Persons[slot].JD);
    SiderealShift[slot] = -shift;
    const bool chartSlot = slot <= 4;  // parts, stars and houses exist there only

    const ShownObjects shown(slot);
    bool done[kLastObjectNumber + 1] = {};  // an object listed twice is shifted once
    for (int e = 1; e <= ObjectList.high; ++e) {
        const int n = ObjectList[e].Cislo;
        // shown also rejects numbers outside the array, so it has to be tested before done is
        // indexed.
        if (!shown(n) || done[n]) continue;
        done[n] = true;
        switch (KindOf(n)) {
        case ObjectKind::Body: {
            PL& body = BodyPositions[slot][n];
            Shift(body, shift);
            // Shift must come first, because the ruler is looked up by the new sign.
            body.Vladce = SignRulers[body.znameni];
            break;
        }
        case ObjectKind::Point: Shift(PointPositions[slot][n], shift); break;
        case ObjectKind::Asteroid: {
            AsteroidPosition& a = AsteroidPositions[slot][n - kAsteroidBase];
            Shift(a, shift);
            a.Vladce = SignRulers[a.znameni];
            break;
        }
        case ObjectKind::ArabicPart:
            if (chartSlot) Shift(ArabicParts[slot][n - kPartBase], shift);
            break;
        case ObjectKind::Star:
            if (chartSlot) Shift(StarPositions[slot][n - kStarBase], shift);
            break;
        case ObjectKind::None: break;
        }
    }

    // Shifted objects and cusps turn by the same angle, which leaves an object's house unchanged.
    if (!chartSlot || !HousesKnown[slot]) return;
    auto& cusps = Houses[slot];
    for (int h = 1; h <= 12; ++h) {
        Shift(cusps[h], shift);
        cusps[h].Vladce = SignRulers[cusps[h].znameni];
    }
    // The longitudes looked up are already sidereal, so slot 2 has to be converted before slots 3
    // and 4.
    if (slot > 2 && HousesKnown[2]) {
        const HouseFinder natal(2);
        for (int h = 1; h <= 12; ++h) cusps[h].DumNat = static_cast<byte>(natal(cusps[h].delka));
    }
    const HouseFinder house(slot);
    for (int h = 1; h <= 12; ++h) {
        const int ruler = cusps[h].Vladce;
        // A ruler of another kind is no index into BodyPositions, so its house number is left as
        // it was.
        if (KindOf(ruler) == ObjectKind::Body) cusps[h].DumVladce = static_cast<byte>(house(BodyPositions[slot][ruler].delka));
    }
}

}  // namespace caelivo

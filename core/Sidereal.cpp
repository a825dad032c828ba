// core/Sidereal.cpp - the sidereal zodiac.
#include "core/Sidereal.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Houses.h"
#include "core/ShownObjects.h"
#include "core/Settings.h"
#include "core/TimeScales.h"

namespace caelivo {
namespace {

constexpr int kDefaultEpochYear = 221;

// The sign and its ruler of a shifted longitude.
template <class Entry>
void Shift(Entry& entry, double shift)
{
    entry.delka = Wrap360(entry.delka - shift);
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
    bool done[366] = {};  // an object listed twice is shifted once
    for (int e = 1; e <= ObjectList.high; ++e) {
        const int n = ObjectList[e].Cislo;
        if (!shown(n) || done[n]) continue;
        done[n] = true;
        if (n <= 10) {
            PL& body = BodyPositions[slot][n];
            Shift(body, shift);
            body.Vladce = SignRulers[body.znameni];
        } else if (n <= 20) {
            Shift(PointPositions[slot][n], shift);
        } else if (n <= 126) {
            AsteroidPosition& a = AsteroidPositions[slot][n - 100];
            Shift(a, shift);
            a.Vladce = SignRulers[a.znameni];
        } else if (n <= 272) {
            if (chartSlot) Shift(ArabicParts[slot][n - 200], shift);
        } else if (chartSlot) {
            Shift(StarPositions[slot][n - 300], shift);
        }
    }

    if (!chartSlot || !HousesKnown[slot]) return;
    auto& cusps = Houses[slot];
    for (int h = 1; h <= 12; ++h) {
        Shift(cusps[h], shift);
        cusps[h].Vladce = SignRulers[cusps[h].znameni];
    }
    if (slot > 2 && HousesKnown[2]) {
        const HouseFinder natal(2);
        for (int h = 1; h <= 12; ++h) cusps[h].DumNat = static_cast<byte>(natal(cusps[h].delka));
    }
    const HouseFinder house(slot);
    for (int h = 1; h <= 12; ++h) {
        const int ruler = cusps[h].Vladce;
        if (ruler >= 1 && ruler <= 10) cusps[h].DumVladce = static_cast<byte>(house(BodyPositions[slot][ruler].delka));
    }
}

}  // namespace caelivo

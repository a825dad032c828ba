// core/ArabicParts.cpp - the 72 Arabic parts.
#include "core/ArabicParts.h"

#include "core/Angles.h"
#include "core/ChartModel.h"
#include "core/Settings.h"

namespace caelivo {

int ArabicPartNumber(int a, int b)
{
    // Skipping b == a leaves eight consecutive numbers per a: (2, 1) gives 9, (2, 3) gives 10 and
    // (9, 8) gives 72. Equal arguments would collide with (a, a - 1).
    return (a - 1) * 8 + (b < a ? b : b - 1);
}

void CalcArabicParts(int slot)
{
    const double asc = PointPositions[slot][13].delka;
    const double dsc = Wrap360(asc + 180);
    const double sun = BodyPositions[slot][1].delka;
    // Night: the Sun below the horizon, from the ASC forward to the DSC.
    const bool night = dsc > asc ? (asc <= sun && sun < dsc) : (sun >= asc || sun < dsc);
    const bool reverse = night && ReadSetting(QStringLiteral("DenNoc"), QStringLiteral("0")) != u"0";
    for (int a = 1; a <= 9; ++a) {
        const double la = BodyPositions[slot][a].delka;
        for (int b = 1; b <= 9; ++b) {
            if (b == a) continue;
            const double lb = BodyPositions[slot][b].delka;
            // With ASC 100, Moon 200 and Sun 50, part (2, 1) is 250 by day; reversed it is -50,
            // which Wrap360 turns into 310.
            const double part = reverse ? asc + lb - la : asc + la - lb;
            ArabicParts[slot][ArabicPartNumber(a, b)].delka = Wrap360(part);
        }
    }
}

}  // namespace caelivo

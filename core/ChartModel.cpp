// core/ChartModel.cpp - the shared chart state and its object tests.
#include "core/ChartModel.h"

#include <memory>

namespace caelivo {

void ResetCoreState()
{
    // On the heap: the state is far larger than a comfortable stack frame.
    const auto fresh = std::make_unique<CoreState>();
    Core = *fresh;
}

bool IsValidObjectNumber(int object)
{
    return (object >= 1 && object <= 20) || (object >= 101 && object <= 126) ||
           (object >= 201 && object <= 272) || (object >= 301 && object <= 365);
}

bool IsObjectShown(int object, int slot)
{
    if (!IsValidObjectNumber(object)) return false;
    for (int e = 1; e <= ObjectList.high; ++e)
        if (ObjectList[e].Cislo == object && ObjectActive[slot][e]) return true;
    return false;
}

bool IsPlanetOrAsteroid(int object)
{
    return object < 11 || (object > 100 && object < 200);
}

}  // namespace caelivo

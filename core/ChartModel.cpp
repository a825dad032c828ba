// core/ChartModel.cpp - the shared chart state and its object tests.
#include "core/ChartModel.h"

#include "core/Objects.h"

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
    return KindOf(object) != ObjectKind::None;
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
    return object < kFirstPoint || (object > kAsteroidBase && object < kPartBase);
}

}  // namespace caelivo

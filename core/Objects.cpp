// core/Objects.cpp - names of the object numbers.
#include "core/Objects.h"

namespace caelivo {

// Picks the name table by the object's kind; the numbered tables count from 1 past their base, so
// 301 reads StarList[1]. Unknown numbers give an empty string.
QString NameOf(int n)
{
    switch (KindOf(n)) {
    case ObjectKind::Body:
    case ObjectKind::Point: return ObjectNames[n];
    case ObjectKind::Asteroid: return AsteroidNames[n - kAsteroidBase];
    case ObjectKind::ArabicPart: return PartNames[n - kPartBase];
    case ObjectKind::Star: return StarList[n - kStarBase].Nazev;
    case ObjectKind::None: break;
    }
    return {};
}

}  // namespace caelivo

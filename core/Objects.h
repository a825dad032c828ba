// core/Objects.h - the object numbers of a chart: which kind of object each
// number names, where a slot keeps its longitude, and its name.
//
// Bodies and points are numbered directly (1..10, 11..20). Asteroids, Arabic
// parts and fixed stars are numbered from a base in steps of one: asteroid k
// of table Asteroid is 100 + k, part k is 200 + k, star k is 300 + k; their
// position and name tables are indexed by k. No other number names an object.
#pragma once

#include "core/ChartModel.h"

#include <QString>
#include <limits>
#include <type_traits>

namespace caelivo {

enum class ObjectKind : unsigned char { None, Body, Point, Asteroid, ArabicPart, Star };

inline constexpr int kFirstBody = 1, kLastBody = 10;
inline constexpr int kFirstPoint = 11, kLastPoint = 20;
inline constexpr int kAsteroidBase = 100, kAsteroidCount = 26;
inline constexpr int kPartBase = 200, kPartCount = 72;
inline constexpr int kStarBase = 300, kStarCount = 65;
// The highest object number; a table of flags by object number needs one more entry.
inline constexpr int kLastObjectNumber = kStarBase + kStarCount;

// The bodies and points by name.
inline constexpr int kSun = 1, kMoon = 2;
inline constexpr int kAscendingNode = 11, kDescendingNode = 12;
inline constexpr int kAscendant = 13, kDescendant = 14, kMidheaven = 15, kImumCoeli = 16;
inline constexpr int kLunarApogee = 17, kCyclicPoint = 18, kVertex = 19, kAntiVertex = 20;

// Positions in ObjectCounts and ChartObjectCounts: all objects, then one per kind.
enum ObjectCountGroup { kGroupAll = 1, kGroupBodies, kGroupAsteroids, kGroupPoints, kGroupParts, kGroupStars };

// The chart arrays hold exactly the objects numbered here.
static_assert(std::remove_reference_t<decltype(BodyPositions[0])>::low == kFirstBody &&
              std::remove_reference_t<decltype(BodyPositions[0])>::high == kLastBody);
static_assert(std::remove_reference_t<decltype(PointPositions[0])>::low == kFirstPoint &&
              std::remove_reference_t<decltype(PointPositions[0])>::high == kLastPoint);
static_assert(std::remove_reference_t<decltype(AsteroidPositions[0])>::high == kAsteroidCount &&
              std::remove_reference_t<decltype(AsteroidNames)>::high == kAsteroidCount);
static_assert(std::remove_reference_t<decltype(ArabicParts[0])>::high == kPartCount &&
              std::remove_reference_t<decltype(PartNames)>::high == kPartCount);
static_assert(std::remove_reference_t<decltype(StarPositions[0])>::high == kStarCount &&
              std::remove_reference_t<decltype(StarList)>::high == kStarCount);

// The kind of an object number; None for a number that names no object
// (0, 21..100, 127..200, 273..300, above 365, negatives).
constexpr ObjectKind KindOf(int n)
{
    if (n < kFirstBody) return ObjectKind::None;
    if (n <= kLastBody) return ObjectKind::Body;
    if (n <= kLastPoint) return ObjectKind::Point;
    if (n > kAsteroidBase && n <= kAsteroidBase + kAsteroidCount) return ObjectKind::Asteroid;
    if (n > kPartBase && n <= kPartBase + kPartCount) return ObjectKind::ArabicPart;
    if (n > kStarBase && n <= kStarBase + kStarCount) return ObjectKind::Star;
    return ObjectKind::None;
}

// The count group of an object number; 0 for a number that names no object.
constexpr int CountGroupOf(int n)
{
    switch (KindOf(n)) {
    case ObjectKind::Body: return kGroupBodies;
    case ObjectKind::Point: return kGroupPoints;
    case ObjectKind::Asteroid: return kGroupAsteroids;
    case ObjectKind::ArabicPart: return kGroupParts;
    case ObjectKind::Star: return kGroupStars;
    case ObjectKind::None: break;
    }
    return 0;
}

// The longitude of object n in a slot; NaN when n names no object or the
// slot keeps no position for its kind (slots 5 and 6 have no Arabic parts
// and no fixed stars).
inline double LongitudeOf(int n, int slot)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    switch (KindOf(n)) {
    case ObjectKind::Body: return BodyPositions[slot][n].delka;
    case ObjectKind::Point: return PointPositions[slot][n].delka;
    case ObjectKind::Asteroid: return AsteroidPositions[slot][n - kAsteroidBase].delka;
    case ObjectKind::ArabicPart:
        return slot <= ArabicParts.high ? ArabicParts[slot][n - kPartBase].delka : kNone;
    case ObjectKind::Star: return slot <= StarPositions.high ? StarPositions[slot][n - kStarBase].delka : kNone;
    case ObjectKind::None: break;
    }
    return kNone;
}

// The name of object n in the current language, from the name tables;
// empty for a number that names no object.
QString NameOf(int n);

}  // namespace caelivo

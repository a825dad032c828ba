// core/Dignities.h - essential dignities and strength points of the ten
// bodies of a chart slot (0..4).
//
// DignityFlags[slot][body] holds 13 bytes, from index 1:
//    1 Domicile     2 Exaltation   3 Detriment   4 Fall
//    5 Reception    6 ReceptionPartner (body number; kept when no reception)
//    7, 8 unused    9 Triplicity  10 Decan       11 Face   12 Term
//   13 Peregrine
// The fixed tables below, not the user's sign rulers, decide the receptions.
// Longitudes are brought into 0..360 first (360 is 0 Aries); a body whose
// longitude is not finite has no dignity and an empty PL.Sila.
#pragma once

#include "core/ChartModel.h"

namespace caelivo {

enum DignityFlag {
    Domicile = 1,
    Exaltation = 2,
    Detriment = 3,
    Fall = 4,
    Reception = 5,
    ReceptionPartner = 6,
    Triplicity = 9,
    Decan = 10,
    Face = 11,
    Term = 12,
    Peregrine = 13,
};

// Body ruling each sign 1..12 in the classic scheme (index 0 unused).
inline constexpr byte ClassicSignRulers[13] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
// Modern co-ruler of a sign (Scorpio Pluto, Aquarius Uranus, Pisces Neptune),
// 0 elsewhere.
inline constexpr byte SignCoRulers[13] = {0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 8, 9};
// Ruler of each 10-degree decan from 0 Aries, three per sign; the wheel
// draws the same rulers.
inline constexpr byte DecanRulers[36] = {
    5, 1, 6,  4, 3, 7,  3, 4, 7,  2, 5, 6,  1, 6, 5,  3, 7, 4,
    4, 7, 3,  5, 6, 2,  6, 5, 1,  7, 4, 3,  7, 3, 4,  6, 2, 5,
};

// The bodies that rule the decan, the face and the term in which a longitude
// lies. The decan's ruler is the one DecanRulers names; Uranus, Neptune and
// Pluto each share three decans with it. Faces follow the Chaldean order,
// terms belong to Mercury .. Saturn. The longitude is brought into 0..360
// first (360 is 0 Aries); one that is not finite has no rulers (all 0).
struct LongitudeRulers {
    byte decan = 0;       // body 1..7
    byte decanOuter = 0;  // body 8..10 sharing the decan, 0 when none does
    byte face = 0;        // body 1..7
    byte term = 0;        // body 3..7
    bool operator==(const LongitudeRulers&) const = default;
};
LongitudeRulers RulersOfLongitude(double lon);

// DignityFlags[slot] and PL.Sila of the ten bodies: the names of the set
// flags (phrases 996..1005; a reception adds the partner's name) joined by
// ", ", in the current language.
void CalcDignities(int slot);

// PL.Body of the ten bodies from the dignities, speed, direction, house,
// distance from the Sun, the Moon's phase and the aspects with the ascending
// node, the benefics and the malefics in AspectGrid[slot]. Runs after
// CalcDignities and the aspects of the slot.
void CalcPlanetScores(int slot);

}  // namespace caelivo

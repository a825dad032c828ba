// core/ChartModel.h - records of one chart and the process-wide chart state.
//
// A computation is given a slot number, reads that slot's input record
// (`Persons`[slot]) and writes its results into the arrays at that slot,
// where drawing, tables and reports read them. Slots count from 0
// (0 here and now, 1 composite, 2 natal, 3 partner, 4 transit, 5 and 6
// scratch); bodies, houses, aspects and list entries from 1, points from 11.
//
// All arrays are members of one state object, `Core`, with a single process
// instance; each is also reachable by its own name (`Persons`,
// `BodyPositions`, ...). Nothing here allocates per chart computation.
#pragma once

#include "core/FixedArray.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace caelivo {

using byte = std::uint8_t;
using word = std::uint16_t;

// One body in one chart.
struct PL {
    double delka = 0;            // geocentric ecliptic longitude, degrees 0..360
    double delka_helio = 0;      // heliocentric longitude, radians
    double Vzdalenost_Geo = 0;   // distance from the Earth, AU (Moon: km)
    double sirka = 0;            // ecliptic latitude, degrees
    double sirka_helio = 0;      // heliocentric latitude, radians
    double deklinace = 0;        // declination, degrees
    double rychlost = 0;         // daily motion / mean daily motion
    byte retr = 0;               // retrograde
    byte Dum = 0;                // house 1..12 in this chart
    byte DumNat = 0;             // house 1..12 in the natal chart (slots 3, 4)
    byte znameni = 0;            // sign 1 (Aries) .. 12 (Pisces)
    double excentricita = 0;
    double delka_perihelia = 0;  // degrees
    double sklon_drahy = 0;      // degrees
    double delka_uzlu = 0;       // radians
    double Vzdalenost_helio = 0; // AU
    byte Faze = 0;               // Moon phase code
    double FazeStupne = 0;       // Moon-Sun elongation, degrees
    double Stari = 0;            // Moon age, days
    byte Vladce = 0;             // body ruling the sign
    QString Sila;                // dignity names
    std::int32_t Body = 0;       // strength points
};

// The input of one chart slot.
struct Clovek {
    // Osoby.ID, or Event.ID (seconds since 1970) in the transit slot; -1 not
    // stored, -2 the combined chart, -3 a moment from a result table or the
    // calculator. 64 bits: event keys pass 2^31 in 2038.
    std::int64_t ID = 0;
    QString Jmeno;
    byte Sex = 0;                // 0 female, 1 male, 2 not given
    double Datum = 0;            // local calendar date (whole days)
    double Cas = 0;              // local time of day, 0 <= Cas < 1
    double Zona = 0;             // hours east of universal time
    byte CasNeznamy = 0;         // birth time not known
    double JD = 0;               // Julian day (UT) of Datum + Cas - Zona/24
    byte Dum = 0;                // house system 1..16
    std::int64_t MistoID = 0;    // Mista.ID
    QString MistoNazev;
    double MistoSirka = 0;       // degrees, north positive
    double MistoDelka = 0;       // degrees, east positive
    std::int32_t stat = 0;       // Stat.ID whose time rules give Zona
};

// A chart slot takes another's place: its row, name, coordinates, state and
// house system. The moment and the person stay.
inline void CopySlotPlace(Clovek& to, const Clovek& from)
{
    to.Dum = from.Dum;
    to.MistoID = from.MistoID;
    to.MistoNazev = from.MistoNazev;
    to.MistoSirka = from.MistoSirka;
    to.MistoDelka = from.MistoDelka;
    to.stat = from.stat;
}

struct AspektySeznam {
    QString Nazev;
    byte Uhel = 0;               // whole degrees
    QString Zkratka;
};

struct Objekt {
    std::int32_t Cislo = 0;      // object number, 0 for an empty entry
    QString Nazev;
};

struct Hvezdy {
    QString Nazev;
    double StartPoloha = 0;      // longitude at the star table's epoch
};

struct Sirkove {
    QString Nazev;
    QString Zkratka;
};

// Points 11..20, Arabic parts and fixed stars.
struct PointRecord {
    double delka = 0;
    byte Dum = 0;
    byte DumNat = 0;
    byte znameni = 0;
};

struct AsteroidPosition {
    double Vzdalenost_helio = 0; // AU
    double Vzdalenost_Geo = 0;   // AU
    double delka = 0;
    double sirka = 0;
    double deklinace = 0;
    byte retr = 0;
    byte znameni = 0;
    byte Vladce = 0;
    byte Dum = 0;
    byte DumNat = 0;
};

// One row of table Asteroid.
struct AsteroidElementRecord {
    double JD = 0;
    std::int32_t Epoch = 0;
    double m = 0, w = 0, n = 0, i = 0, e = 0, Den = 0;
};

struct HouseCusp {
    double delka = 0;            // cusp longitude
    byte znameni = 0;            // sign of the cusp
    byte Vladce = 0;             // ruler of that sign
    byte DumVladce = 0;          // house in which that ruler stands
    byte DumNat = 0;             // natal house of the cusp
};

struct AspectCell {
    byte Aspect = 0;             // index of AspectList, 0 none
    double Distance = 0;         // angle between the two objects, 0..180
    double Orb = 0;              // |Distance - aspect angle|
    double AllowedOrb = 0;
};

// Sunrise, sunset or a twilight of one day, in hours of local time.
struct SunRiseSetTimes {
    double rise = 0;     // 0 <= rise < 24; -1 polar day, -2 polar night
    double set = 0;      // rise + length (may pass 24); -1 / -2 as rise
    double length = 0;   // hours between rise and set; 24 polar day, 0 polar night
    double transit = 0;  // rise + length / 2; left as it was in both polar cases
};

struct ParallelCell {
    byte Kind = 0;               // 0 none; 1, 2 declination; 3, 4 latitude
    double Distance = 0;
};

template <class T, int Lo, int Hi> using Arr = FixedArray<T, Lo, Hi>;
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
using Arr2 = FixedArray<FixedArray<T, Lo2, Hi2>, Lo1, Hi1>;
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
using Arr3 = FixedArray<FixedArray<FixedArray<T, Lo3, Hi3>, Lo2, Hi2>, Lo1, Hi1>;

// The object list has entries 1..kObjectListEntries.
inline constexpr int kObjectListEntries = 30;

// The whole process-wide state of the computation core.
struct CoreState {
    // Chart input and object choice.
    Arr<Clovek, 0, 5> Persons;
    Arr<Objekt, 1, 30> ObjectList;
    Arr2<byte, 0, 5, 1, 30> ObjectVisible;
    Arr2<byte, 0, 5, 1, 30> ObjectComputable;
    Arr2<byte, 0, 5, 1, 30> ObjectActive;
    Arr2<byte, 0, 5, 1, 20> AspectVisible;
    // Groups: 1 all, 2 bodies, 3 asteroids, 4 points, 5 parts, 6 stars.
    Arr<byte, 1, 6> ObjectCounts;
    Arr2<byte, 0, 4, 1, 6> ChartObjectCounts;
    byte ChartMode = 0;

    // Positions.
    Arr2<PL, 0, 6, 1, 10> BodyPositions;
    Arr2<PointRecord, 0, 6, 11, 20> PointPositions;
    Arr<AsteroidElementRecord, 1, 26> AsteroidElements;
    // Elements of each asteroid at many epochs (table AsteroidEpoch), in JD
    // order; filled at load time only (core/Asteroids.h).
    Arr<std::vector<AsteroidElementRecord>, 1, 26> AsteroidEpochs;
    Arr2<AsteroidPosition, 0, 6, 1, 26> AsteroidPositions;
    Arr2<PointRecord, 0, 4, 1, 72> ArabicParts;
    Arr<Hvezdy, 1, 65> StarList;
    Arr2<PointRecord, 0, 4, 1, 65> StarPositions;
    Arr<double, 0, 6> SiderealShift;
    // The Sun of the last CalcSun: its geocentric vector on the J2000
    // ecliptic (AU, Z = 0) for the planets, its longitude for the Moon.
    struct { double X = 0, Y = 0, Z = 0; } SunVector;
    double SunLongitude = 0;
    SunRiseSetTimes SunRiseSetResult;  // written by SunRiseSet

    // Houses.
    Arr2<double, 1, 16, 1, 12> HouseCuspsAll;
    Arr2<HouseCusp, 0, 4, 1, 12> Houses;
    Arr<byte, 0, 5> HousesKnown;
    Arr<byte, 0, 4> HousesShown;

    // Aspects, orbs and parallels.
    Arr<AspektySeznam, 1, 20> AspectList;
    Arr2<byte, 1, 108, 1, 18> OrbTable;
    Arr3<AspectCell, 0, 5, 1, 42, 1, 42> AspectGrid;
    Arr3<ParallelCell, 0, 4, 1, 30, 1, 30> DeclinationParallels;
    Arr3<ParallelCell, 0, 4, 1, 30, 1, 30> LatitudeParallels;
    Arr<Sirkove, 1, 4> ParallelKinds;

    // Balance and strength.
    Arr2<byte, 0, 4, 1, 3> HouseModeCounts;
    Arr2<byte, 0, 4, 1, 3> SignModeCounts;
    Arr2<byte, 0, 4, 1, 4> SignElementCounts;
    Arr2<byte, 0, 4, 1, 4> HouseElementCounts;
    Arr2<byte, 0, 4, 1, 2> PolarityCounts;
    Arr2<byte, 0, 4, 1, 2> EastWestCounts;
    Arr2<byte, 0, 4, 1, 2> NorthSouthCounts;
    Arr<QString, 1, 26> BalancePhrases;
    Arr<QString, 0, 4> BalanceText;
    Arr3<byte, 0, 4, 1, 10, 1, 13> DignityFlags;

    // Name tables.
    Arr<QString, 1, 21> ObjectNames;   // objects 1..20, and 21 the houses label
    Arr<QString, 1, 26> AsteroidNames;
    Arr<QString, 1, 72> PartNames;
    Arr<QString, 1, 12> SignNames;
    Arr<QString, 1, 16> HouseSystemNames;
    Arr<byte, 1, 12> SignRulers;

    // Limits and switches.
    word MinYear = 1;
    word MaxYear = 3000;
    word AsteroidYearFrom = 1930;
    word AsteroidYearTo = 2070;
    word ThisYear = 0;
    byte UiLanguage = 0;               // 0 Czech, 1 Slovak, other English
    byte DecimalDegrees = 0;           // setting StupneDecimal
    byte MainFormReady = 0;

    // Language column of each multilingual table (SelectLanguageColumns).
    QString PhraseColumn, StatColumn, PoznColumn, NazevColumn, SumaColumn,
        NoteColumn, TitulColumn, TextColumn, StromColumn, KeltTextColumn,
        LunarTextColumn;

    // Coordination values of the windows.
    std::int32_t EventToShow = -1;
    byte NewStateMode = 0;

    // Start-up could not create the RTF directory for person notes; the
    // program tells the user once its phrases are open.
    bool RtfDirectoryFailed = false;
};

inline CoreState Core;

// Puts every array and value back to its start value (used by tests).
void ResetCoreState();

// Each shared array and value under its own name, bound to the one instance.
inline auto& Persons = Core.Persons;
inline auto& ObjectList = Core.ObjectList;
inline auto& ObjectVisible = Core.ObjectVisible;
inline auto& ObjectComputable = Core.ObjectComputable;
inline auto& ObjectActive = Core.ObjectActive;
inline auto& AspectVisible = Core.AspectVisible;
inline auto& ObjectCounts = Core.ObjectCounts;
inline auto& ChartObjectCounts = Core.ChartObjectCounts;
inline auto& ChartMode = Core.ChartMode;
inline auto& BodyPositions = Core.BodyPositions;
inline auto& PointPositions = Core.PointPositions;
inline auto& AsteroidElements = Core.AsteroidElements;
inline auto& AsteroidEpochs = Core.AsteroidEpochs;
inline auto& AsteroidPositions = Core.AsteroidPositions;
inline auto& ArabicParts = Core.ArabicParts;
inline auto& StarList = Core.StarList;
inline auto& StarPositions = Core.StarPositions;
inline auto& SiderealShift = Core.SiderealShift;
inline auto& SunVector = Core.SunVector;
inline auto& SunLongitude = Core.SunLongitude;
inline auto& SunRiseSetResult = Core.SunRiseSetResult;
inline auto& HouseCuspsAll = Core.HouseCuspsAll;
inline auto& Houses = Core.Houses;
inline auto& HousesKnown = Core.HousesKnown;
inline auto& HousesShown = Core.HousesShown;
inline auto& AspectList = Core.AspectList;
inline auto& OrbTable = Core.OrbTable;
inline auto& AspectGrid = Core.AspectGrid;
inline auto& DeclinationParallels = Core.DeclinationParallels;
inline auto& LatitudeParallels = Core.LatitudeParallels;
inline auto& ParallelKinds = Core.ParallelKinds;
inline auto& HouseModeCounts = Core.HouseModeCounts;
inline auto& SignModeCounts = Core.SignModeCounts;
inline auto& SignElementCounts = Core.SignElementCounts;
inline auto& HouseElementCounts = Core.HouseElementCounts;
inline auto& PolarityCounts = Core.PolarityCounts;
inline auto& EastWestCounts = Core.EastWestCounts;
inline auto& NorthSouthCounts = Core.NorthSouthCounts;
inline auto& BalancePhrases = Core.BalancePhrases;
inline auto& BalanceText = Core.BalanceText;
inline auto& DignityFlags = Core.DignityFlags;
inline auto& ObjectNames = Core.ObjectNames;
inline auto& AsteroidNames = Core.AsteroidNames;
inline auto& PartNames = Core.PartNames;
inline auto& SignNames = Core.SignNames;
inline auto& HouseSystemNames = Core.HouseSystemNames;
inline auto& SignRulers = Core.SignRulers;
inline auto& MinYear = Core.MinYear;
inline auto& MaxYear = Core.MaxYear;
inline auto& AsteroidYearFrom = Core.AsteroidYearFrom;
inline auto& AsteroidYearTo = Core.AsteroidYearTo;
inline auto& ThisYear = Core.ThisYear;
inline auto& UiLanguage = Core.UiLanguage;
inline auto& DecimalDegrees = Core.DecimalDegrees;
inline auto& MainFormReady = Core.MainFormReady;
inline auto& PhraseColumn = Core.PhraseColumn;
inline auto& StatColumn = Core.StatColumn;
inline auto& PoznColumn = Core.PoznColumn;
inline auto& NazevColumn = Core.NazevColumn;
inline auto& SumaColumn = Core.SumaColumn;
inline auto& NoteColumn = Core.NoteColumn;
inline auto& TitulColumn = Core.TitulColumn;
inline auto& TextColumn = Core.TextColumn;
inline auto& StromColumn = Core.StromColumn;
inline auto& KeltTextColumn = Core.KeltTextColumn;
inline auto& LunarTextColumn = Core.LunarTextColumn;
inline auto& EventToShow = Core.EventToShow;
inline auto& NewStateMode = Core.NewStateMode;

// Whether a number names an object (core/Objects.h: KindOf).
bool IsValidObjectNumber(int object);

// Whether an object takes part in a chart slot (0..5): a valid object
// number that some entry of ObjectList holds and that is active in that slot.
bool IsObjectShown(int object, int slot);

// True below the points and in the asteroids' hundred (object < 11 or
// 100 < object < 200).
bool IsPlanetOrAsteroid(int object);

}  // namespace caelivo

// people/V3Persons.h - the persons of version 3 with their places and events.
//
// persons.xml, mista.xml and stat.xml (event.xml when present) are read and
// checked whole before anything is written. The conversion then runs in one
// transaction of personal.dbm: a failure undoes all of it. Places are matched
// by Mista.OldID and made once; persons and events are inserted anew at every
// run, each event under the person this run made from its version-3 person.
//
// A version-3 state becomes the Stat row whose OldID is its number; else the
// one Stat row whose Czech, Slovak or English name equals, without letter
// case and accents, a text of that state's row in stat.xml. Rows whose place
// or state cannot be found, whose values are empty or out of range, and
// events whose person was not converted are skipped and counted by reason.
#pragma once

#include "people/V3Packet.h"
#include "platform/db/Connection.h"

#include <optional>

namespace caelivo {

// Skip reasons (phrase numbers).
inline constexpr int kV3SkipPlaceMissing = 2346;
inline constexpr int kV3SkipStateUnmatched = 2347;
inline constexpr int kV3SkipPersonMissing = 2348;
inline constexpr int kV3SkipBadValue = 2349;

struct V3PersonsFiles {
    V3Packet persons;
    V3Packet places;
    V3Packet states;
    std::optional<V3Packet> events;
};

// Reads the files of `folder`, each checked for the fields the conversion
// reads; V3FileError naming the file and the fault.
V3PersonsFiles ReadV3PersonsFiles(const QString& folder);

struct V3PersonsResult {
    V3Tally persons;
    V3Tally events;
};

// Converts into the open personal.dbm of PeopleTables (whose Stat and LC
// tables give the states and zone offsets) in one transaction, then reloads
// Mista, Osoby and Event, also after a failure (which is rethrown after the
// rollback). Pending changes of those tables are written first.
V3PersonsResult ConvertV3Persons(const V3PersonsFiles& files, const V3Progress& progress);

// A latitude or longitude of a version-3 place from whole degrees, minutes
// (0 to 59) and hemisphere (false for south or west, which gives a negative
// value); nullopt when a part is missing or the result lies beyond
// `maxDegrees`.
std::optional<double> V3Coordinate(std::optional<qint64> degrees, std::optional<qint64> minutes,
                                   std::optional<bool> positive, int maxDegrees);

// Text compared as the state matching does: case folded, accents dropped,
// outer spaces trimmed.
QString V3FoldedName(const QString& text);

}  // namespace caelivo

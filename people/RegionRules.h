// people/RegionRules.h - the state whose clock holds at a point of the map.
//
// The reverse geocoder names the country, the first- and second-level areas
// and the city at a point. A country with one row of Stat gets that row. For
// the countries whose clocks differ inside them a table of rule rows decides
// (RegionRuleRows): each row tests the areas, the city or the point and names
// a Stat ID. One interpreter runs the rows of a country in order:
//
//   - a row holds when all its conditions hold; texts compare exactly and
//     case-sensitively ("equals" whole texts, "contains" a substring), as the
//     geocoder spells them after its alias table;
//   - a row that holds locates its state in Stat, and when the row is found
//     (the states are filtered to the country's code meanwhile, so a state of
//     another country never counts) the choice becomes that state; a later
//     row that holds overwrites an earlier one;
//   - a fallback row applies only while nothing is chosen yet;
//   - a row marked `ends` stops the country's rows when it holds;
//   - candidate rows (the United States' second step) set a candidate
//     instead, located after the last row: so Alaska and Hawaii keep their
//     first-step state and every other state gets its candidate.
//
// The Stat IDs are those of the personal.dbm that ships with the program.
#pragma once

#include "platform/db/Dataset.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace caelivo {

// What the reverse geocoder found at a point.
struct ReverseAddress {
    QString City;
    QString State;        // first-level area: a US state, a province, a region
    QString Region;       // second-level area: a US county
    QString CountryCode;  // ISO 3166-1 alpha-2, upper case
};

struct RegionCondition {
    enum class Subject : std::uint8_t { State, Region, City, Latitude, Longitude };
    enum class Test : std::uint8_t { Equals, Contains, NotEquals, NotContains, Below, AtMost, Above };
    Subject subject;
    Test test;
    QStringList texts;  // the text tests hold when any of them does
    double limit = 0;   // the number tests compare the marker's coordinate with it
};

struct RegionRuleRow {
    QString code;  // the country
    std::vector<RegionCondition> conditions;
    std::int32_t state;
    bool fallback = false;
    bool ends = false;
    bool candidate = false;
};

// Every country's rows, the countries in the order they are tried.
const std::vector<RegionRuleRow>& RegionRuleRows();

// True when `code` has rule rows.
bool HasRegionRule(const QString& code);

// The state for a point named `address` at latitude `lat`, longitude `lon`:
// its Stat ID, or -1 when nothing decides. `states` is TableStat: it is
// filtered by country code (a predicate) while the rules run and unfiltered
// on every return, an exception included; its cursor stays on the last row
// a rule located.
std::int32_t ChooseState(db::Dataset& states, const ReverseAddress& address, double lat, double lon);

}  // namespace caelivo

// people/RegionRules.cpp - the rule rows of the countries with several
// clocks, and the one interpreter that runs them.
#include "people/RegionRules.h"

#include <algorithm>

namespace caelivo {
namespace {

using Subject = RegionCondition::Subject;
using Test = RegionCondition::Test;

// Picks the Stat ID for a point by walking one flat list of rule rows, built once from the chained
// Builder calls in makeRows. ChooseState filters the states to the country and answers at once
// when a single row is left; otherwise runRule tests each of the country's rows with holds and
// keeps a direct choice and a candidate apart until the end. The order of a country's rows is part
// of the rule, since later matches replace earlier ones.
RegionCondition text(Subject s, Test t, QStringList texts) { return {s, t, std::move(texts), 0}; }
RegionCondition stateIs(QStringList t) { return text(Subject::State, Test::Equals, std::move(t)); }
// Holds when the state equals none of the texts, so an empty state name passes too.
RegionCondition stateIsNot(QStringList t) { return text(Subject::State, Test::NotEquals, std::move(t)); }
// A substring test: "Grosso" matches a longer name that has it inside, so a text must not occur in
// a name meant for another row.
RegionCondition stateHas(QStringList t) { return text(Subject::State, Test::Contains, std::move(t)); }
RegionCondition stateLacks(QStringList t) { return text(Subject::State, Test::NotContains, std::move(t)); }
RegionCondition regionIs(QStringList t) { return text(Subject::Region, Test::Equals, std::move(t)); }
RegionCondition regionIsNot(QStringList t) { return text(Subject::Region, Test::NotEquals, std::move(t)); }
RegionCondition regionHas(QStringList t) { return text(Subject::Region, Test::Contains, std::move(t)); }
RegionCondition regionLacks(QStringList t) { return text(Subject::Region, Test::NotContains, std::move(t)); }
RegionCondition cityIs(QStringList t) { return text(Subject::City, Test::Equals, std::move(t)); }
// The limit itself belongs to AtMost and not to Above, so a pair of rows with one limit covers
// both sides without overlap: 42.5 takes the AtMost row.
RegionCondition lat(Test t, double limit) { return {Subject::Latitude, t, {}, limit}; }
RegionCondition lon(Test t, double limit) { return {Subject::Longitude, t, {}, limit}; }

// Collects one country's rows into a vector it refers to but doesn't own. Each method returns the
// same builder, so a chain has to end within the statement that created the temporary.
struct Builder {
    QString code;
    std::vector<RegionRuleRow>& rows;

    // An ordinary row: when it holds and its state is found, it replaces the choice made by
    // earlier rows, so general rows go first and exceptions after them.
    Builder& is(std::vector<RegionCondition> c, std::int32_t state)
    {
        rows.push_back({code, std::move(c), state});
        return *this;
    }
    // Applies only while nothing is chosen.
    Builder& none(std::vector<RegionCondition> c, std::int32_t state)
    {
        // With no conditions this is the country's catch-all. It belongs after the rows it backs
        // up, because a later ordinary row would still overwrite it.
        rows.push_back({code, std::move(c), state, true});
        return *this;
    }
    // Stops the country's rows when it holds.
    Builder& last(std::vector<RegionCondition> c, std::int32_t state)
    {
        // For exceptions that later, wider rows must not overwrite.
        rows.push_back({code, std::move(c), state, false, true});
        return *this;
    }
    // Candidates don't count as a choice while the rows run, so a fallback row would still apply
    // after one. Once located, the last candidate that held beats the direct choice.
    Builder& candidate(std::vector<RegionCondition> c, std::int32_t state)
    {
        rows.push_back({code, std::move(c), state, false, false, true});
        return *this;
    }
    // A state whose counties listed in `counties` keep one clock, the rest another.
    Builder& split(const QString& state, QStringList counties, std::int32_t listed, std::int32_t others)
    {
        // The two rows exclude each other, so one of them holds for any county of the state. In
        // Indiana "Lake County" gives 166 and "Marion County" 167; an empty county name lands in
        // the second row. The counties are substrings, so a new one must not occur inside the name
        // of a county that keeps the other clock.
        candidate({stateIs({state}), regionHas(counties)}, listed);
        return candidate({stateIs({state}), regionLacks(counties)}, others);
    }
};

// Only the order within a country matters, because runRule skips rows of other codes. In
// Australia, Lord Howe Island in New South Wales first gets 208 and then 228 from the last row;
// with those two rows swapped it would end at 208.
std::vector<RegionRuleRow> makeRows()
{
    std::vector<RegionRuleRow> rows;
    // Each call starts a builder on the same vector, so the countries' rows end up one after
    // another in a single list.
    const auto country = [&rows](const char* code) { return Builder{QString::fromLatin1(code), rows}; };

    country("PF")
        .is({regionIs({"Gambier Islands"})}, 241)
        .is({stateHas({"Marqu"})}, 240)
        .none({}, 239);

    // Each text belongs to one line. Kamchatka and Chukotka keep UTC+12,
    // an hour ahead of Sakhalin.
    country("RU")
        .is({stateHas({"Kaliningrad"})}, 10)
        .is({stateHas({"Kamchat", "Chukotk"})}, 245)
        .is({stateHas({"Sakhalin"})}, 54)
        .is({stateHas({"Magadan"})}, 53)
        .is({stateHas({"Primorsk", "Evreys", "Khabarovsk"})}, 52)
        .is({stateHas({"Amursk", "Zabaykalsk"})}, 51)
        .is({stateHas({"Buryat", "Irkutsk"})}, 50)
        .is({stateHas({"Tuva", "Altai", "Khakasi", "Kemerovsk", "Altay", "Novosibirsk", "Tomsk", "Krasnoyar"})}, 49)
        .is({stateHas({"Omsk"})}, 48)
        .is({stateHas({"Yamalo", "Khanty", "Permsk", "Sverdlovsk", "Tyumensk", "Kurgansk", "Chelyabinsk", "Orenburgsk",
                       "Bashkortostan"})},
            47)
        .is({stateHas({"Astrakhansk", "Samarsk", "Udmurtsk", "Ulyanovsk"})}, 46)
        .none({lon(Test::Below, 70)}, 1);

    // Step 1 chooses at once; step 2 sets candidates, later ones winning.
    // "Green " with its blank, as "Stark ": "Green" alone would also catch
    // Greenup County, which keeps Eastern time.
    country("US")
        .is({stateHas({"Alaska"})}, 163)
        // The western Aleutians keep Hawaii-Aleutian time with summer time
        // (Adak), unlike Hawaii itself.
        .is({stateHas({"Alaska"}), regionHas({"Aleutians West"})}, 301)
        .is({stateHas({"Hawaii"})}, 168)
        .candidate({stateIs({"Maryland", "West Virginia", "Maine", "New Hampshire", "Massachusetts", "Connecticut",
                             "Rhode Island", "Vermont", "New York", "Pennsylvania", "Ohio", "Virginia", "New Jersey",
                             "Delaware", "North Carolina", "South Carolina", "Georgia"})},
                   167)
        .candidate({stateIs({"Wisconsin", "Minnesota", "Mississippi", "Iowa", "Illinois", "Missouri", "Oklahoma", "Arkansas",
                             "Louisiana", "Alabama"})},
                   166)
        .candidate({stateIs({"Wyoming", "Utah", "Colorado", "New Mexico", "Montana"})}, 165)
        .candidate({stateIs({"Washington", "Nevada"})}, 164)
        .candidate({stateIs({"Nevada"}), cityIs({"West Wendover"})}, 165)
        .candidate({stateIs({"California"})}, 164)
        .candidate({stateIs({"District of Columbia"})}, 167)
        // Arizona keeps Mountain standard time all year (Phoenix); the
        // Navajo Nation, most of Apache County, keeps Mountain summer time.
        .candidate({stateIs({"Arizona"}), regionIs({"Apache County"})}, 165)
        .candidate({stateIs({"Arizona"}), regionIsNot({"Apache County"})}, 300)
        .candidate({stateIs({"Oregon"})}, 164)
        .candidate({stateIs({"Oregon"}), regionIs({"Malheur County"}), lat(Test::Above, 42.5)}, 165)
        .candidate({stateIs({"Oregon"}), regionIs({"Malheur County"}), lat(Test::AtMost, 42.5)}, 164)
        .split("North Dakota", {"Adams", "Billings", "Bowman", "Golden Valley", "Grant", "Hettinger", "Slope", "Stark "}, 165, 166)
        .split("South Dakota",
               {"Bennett", "Butte", "Corson", "Custer", "Dewey", "Fall River", "Haakon", "Harding ", "Jackson", "Lawrence",
                "Meade", "Pennington", "Perkins", "Shannon", "Ziebach"},
               165, 166)
        .split("Nebraska",
               {"Arthur", "Banner", "Box Butte", "Chase", "Cheyenne", "Dawes", "Deuel", "Dundy", "Garden", "Grant", "Hooker",
                "Keith", "Kimball", "Morrill", "Scotts Bluff", "Sheridan", "Sioux", "Perkins"},
               165, 166)
        .split("Indiana",
               {"Gibson", "Jasper", "Lake", "La Porte", "Newton", "Perry", "Porter", "Posey", "Spencer", "Starke",
                "Vanderburgh", "Warrick"},
               166, 167)
        .split("Kentucky",
               {"Adair", "Ballard", "Barren", "Breckinridge", "Butler", "Caldwell", "Calloway", "Carlisle", "Christian",
                "Clinton", "Crittenden", "Cumberland", "Daviess", "Edmonson", "Fulton", "Graves", "Grayson", "Green ",
                "Hancock", "Hart", "Henderson", "Hickman", "Hopkins", "Livingston", "Logan", "Lyon", "Marshall", "McCracken",
                "McLean", "Metcalfe", "Monroe", "Muhlenberg", "Ohio", "Russell", "Simpson", "Todd", "Trigg", "Union",
                "Warren", "Webster"},
               166, 167)
        .split("Tennessee",
               {"Anderson", "Blount", "Bradley", "Campbell", "Carter", "Claiborne", "Cocke", "Grainger", "Greene", "Hamblen",
                "Hamilton", "Hancock", "Hawkins", "Jefferson", "Johnson", "Knox", "Loudon", "McMinn", "Meigs", "Monroe",
                "Morgan", "Polk", "Rhea", "Roane", "Scott", "Sevier", "Sullivan", "Unicoi", "Union", "Washington"},
               167, 166)
        .split("Idaho", {"Benewah", "Bonner", "Boundary", "Clearwater", "Kootenai", "Latah", "Lewis", "Nez Perce", "Shoshone"},
               164, 165)
        .split("Florida",
               {"Bay", "Calhoun", "Escambia", "Holmes", "Jackson", "Okaloosa", "Santa Rosa", "Walton", "Washington"}, 166, 167)
        .split("Kansas", {"Greeley", "Hamilton", "Sherman", "Wallace"}, 165, 166)
        .split("Michigan", {"Dickinson", "Gogebic", "Iron", "Menominee"}, 166, 167)
        .split("Texas", {"El Paso", "Hudspeth"}, 165, 166);

    // Queensland and the Northern Territory keep no summer time: their own
    // rows, not those of New South Wales and South Australia.
    country("AU")
        .is({stateIs({"Western Australia"})}, 206)
        .is({stateIs({"Northern Territory"})}, 25)
        .is({stateIs({"South Australia"})}, 207)
        .is({stateIs({"Queensland"})}, 24)
        .is({stateIs({"New South Wales", "Victoria", "Australian Capital Territory", "Tasmania"})}, 208)
        .is({stateIs({"New South Wales"}), cityIs({"Lord Howe Island"})}, 228);

    // Saskatchewan keeps Central standard time all year; New Brunswick is
    // on Atlantic time with Nova Scotia.
    country("CA")
        .is({stateIs({"Alberta"})}, 158)
        .is({stateIs({"Saskatchewan"})}, 61)
        .is({stateIs({"Manitoba"})}, 159)
        .is({stateIs({"New Brunswick", "Nova Scotia"})}, 161)
        .is({stateIs({"Ontario"}), lon(Test::AtMost, -90)}, 159)
        .is({stateIs({"Ontario"}), lon(Test::Above, -90)}, 160)
        .is({stateIs({"Nunavut"}), lon(Test::AtMost, -85)}, 159)
        .is({stateIs({"Nunavut"}), lon(Test::Above, -85)}, 160)
        .is({stateIs({"Québec"}), lon(Test::AtMost, -63)}, 160)
        .is({stateIs({"Québec"}), lon(Test::Above, -63)}, 161);

    // Equal and not equal to the same text leave no gap: an empty or unknown state name gets 214.
    country("NZ")
        .is({stateIs({"Chatham Islands"})}, 231)
        .is({stateIsNot({"Chatham Islands"})}, 214);

    // Vitória names the islands' municipality and also the mainland city of
    // Espírito Santo (UTC-3): only points east of -35 degrees are the islands.
    country("BR")
        .last({regionIs({"Fernando de Noronha"})}, 260)
        .last({regionIs({"Vitória"}), lon(Test::Above, -35)}, 260)
        .is({stateHas({"Acre"})}, 259)
        .last({stateHas({"Amazonas"}), lon(Test::AtMost, -68.6)}, 259)
        .last({stateHas({"Amazonas"}), lon(Test::Above, -68.6)}, 195)
        .is({stateHas({"Roraima", "Rondônia", "Grosso"})}, 195)
        .none({}, 194);

    // Whole-text tests keep "Baja California Sur" out of the 183 row although its name begins with
    // "Baja California"; it gets 184. States not listed here fall through to 185.
    country("MX")
        .is({stateIs({"Baja California"})}, 183)
        .is({stateIs({"Baja California Sur", "Sonora", "Chihuahua", "Sinaloa", "Nayarit"})}, 184)
        .is({stateIs({"Quintana Roo"})}, 261)
        .none({}, 185);

    // "Jawa" and "Sumatera" may match as substrings because every name holding them shares a clock
    // here. Kalimantan is divided between 66 and 67, so its provinces are written out whole. There
    // is no fallback: a name that matches no row leaves the choice at -1.
    country("ID")
        .is({stateHas({"Sumatera", "Jawa"})}, 66)
        .is({stateIs({"Aceh", "Riau", "Jambi", "Bengkulu", "Lampung", "Kepulauan Bangka", "Banten",
                      "Daerah Istimewa Yogyakarta", "Kalimantan Barat", "Kalimantan Tengah"})},
            66)
        .is({stateHas({"Sulawesi"})}, 67)
        .is({stateIs({"Kalimantan Timur", "Kalimantan Selatan", "Bali", "Nusa Tenggara Barat", "Nusa Tenggara Timur",
                      "Gorontalo"})},
            67)
        .is({stateHas({"Maluku", "Papua"})}, 262);

    // By the quarter of the globe; a point on the equator or the meridian
    // decides nothing.
    country("KI")
        .is({lat(Test::Below, 0), lon(Test::Above, 0)}, 211)
        .is({lat(Test::Below, 0), lon(Test::Below, 0)}, 263)
        .is({lat(Test::Above, 0), lon(Test::Below, 0)}, 264);

    // The island is looked for in the second-level area, not in the state, so the state name has
    // no say here.
    country("CL")
        .is({regionIs({"Isla de Pascua"})}, 234)
        .is({regionIsNot({"Isla de Pascua"})}, 198);

    // Four first-level areas get 125; any other name, an empty one included, gets 265.
    country("CD")
        .is({stateIs({"Bas Congo", "Kinshasa", "Bandundu", "Equator"})}, 125)
        .none({}, 265);

    // The comparison is exact down to the accent: "Islas Galapagos" without it would fall to the
    // second row and get 196.
    country("EC")
        .is({stateIs({"Islas Galápagos"})}, 222)
        .is({stateIsNot({"Islas Galápagos"})}, 196);

    // Without a fallback row, a state other than these four leaves the choice at -1.
    country("FM")
        .is({stateIs({"Chuuk", "Yap"})}, 209)
        .is({stateIs({"Kosrae", "Pohnpei"})}, 266);

    // "West" is a substring test, so "West Kazakhstan" gets 267 while "East Kazakhstan" matches
    // none of the four texts and gets 76.
    country("KZ")
        .is({stateHas({"West", "Atyrau", "Mangystau", "Aktobe"})}, 267)
        .none({}, 76);

    // Whole names, hyphen included: another spelling of one of these three would get 86.
    country("MN")
        .is({stateIs({"Uvs", "Bayan-Ulgii", "Khovd"})}, 269)
        .none({}, 86);

    // A substring, so a longer official name containing "Bougainville" still gets 270.
    country("PG")
        .is({stateHas({"Bougainville"})}, 270)
        .is({stateLacks({"Bougainville"})}, 216);

    // Names without "Açores" share 13, so "Madeira" gets the same row as the mainland.
    country("PT")
        .is({stateHas({"Açores"})}, 122)
        .is({stateLacks({"Açores"})}, 13);

    country("ES")
        .is({stateIs({"Canarias"})}, 121)
        .is({stateIsNot({"Canarias"})}, 7);

    return rows;
}

// Returns a reference into the address, which must outlive its use. Latitude and longitude would
// end in the default branch as the city, so holds deals with them before calling this.
const QString& subjectText(const RegionCondition& c, const ReverseAddress& a)
{
    switch (c.subject) {
    case Subject::State: return a.State;
    case Subject::Region: return a.Region;
    default: return a.City;
    }
}

// Tests one condition. A text test on a coordinate, or a number test on a text, falls to a default
// branch and doesn't hold. A NaN coordinate fails all three number tests, because comparisons with
// NaN are false.
bool holds(const RegionCondition& c, const ReverseAddress& a, double latitude, double longitude)
{
    if (c.subject == Subject::Latitude || c.subject == Subject::Longitude) {
        const double v = c.subject == Subject::Latitude ? latitude : longitude;
        switch (c.test) {
        case Test::Below: return v < c.limit;
        case Test::AtMost: return v <= c.limit;
        case Test::Above: return v > c.limit;
        default: return false;
        }
    }
    const QString& field = subjectText(c, a);
    // The negative tests negate this whole search instead of looking for one text that differs;
    // with two or more texts in the list, some text would differ from nearly every name.
    const auto any = [&](auto&& match) { return std::any_of(c.texts.begin(), c.texts.end(), match); };
    switch (c.test) {
    case Test::Equals: return any([&](const QString& t) { return field == t; });
    case Test::NotEquals: return !any([&](const QString& t) { return field == t; });
    case Test::Contains: return any([&](const QString& t) { return field.contains(t, Qt::CaseSensitive); });
    case Test::NotContains: return !any([&](const QString& t) { return field.contains(t, Qt::CaseSensitive); });
    default: return false;
    }
}

// All conditions must hold. For an empty list std::all_of is true, which is what makes a row
// without conditions a catch-all.
bool holds(const RegionRuleRow& row, const ReverseAddress& a, double latitude, double longitude)
{
    return std::all_of(row.conditions.begin(), row.conditions.end(),
                       [&](const RegionCondition& c) { return holds(c, a, latitude, longitude); });
}

// The Stat row of `state` among the rows the filter lets through.
bool locateState(db::Dataset& states, std::int32_t state)
{
    // Moves the cursor of the states when it succeeds, so the last successful call decides where
    // the cursor stays.
    return states.locate(QStringLiteral("ID"), state);
}

// The filter of the states goes off however the choice ends.
class CountryFilter {
public:
    // The old filter goes off before its predicate is replaced, and the new one is switched on
    // last. The predicate holds its own copy of the code, so it doesn't depend on the caller's
    // string while it is installed.
    CountryFilter(db::Dataset& states, const QString& code) : states_(states)
    {
        states_.setFiltered(false);
        states_.setFilter([code](const db::Record& r) { return r.text(QStringLiteral("Kod")) == code; });
        states_.setFiltered(true);
    }
    ~CountryFilter()
    {
        // A destructor is noexcept by default, so an exception leaving it would end the program,
        // even in the middle of handling another error.
        try {
            states_.setFiltered(false);
            states_.setFilter(nullptr);
        } catch (...) {
            // A dataset that cannot refilter while the choice unwinds keeps its
            // rows; the error that unwinds says why.
        }
    }
    // A copy's destructor would take the filter off while the first object still relies on it.
    CountryFilter(const CountryFilter&) = delete;
    CountryFilter& operator=(const CountryFilter&) = delete;

private:
    db::Dataset& states_;
};

// Runs the country's rows once, in order. For Alaska's Aleutians West, 163 is chosen, then 301
// replaces it, and no candidate is set. For West Wendover in Nevada the candidate goes from 164 to
// 165 and is located after the loop.
std::int32_t runRule(db::Dataset& states, const ReverseAddress& a, double latitude, double longitude)
{
    // -1 is the answer when nothing decides, and 0 marks that no candidate was set, so no
    // candidate row may name state 0.
    std::int32_t chosen = -1;
    std::int32_t candidate = 0;
    for (const RegionRuleRow& row : RegionRuleRows()) {
        if (row.code != a.CountryCode) continue;
        // Tests the choice and not the candidate. A row that held but whose state wasn't found in
        // Stat leaves the choice at -1, so the fallback still gets its turn.
        if (row.fallback && chosen != -1) continue;
        if (!holds(row, a, latitude, longitude)) continue;
        // A candidate is just remembered here. An ordinary row changes the choice only when its
        // state is located, so a missing Stat row leaves the earlier choice standing.
        if (row.candidate)
            candidate = row.state;
        else if (locateState(states, row.state))
            chosen = row.state;
        // Stops even when the row's state wasn't located: if 260 were missing from Stat, Fernando
        // de Noronha would end at -1, without reaching Brazil's fallback 194.
        if (row.ends) break;
    }
    // When the candidate isn't among the filtered states, the direct choice stands, or -1 when
    // there is none.
    if (candidate != 0 && locateState(states, candidate)) chosen = candidate;
    return chosen;
}

}  // namespace

const std::vector<RegionRuleRow>& RegionRuleRows()
{
    // Built at the first call and kept until the program ends, so references to the rows stay
    // valid. The language makes this initialisation run once even when threads call it together.
    static const std::vector<RegionRuleRow> rows = makeRows();
    return rows;
}

bool HasRegionRule(const QString& code)
{
    const auto& rows = RegionRuleRows();
    // An exact comparison, so a lower-case code finds no rows.
    return std::any_of(rows.begin(), rows.end(), [&](const RegionRuleRow& r) { return r.code == code; });
}

std::int32_t ChooseState(db::Dataset& states, const ReverseAddress& address, double lat, double lon)
{
    // Must come before the count, which would otherwise cover the states of every country. The
    // object lives until the function returns, and its destructor then removes the filter.
    CountryFilter filter(states, address.CountryCode);
    // A single state wins without any rule being tried, even for a country that has rule rows. The
    // ID is read while the filter still holds. A country with no state at all goes on to runRule,
    // where nothing can be located, and ends at -1.
    if (states.recordCount() == 1) return states.value(QStringLiteral("ID")).toInt();
    return runRule(states, address, lat, lon);
}

}  // namespace caelivo

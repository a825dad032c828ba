// The state chosen for a point the reverse geocoder named, on the shipped
// Stat: each country's rules, the one-row countries, the states of another
// country, and the clock each chosen state gives against the system's tz
// database (QTimeZone) in winter and in summer.
#include "people/RegionRules.h"
#include "people/ZoneOffset.h"
#include "tests/people/PeopleFixture.h"

#include <QTimeZone>

namespace caelivo {
namespace {

using testing::dateTime;

// Rows are aggregate-initialised by position, so the order of the members is part of the table's
// format. choose() rearranges the texts for ReverseAddress, which takes them in another order.
struct RegionCase {
    const char* code;
    const char* state;
    const char* region;
    const char* city;
    double lat, lon;
    // In kCases a 0 is a marker, not an ID: the first test replaces it with the result of
    // onlyRowOf, so a row like CZ need not repeat an ID. The single cases built inside later tests
    // also hold 0, but there nothing reads it and the expectation stands in the test itself.
    int expected;      // Stat ID, -1 none
    // Null leaves the point out of the clock test. A row that expects -1 must keep it null,
    // because the clock test asserts that a state was chosen before it looks up an offset.
    const char* zone;  // IANA zone of the point, when its clock is checked
};

// Points with the texts the geocoder gives after its alias table; the zones
// are those of the tz database for the place named.
const RegionCase kCases[] = {
    {"ES", "Canarias", "Las Palmas", "Las Palmas de Gran Canaria", 28.12, -15.43, 121, "Atlantic/Canary"},
    {"ES", "Comunidad de Madrid", "", "Madrid", 40.42, -3.70, 7, "Europe/Madrid"},
    {"ES", "Canarias Occidentales", "", "Nowhere", 28.3, -16.5, 7, nullptr},  // equals, not contains
    {"PT", "Região Autónoma dos Açores", "", "Ponta Delgada", 37.74, -25.67, 122, "Atlantic/Azores"},
    {"PT", "Lisboa", "", "Lisboa", 38.72, -9.14, 13, "Europe/Lisbon"},
    {"AU", "New South Wales", "", "Lord Howe Island", -31.55, 159.08, 228, "Australia/Lord_Howe"},
    {"AU", "New South Wales", "", "Sydney", -33.87, 151.21, 208, "Australia/Sydney"},
    {"AU", "Western Australia", "", "Perth", -31.95, 115.86, 206, "Australia/Perth"},
    {"AU", "Queensland", "", "Brisbane", -27.47, 153.03, 24, "Australia/Brisbane"},
    {"AU", "Northern Territory", "", "Darwin", -12.46, 130.84, 25, "Australia/Darwin"},
    {"AU", "South Australia", "", "Adelaide", -34.93, 138.60, 207, "Australia/Adelaide"},
    {"CA", "Ontario", "", "Somewhere", 49.0, -90.0, 159, nullptr},
    {"CA", "Ontario", "", "Somewhere", 49.0, -89.9, 160, nullptr},
    {"CA", "Ontario", "", "Toronto", 43.65, -79.38, 160, "America/Toronto"},
    {"CA", "British Columbia", "", "Vancouver", 49.28, -123.12, -1, nullptr},
    {"CA", "Saskatchewan", "", "Regina", 50.45, -104.61, 61, "America/Regina"},
    {"CA", "New Brunswick", "", "Fredericton", 45.96, -66.64, 161, "America/Moncton"},
    {"CA", "Québec", "", "Montréal", 45.50, -73.57, 160, "America/Toronto"},
    {"CA", "Alberta", "", "Calgary", 51.05, -114.07, 158, "America/Edmonton"},
    {"KI", "Gilbert Islands", "", "Tarawa", 1.33, 172.98, -1, nullptr},
    {"KI", "Gilbert Islands", "", "Tamana", -2.50, 175.98, 211, "Pacific/Tarawa"},
    {"KI", "Line Islands", "", "London", 1.98, -157.47, 264, "Pacific/Kiritimati"},
    {"BR", "Amazonas", "", "Somewhere", -5.0, -68.6, 259, nullptr},
    {"BR", "Amazonas", "", "Manaus", -3.12, -60.02, 195, "America/Manaus"},
    {"BR", "Acre", "", "Rio Branco", -9.97, -67.81, 259, "America/Rio_Branco"},
    {"BR", "Acre", "Fernando de Noronha", "Odd answer", -3.85, -32.42, 260, nullptr},  // no later test runs
    {"BR", "Pernambuco", "Fernando de Noronha", "Fernando de Noronha", -3.85, -32.42, 260, "America/Noronha"},
    {"BR", "Espírito Santo", "Vitória", "Vitória", -20.32, -40.34, 194, "America/Sao_Paulo"},
    {"BR", "Pernambuco", "Vitória", "Vila dos Remédios", -3.84, -32.41, 260, "America/Noronha"},
    {"BR", "São Paulo", "", "São Paulo", -23.55, -46.63, 194, "America/Sao_Paulo"},
    {"RU", "Omsk Oblast", "", "Omsk", 54.99, 73.37, 48, "Asia/Omsk"},
    {"RU", "Tomsk Oblast", "", "Tomsk", 56.50, 84.97, 49, "Asia/Tomsk"},
    {"RU", "Moscow", "", "Moscow", 55.76, 37.62, 1, "Europe/Moscow"},
    {"RU", "Sakha Republic", "", "Yakutsk", 62.03, 129.73, -1, nullptr},
    {"RU", "Kamchatka Krai", "", "Petropavlovsk-Kamchatsky", 53.02, 158.65, 245, "Asia/Kamchatka"},
    {"RU", "Chukotka Autonomous Okrug", "", "Anadyr", 64.73, 177.51, 245, "Asia/Anadyr"},
    {"RU", "Sakhalin Oblast", "", "Yuzhno-Sakhalinsk", 46.96, 142.74, 54, "Asia/Sakhalin"},
    {"RU", "Kaliningrad Oblast", "", "Kaliningrad", 54.71, 20.51, 10, "Europe/Kaliningrad"},
    {"US", "Alaska", "Anchorage", "Anchorage", 61.22, -149.90, 163, "America/Anchorage"},
    {"US", "Alaska", "Aleutians West Census Area", "Adak", 51.88, -176.66, 301, "America/Adak"},
    {"US", "Hawaii", "Honolulu County", "Honolulu", 21.31, -157.86, 168, "Pacific/Honolulu"},
    {"US", "Arizona", "Maricopa County", "Phoenix", 33.45, -112.07, 300, "America/Phoenix"},
    {"US", "Arizona", "Apache County", "Chinle", 36.15, -109.55, 165, "America/Denver"},
    {"US", "Nevada", "Elko County", "West Wendover", 40.74, -114.07, 165, "America/Denver"},
    {"US", "Nevada", "Clark County", "Las Vegas", 36.17, -115.14, 164, "America/Los_Angeles"},
    {"US", "Oregon", "Malheur County", "Ontario", 44.03, -116.96, 165, "America/Boise"},
    {"US", "Oregon", "Malheur County", "McDermitt", 42.0, -117.72, 164, nullptr},
    {"US", "Oregon", "Multnomah County", "Portland", 45.52, -122.68, 164, "America/Los_Angeles"},
    {"US", "Texas", "El Paso County", "El Paso", 31.76, -106.49, 165, "America/Denver"},
    {"US", "Texas", "Harris County", "Houston", 29.76, -95.37, 166, "America/Chicago"},
    {"US", "North Dakota", "Stark County", "Dickinson", 46.88, -102.79, 165, "America/Denver"},
    {"US", "North Dakota", "Cass County", "Fargo", 46.88, -96.79, 166, "America/Chicago"},
    {"US", "Kentucky", "Greenup County", "Greenup", 38.57, -82.83, 167, "America/New_York"},
    {"US", "Kentucky", "Green County", "Greensburg", 37.26, -85.50, 166, "America/Chicago"},
    {"US", "Indiana", "Lake County", "Gary", 41.59, -87.35, 166, "America/Chicago"},
    {"US", "Indiana", "Marion County", "Indianapolis", 39.77, -86.16, 167, "America/Indiana/Indianapolis"},
    {"US", "Florida", "Escambia County", "Pensacola", 30.42, -87.22, 166, "America/Chicago"},
    {"US", "New York", "New York County", "New York", 40.71, -74.01, 167, "America/New_York"},
    {"US", "Puerto Rico", "", "San Juan", 18.47, -66.11, -1, nullptr},
    {"MX", "Baja California", "", "Tijuana", 32.51, -117.04, 183, "America/Tijuana"},
    {"MX", "Quintana Roo", "", "Cancún", 21.16, -86.85, 261, "America/Cancun"},
    {"MX", "Jalisco", "", "Guadalajara", 20.67, -103.35, 185, "America/Mexico_City"},
    {"NZ", "Chatham Islands", "", "Waitangi", -43.95, -176.56, 231, "Pacific/Chatham"},
    {"NZ", "Auckland", "", "Auckland", -36.85, 174.76, 214, "Pacific/Auckland"},
    {"ID", "Jawa Barat", "", "Bandung", -6.91, 107.61, 66, "Asia/Jakarta"},
    {"ID", "Bali", "", "Denpasar", -8.65, 115.22, 67, "Asia/Makassar"},
    {"ID", "Papua", "", "Jayapura", -2.53, 140.72, 262, "Asia/Jayapura"},
    {"ID", "Somewhere Else", "", "Nowhere", -2.0, 120.0, -1, nullptr},
    {"CL", "Valparaíso", "Isla de Pascua", "Hanga Roa", -27.15, -109.43, 234, "Pacific/Easter"},
    {"CL", "Región Metropolitana", "Santiago", "Santiago", -33.45, -70.67, 198, "America/Santiago"},
    {"CD", "Kinshasa", "", "Kinshasa", -4.32, 15.31, 125, "Africa/Kinshasa"},
    {"CD", "Haut-Katanga", "", "Lubumbashi", -11.66, 27.48, 265, "Africa/Lubumbashi"},
    {"EC", "Islas Galápagos", "", "Puerto Ayora", -0.74, -90.31, 222, "Pacific/Galapagos"},
    {"EC", "Pichincha", "", "Quito", -0.18, -78.47, 196, "America/Guayaquil"},
    {"FM", "Kosrae", "", "Tofol", 5.33, 163.01, 266, "Pacific/Kosrae"},
    {"FM", "Chuuk", "", "Weno", 7.45, 151.85, 209, "Pacific/Chuuk"},
    {"FM", "Somewhere", "", "Nowhere", 6.0, 155.0, -1, nullptr},
    {"KZ", "Atyrau Region", "", "Atyrau", 47.09, 51.92, 267, "Asia/Atyrau"},
    {"MN", "Khovd", "", "Khovd", 48.01, 91.64, 269, "Asia/Hovd"},
    {"MN", "Ulaanbaatar", "", "Ulaanbaatar", 47.89, 106.91, 86, "Asia/Ulaanbaatar"},
    {"PG", "Autonomous Region of Bougainville", "", "Buka", -5.43, 154.67, 270, "Pacific/Bougainville"},
    {"PG", "National Capital District", "", "Port Moresby", -9.44, 147.18, 216, "Pacific/Port_Moresby"},
    {"PF", "Îles Marquises", "", "Taiohae", -8.91, -140.10, 240, "Pacific/Marquesas"},
    {"PF", "Îles Tuamotu-Gambier", "Gambier Islands", "Rikitea", -23.12, -134.97, 241, "Pacific/Gambier"},
    {"PF", "Îles du Vent", "", "Papeete", -17.54, -149.57, 239, "Pacific/Tahiti"},
    {"CZ", "Praha", "", "Praha", 50.09, 14.42, 0, "Europe/Prague"},  // 0: the country's one row
    {"CN", "Beijing", "", "Beijing", 39.90, 116.41, -1, nullptr},     // two rows, no rule
    {"ZZ", "Nowhere", "", "Nowhere", 0.5, 0.5, -1, nullptr},         // a code without a row
};

// Adds to the people fixture what the tests below share: the Stat dataset, a call of ChooseState
// from a table row, and a lookup in the personal database. The derived fixtures reuse these
// helpers and change only the rows in the file.
class Regions : public testing::PeopleFixture {
protected:
    // The same dataset goes into ChooseState and is examined afterwards, so a filter or a cursor
    // position that the call leaves behind is visible to the test.
    db::Dataset& states() { return *PeopleTables.TableStat; }

    // Returns what ChooseState returns, the chosen Stat ID or -1, and leaves the dataset as the
    // call left it.
    std::int32_t choose(const RegionCase& c)
    {
        // The order here is city, state, region, code, while RegionCase begins with the code. The
        // four are QStrings, so a swapped pair would still compile. The names need UTF-8 because
        // the table holds texts such as "Região Autónoma dos Açores"; the country codes are plain
        // ASCII.
        const ReverseAddress a{QString::fromUtf8(c.city), QString::fromUtf8(c.state), QString::fromUtf8(c.region),
                               QString::fromLatin1(c.code)};
        return ChooseState(states(), a, c.lat, c.lon);
    }

    std::int32_t onlyRowOf(const char* code)
    {
        // The ID comes from a query of its own with the code bound as a parameter, so the expected
        // value does not depend on the dataset that ChooseState filters.
        const db::QueryResult r = personal.query(QStringLiteral("SELECT ID FROM Stat WHERE Kod = ?"), {QString::fromLatin1(code)});
        // The ID counts only when it is the sole row of the code; no row and several rows both
        // give -1.
        return r.rows.size() == 1 ? r.rows.front().value(0).toInt() : -1;
    }
};

// The whole table runs on one dataset within one test, so state left over from one point would
// meet the next. The checks are EXPECTs, which lets the remaining points run after a mismatch.
TEST_F(Regions, EachPointGetsItsStateAndTheFilterIsOffAfterwards)
{
    for (const RegionCase& c : kCases) {
        // For Praha the table holds 0, so the expected ID is that of the single row with code CZ.
        // Las Palmas holds 121 and is compared with 121 directly, while -1 passes through
        // unchanged and means that nothing was chosen.
        const int expected = c.expected == 0 ? onlyRowOf(c.code) : c.expected;
        EXPECT_EQ(choose(c), expected) << c.code << " " << c.state << " / " << c.region << " / " << c.city;
        EXPECT_FALSE(states().filtered()) << c.city;
        // The flag alone would not show rows that are still hidden, so the dataset's count is
        // compared with the count the file gives. This also covers the points for which nothing
        // was chosen, where ChooseState has to restore the dataset as well.
        EXPECT_EQ(states().recordCount(), fileCount(QStringLiteral("SELECT COUNT(*) FROM Stat"))) << c.city;
    }
}

// The chosen state's clock is the clock of the point's zone in January and
// in July, so a state that lumps regions of another clock shows here.
TEST_F(Regions, TheChosenStateKeepsTheClockOfThePointsZone)
{
    // Points without a zone are passed over. The ASSERTs end the test at the first point without a
    // state or with a zone name the system lacks, since neither would leave a clock to compare.
    for (const RegionCase& c : kCases) {
        if (!c.zone) continue;
        const std::int32_t state = choose(c);
        ASSERT_GE(state, 0) << c.city;
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        // January and July fall on opposite sides of the usual summer time in both hemispheres,
        // and noon on the 15th keeps away from the night hours in which clocks normally change.
        // Phoenix shows the use of two months: it agrees with Denver in January but is an hour
        // behind in July, so a state following Denver would pass the first month and fail the
        // second.
        for (int month : {1, 7}) {
            const QDateTime local(QDate(2024, month, 15), QTime(12, 0), zone);
            // QTimeZone counts seconds east of UT and ZoneOffsetAt gives hours. Adelaide in
            // January is 37800 s, which becomes 10.5 hours, so the division must be in floating
            // point.
            const double expected = zone.offsetFromUtc(local) / 3600.0;
            EXPECT_DOUBLE_EQ(ZoneOffsetAt(state, dateTime(2024, month, 15, 12)), expected)
                << c.city << " (" << c.zone << ") month " << month << " state " << state;
        }
    }
}

// A rule whose state lies under another country's code chooses nothing, as
// RuleStateOfAnotherCountry shows below. This test therefore ties the ID in each rule row to the
// code stored in the shipped file, and would show a renumbered or recoded state.
TEST_F(Regions, EveryRuleStateIsAShippedRowOfItsCountry)
{
    for (const RegionRuleRow& row : RegionRuleRows()) {
        const QVariant code = fileValue(QStringLiteral("SELECT Kod FROM Stat WHERE ID = ?"), {row.state});
        EXPECT_EQ(code.toString(), row.code) << "state " << row.state;
    }
}

TEST_F(Regions, TheStatesCursorIsOnTheChosenRow)
{
    // The return value is dropped because the cursor is what is tested: a caller may read further
    // fields of the chosen state straight from the dataset. The first row of kCases has to stay
    // the Canary Islands point, or the 121 below must change with it.
    choose(kCases[0]);
    EXPECT_EQ(states().value(QStringLiteral("ID")).toInt(), 121);
}

// One row of Spain left: every Spanish point gets it, the rule never runs.
class OneRowCountry : public Regions {
    // State 7 is the one Madrid gets from the shipped table. With it deleted, 121 is the only row
    // left under ES.
    void prepareFile(db::Connection& file) override { file.exec(QStringLiteral("DELETE FROM Stat WHERE ID = 7")); }
};

TEST_F(OneRowCountry, GetsThatRowWithoutItsRule)
{
    // With both Spanish rows present this point gives 7. Here it must give 121, although that is
    // the row of the Canary Islands, because a country with a single row needs no decision.
    const RegionCase madrid{"ES", "Comunidad de Madrid", "", "Madrid", 40.42, -3.70, 0, nullptr};
    EXPECT_EQ(choose(madrid), 121);
    EXPECT_FALSE(states().filtered());
}

// The Canary Islands' row carries another code: the rule's test holds but
// its state is not among Spain's rows, and nothing is chosen.
class RuleStateOfAnotherCountry : public Regions {
    // Two edits are needed. Moving 121 to IC leaves Spain with only state 7, and a one-row country
    // gives its row to any point without asking the rules. The added row 9001 brings Spain back to
    // two rows, 7 and 9001, so that the rules do run.
    void prepareFile(db::Connection& file) override
    {
        file.exec(QStringLiteral("UPDATE Stat SET Kod = 'IC' WHERE ID = 121"));
        file.exec(QStringLiteral("INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona, Kod) VALUES (9001, 'x', 'x', 'x', 1, 'ES')"));
    }
};

TEST_F(RuleStateOfAnotherCountry, DecidesNothing)
{
    // The rule for the state text "Canarias" names 121, which is now outside Spain's rows. The
    // answer has to be -1 and not the mainland's 7: a rule that matched does not fall through to a
    // later one.
    const RegionCase canarias{"ES", "Canarias", "", "Santa Cruz", 28.46, -16.25, 0, nullptr};
    EXPECT_EQ(choose(canarias), -1);
    // The same dataset then serves a point whose rule state is still among Spain's rows, which
    // shows that the failed choice before it left nothing behind. The filter check after it covers
    // the end of both calls.
    const RegionCase madrid{"ES", "Comunidad de Madrid", "", "Madrid", 40.42, -3.70, 0, nullptr};
    EXPECT_EQ(choose(madrid), 7);
    EXPECT_FALSE(states().filtered());
}

// Quotes and other odd characters in the answer are texts, never a filter.
TEST_F(Regions, QuotesInTheCodeMatchNothing)
{
    // Placed between quotes as it stands, this code would turn a filter into Kod = 'C' OR '1'='1',
    // which holds for any row. Taken as text it equals no Kod, so there is no row to choose and
    // the answer is -1.
    const ReverseAddress a{QStringLiteral("x"), QStringLiteral("x"), QString(), QStringLiteral("C' OR '1'='1")};
    EXPECT_EQ(ChooseState(states(), a, 0, 0), -1);
    EXPECT_FALSE(states().filtered());
}

}  // namespace
}  // namespace caelivo

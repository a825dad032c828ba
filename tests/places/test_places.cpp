// The shipped places of personal.dbm as the data build makes them: the home
// place, well-known towns against their GeoNames values and the clock of
// their IANA zone (QTimeZone, the system's tz database read independently),
// names that tell every place apart, and states that exist.
#include "people/ZoneOffset.h"
#include "tests/people/PeopleFixture.h"

#include <QTimeZone>

#include <cmath>

namespace caelivo {
namespace {

using testing::dateTime;

class ShippedPlaces : public testing::PeopleFixture {
protected:
    // The column name goes into the SQL text, since a name can't be bound, while the key is bound.
    // No match or several matches fail the test but still return: an empty list or the first row.
    // Callers therefore assert the size of 7 before they index the columns, which come in the
    // order of the SELECT.
    QVariantList place(const QString& where, const QVariant& key)
    {
        const db::QueryResult r = personal.query(
            QStringLiteral("SELECT ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat FROM Mista WHERE %1 = ?").arg(where), {key});
        EXPECT_EQ(r.rows.size(), 1) << where.toStdString() << " = " << key.toString().toStdString();
        return r.rows.value(0);
    }

    QString codeOfState(const QVariant& state)
    {
        // The chained value(0) calls turn an unknown state into an empty string instead of reading
        // out of range.
        return personal.query(QStringLiteral("SELECT Kod FROM Stat WHERE ID = ?"), {state}).rows.value(0).value(0).toString();
    }
};

TEST_F(ShippedPlaces, HomePlace479IsPragueInTheCzechState)
{
    const QVariantList praha = place(QStringLiteral("ID"), 479);
    ASSERT_EQ(praha.size(), 7);
    EXPECT_EQ(praha[1].toString(), QStringLiteral("Praha"));
    EXPECT_EQ(praha[2].toString(), QStringLiteral("Praha"));
    EXPECT_EQ(praha[3].toString(), QStringLiteral("Prague"));
    // The tolerance covers the rounding of the expected value: 50.08804 differs from 50.088 by
    // 0.00004.
    EXPECT_NEAR(praha[4].toDouble(), 50.088, 0.0005);
    EXPECT_NEAR(praha[5].toDouble(), 14.421, 0.0005);
    EXPECT_EQ(codeOfState(praha[6]), QStringLiteral("CZ"));
}

struct Town {
    const char* nameEn;
    const char* nameCz;
    double lat, lon;  // GeoNames
    const char* zone; // GeoNames' IANA zone of the place
};

// Each town's state gives the offset of its zone in winter and in summer.
TEST_F(ShippedPlaces, WellKnownTownsHaveTheirCoordinatesAndTheirZonesClock)
{
    const Town towns[] = {
        {"Brno", "Brno", 49.19522, 16.60796, "Europe/Prague"},
        {"Ostrava", "Ostrava", 49.83465, 18.28204, "Europe/Prague"},
        {"Bratislava", "Bratislava", 48.14816, 17.10674, "Europe/Bratislava"},
        {"Košice", "Košice", 48.71395, 21.25808, "Europe/Bratislava"},
        {"Vienna", "Vídeň", 48.20849, 16.37208, "Europe/Vienna"},
        {"London", "Londýn", 51.50853, -0.12574, "Europe/London"},
        {"New York City", "New York", 40.71427, -74.00597, "America/New_York"},
        {"Sydney", "Sydney", -33.86785, 151.20732, "Australia/Sydney"},
        {"Tokyo", "Tokio", 35.6895, 139.69171, "Asia/Tokyo"},
        {"São Paulo", "São Paulo", -23.5475, -46.63611, "America/Sao_Paulo"},
        {"Reykjavík", "Reykjavík", 64.13548, -21.89541, "Atlantic/Reykjavik"},
    };
    for (const Town& t : towns) {
        const QVariantList row = place(QStringLiteral("NazevEN"), QString::fromUtf8(t.nameEn));
        ASSERT_EQ(row.size(), 7) << t.nameEn;
        EXPECT_EQ(row[1].toString(), QString::fromUtf8(t.nameCz)) << t.nameEn;
        // 0.05 degrees is about 5.5 km of latitude, enough for a town's centre to be placed a
        // little differently.
        EXPECT_NEAR(row[4].toDouble(), t.lat, 0.05) << t.nameEn;
        EXPECT_NEAR(row[5].toDouble(), t.lon, 0.05) << t.nameEn;
        const QTimeZone zone(QByteArray(t.zone));
        ASSERT_TRUE(zone.isValid()) << t.zone;
        // One month from each half of the year shows both clocks where a zone changes them. In
        // Sydney it is January that has summer time.
        for (int month : {1, 7}) {
            const QDateTime there(QDate(2025, month, 15), QTime(12, 0), zone);
            const double hours = ZoneOffsetAt(row[6].toInt(), dateTime(2025, month, 15, 12));
            // ZoneOffsetAt gives hours and Qt gives seconds. Rounding to whole seconds allows an
            // exact comparison: Brno's 1 hour in January becomes 3600, its 2 hours in July 7200.
            EXPECT_EQ(std::lround(hours * 3600), there.offsetFromUtc()) << t.nameEn << ", month " << month;
        }
    }
}

// The picker shows one column: each name, in each language, is one place's.
TEST_F(ShippedPlaces, EveryNameNamesOnePlaceInEachLanguage)
{
    for (const char* column : {"NazevCZ", "NazevSK", "NazevEN"}) {
        // The second condition catches a single place with a NULL or empty name, which a count
        // above 1 would miss. The limit keeps the failure message short.
        const db::QueryResult shared = personal.query(
            QStringLiteral("SELECT %1, count(*) FROM Mista GROUP BY %1 HAVING count(*) > 1 OR coalesce(%1, '') = '' LIMIT 5")
                .arg(QLatin1String(column)));
        QStringList names;
        for (const QVariantList& row : shared.rows)
            names << row[0].toString() + QStringLiteral(" ×") + row[1].toString();
        EXPECT_TRUE(names.isEmpty()) << column << ": " << names.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(ShippedPlaces, EveryPlaceHasAStateOfStatAndCoordinates)
{
    // The checks below count offending rows and would pass on an empty table, so the table must
    // first prove to be filled.
    EXPECT_GT(fileCount(QStringLiteral("SELECT count(*) FROM Mista")), 20000);
    // NULL needs its own test, because in SQL NULL NOT IN (...) is not true and such a row would
    // go uncounted.
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Mista WHERE Stat IS NULL OR Stat NOT IN (SELECT ID FROM Stat)")), 0);
    // The typeof tests also catch NULL and text, which the range tests alone could let through.
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Mista WHERE typeof(Sirka) <> 'real' OR typeof(Delka) <> 'real' "
                                       "OR abs(Sirka) > 90 OR abs(Delka) > 180")),
              0);
    EXPECT_EQ(fileCount(QStringLiteral("SELECT count(*) FROM Mista WHERE OldID IS NOT NULL")), 0);
}

// The expected names of one place; the English one doubles as the key that finds the row.
struct Names {
    const char *cz, *sk, *en;
};

// Exonyms where one is in common use; a suffix where a name is shared.
TEST_F(ShippedPlaces, CzechAndSlovakNamesAndSuffixes)
{
    // The plain names belong to the Austrian and British cities, and their namesakes carry the
    // country, written in each column's language. The two Columbus rows share a country, so they
    // carry the state code, which is the same in each language.
    const Names cases[] = {
        {"Vídeň", "Viedeň", "Vienna"},
        {"Mnichov", "Mníchov", "München"},
        {"Benátky", "Benátky", "Venezia"},
        {"Řím", "Rím", "Rome"},
        {"Londýn", "Londýn", "London"},
        {"London (Kanada)", "London (Kanada)", "London (Canada)"},
        {"Vienna (Spojené státy)", "Vienna (Spojené štáty)", "Vienna (United States)"},
        {"Columbus (GA)", "Columbus (GA)", "Columbus (GA)"},
        {"Columbus (OH)", "Columbus (OH)", "Columbus (OH)"},
    };
    for (const Names& n : cases) {
        // Finding exactly one row by its English name already checks that name, so only the Czech
        // and Slovak ones are compared below.
        const QVariantList row = place(QStringLiteral("NazevEN"), QString::fromUtf8(n.en));
        ASSERT_EQ(row.size(), 7) << n.en;
        EXPECT_EQ(row[1].toString(), QString::fromUtf8(n.cz)) << n.en;
        EXPECT_EQ(row[2].toString(), QString::fromUtf8(n.sk)) << n.en;
    }
}

}  // namespace
}  // namespace caelivo

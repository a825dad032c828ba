// The shipped alias table (GeoAlias of program.dbm): the committed rows are
// what tools/geoalias makes of iso-codes, and an answer in any interface
// language turns, through the ISO 3166-2 code, into the texts the region
// rules of the places window compare.
#include "platform/db/Connection.h"
#include "platform/net/Geocoder.h"
#include "tests/fixtures/DataFiles.h"
#include "tools/geoalias/GeoAliasTsv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace caelivo;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file. Callers must check
// for emptiness or compare the content, since no error is reported here.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The table is read once, on the first call, and shared by the tests of the process. The rows are
// copied into memory because the directory holding the copy of program.dbm is deleted when the
// lambda ends; the connection is declared after the directory and so closes before it. If copying
// the data files reports problems, the table comes back empty, which the test of the Czech answers
// asserts against first.
net::GeoAliases shippedAliases()
{
    static const net::GeoAliases aliases = [] {
        QTemporaryDir dir;
        net::GeoAliases a;
        if (!caelivo::testing::copyDataFiles(dir.path(), {u"program"_qs}).isEmpty()) return a;
        db::Connection program;
        program.open(dir.path() + u"/program.dbm"_qs, db::OpenMode::ReadOnly);
        // The columns are passed on by position, so the SELECT has to keep the order in which add
        // takes them: country, field, key, text, as in CA, State, CA-QC, Québec.
        for (const QVariantList& row : program.query(u"SELECT Kod, Pole, Klic, Text FROM GeoAlias"_qs).rows)
            a.add(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString());
        return a;
    }();
    return aliases;
}

// A reverse answer in Czech for an area of a country.
net::GeoResult czechAnswer(const QString& code, const QString& state, const QString& county = {})
{
    // The country is derived from the subdivision code, so the two always agree: "CA-QC" gives
    // "ca", in the lower case Nominatim uses. The names are pasted into the JSON unescaped, so
    // they must hold no double quote or backslash.
    const QString country = code.left(2).toLower();
    const QString json = uR"({"lat":"1","lon":"2","address":{"state":"%1","county":"%2","ISO3166-2-lvl4":"%3","country_code":"%4"}})"_qs
                             .arg(state, county, code, country);
    return net::ReadReverseAnswer(json.toUtf8(), shippedAliases());
}

TEST(GeoAliasTable, CommittedRowsAreTheGeneratorsOutput)
{
    // Read from the iso-codes package installed on the machine, not from a copy in the tree. A
    // package whose names differ from those behind the committed table therefore makes the
    // comparison below fail too.
    const QByteArray iso = readFile(u"/usr/share/iso-codes/json/iso_3166-2.json"_qs);
    ASSERT_FALSE(iso.isEmpty()) << "iso-codes missing (scripts/install-deps.sh)";
    const QString overrides = QString::fromUtf8(readFile(caelivo::testing::dataSourcesDir() + u"/../tools/geoalias/overrides.tsv"_qs));
    QString error;
    const QString made = tools::GeoAliasTsv(iso, overrides, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The whole text is compared, so a row edited by hand in GeoAlias.tsv, a changed order or a
    // changed line end fails as well. Changes belong in overrides.tsv, followed by a new run of
    // the generator.
    EXPECT_EQ(made, QString::fromUtf8(readFile(caelivo::testing::dataSourcesDir() + u"/program/GeoAlias.tsv"_qs)))
        << "rerun tools/geoalias (header of geo_aliases.cpp)";

    // A State override must name a subdivision iso-codes knows.
    tools::GeoAliasTsv(iso, u"CA\tState\tCA-XX\tNowhere\n"_qs, &error);
    // The error was asserted empty above, so a text in it now can only come from this second call,
    // with the unknown CA-XX.
    EXPECT_FALSE(error.isEmpty());
}

// The spelling works on letter groups, not on whole names. In "Ul'janovskaja oblast'" both
// apostrophes go and each "ja" becomes "ya"; in "Neneckij" the "c" becomes "ts" and "ij" becomes
// "iy". The "Ch" of a name already spelt the rules' way must stay, although a lone "H" becomes
// "Kh", and Bashkortostan must come out unchanged.
TEST(GeoAliasTable, RussianNamesAreRespeltAsTheRulesSpellThem)
{
    const struct {
        const char* iso;
        const char* rules;
    } cases[] = {
        {"Habarovskij kraj", "Khabarovskiy kray"},
        {"Ul'janovskaja oblast'", "Ulyanovskaya oblast"},
        {"Chelyabinskaya oblast'", "Chelyabinskaya oblast"},
        {"Jamalo-Neneckij avtonomnyj okrug", "Yamalo-Nenetskiy avtonomnyy okrug"},
        {"Marij Èl, Respublika", "Mariy El, Respublika"},
        {"Bashkortostan, Respublika", "Bashkortostan, Respublika"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools::RussianSpelling(QString::fromUtf8(c.iso)), QString::fromUtf8(c.rules)) << c.iso;
}

TEST(GeoAliasTable, AnswersInCzechReachTheTextsTheRulesCompare)
{
    // Without this stop an unreadable table would show up as a long list of mismatches, while rows
    // such as CA-SK, where the Czech name equals the wanted text, would still pass.
    ASSERT_FALSE(shippedAliases().isEmpty());
    // '=' the rules compare whole texts, '~' they look for the text inside.
    const struct {
        const char* code;
        const char* czech;  // as the service may name the area in Czech
        char match;
        // The text the State must equal or contain. For PT-20 the Czech "Azory" has to turn into
        // something holding "Açores", so a longer official name passes; for ES-CN only exactly
        // "Canarias" does.
        const char* text;
    } cases[] = {
        {"CA-QC", "Québec", '=', "Québec"},           {"CA-SK", "Saskatchewan", '=', "Saskatchewan"},
        {"CA-NU", "Nunavut", '=', "Nunavut"},         {"ES-CN", "Kanárské ostrovy", '=', "Canarias"},
        {"PT-20", "Azory", '~', "Açores"},            {"PG-NSB", "Bougainville", '~', "Bougainville"},
        {"MN-071", "Bajan-Ölgij", '=', "Bayan-Ulgii"}, {"MN-043", "Chovd", '=', "Khovd"},
        {"MN-046", "Uvs", '=', "Uvs"},                {"KZ-ZAP", "Západokazachstánská oblast", '~', "West"},
        {"KZ-ATY", "Atyrauská oblast", '~', "Atyrau"}, {"KZ-MAN", "Mangystauská oblast", '~', "Mangystau"},
        {"KZ-AKT", "Aktobská oblast", '~', "Aktobe"},  {"FM-TRK", "Chuuk", '=', "Chuuk"},
        {"FM-PNI", "Pohnpei", '=', "Pohnpei"},        {"EC-W", "Galapágy", '=', "Islas Galápagos"},
        {"CD-BC", "Kongo-Central", '=', "Bas Congo"}, {"CD-KN", "Kinshasa", '=', "Kinshasa"},
        {"CD-KL", "Kwilu", '=', "Bandundu"},          {"CD-TU", "Tshuapa", '=', "Equator"},
        {"MX-BCS", "Jižní Baja California", '=', "Baja California Sur"},
        {"MX-ROO", "Quintana Roo", '=', "Quintana Roo"},
        {"ID-BB", "Bangka-Belitung", '=', "Kepulauan Bangka"},
        {"ID-YO", "Yogyakarta", '=', "Daerah Istimewa Yogyakarta"},
        {"ID-JT", "Střední Jáva", '~', "Jawa"},        {"ID-SU", "Severní Sumatra", '~', "Sumatera"},
        {"ID-SN", "Jižní Sulawesi", '~', "Sulawesi"},  {"ID-PB", "Západní Papua", '~', "Papua"},
        {"ID-KT", "Střední Kalimantan", '=', "Kalimantan Tengah"},
        {"NZ-CIT", "Chathamovy ostrovy", '=', "Chatham Islands"},
        {"BR-RO", "Rondônia", '~', "Rondônia"},       {"BR-MS", "Mato Grosso do Sul", '~', "Grosso"},
        {"AU-NSW", "Nový Jižní Wales", '=', "New South Wales"},
        {"AU-WA", "Západní Austrálie", '=', "Western Australia"},
        {"US-CA", "Kalifornie", '=', "California"},   {"US-DC", "District of Columbia", '=', "District of Columbia"},
        {"US-ND", "Severní Dakota", '=', "North Dakota"},
        {"RU-KHA", "Chabarovský kraj", '~', "Khabarovsk"}, {"RU-YEV", "Židovská autonomní oblast", '~', "Evreys"},
        {"RU-ZAB", "Zabajkalský kraj", '~', "Zabaykalsk"}, {"RU-TY", "Tuva", '~', "Tuva"},
        {"RU-ULY", "Uljanovská oblast", '~', "Ulyanovsk"}, {"RU-KAM", "Kamčatský kraj", '~', "Kamchat"},
        {"RU-CHU", "Čukotský autonomní okruh", '~', "Chukotk"},
    };
    for (const auto& c : cases) {
        const net::GeoResult r = czechAnswer(QString::fromLatin1(c.code), QString::fromUtf8(c.czech));
        ASSERT_TRUE(r.ok()) << c.code;
        const QString text = QString::fromUtf8(c.text);
        if (c.match == '=') EXPECT_EQ(r.State, text) << c.code;
        else EXPECT_TRUE(r.State.contains(text)) << c.code << ": " << r.State.toStdString();
        // The replacement must not lose what the service said: its own text stays in ServiceState
        // beside the translated State.
        EXPECT_EQ(r.ServiceState, QString::fromUtf8(c.czech)) << c.code;
    }
    // The test for "Omsk" is case-sensitive: Tomsk's region does not hold it.
    EXPECT_FALSE(czechAnswer(u"RU-TOM"_qs, u"Tomská oblast"_qs).State.contains(u"Omsk"_qs));
    // The counterpart of the check above. Without it, that one would also pass if the table had
    // lost the Omsk spelling altogether.
    EXPECT_TRUE(czechAnswer(u"RU-OMS"_qs, u"Omská oblast"_qs).State.contains(u"Omsk"_qs));
    // Counties by the service's own text.
    EXPECT_EQ(czechAnswer(u"US-IN"_qs, u"Indiana"_qs, u"LaPorte County"_qs).Region, u"La Porte County"_qs);
    // The subdivision code only names the state, so a county is looked up by its text, here a new
    // name leading back to the one the rules know.
    EXPECT_EQ(czechAnswer(u"US-SD"_qs, u"Jižní Dakota"_qs, u"Oglala Lakota County"_qs).Region, u"Shannon County"_qs);
    // A county whose spelling already fits must come through untouched.
    EXPECT_EQ(czechAnswer(u"US-TX"_qs, u"Texas"_qs, u"El Paso County"_qs).Region, u"El Paso County"_qs);
}

// Guards the other direction: each fragment the Russian rule looks for must occur in at least one
// State text of the table, or that part of the rule could match no aliased region. It reads the
// committed TSV directly, without the database.
TEST(GeoAliasTable, EveryTextOfTheRussianRuleNamesARegion)
{
    const char* texts[] = {"Kaliningrad", "Kamchat", "Sakhalin", "Chukotk", "Magadan", "Primorsk", "Evreys",
                           "Khabarovsk", "Amursk", "Zabaykalsk", "Buryat", "Irkutsk", "Tuva", "Altai", "Khakasi",
                           "Kemerovsk", "Altay", "Novosibirsk", "Tomsk", "Krasnoyar", "Omsk", "Yamalo", "Khanty",
                           "Permsk", "Sverdlovsk", "Tyumensk", "Kurgansk", "Chelyabinsk", "Orenburgsk",
                           "Bashkortostan", "Astrakhansk", "Samarsk", "Udmurtsk", "Ulyanovsk"};
    const QString tsv = QString::fromUtf8(readFile(caelivo::testing::dataSourcesDir() + u"/program/GeoAlias.tsv"_qs));
    QStringList russian;
    // A row is country, field, key and text, split by tabs. Section 3 counts from zero and runs to
    // the end of the line, so it yields the text alone. An unreadable file leaves the list empty
    // and stops at the assertion below.
    for (const QString& line : tsv.split(u'\n'))
        if (line.startsWith(u"RU\tState\t"_qs)) russian << line.section(u'\t', 3);
    ASSERT_FALSE(russian.isEmpty());
    for (const char* t : texts) {
        const QString text = QString::fromLatin1(t);
        // "Altai" is the rules' older spelling of what iso-codes calls Altay.
        if (text == u"Altai") continue;
        // The search is case-sensitive, so the "omsk" inside Tomsk's name can't stand in for
        // "Omsk".
        EXPECT_TRUE(std::any_of(russian.cbegin(), russian.cend(), [&](const QString& r) { return r.contains(text); }))
            << t;
    }
}

}  // namespace

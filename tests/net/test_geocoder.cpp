// The geocoder against Nominatim answers served on 127.0.0.1: the fields of
// good answers, the verdict and cause of every failure, what the request
// carries (agent, language, key, the address as typed, numbers in the C
// locale), the pause between look-ups, the alias table and the service
// entries a setting may override.
#include "platform/net/Geocoder.h"
#include "platform/net/ServiceConfig.h"
#include "tests/fixtures/LocalHttpServer.h"
#include "tests/fixtures/OfflineServices.h"

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace caelivo;
using caelivo::testing::HttpAnswer;
using caelivo::testing::LocalHttpServer;
using net::GeoCause;
using net::GeoStatus;

namespace {

// A reverse answer as Nominatim's jsonv2 gives it for a point in Prague
// (fields trimmed to those the readers look at and a few they ignore).
const QByteArray kPrague = R"({"place_id":1,"lat":"50.0874654","lon":"14.4212535","category":"boundary",
"address":{"road":"Staroměstské náměstí","suburb":"Staré Město","city":"Praha","ISO3166-2-lvl4":"CZ-10",
"state":"Hlavní město Praha","postcode":"110 00","country":"Česko","country_code":"cz"},
"display_name":"Staroměstské náměstí, Praha"})";

// The service writes the county as "LaPorte" but the town as "La Porte". The alias test needs this
// difference to show that only the county text is replaced. There is a town and no city, so City
// also has to come from the second choice.
const QByteArray kLaPorte = R"({"lat":"41.6105","lon":"-86.7225","address":{"town":"La Porte",
"county":"LaPorte County","state":"Indiana","ISO3166-2-lvl4":"US-IN","country_code":"us"}})";

// The state has no accent while the city has one, so a result of "Québec" in State can only come
// from the alias row for CA-QC, not from the service.
const QByteArray kQuebec = R"({"lat":"46.8139","lon":"-71.2080","address":{"city":"Québec",
"state":"Quebec","ISO3166-2-lvl4":"CA-QC","country_code":"ca"}})";

// Wraps an address object in valid fixed coordinates, so that the reader gets past its check of
// the point and the outcome depends on the address alone. The argument must be a complete JSON
// object.
QByteArray answerWith(const char* address)
{
    return QByteArray(R"({"lat":"10.5","lon":"-20.25","address":)") + address + "}";
}

// Each test gets its own fixture object and so its own server, already built when SetUp points the
// process-wide services at it. The services outlive the test, so TearDown puts the defaults back;
// otherwise a later test would look for a server that is gone.
class GeocoderTest : public ::testing::Test {
protected:
    void SetUp() override { net::SetServices(caelivo::testing::LocalServices(server, false)); }
    void TearDown() override { net::SetServices(net::ServiceConfig{}); }

    // Every reverse look-up of the server gets this answer.
    void reverseAnswers(const HttpAnswer& a) { server.answer(u"/geo/reverse"_qs, a); }
    // Searches have a path of their own, so a test can set both kinds of answer without one
    // replacing the other.
    void searchAnswers(const HttpAnswer& a) { server.answer(u"/geo/search"_qs, a); }
    // Call this only after a look-up that reached the server, as the list of requests must not be
    // empty. The stored request is a path with a query and no host, which QUrl still splits
    // correctly.
    QUrlQuery lastQuery() const { return QUrlQuery(QUrl(server.requests().constLast()).query()); }

    LocalHttpServer server;
};

TEST_F(GeocoderTest, ReverseAnswerGivesCountryCityAreasAndTheSentPoint)
{
    reverseAnswers({200, kPrague});
    const net::GeoResult r = net::ReverseGeocode(50.0875, 14.4213, u"cs"_qs);
    ASSERT_EQ(r.status, GeoStatus::Ok) << r.detail.toStdString();
    EXPECT_EQ(r.cause, GeoCause::Ok);
    // The service sends "cz"; the result holds the code in upper case.
    EXPECT_EQ(r.CountryCode, u"CZ"_qs);
    EXPECT_EQ(r.City, u"Praha"_qs);
    EXPECT_EQ(r.State, u"Hlavní město Praha"_qs);
    // The answer has neither a county nor a state_district, and the suburb "Staré Město" must not
    // fill the gap.
    EXPECT_EQ(r.Region, QString());
    EXPECT_EQ(r.Iso3166Lvl4, u"CZ-10"_qs);
    // The result carries the point named in the answer, 50.0874654, and not the 50.0875 that was
    // asked for.
    EXPECT_DOUBLE_EQ(r.lat, 50.0874654);
    EXPECT_DOUBLE_EQ(r.lon, 14.4212535);

    const QUrlQuery q = lastQuery();
    EXPECT_EQ(QUrl(server.requests().constLast()).path(), u"/geo/reverse"_qs);
    // Coordinates are written with seven decimals, padded with zeros, so 50.0875 goes out as
    // 50.0875000.
    EXPECT_EQ(q.queryItemValue(u"lat"_qs), u"50.0875000"_qs);
    EXPECT_EQ(q.queryItemValue(u"lon"_qs), u"14.4213000"_qs);
    EXPECT_EQ(q.queryItemValue(u"zoom"_qs), u"13"_qs);
    EXPECT_EQ(q.queryItemValue(u"addressdetails"_qs), u"1"_qs);
    // Here the parameter is left out altogether, not sent empty. A configured key is covered by
    // the test of agent, language and key.
    EXPECT_FALSE(q.hasQueryItem(u"key"_qs));
}

TEST_F(GeocoderTest, CityIsTheFirstOfCityTownVillageHamletMunicipality)
{
    // The first rows drop the leading name one after another, so each next kind of place gets its
    // turn. A city of blanks counts as no name and the suburb doesn't replace it. County, district
    // and state are areas and leave the city empty.
    const struct {
        const char* address;
        const char* city;
    } cases[] = {
        {R"({"city":"C","town":"T","village":"V","country_code":"fr"})", "C"},
        {R"({"town":"T","village":"V","hamlet":"H","country_code":"fr"})", "T"},
        {R"({"village":"V","hamlet":"H","municipality":"M","country_code":"fr"})", "V"},
        {R"({"hamlet":"H","municipality":"M","country_code":"fr"})", "H"},
        {R"({"municipality":"M","country_code":"fr"})", "M"},
        {R"({"city":"  ","suburb":"S","country_code":"fr"})", ""},
        {R"({"city":"Saint-Jean-d'Arc \"Nord\"","country_code":"fr"})", "Saint-Jean-d'Arc \"Nord\""},
        {R"({"county":"K","state_district":"D","state":"S","country_code":"fr"})", ""},
    };
    for (const auto& c : cases) {
        const net::GeoResult r = net::ReadReverseAnswer(answerWith(c.address));
        ASSERT_TRUE(r.ok()) << c.address;
        EXPECT_EQ(r.City, QString::fromUtf8(c.city)) << c.address;
        EXPECT_EQ(r.CountryCode, u"FR"_qs);
    }
    // With no county in the address, the state_district becomes the Region. In the La Porte answer
    // it is the county that does.
    const net::GeoResult areas = net::ReadReverseAnswer(answerWith(R"({"state_district":"D","state":"S"})"));
    EXPECT_EQ(areas.State, u"S"_qs);
    EXPECT_EQ(areas.Region, u"D"_qs);
    EXPECT_EQ(areas.CountryCode, QString());  // no country: the caller's rules decide nothing
}

// Sends one kind of bad answer after another through the whole path, from request to verdict. The
// status tells the caller what went wrong and the cause sorts it more coarsely, and a failed
// look-up must hand out no half-filled result.
TEST_F(GeocoderTest, EveryFailureHasItsVerdictAndCause)
{
    const QByteArray nothing = "[]";
    // The five megabytes are blanks between brackets, which is valid JSON for an empty list. Were
    // the size not limited, this row would end as NoResults like the first one, so OtherProblem
    // shows that the answer was turned down for its length. The error member comes with status
    // 200, so that verdict has to be drawn from the body.
    const struct {
        const char* name;
        HttpAnswer answer;
        GeoStatus status;
        // Several statuses share a cause: 429 is QuotaExceeded and 401 is RequestDenied, but both
        // are Refused, while 400 and 500 are both Unreadable. Callers that need the finer
        // difference must look at the status.
        GeoCause cause;
    } cases[] = {
        {"empty list", {200, nothing}, GeoStatus::NoResults, GeoCause::NothingFound},
        {"error member with 200", {200, R"({"error":"Unable to geocode"})"}, GeoStatus::NoResults, GeoCause::NothingFound},
        {"quota", {429, "slow down"}, GeoStatus::QuotaExceeded, GeoCause::Refused},
        {"unauthorised", {401, "key?"}, GeoStatus::RequestDenied, GeoCause::Refused},
        {"forbidden", {403, "banned"}, GeoStatus::RequestDenied, GeoCause::Refused},
        {"bad request", {400, "what?"}, GeoStatus::InvalidRequest, GeoCause::Unreadable},
        {"server error", {500, "oops"}, GeoStatus::OtherProblem, GeoCause::Unreadable},
        {"malformed", {200, R"({"lat":"50.1","lon":)"}, GeoStatus::OtherProblem, GeoCause::Unreadable},
        {"html", {200, "<!DOCTYPE html><html><body>Service unavailable</body></html>"}, GeoStatus::OtherProblem,
         GeoCause::Unreadable},
        {"five megabytes", {200, "[" + QByteArray(5 * 1024 * 1024, ' ') + "]"}, GeoStatus::OtherProblem,
         GeoCause::Unreadable},
        {"no coordinates", {200, R"({"address":{"city":"X","country_code":"cz"}})"}, GeoStatus::OtherProblem,
         GeoCause::Unreadable},
        {"latitude off the globe", {200, R"({"lat":"95","lon":"14","address":{"city":"X"}})"}, GeoStatus::OtherProblem,
         GeoCause::Unreadable},
        {"coordinates not numbers", {200, R"({"lat":"1e999","lon":"abc","address":{"city":"X"}})"},
         GeoStatus::OtherProblem, GeoCause::Unreadable},
        {"no address", {200, R"({"lat":"50","lon":"14"})"}, GeoStatus::OtherProblem, GeoCause::Unreadable},
        {"a number", {200, "42"}, GeoStatus::OtherProblem, GeoCause::Unreadable},
    };
    for (const auto& c : cases) {
        reverseAnswers(c.answer);
        // The point is a valid one, so no failure can come from the check made before sending.
        const net::GeoResult r = net::ReverseGeocode(49.2, 16.6, u"en"_qs);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.detail.toStdString();
        EXPECT_EQ(r.cause, c.cause) << c.name;
        // A failed look-up gives NaN, as 0 would be a real latitude. This holds even for the row
        // without an address, whose 50 and 14 could be read: the point is not passed on alone.
        EXPECT_TRUE(std::isnan(r.lat)) << c.name;
        EXPECT_TRUE(r.City.isEmpty()) << c.name;
    }
}

TEST_F(GeocoderTest, StallNoServerAndNoUrlAreTimeOutNoConnectionAndNotConfigured)
{
    net::ServiceConfig config = net::Services();
    // Kept short because the stalled look-up below lasts until this limit runs out.
    config.mapTimeoutMs = 300;
    net::SetServices(config);
    // The third member makes the server stall, so the otherwise good answer must not count.
    reverseAnswers({200, kPrague, true});
    const net::GeoResult stalled = net::ReverseGeocode(50, 14, u"en"_qs);
    EXPECT_EQ(stalled.status, GeoStatus::OtherProblem);
    // Running out of time gets the same cause as a refused connection, which is checked next.
    EXPECT_EQ(stalled.cause, GeoCause::NoConnection);

    net::SetServices(caelivo::testing::OfflineServices());
    const net::GeoResult refused = net::GeocodeAddress(u"Brno"_qs, u"cs"_qs);
    EXPECT_EQ(refused.status, GeoStatus::OtherProblem);
    EXPECT_EQ(refused.cause, GeoCause::NoConnection);

    // Forgets the stalled request, so that the empty list at the end speaks only for the look-ups
    // from here on.
    server.clearRequests();
    // Four ways to be unusable: nothing at all, no scheme, a scheme other than http or https, and
    // http without a host.
    for (const char* url : {"", "not a url", "ftp://127.0.0.1/geo", "http:///geo"}) {
        // Each round starts from a fresh configuration, so the address is the only thing wrong
        // with it and the short limit from above is gone.
        config = caelivo::testing::LocalServices(server, false);
        config.geocoderUrl = QString::fromLatin1(url);
        net::SetServices(config);
        const net::GeoResult r = net::GeocodeAddress(u"Brno"_qs, u"cs"_qs);
        EXPECT_EQ(r.status, GeoStatus::NotConfigured) << url;
        EXPECT_EQ(r.cause, GeoCause::NotConfigured) << url;
    }
    // A point off the globe is never sent.
    net::SetServices(caelivo::testing::LocalServices(server, false));
    // The services are valid again here, so the verdict is about the point and not about the
    // address of the service. NaN needs its own case: it compares false with every bound, so a
    // test such as "greater than 90" would let it through.
    EXPECT_EQ(net::ReverseGeocode(std::nan(""), 14, u"en"_qs).status, GeoStatus::InvalidRequest);
    EXPECT_EQ(net::ReverseGeocode(90.5, 14, u"en"_qs).status, GeoStatus::InvalidRequest);
    // Neither the unusable addresses nor the bad points may have caused any traffic.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(GeocoderTest, SearchSendsTheAddressAsTypedAndReadsTheFirstPlace)
{
    // The second place has other coordinates and no address, so taking the wrong entry would show
    // up as 0, 0 and an empty city.
    searchAnswers({200, R"([{"lat":"-33.8688","lon":"151.2093","address":{"city":"Sydney","country_code":"au"}},
                            {"lat":"0","lon":"0"}])"});
    // Nearly every sign here means something in a URL: a bare '&' would end the value, '#' would
    // cut off the query, '+' would arrive as a blank and '%' would start an escape. The accents
    // check the UTF-8 encoding.
    const QString typed = uR"(Nám. Míru 1 & "U Zlaté" #5, 'Kvě' + 50% ; a=b, Praha 2)"_qs;
    const net::GeoResult r = net::GeocodeAddress(typed, u"sk"_qs);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_DOUBLE_EQ(r.lat, -33.8688);
    EXPECT_DOUBLE_EQ(r.lon, 151.2093);
    EXPECT_EQ(r.City, u"Sydney"_qs);

    // The server reads the query as a form: split at '&', '+' is a blank,
    // then percent-decoding.
    const QString target = server.requests().constLast();
    ASSERT_TRUE(target.startsWith(u"/geo/search?"_qs)) << target.toStdString();
    QString q;
    // Decoded by hand because QUrlQuery leaves '+' as it is, while a form reader takes it for a
    // blank. The '+' must be replaced before percent-decoding; the other way round, a correctly
    // sent %2B would first become '+' and then a blank.
    for (const QString& pair : target.section(u'?', 1).split(u'&')) {
        if (!pair.startsWith(u"q="_qs)) continue;
        QByteArray raw = pair.mid(2).toLatin1();
        raw.replace('+', ' ');
        q = QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
    }
    // An '&' sent bare would leave only "Nám. Míru 1 " here.
    EXPECT_EQ(q, typed);
    const QUrlQuery query(QUrl(target).query());
    EXPECT_EQ(query.queryItemValue(u"limit"_qs), u"1"_qs);
}

TEST_F(GeocoderTest, AgentLanguageAndKeyGoWithEveryLookUp)
{
    net::ServiceConfig config = net::Services();
    config.userAgent = u"CaelivoTest/1.0 (tests)"_qs;
    // The '&' in the key checks the escaping: sent bare, the server would see the key "k3y" and a
    // stray parameter "x".
    config.geocoderKey = u"k3y&x"_qs;
    net::SetServices(config);
    reverseAnswers({200, kPrague});
    const struct {
        const char* language;
        // English follows as the second choice, so "cs" gives "cs, en". It is not repeated for
        // "en" itself, and an empty language falls back to it.
        const char* header;
    } cases[] = {{"cs", "cs, en"}, {"sk", "sk, en"}, {"en", "en"}, {"", "en"}};
    for (const auto& c : cases) {
        net::ReverseGeocode(50, 14, QString::fromLatin1(c.language));
        // The log keeps the headers, which the plain list of requests does not offer.
        const caelivo::testing::HttpRequest seen = server.requestLog().constLast();
        EXPECT_EQ(seen.header("User-Agent"), "CaelivoTest/1.0 (tests)") << c.language;
        EXPECT_EQ(seen.header("Accept-Language"), c.header) << c.language;
        // Full decoding is needed for the comparison, as the default form keeps an escaped '&' as
        // %26.
        EXPECT_EQ(QUrlQuery(QUrl(seen.target).query()).queryItemValue(u"key"_qs, QUrl::FullyDecoded), u"k3y&x"_qs);
    }
}

TEST_F(GeocoderTest, NumbersAreWrittenAndReadInTheCLocaleUnderACzechLocale)
{
    // A default-made QLocale takes on the current default, so this remembers it for putting back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    // A null locale only asks for the current one. The returned text may be overwritten by the
    // next setlocale, hence the copy in a string.
    const char* cNumeric = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = cNumeric ? cNumeric : "C";
    // If the machine lacks this locale, the call changes nothing and only the Qt default is Czech
    // during the look-up.
    std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");  // where the machine has it

    reverseAnswers({200, R"({"lat":"-12.3456789","lon":"130.5","address":{"city":"Darwin","country_code":"au"}})"});
    const net::GeoResult r = net::ReverseGeocode(-12.3456789, 130.5, u"cs"_qs);
    const QUrlQuery q = lastQuery();

    // Both locales are put back before the first assertion, because a failing ASSERT leaves the
    // test at once and the following tests would run with decimal commas.
    std::setlocale(LC_NUMERIC, saved.c_str());
    QLocale::setDefault(before);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_DOUBLE_EQ(r.lat, -12.3456789);
    EXPECT_DOUBLE_EQ(r.lon, 130.5);
    // A point as the decimal sign and seven decimals, as under any other locale. A comma here
    // would mean that a locale had leaked into the request.
    EXPECT_EQ(q.queryItemValue(u"lat"_qs), u"-12.3456789"_qs);
    EXPECT_EQ(q.queryItemValue(u"lon"_qs), u"130.5000000"_qs);
    // A decimal comma is no number in the answer.
    EXPECT_EQ(net::ReadReverseAnswer(R"({"lat":"50,1","lon":"14","address":{}})").cause, GeoCause::Unreadable);
}

TEST_F(GeocoderTest, LookUpsOfTheProcessKeepTheirDistance)
{
    net::ServiceConfig config = net::Services();
    // Long enough to stand out from the time a look-up on the local machine takes.
    config.geocoderIntervalMs = 400;
    net::SetServices(config);
    reverseAnswers({200, kPrague});
    net::ReverseGeocode(50, 14, u"en"_qs);
    net::ReverseGeocode(50, 14, u"en"_qs);
    searchAnswers({200, "[]"});
    // A search after two reverse look-ups: the pause is shared by both kinds and not counted for
    // each separately.
    net::GeocodeAddress(u"Brno"_qs, u"en"_qs);
    const QList<caelivo::testing::HttpRequest> log = server.requestLog();
    ASSERT_EQ(log.size(), 3);
    // The times are taken where the requests arrive, so 10 ms of the 400 are allowed for
    // differences in delivery and rounding.
    EXPECT_GE(log[1].receivedMs - log[0].receivedMs, 390);
    EXPECT_GE(log[2].receivedMs - log[1].receivedMs, 390);
}

TEST_F(GeocoderTest, AliasesReplaceTheServiceSpellingByCodeOrByText)
{
    // State rows are found by the ISO code and Region rows by the service's own text, so the two
    // kinds of key stand side by side in one table.
    net::GeoAliases aliases;
    aliases.add(u"CA"_qs, u"State"_qs, u"CA-QC"_qs, u"Québec"_qs);
    aliases.add(u"US"_qs, u"Region"_qs, u"LaPorte County"_qs, u"La Porte County"_qs);
    // The same field and code filed under another country. The Québec answer comes from "ca", so a
    // look-up that ignored the country could return this text instead.
    aliases.add(u"US"_qs, u"State"_qs, u"CA-QC"_qs, u"wrong country"_qs);

    reverseAnswers({200, kQuebec});
    const net::GeoResult quebec = net::ReverseGeocode(46.81, -71.2, u"en"_qs, aliases);
    ASSERT_TRUE(quebec.ok());
    EXPECT_EQ(quebec.State, u"Québec"_qs);
    // The unaccented spelling of the service is kept next to the replaced one.
    EXPECT_EQ(quebec.ServiceState, u"Quebec"_qs);

    const net::GeoResult laPorte = net::ReadReverseAnswer(kLaPorte, aliases);
    EXPECT_EQ(laPorte.Region, u"La Porte County"_qs);
    EXPECT_EQ(laPorte.ServiceRegion, u"LaPorte County"_qs);
    EXPECT_EQ(laPorte.State, u"Indiana"_qs);  // no row: the service's text
    EXPECT_EQ(laPorte.City, u"La Porte"_qs);

    // Without a code the service's text stays.
    const net::GeoResult noCode = net::ReadReverseAnswer(answerWith(R"({"state":"Quebec","country_code":"ca"})"), aliases);
    EXPECT_EQ(noCode.State, u"Quebec"_qs);
}

TEST(ServiceOverrides, SettingsReplaceEntriesAndBadUrlsLeaveTheServiceUnconfigured)
{
    const net::ServiceConfig defaults;
    const struct {
        const char* key;
        const char* value;
        // A pointer to the member the setting should change, so that one loop can check different
        // fields.
        QString net::ServiceConfig::*field;
        // An empty text means the value was refused and the service is left unconfigured, as for a
        // tile address without {y}. A null pointer means the value was ignored: a blank address,
        // an agent with a line break, which would start another header line, or a key with signs
        // beyond the plain ones. Blanks around a good key are cut off.
        const char* expected;  // nullptr: the default stays
    } texts[] = {
        {"MapTileUrl", "https://tiles.example.org/{z}/{x}/{y}.png", &net::ServiceConfig::tileTemplate,
         "https://tiles.example.org/{z}/{x}/{y}.png"},
        {"MapTileUrl", "https://tiles.example.org/{z}/{x}.png", &net::ServiceConfig::tileTemplate, ""},
        {"MapTileUrl", "file:///etc/{z}/{x}/{y}", &net::ServiceConfig::tileTemplate, ""},
        {"MapTileUrl", "   ", &net::ServiceConfig::tileTemplate, nullptr},
        {"GeocoderUrl", "https://geo.example.org/nominatim", &net::ServiceConfig::geocoderUrl,
         "https://geo.example.org/nominatim"},
        {"GeocoderUrl", "geo.example.org", &net::ServiceConfig::geocoderUrl, ""},
        {"GeocoderKey", "abc123", &net::ServiceConfig::geocoderKey, "abc123"},
        {"MapAttribution", "© Someone", &net::ServiceConfig::tileAttribution, "© Someone"},
        {"NetUserAgent", "Mine/2", &net::ServiceConfig::userAgent, "Mine/2"},
        {"NetUserAgent", "Evil\r\nX-Injected: 1", &net::ServiceConfig::userAgent, nullptr},
        {"NASAKey", " Abc_12-xyZ ", &net::ServiceConfig::pictureKey, "Abc_12-xyZ"},
        {"NASAKey", "abc&date=1995-1-1", &net::ServiceConfig::pictureKey, nullptr},
        {"NASAKey", "klíč", &net::ServiceConfig::pictureKey, nullptr},
    };
    for (const auto& t : texts) {
        // The reader gets an empty text for all other settings, so each row shows the effect of
        // its own key alone.
        const net::ServiceConfig c = net::WithSettingOverrides(defaults, [&](const QString& key) {
            return key == QLatin1String(t.key) ? QString::fromUtf8(t.value) : QString();
        });
        const QString want = t.expected ? QString::fromUtf8(t.expected) : defaults.*(t.field);
        EXPECT_EQ(c.*(t.field), want) << t.key << " = " << t.value;
    }
    const struct {
        const char* key;
        const char* value;
        int net::ServiceConfig::*field;
        // Values out of range and texts that are no number fall back to the default and are not
        // clamped: 99 gives the default zoom, not the highest one allowed.
        int expected;
    } numbers[] = {
        {"MapMaxZoom", "17", &net::ServiceConfig::tileMaxZoom, 17},
        {"MapMaxZoom", "99", &net::ServiceConfig::tileMaxZoom, defaults.tileMaxZoom},
        {"MapMaxZoom", "abc", &net::ServiceConfig::tileMaxZoom, defaults.tileMaxZoom},
        {"NetTimeout", "2500", &net::ServiceConfig::mapTimeoutMs, 2500},
        {"NetTimeout", "-1", &net::ServiceConfig::mapTimeoutMs, defaults.mapTimeoutMs},
    };
    for (const auto& n : numbers) {
        const net::ServiceConfig c = net::WithSettingOverrides(defaults, [&](const QString& key) {
            return key == QLatin1String(n.key) ? QString::fromUtf8(n.value) : QString();
        });
        EXPECT_EQ(c.*(n.field), n.expected) << n.key << " = " << n.value;
    }
}

TEST(ServiceOverrides, OneHostReplacesEveryServiceHost)
{
    const net::ServiceConfig c = net::ServicesForHost(u"127.0.0.1"_qs);
    EXPECT_EQ(c.newsHost, u"127.0.0.1"_qs);
    EXPECT_EQ(c.pictureHost, u"127.0.0.1"_qs);
    EXPECT_EQ(c.tileTemplate, u"https://127.0.0.1/{z}/{x}/{y}.png"_qs);
    EXPECT_EQ(QUrl(c.geocoderUrl).host(), u"127.0.0.1"_qs);
    // An empty host means no replacement, so the default address stays.
    EXPECT_EQ(net::ServicesForHost(QString()).geocoderUrl, net::ServiceConfig{}.geocoderUrl);
    // The fixtures' own configurations leave no service on the internet.
    for (const net::ServiceConfig& local : {caelivo::testing::OfflineServices()}) {
        EXPECT_EQ(QUrl(local.geocoderUrl).host(), u"127.0.0.1"_qs);
        // The colon at the end demands an explicit port, so the tiles can't fall back to port 80.
        EXPECT_TRUE(local.tileTemplate.startsWith(u"http://127.0.0.1:"_qs));
        EXPECT_EQ(local.pictureHost, u"127.0.0.1"_qs);
        // The picture service shares the port of the probe, which the network tests rely on to
        // refuse connections.
        EXPECT_EQ(local.picturePort, local.probePort);
    }
}

}  // namespace

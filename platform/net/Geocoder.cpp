// platform/net/Geocoder.cpp - Nominatim search and reverse over HttpGet, and
// the readers of their JSON answers.
#include "platform/net/Geocoder.h"

#include "platform/net/HttpGet.h"
#include "platform/net/ServiceConfig.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <initializer_list>

namespace caelivo::net {
namespace {

// Asks a Nominatim service for the place of an address or the address of a point and returns a
// GeoResult holding the place, or a status, cause and detail. GeocodeAddress and ReverseGeocode
// build the query; lookUp adds format, key and headers, waits its turn in the process-wide Pacer,
// fetches, and hands a good body to the reader passed in. ReadSearchAnswer and ReadReverseAnswer
// check the shape of the JSON, then readPlace takes out the fields and lets GeoAliases replace
// State and Region. Failures are built by failed(), which derives the cause from the status and
// leaves the coordinates NaN.
GeoResult failed(GeoStatus status, bool answered, const QString& detail)
{
    GeoResult r;
    r.status = status;
    r.cause = CauseOf(status, answered);
    r.detail = detail;
    return r;
}

// Nominatim sends coordinates as JSON strings ("50.0875"); some providers as
// numbers. Both are read in the C locale; anything else is no number.
double coordinate(const QJsonValue& v)
{
    if (v.isDouble()) return v.toDouble();
    if (!v.isString()) return std::nan("");
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);  // QString reads the C locale
    return ok ? d : std::nan("");
}

// The order of the keys is the preference. A missing, non-string or blank member reads as empty
// text and is passed over: with "town" blank and "village" filled, the village is taken.
QString firstOf(const QJsonObject& address, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QString text = address.value(QLatin1String(key)).toString().trimmed();
        if (!text.isEmpty()) return text;
    }
    return {};
}

// The fields of one place object of an answer; its coordinates must be
// numbers on the globe.
GeoResult readPlace(const QJsonObject& place, const GeoAliases& aliases)
{
    const double lat = coordinate(place.value(u"lat"));
    const double lon = coordinate(place.value(u"lon"));
    // NaN compares false with everything, so the range tests alone would let a missing coordinate
    // through.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90 || std::fabs(lon) > 180)
        return failed(GeoStatus::OtherProblem, true, QStringLiteral("no coordinates on the globe in the answer"));
    GeoResult r;
    r.status = GeoStatus::Ok;
    r.cause = GeoCause::Ok;
    r.lat = lat;
    r.lon = lon;
    // A place without an address object gives an empty one here: the names stay empty and the
    // result is still Ok.
    const QJsonObject address = place.value(u"address").toObject();
    r.CountryCode = address.value(u"country_code").toString().trimmed().toUpper();
    r.City = firstOf(address, {"city", "town", "village", "hamlet", "municipality"});
    // Both members start with the service's text; apply() then changes only State and Region.
    r.State = r.ServiceState = firstOf(address, {"state", "territory", "province"});
    r.Region = r.ServiceRegion = firstOf(address, {"county", "state_district"});
    r.Iso3166Lvl4 = address.value(u"ISO3166-2-lvl4").toString().trimmed();
    // Must come after the country code, the ISO code and ServiceRegion are set, since the alias
    // keys are built from them.
    aliases.apply(r);
    return r;
}

bool parseJson(const QByteArray& body, QJsonDocument& doc, QString& why)
{
    QJsonParseError error{};
    doc = QJsonDocument::fromJson(body, &error);
    if (error.error == QJsonParseError::NoError) return true;
    why = QStringLiteral("no JSON: %1 at %2").arg(error.errorString()).arg(error.offset);
    return false;
}

// One look-up at a time, at least the configured interval after the last
// one of the process ended.
class Pacer {
public:
    // Waits for the turn and the interval; the caller holds the returned
    // lock for the whole look-up and calls done() at its end.
    QMutexLocker<QMutex> wait(int intervalMs)
    {
        QMutexLocker lock(&mutex_);
        // Not valid until the first done(), so the first look-up of the process does not wait.
        // With an interval of 1000 ms and the last look-up ended 300 ms ago, the sleep is 700 ms.
        if (last_.isValid()) {
            const qint64 left = intervalMs - last_.elapsed();
            if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
        }
        // The mutex stays locked in the returned object, so other threads queue here until the
        // caller's look-up is over.
        return lock;
    }
    void done() { last_.start(); }

private:
    QMutex mutex_;
    QElapsedTimer last_;
};

// One instance for search and reverse together, so both share the same interval.
Pacer& pacer()
{
    static Pacer p;
    return p;
}

GeoResult lookUp(const QString& endpoint, QUrlQuery query, const QString& language,
                 GeoResult (*read)(const QByteArray&, const GeoAliases&), const GeoAliases& aliases)
{
    // A copy, so the whole look-up works with one set of values even though it may block for long.
    const ServiceConfig config = Services();
    if (!ServiceUrlUsable(config.geocoderUrl))
        return failed(GeoStatus::NotConfigured, false, QStringLiteral("no usable geocoder URL"));
    QUrl url(config.geocoderUrl);
    QString path = url.path();
    // A base path "/geo" becomes "/geo/search"; without the slash it would become "/geosearch".
    if (!path.endsWith(u'/')) path += u'/';
    url.setPath(path + endpoint);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("jsonv2"));
    if (!config.geocoderKey.isEmpty()) query.addQueryItem(QStringLiteral("key"), config.geocoderKey);
    // Replaces any query the configured address already had.
    url.setQuery(query);

    QByteArray languages = language.trimmed().toLatin1();
    // English is the fallback language and is not listed twice: "cs" gives "cs, en", while "en" or
    // an empty language gives "en".
    if (languages.isEmpty() || languages == "en") languages = "en";
    else languages += ", en";
    const HttpHeaders headers = {{"User-Agent", config.userAgent.toUtf8()},
                                 {"Accept-Language", languages},
                                 {"Accept", "application/json"}};
    HttpResult http;
    {
        // The block ends the turn before the answer is parsed, so parsing holds up no other
        // look-up. done() is called while the lock is still held, because last_ is guarded by it.
        const auto turn = pacer().wait(config.geocoderIntervalMs);
        http = HttpGet(url, config.geocoderSizeCap, config.mapTimeoutMs, headers);
        pacer().done();
    }

    if (http.ok) return read(http.body, aliases);
    switch (http.status) {
    case 429: return failed(GeoStatus::QuotaExceeded, true, http.error);
    case 401:
    case 403: return failed(GeoStatus::RequestDenied, true, http.error);
    case 400: return failed(GeoStatus::InvalidRequest, true, http.error);
    default: break;
    }
    // A status such as 500 or an unacceptable body counts as answered and becomes Unreadable; only
    // NoAnswer becomes NoConnection.
    return failed(GeoStatus::OtherProblem, http.failure != HttpFailure::NoAnswer, http.error);
}

// An object with an "error" member is the service's way of saying nothing
// was found (it comes with HTTP 200).
bool isErrorObject(const QJsonDocument& doc)
{
    return doc.isObject() && doc.object().contains(u"error");
}

}  // namespace

GeoCause CauseOf(GeoStatus status, bool answered)
{
    switch (status) {
    case GeoStatus::Ok: return GeoCause::Ok;
    case GeoStatus::NoResults: return GeoCause::NothingFound;
    case GeoStatus::QuotaExceeded:
    case GeoStatus::RequestDenied: return GeoCause::Refused;
    case GeoStatus::InvalidRequest: return GeoCause::Unreadable;
    case GeoStatus::NotConfigured: return GeoCause::NotConfigured;
    // The only status that needs the answered flag; for the others it has no effect.
    case GeoStatus::OtherProblem: break;
    }
    return answered ? GeoCause::Unreadable : GeoCause::NoConnection;
}

void GeoAliases::add(const QString& country, const QString& field, const QString& key, const QString& text)
{
    // The country is upper-cased to match CountryCode from readPlace; the key is compared exactly,
    // case included. A repeated key replaces the earlier text, and a field other than the two
    // below is ignored.
    const QString k = country.toUpper() + u'|' + key;
    if (field == u"State") state_.insert(k, text);
    else if (field == u"Region") region_.insert(k, text);
}

void GeoAliases::apply(GeoResult& result) const
{
    if (isEmpty()) return;
    const QString country = result.CountryCode + u'|';
    if (!result.Iso3166Lvl4.isEmpty()) {
        const auto s = state_.constFind(country + result.Iso3166Lvl4);
        if (s != state_.cend()) result.State = *s;
    }
    // Looked up by the service's own text, not by Region, so applying the table a second time
    // gives the same result.
    if (!result.ServiceRegion.isEmpty()) {
        const auto r = region_.constFind(country + result.ServiceRegion);
        if (r != region_.cend()) result.Region = *r;
    }
}

GeoResult ReadSearchAnswer(const QByteArray& body, const GeoAliases& aliases)
{
    QJsonDocument doc;
    QString why;
    if (!parseJson(body, doc, why)) return failed(GeoStatus::OtherProblem, true, why);
    // Tested before the list check, which would otherwise report "nothing found" as an unreadable
    // answer.
    if (isErrorObject(doc)) return failed(GeoStatus::NoResults, true, doc.object().value(u"error").toVariant().toString());
    if (!doc.isArray()) return failed(GeoStatus::OtherProblem, true, QStringLiteral("the answer is not a list"));
    const QJsonArray places = doc.array();
    if (places.isEmpty()) return failed(GeoStatus::NoResults, true, QStringLiteral("nothing found"));
    if (!places.first().isObject()) return failed(GeoStatus::OtherProblem, true, QStringLiteral("the first result is not an object"));
    // Only the first place counts; the request asks for one.
    return readPlace(places.first().toObject(), aliases);
}

GeoResult ReadReverseAnswer(const QByteArray& body, const GeoAliases& aliases)
{
    QJsonDocument doc;
    QString why;
    if (!parseJson(body, doc, why)) return failed(GeoStatus::OtherProblem, true, why);
    if (isErrorObject(doc)) return failed(GeoStatus::NoResults, true, doc.object().value(u"error").toVariant().toString());
    if (doc.isArray() && doc.array().isEmpty()) return failed(GeoStatus::NoResults, true, QStringLiteral("nothing found"));
    if (!doc.isObject()) return failed(GeoStatus::OtherProblem, true, QStringLiteral("the answer is not an object"));
    const QJsonObject place = doc.object();
    // Stricter than the search reader: a reverse look-up is made for the address, so coordinates
    // alone are not a success.
    if (!place.value(u"address").isObject())
        return failed(GeoStatus::OtherProblem, true, QStringLiteral("the answer has no address"));
    return readPlace(place, aliases);
}

GeoResult GeocodeAddress(const QString& address, const QString& language, const GeoAliases& aliases)
{
    QUrlQuery query;
    // Fully encoded: '&', '#', '+' and quotes stay part of the text.
    QString q = address;
    // Percent-encoding yields plain ASCII, so fromLatin1 loses nothing. A '+' has to become "%2B",
    // since QUrlQuery leaves a bare one as it is and servers commonly read that as a space.
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(q)));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    return lookUp(QStringLiteral("search"), query, language, &ReadSearchAnswer, aliases);
}

GeoResult ReverseGeocode(double lat, double lon, const QString& language, const GeoAliases& aliases)
{
    // Refused before any request is made and without taking a turn in the pacer.
    if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90 || std::fabs(lon) > 180)
        return failed(GeoStatus::InvalidRequest, false, QStringLiteral("no point on the globe"));
    QUrlQuery query;
    // QString::number writes the C locale's digits and point.
    query.addQueryItem(QStringLiteral("lat"), QString::number(lat, 'f', 7));
    // Fixed notation with seven decimals, about a centimetre on the ground, keeps tiny values out
    // of exponent form: 0.00001 is sent as "0.0000100".
    query.addQueryItem(QStringLiteral("lon"), QString::number(lon, 'f', 7));
    query.addQueryItem(QStringLiteral("zoom"), QStringLiteral("13"));
    // Asks for the address object that ReadReverseAnswer insists on.
    query.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("1"));
    return lookUp(QStringLiteral("reverse"), query, language, &ReadReverseAnswer, aliases);
}

}  // namespace caelivo::net

// platform/net/Geocoder.h - address search and reverse look-up by the
// Nominatim JSON protocol.
//
// Both calls block until the service answers or Services().geocoderTimeoutMs
// ends, and keep at least Services().geocoderIntervalMs between look-ups of
// the process (the public service allows one a second). The request carries
// the configured user agent, "Accept-Language: <language>, en" and the key
// when one is configured; texts go through QUrlQuery as typed and numbers in
// the C locale whatever the user's locale.
#pragma once

#include <QHash>
#include <QString>

#include <limits>

namespace caelivo::net {

// The service's verdict, as the places window's rules name them.
enum class GeoStatus {
    Ok,
    NoResults,       // "[]" or an "error" member (even with HTTP 200)
    QuotaExceeded,   // HTTP 429
    RequestDenied,   // HTTP 401, 403
    InvalidRequest,  // HTTP 400
    OtherProblem,    // no answer, time-out, TLS, another status, a bad body
    NotConfigured,   // no usable service URL
};

// What the user is told: one cause per message.
enum class GeoCause {
    Ok,
    NoConnection,  // no answer or time-out (also TLS)
    NothingFound,
    Refused,       // quota or key
    Unreadable,    // invalid request or an answer that cannot be read
    NotConfigured,
};

struct GeoResult {
    GeoStatus status = GeoStatus::OtherProblem;
    GeoCause cause = GeoCause::NoConnection;
    double lat = std::numeric_limits<double>::quiet_NaN();
    double lon = std::numeric_limits<double>::quiet_NaN();
    // Address fields of a successful answer (reverse look-ups; a search
    // fills them too when the service sends them).
    QString CountryCode;  // ISO 3166-1 alpha-2, upper case
    QString City;         // city, town, village, hamlet or municipality
    QString State;        // first-level area, after the alias table
    QString Region;       // second-level area, after the alias table
    QString Iso3166Lvl4;  // "ISO3166-2-lvl4", e.g. "CA-QC"
    QString ServiceState;   // State as the service spelled it
    QString ServiceRegion;  // Region as the service spelled it
    QString detail;       // why it failed, for logs and tests

    bool ok() const { return status == GeoStatus::Ok; }
};

// The cause a status is reported with; OtherProblem splits into no
// connection and an unreadable answer by whether a readable HTTP answer came.
GeoCause CauseOf(GeoStatus status, bool answered);

// The service's spelling of areas mapped to the texts the region rules
// compare: State by country and ISO 3166-2 code, Region by country and the
// service's text. Rows come from the shipped table GeoAlias.
class GeoAliases {
public:
    // field is "State" (key: ISO3166-2-lvl4 code) or "Region" (key: the
    // service's text).
    void add(const QString& country, const QString& field, const QString& key, const QString& text);
    bool isEmpty() const { return state_.isEmpty() && region_.isEmpty(); }
    // Replaces State and Region of a result where a row matches; the
    // service's texts stay in ServiceState and ServiceRegion.
    void apply(GeoResult& result) const;

private:
    QHash<QString, QString> state_;   // "CA|CA-QC" -> "Québec"
    QHash<QString, QString> region_;  // "US|LaPorte County" -> "La Porte County"
};

// language: the interface language's code ("cs", "sk", "en").
GeoResult GeocodeAddress(const QString& address, const QString& language, const GeoAliases& aliases = {});
GeoResult ReverseGeocode(double lat, double lon, const QString& language, const GeoAliases& aliases = {});

// The answer readers, apart from the transport (tests and benchmarks).
GeoResult ReadSearchAnswer(const QByteArray& body, const GeoAliases& aliases = {});
GeoResult ReadReverseAnswer(const QByteArray& body, const GeoAliases& aliases = {});

}  // namespace caelivo::net

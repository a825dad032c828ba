// platform/net/ServiceConfig.h - where the program's web services and style
// files are, in one place.
//
// The program reads the configuration through Services(); tests point it at
// a server of their own on 127.0.0.1 with SetServices() (and give back the
// defaults with SetServices(ServiceConfig{})). The environment variable
// CAELIVO_SERVICES_HOST, read once, replaces the hosts of the defaults
// (news, picture, tiles and geocoder).
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>

namespace caelivo::net {

struct ServiceConfig {
    // The news files: scheme://newsHost:newsPort/<file>. Until the news
    // server's address is settled the host is a reserved name that never
    // resolves, so the start-up probe fails at once and nobody else's
    // server is asked.
    QString newsScheme = QStringLiteral("https");
    QString newsHost = QStringLiteral("news.caelivo.invalid");
    int newsPort = 443;
    // The reachability probe connects to this port of a host.
    int probePort = 80;
    // The astronomy picture of the day: its entries at
    // pictureScheme://pictureHost:picturePort/planetary/apod with
    // pictureKey (the service's public, rate-limited demonstration key until
    // the program has its own; a setting may give another), each entry
    // within its own time-out and cap, the picture within longer ones.
    QString pictureScheme = QStringLiteral("https");
    QString pictureHost = QStringLiteral("api.nasa.gov");
    int picturePort = 443;
    QString pictureKey = QStringLiteral("DEMO_KEY");
    int pictureEntryTimeoutMs = 10000;
    int pictureTimeoutMs = 60000;
    qint64 pictureEntrySizeCap = 1024 * 1024;
    qint64 pictureSizeCap = 64 * 1024 * 1024;

    // The probe's whole budget, name lookup included.
    int probeTimeoutMs = 2000;
    // One download's whole budget, from the request to the last byte.
    int downloadTimeoutMs = 5000;
    // Largest bodies accepted: the news version file and the news itself.
    qint64 versionSizeCap = 64 * 1024;
    qint64 newsSizeCap = 8 * 1024 * 1024;

    // Certificates trusted in addition to the system's (tests only; the
    // program trusts the system's alone).
    QList<QSslCertificate> extraCaCertificates;

    // The maker's web site and contact address, shown by the about text.
    // Reserved names until they are settled, as the news host is.
    QString makerWebUrl = QStringLiteral("https://www.caelivo.invalid/");
    QString makerMail = QStringLiteral("info@caelivo.invalid");

    // Map tiles: an XYZ template with {z}, {x} and {y}, the largest zoom
    // the server offers and the credit the map must show.
    QString tileTemplate = QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
    int tileMaxZoom = 19;
    QString tileAttribution = QStringLiteral("\u00a9 OpenStreetMap contributors");
    // The Nominatim service: base URL (search and reverse are appended) and
    // the key some providers want, sent as "key" when not empty.
    QString geocoderUrl = QStringLiteral("https://nominatim.openstreetmap.org");
    QString geocoderKey;
    // Sent with every tile and look-up; the public services require one
    // that names the program.
    QString userAgent = QStringLiteral("Caelivo/4 (desktop astrology calendar)");
    // A look-up's or a tile's whole budget, and the least time between two
    // look-ups.
    int mapTimeoutMs = 10000;
    int geocoderIntervalMs = 1000;
    qint64 geocoderSizeCap = 1024 * 1024;
    // Where tiles are cached on disk; empty: memory only.
    QString tileCacheDirectory;

    // Style sheets: styleDirectory/stylePattern with %1 the style's digit,
    // relative to the working directory.
    QString styleDirectory = QStringLiteral("style");
    QString stylePattern = QStringLiteral("s%1.s");
};

const ServiceConfig& Services();
void SetServices(const ServiceConfig& config);

// The defaults with every service's host replaced by host (none when host
// is empty): what CAELIVO_SERVICES_HOST gives.
ServiceConfig ServicesForHost(const QString& host);

// The map and geocoder entries a user may override by a setting. Each key
// is read with read(key); an empty text keeps the entry. A URL or template
// that is unusable makes that service unconfigured (it then reports so on
// use) instead of silently going back to the public service; a maximum zoom
// or time-out that is not a whole number in range keeps the entry.
// Keys: MapTileUrl, MapMaxZoom, MapAttribution, GeocoderUrl, GeocoderKey,
// NetUserAgent, NetTimeout (milliseconds); NASAKey, the picture service's
// key (letters, digits, "_" and "-" only, else ignored).
ServiceConfig WithSettingOverrides(ServiceConfig config, const std::function<QString(const QString& key)>& read);
bool ServiceUrlUsable(const QString& url);

}  // namespace caelivo::net

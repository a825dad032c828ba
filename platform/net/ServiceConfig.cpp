// platform/net/ServiceConfig.cpp - the one process-wide service configuration.
#include "platform/net/ServiceConfig.h"

#include "platform/net/TileLoader.h"

#include <QByteArray>
#include <QUrl>
#include <QtGlobal>

namespace caelivo::net {
namespace {

// CAELIVO_SERVICES_HOST, when set, sends every web service to that host
// (e.g. 127.0.0.1): tests of the whole program and offline machines keep
// it from reaching the internet.
ServiceConfig initialConfig()
{
    return ServicesForHost(QString::fromUtf8(qgetenv("CAELIVO_SERVICES_HOST").trimmed()));
}

// A whole number in [low, high], else the fallback.
int wholeNumber(const QString& text, int low, int high, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

ServiceConfig& current()
{
    static ServiceConfig config = initialConfig();
    return config;
}

// A key travels in the query: only characters that need no escaping.
bool PictureKeyUsable(const QString& key)
{
    if (key.isEmpty() || key.size() > 128) return false;
    for (const QChar c : key)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'-') return false;
    return true;
}

}  // namespace

const ServiceConfig& Services()
{
    return current();
}

void SetServices(const ServiceConfig& config)
{
    current() = config;
}

ServiceConfig ServicesForHost(const QString& host)
{
    ServiceConfig config;
    if (host.isEmpty()) return config;
    config.newsHost = config.pictureHost = host;
    config.tileTemplate.replace(QStringLiteral("tile.openstreetmap.org"), host);
    QUrl geocoder(config.geocoderUrl);
    geocoder.setHost(host);
    config.geocoderUrl = geocoder.toString();
    return config;
}

bool ServiceUrlUsable(const QString& url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == u"http" || scheme == u"https") && !u.host().isEmpty();
}

ServiceConfig WithSettingOverrides(ServiceConfig config, const std::function<QString(const QString& key)>& read)
{
    const QString tiles = read(QStringLiteral("MapTileUrl")).trimmed();
    if (!tiles.isEmpty()) config.tileTemplate = TileTemplateValid(tiles) ? tiles : QString();
    const QString geocoder = read(QStringLiteral("GeocoderUrl")).trimmed();
    if (!geocoder.isEmpty()) config.geocoderUrl = ServiceUrlUsable(geocoder) ? geocoder : QString();
    config.tileMaxZoom = wholeNumber(read(QStringLiteral("MapMaxZoom")), 0, 22, config.tileMaxZoom);
    config.mapTimeoutMs = wholeNumber(read(QStringLiteral("NetTimeout")), 100, 120000, config.mapTimeoutMs);
    const QString attribution = read(QStringLiteral("MapAttribution")).trimmed();
    if (!attribution.isEmpty()) config.tileAttribution = attribution;
    const QString key = read(QStringLiteral("GeocoderKey")).trimmed();
    if (!key.isEmpty()) config.geocoderKey = key;
    // A header value may not hold line breaks; such an agent is ignored.
    const QString agent = read(QStringLiteral("NetUserAgent")).trimmed();
    if (!agent.isEmpty() && !agent.contains(u'\n') && !agent.contains(u'\r')) config.userAgent = agent;
    const QString pictureKey = read(QStringLiteral("NASAKey")).trimmed();
    if (PictureKeyUsable(pictureKey)) config.pictureKey = pictureKey;
    return config;
}

}  // namespace caelivo::net

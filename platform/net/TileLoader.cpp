// platform/net/TileLoader.cpp - a queue of tile requests, two at a time, over
// one network access manager with a disk cache.
#include "platform/net/TileLoader.h"

#include "platform/net/ServiceConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>

namespace caelivo::net {

// Fetches map tiles over HTTP and keeps the decoded images in memory. request() marks a key
// pending and queues it, startNext() sends queued keys while fewer than two downloads run, and
// finished() decodes the answer, stores it or records a failure, signals, and calls startNext()
// again for the freed slot. The key sets and the queue are shared without locks, since the work
// runs on the event loop of the loader's thread. They hold keys rather than URLs, so changing the
// template has to empty them.
bool TileTemplateValid(const QString& urlTemplate)
{
    if (!urlTemplate.contains(u"{z}") || !urlTemplate.contains(u"{x}") || !urlTemplate.contains(u"{y}")) return false;
    QString sample = urlTemplate;
    sample.replace(QLatin1String("{z}"), QLatin1String("0"))
        .replace(QLatin1String("{x}"), QLatin1String("0"))
        .replace(QLatin1String("{y}"), QLatin1String("0"));
    return ServiceUrlUsable(sample);
}

QUrl TileUrl(const QString& urlTemplate, const TileKey& key)
{
    if (!TileTemplateValid(urlTemplate)) return {};
    QString text = urlTemplate;
    text.replace(QLatin1String("{z}"), QString::number(key.z))
        .replace(QLatin1String("{x}"), QString::number(key.x))
        .replace(QLatin1String("{y}"), QString::number(key.y));
    return QUrl(text);
}

QImage DecodeTile(const QByteArray& body)
{
    QImage image;
    if (!image.loadFromData(body)) return {};
    const QImage::Format f = image.format();
    if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The template and cache directory are taken from Services() once, here; startNext() reads the
// user agent, time-out and certificates afresh, so later changes to those reach later requests.
TileLoader::TileLoader(QObject* parent)
    : QObject(parent), template_(Services().tileTemplate), manager_(std::make_unique<QNetworkAccessManager>())
{
    manager_->setAutoDeleteReplies(false);
    setDiskCacheDirectory(Services().tileCacheDirectory);
}

TileLoader::~TileLoader()
{
    // Replies must go before their manager; none may call back into us.
    const QList<QNetworkReply*> replies = running_.keys();
    running_.clear();
    for (QNetworkReply* reply : replies) {
        // abort() emits finished() at once; still connected, it would enter finished() and start
        // the next download in the middle of destruction.
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

void TileLoader::setUrlTemplate(const QString& urlTemplate)
{
    if (urlTemplate == template_) return;
    template_ = urlTemplate;
    images_.clear();
    age_.clear();
    failed_.clear();
    queue_.clear();
    pending_.clear();
    // Downloads from the old server are dropped unheard.
    dropRunning();
}

// Leaves pending_ alone: setUrlTemplate() has emptied it already, and a key left there would stay
// Pending with no download to end it.
void TileLoader::dropRunning()
{
    const QList<QNetworkReply*> replies = running_.keys();
    running_.clear();
    for (QNetworkReply* reply : replies) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

bool TileLoader::configured() const
{
    return TileTemplateValid(template_);
}

void TileLoader::setDiskCacheDirectory(const QString& dir)
{
    if (dir.isEmpty()) {
        manager_->setCache(nullptr);
        return;
    }
    auto* cache = new QNetworkDiskCache(manager_.get());
    cache->setCacheDirectory(dir);
    cache->setMaximumCacheSize(200LL * 1024 * 1024);
    manager_->setCache(cache);  // the manager owns it
}

void TileLoader::setMemoryCapacity(int tiles)
{
    // At least one, so that the tile remember() has just put in front survives the trimming below.
    capacity_ = std::max(1, tiles);
    // Each key stands once in age_ and once in images_, and both go together. Age counts from
    // storing: tile() does not move a key.
    while (int(age_.size()) > capacity_) {
        images_.remove(age_.back());
        age_.pop_back();
    }
}

QImage TileLoader::tile(const TileKey& key) const
{
    return images_.value(key);
}

TileLoader::State TileLoader::state(const TileKey& key) const
{
    // Loaded is tested first because insert() may supply an image for a key that is still pending
    // or has failed.
    if (images_.contains(key)) return State::Loaded;
    if (pending_.contains(key)) return State::Pending;
    if (failed_.contains(key)) return State::Failed;
    return State::Missing;
}

TileLoader::State TileLoader::request(const TileKey& key)
{
    const State s = state(key);
    if (s != State::Missing) return s;
    if (!configured()) {
        // No signal is sent here; the caller learns of the failure from the returned state.
        failed_.insert(key);
        return State::Failed;
    }
    pending_.insert(key);
    queue_.push_front(key);
    // Start on the next turn of the event loop so that a whole view's
    // requests are queued first and the newest go out first.
    QTimer::singleShot(0, this, &TileLoader::startNext);
    return State::Pending;
}

// Downloads already running stay pending and still report; the dropped keys become Missing again,
// without a signal.
void TileLoader::cancelQueued()
{
    for (const TileKey& key : queue_) pending_.remove(key);
    queue_.clear();
}

void TileLoader::forgetFailures()
{
    failed_.clear();
}

void TileLoader::insert(const TileKey& key, const QImage& image)
{
    remember(key, image);
}

void TileLoader::remember(const TileKey& key, const QImage& image)
{
    // A second entry for the same key would later evict an image that is still fresh.
    if (images_.contains(key)) age_.remove(key);
    images_.insert(key, image);
    age_.push_front(key);
    setMemoryCapacity(capacity_);
}

void TileLoader::startNext()
{
    const ServiceConfig& config = Services();
    while (int(running_.size()) < kMaxConcurrent && !queue_.empty()) {
        const TileKey key = queue_.front();
        queue_.pop_front();
        QNetworkRequest request(TileUrl(template_, key));
        request.setRawHeader("User-Agent", config.userAgent.toUtf8());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(config.mapTimeoutMs);
        if (!config.extraCaCertificates.isEmpty()) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            // Added to a copy of the default configuration, so the usual authorities keep
            // counting.
            tls.addCaCertificates(config.extraCaCertificates);
            request.setSslConfiguration(tls);
        }
        QNetworkReply* reply = manager_->get(request);
        running_.insert(reply, key);
        connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
            // The total is -1 when the server gives no length, so the bytes received are checked
            // as well. The abort ends in finished() as an error.
            if (received > kSizeCap || total > kSizeCap) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finished(reply, key); });
    }
}

void TileLoader::finished(QNetworkReply* reply, const TileKey& key)
{
    running_.remove(reply);
    const bool current = pending_.remove(key);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage image;
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299) {
        // What has arrived, not a buffer of the whole cap per tile.
        const QByteArray body = reply->read(std::min(reply->bytesAvailable(), kSizeCap + 1));
        if (body.size() <= kSizeCap) image = DecodeTile(body);
    }
    // Deleted later because this runs inside the reply's own signal.
    reply->deleteLater();
    if (current) {
        if (!image.isNull()) {
            // Stored before the signal, so a slot calling tile() finds the image.
            remember(key, image);
            emit tileLoaded(key);
        } else {
            failed_.insert(key);
            emit tileFailed(key);
        }
    }
    startNext();
}

}  // namespace caelivo::net

// platform/net/TileLoader.h - map tiles fetched in the background.
//
// Tiles come from an XYZ URL template ("https://host/{z}/{x}/{y}.png") and
// are fetched asynchronously on the calling thread's event loop, at most two
// at once, newest request first. Decoded tiles stay in a memory cache; the
// raw answers also go through Qt's disk cache, which keeps and revalidates
// them as the server's caching headers say. Certificates are checked as by
// HttpGet (system and Services().extraCaCertificates); a TLS error fails the
// tile. A tile that failed (no answer, an error status, an oversized or
// truncated body, no image) is not asked for again until forgetFailures().
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <list>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace caelivo::net {

struct TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileKey&, const TileKey&) = default;
};

inline size_t qHash(const TileKey& k, size_t seed = 0)
{
    return ::qHash((quint64(quint32(k.z)) << 48) ^ (quint64(quint32(k.x)) << 24) ^ quint64(quint32(k.y)), seed);
}

// The URL of one tile, or an empty URL when the template is not an http(s)
// URL with {z}, {x} and {y}.
QUrl TileUrl(const QString& urlTemplate, const TileKey& key);
bool TileTemplateValid(const QString& urlTemplate);

// A tile's body decoded into a format QPainter draws fast (opaque tiles as
// RGB32, others premultiplied); a null image when it is none.
QImage DecodeTile(const QByteArray& body);

class TileLoader : public QObject {
    Q_OBJECT
public:
    enum class State { Missing, Pending, Loaded, Failed };

    // The template, user agent, time-out and certificates are those of
    // Services() unless set otherwise. diskCacheDir empty: no disk cache.
    explicit TileLoader(QObject* parent = nullptr);
    ~TileLoader() override;

    void setUrlTemplate(const QString& urlTemplate);
    QString urlTemplate() const { return template_; }
    bool configured() const;
    void setDiskCacheDirectory(const QString& dir);
    // Decoded tiles kept in memory (default 192, about 48 MB).
    void setMemoryCapacity(int tiles);

    // The decoded tile, or a null image when it is not loaded.
    QImage tile(const TileKey& key) const;
    State state(const TileKey& key) const;
    // Asks for a tile unless it is loaded, pending or failed; returns its state.
    State request(const TileKey& key);
    // Drops queued requests that were not sent yet (the view moved on).
    void cancelQueued();
    // Failed tiles may be asked for again.
    void forgetFailures();
    // Puts a decoded tile into the memory cache (benchmarks, previews).
    void insert(const TileKey& key, const QImage& image);

    int inFlight() const { return int(running_.size()); }
    int queued() const { return int(queue_.size()); }

    static constexpr int kMaxConcurrent = 2;
    static constexpr qint64 kSizeCap = 2 * 1024 * 1024;

signals:
    // A tile arrived (loaded) or failed for good.
    void tileLoaded(const caelivo::net::TileKey& key);
    void tileFailed(const caelivo::net::TileKey& key);

private:
    void startNext();
    void dropRunning();
    void finished(QNetworkReply* reply, const TileKey& key);
    void remember(const TileKey& key, const QImage& image);

    QString template_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QHash<TileKey, QImage> images_;
    std::list<TileKey> age_;  // most recently used first
    int capacity_ = 192;
    QSet<TileKey> failed_;
    QSet<TileKey> pending_;
    std::list<TileKey> queue_;  // newest first
    QHash<QNetworkReply*, TileKey> running_;
};

}  // namespace caelivo::net

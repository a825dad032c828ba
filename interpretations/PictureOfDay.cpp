// interpretations/PictureOfDay.cpp - entries and pictures of the astronomy
// picture of the day service.
#include "interpretations/PictureOfDay.h"

#include "core/Phrases.h"
#include "platform/net/HttpGet.h"
#include "platform/net/ServiceConfig.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace caelivo {
namespace {

// Fetches an entry of the picture service, then the picture it names, and turns failures into user
// text. FetchPictureEntry builds the address, downloads and hands the body to ReadPictureEntry;
// FetchPicture takes an address and ends in DecodePicture. Both send a failed download through
// downloadFailure, so problems come back as a PictureFailure value, which PictureFailureText later
// words. The service key is removed when a failure is built and again when its text is put
// together. Addresses, size caps and time-outs come from net::Services().
constexpr qsizetype kMaxFieldLength = 100000;

// A missing field, a null and a value of another type all read as empty, so callers need only one
// test: a title sent as the number 5 gives an empty title.
QString textField(const QJsonObject& o, const char* name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    return v.isString() ? v.toString().left(kMaxFieldLength) : QString();
}

// Failures in this file are built here, so that the key is cut from `detail` in one place.
PictureFailure failure(PictureCause cause, const QString& detail = {}, int status = 0)
{
    return {cause, WithoutPictureKey(detail), status};
}

// A failed download as a cause: TLS, no answer, an error answer, or a body
// that is empty, too large or cut short.
PictureFailure downloadFailure(const net::HttpResult& http)
{
    // Only a Status failure carries an answer whose body can explain it. Kinds not named here are
    // told apart by the `tls` flag alone.
    switch (http.failure) {
    case net::HttpFailure::Status: return ReadPictureErrorAnswer(http.status, http.errorBody);
    case net::HttpFailure::Body: return failure(PictureCause::BadAnswer);
    default: return failure(http.tls ? PictureCause::Tls : PictureCause::NoAnswer);
    }
}

}  // namespace

QString PictureDateText(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QUrl PictureEntryUrl(const QString& baseDate)
{
    const net::ServiceConfig& config = net::Services();
    QUrl url;
    url.setScheme(config.pictureScheme);
    url.setHost(config.pictureHost);
    url.setPort(config.picturePort);
    url.setPath(QStringLiteral("/planetary/apod"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api_key"), config.pictureKey);
    // Without a date the service picks the day itself.
    if (!baseDate.isEmpty()) query.addQueryItem(QStringLiteral("date"), baseDate);
    url.setQuery(query);
    return url;
}

PictureEntryResult ReadPictureEntry(const QByteArray& json)
{
    PictureEntryResult result;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Valid JSON that is not an object, such as an array, is refused as well.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        result.failure = failure(PictureCause::BadAnswer);
        return result;
    }
    const QJsonObject o = doc.object();
    PictureEntry& e = result.entry;
    e.url = textField(o, "url").trimmed();
    e.title = textField(o, "title");
    e.mediaType = textField(o, "media_type").trimmed();
    e.explanation = textField(o, "explanation");
    e.hdurl = textField(o, "hdurl").trimmed();
    e.copyright = textField(o, "copyright").trimmed();
    // The order decides what is reported: when both fields are missing, the detail names
    // media_type.
    if (e.mediaType.isEmpty()) {
        result.failure = failure(PictureCause::MissingField, QStringLiteral("media_type"));
    } else if (e.url.isEmpty()) {
        result.failure = failure(PictureCause::MissingField, QStringLiteral("url"));
    } else if (!net::IsWebAddress(QUrl(e.url, QUrl::StrictMode))) {
        result.failure = failure(PictureCause::NotWebAddress);
    }
    // The high-resolution address is optional, so a bad one is dropped and the entry stays good.
    if (!e.hdurl.isEmpty() && !net::IsWebAddress(QUrl(e.hdurl, QUrl::StrictMode))) e.hdurl.clear();
    // A failed result never carries half-read fields.
    if (result.failure) result.entry = {};
    return result;
}

PictureFailure ReadPictureErrorAnswer(int status, const QByteArray& body)
{
    // A body that is not JSON gives an empty object here; the lookups below then find nothing and
    // only the status remains.
    const QJsonObject o = QJsonDocument::fromJson(body).object();
    const QJsonObject inner = o.value(u"error").toObject();
    if (status == 429 || inner.value(u"code").toString() == u"OVER_RATE_LIMIT") return failure(PictureCause::KeyLimit, {}, status);
    QString words = o.value(u"msg").toString();
    if (words.isEmpty()) words = inner.value(u"message").toString();
    // `error` may be an object or a plain string; for a string, `inner` is empty and the text is
    // taken here.
    if (words.isEmpty() && o.value(u"error").isString()) words = o.value(u"error").toString();
    // Folded to one line and cut at 500 characters to suit a message box. An empty result makes
    // PictureFailureText show the status instead, such as "HTTP 503".
    return failure(PictureCause::ServiceAnswer, words.simplified().left(500), status);
}

PictureEntryResult FetchPictureEntry(const QString& baseDate)
{
    const net::ServiceConfig& config = net::Services();
    const net::HttpResult http =
        net::HttpGet(PictureEntryUrl(baseDate), config.pictureEntrySizeCap, config.pictureEntryTimeoutMs, {{"Accept", "application/json"}});
    if (!http.ok) return {{}, downloadFailure(http)};
    return ReadPictureEntry(http.body);
}

PictureDownload DecodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer is declared before the reader because the reader keeps a pointer to it and must
    // be destroyed first. No format is given, so Qt works it out from the bytes.
    buffer.open(QIODevice::ReadOnly);
    // Qt's allocation limit refuses pictures whose pixels would not fit in
    // memory, whatever their file size.
    QImageReader reader(&buffer);
    PictureDownload result;
    result.image = reader.read();
    if (result.image.isNull()) result.failure = failure(PictureCause::NotPicture);
    return result;
}

PictureDownload FetchPicture(const QString& url)
{
    const QUrl address(url, QUrl::StrictMode);
    // Checked here too, since the address comes from the caller and need not have passed
    // ReadPictureEntry.
    if (!net::IsWebAddress(address)) return {{}, failure(PictureCause::NotWebAddress)};
    const net::ServiceConfig& config = net::Services();
    const net::HttpResult http = net::HttpGet(address, config.pictureSizeCap, config.pictureTimeoutMs);
    if (!http.ok) {
        PictureFailure f = downloadFailure(http);
        // A picture's host says nothing about the key: its error is just an error.
        if (f.cause == PictureCause::KeyLimit) f.cause = PictureCause::ServiceAnswer;
        return {{}, f};
    }
    return DecodePicture(http.body);
}

QImage FitPicture(const QImage& picture, QSize box)
{
    if (picture.isNull() || box.width() <= 0 || box.height() <= 0) return {};
    // A 1000 x 500 picture in a 400 x 400 box becomes 400 x 200. Smaller pictures are enlarged:
    // 200 x 100 also becomes 400 x 200.
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString PictureFailureText(const PictureFailure& f)
{
    QString line;
    switch (f.cause) {
    case PictureCause::None: return {};
    case PictureCause::NoAnswer: line = PhraseText(2410); break;
    case PictureCause::Tls: line = PhraseText(2411); break;
    case PictureCause::ServiceAnswer:
        line = PhraseText(2341) + u' ' + (f.detail.isEmpty() ? QStringLiteral("HTTP %1").arg(f.status) : f.detail);
        break;
    case PictureCause::KeyLimit: line = PhraseText(2342); break;
    case PictureCause::BadAnswer: line = PhraseText(2412); break;
    case PictureCause::MissingField: line = PhraseText(2413).arg(f.detail); break;
    case PictureCause::NotWebAddress: line = PhraseText(2414); break;
    case PictureCause::NotPicture: line = PhraseText(2343); break;
    }
    // Cleaned once more, because PictureFailure is a plain struct that callers can fill without
    // failure().
    return WithoutPictureKey(PhraseText(2340) + u'\n' + line);
}

QString WithoutPictureKey(QString text)
{
    const QString key = net::Services().pictureKey;
    // Replacing an empty string would insert the dots between all the characters.
    if (key.isEmpty()) return text;
    text.replace(key, QStringLiteral("..."));
    // Catches the key as it appears inside an address; a key without special characters has the
    // same form and is already gone.
    text.replace(QString::fromLatin1(QUrl::toPercentEncoding(key)), QStringLiteral("..."));
    return text;
}

}  // namespace caelivo

// platform/net/HttpGet.cpp - a GET on a worker thread with a deadline and a
// size cap.
#include "platform/net/HttpGet.h"

#include "platform/net/ServiceConfig.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace caelivo::net {
namespace {

constexpr int kMaxRedirects = 5;
constexpr qint64 kErrorBodyCap = 64 * 1024;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// An error status: the answer is finished, its body is the service's reason.
bool isErrorStatus(int status)
{
    return status != 0 && !isSuccess(status) && (status < 300 || status > 399);
}

// Qt's error texts quote the address; a key in its query must not reach a
// message, so every address named in the text loses its query.
QString withoutQueries(QString text, const QList<QUrl>& urls)
{
    for (const QUrl& u : urls) {
        if (!u.hasQuery()) continue;
        const QString bare = u.toString(QUrl::RemoveQuery);
        for (const QString& shown : {u.toString(), u.toDisplayString(), QString::fromUtf8(u.toEncoded())})
            text.replace(shown, bare);
        text.replace(u.query(QUrl::FullyEncoded), QStringLiteral("..."));
        text.replace(u.query(QUrl::FullyDecoded), QStringLiteral("..."));
    }
    return text;
}

QNetworkRequest makeRequest(const QUrl& url, const QList<QSslCertificate>& extraCa, const HttpHeaders& headers)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!extraCa.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraCa);
        request.setSslConfiguration(tls);
    }
    return request;
}

// The body is as long as the Content-Length header says, when there is one
// and the body came unencoded (a decompressed body has its own length).
// Several Content-Length headers arrive joined by ", "; unless they agree
// the answer is broken.
bool asAnnounced(const QNetworkReply& reply, const QByteArray& body)
{
    const QByteArray announced = reply.rawHeader("Content-Length");
    if (announced.isEmpty()) return true;
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") return true;
    for (const QByteArray& value : announced.split(',')) {
        bool ok = false;
        if (value.trimmed().toLongLong(&ok) != body.size() || !ok) return false;
    }
    return true;
}

// Runs on the worker thread: everything it creates lives and dies there.
HttpResult fetch(const QUrl& url, qint64 sizeCap, int timeoutMs, const QList<QSslCertificate>& extraCa,
                 const HttpHeaders& headers)
{
    HttpResult result;
    const qint64 errorCap = ErrorBodyCap(sizeCap);
    // Declared before the reply, so they outlive the handlers connected to it.
    QByteArray body;
    QString stopped;
    bool errorBodyFull = false;
    QList<QUrl> visited{url};
    QNetworkAccessManager manager;
    QEventLoop loop;
    std::unique_ptr<QNetworkReply> reply(manager.get(makeRequest(url, extraCa, headers)));
    HttpFailure stoppedBy = HttpFailure::None;
    auto stop = [&](const QString& why, HttpFailure failure) {
        if (stopped.isEmpty()) {
            stopped = why;
            stoppedBy = failure;
        }
        reply->abort();
    };
    auto status = [&] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] {
        if (isErrorStatus(status())) return;  // read up to its own cap below
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > sizeCap) stop(QStringLiteral("body over the size cap"), HttpFailure::Body);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        if (isErrorStatus(status())) {
            body += reply->read(std::min(reply->bytesAvailable(), errorCap - body.size()));
            // The reason is in the first bytes; the rest is not waited for.
            if (body.size() >= errorCap && !errorBodyFull) {
                errorBodyFull = true;
                reply->abort();
            }
            return;
        }
        // Only what has arrived is read: a read of the whole cap would
        // allocate the cap (64 MB for a picture) at every piece received.
        body += reply->read(std::min(reply->bytesAvailable(), sizeCap + 1 - body.size()));
        if (body.size() > sizeCap) stop(QStringLiteral("body over the size cap"), HttpFailure::Body);
    });
    QObject::connect(reply.get(), &QNetworkReply::redirected, [&](const QUrl& target) {
        const QUrl from = visited.last();
        const QUrl to = from.resolved(target);
        visited << to;
        const bool downgrade = from.scheme().compare(u"https", Qt::CaseInsensitive) == 0 &&
                               to.scheme().compare(u"https", Qt::CaseInsensitive) != 0;
        if (!IsWebAddress(to) || downgrade)
            stop(QStringLiteral("redirect to %1 refused").arg(to.toString(QUrl::RemoveQuery)), HttpFailure::NoAnswer);
        else
            emit reply->redirectAllowed();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] { stop(QStringLiteral("no complete answer in time"), HttpFailure::NoAnswer); });
    deadline.start(timeoutMs);
    if (!reply->isFinished()) loop.exec();

    result.status = status();
    if (!stopped.isEmpty()) {
        result.error = withoutQueries(stopped, visited);
        result.failure = stoppedBy;
        return result;
    }
    if (!errorBodyFull) body += reply->read((isErrorStatus(result.status) ? errorCap : sizeCap + 1) - body.size());
    // An error status also sets the reply's error: the status decides first.
    const bool statusOk = isSuccess(result.status);
    result.failure = HttpFailure::Body;
    if (result.status != 0 && !statusOk) {
        result.error = QStringLiteral("HTTP status %1").arg(result.status);
        result.failure = HttpFailure::Status;
        result.errorBody = body.left(errorCap);
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = withoutQueries(reply->errorString(), visited);
        result.failure = HttpFailure::NoAnswer;
        result.tls = reply->error() == QNetworkReply::SslHandshakeFailedError;
    } else if (!statusOk) {
        result.error = QStringLiteral("HTTP status %1").arg(result.status);
        result.failure = HttpFailure::Status;
    } else if (body.size() > sizeCap) {
        result.error = QStringLiteral("body over the size cap");
    } else if (body.isEmpty()) {
        result.error = QStringLiteral("empty body");
    } else if (!asAnnounced(*reply, body)) {
        result.error = QStringLiteral("the body is not as long as the server announced");
    } else {
        result.ok = true;
        result.body = body;
        result.failure = HttpFailure::None;
    }
    return result;
}

}  // namespace

qint64 ErrorBodyCap(qint64 sizeCap)
{
    return std::min(sizeCap, kErrorBodyCap);
}

bool IsWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

HttpResult HttpGet(const QUrl& url, qint64 sizeCap, int timeoutMs, const HttpHeaders& headers)
{
    HttpResult result;
    if (!IsWebAddress(url)) {
        result.error = QStringLiteral("only http and https addresses are fetched");
        return result;
    }
    const QList<QSslCertificate> extraCa = Services().extraCaCertificates;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = fetch(url, sizeCap, timeoutMs, extraCa, headers); }));
    worker->start();
    worker->wait();
    return result;
}

}  // namespace caelivo::net

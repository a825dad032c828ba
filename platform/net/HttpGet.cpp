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

#include <memory>

namespace caelivo::net {
namespace {

constexpr int kMaxRedirects = 5;

QNetworkRequest makeRequest(const QUrl& url, const QList<QSslCertificate>& extraCa, const HttpHeaders& headers)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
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
    // Declared before the reply, so they outlive the handlers connected to it.
    QByteArray body;
    QString stopped;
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
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > sizeCap) stop(QStringLiteral("body over the size cap"), HttpFailure::Body);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        body += reply->read(sizeCap + 1 - body.size());
        if (body.size() > sizeCap) stop(QStringLiteral("body over the size cap"), HttpFailure::Body);
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] { stop(QStringLiteral("no complete answer in time"), HttpFailure::NoAnswer); });
    deadline.start(timeoutMs);
    if (!reply->isFinished()) loop.exec();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!stopped.isEmpty()) {
        result.error = stopped;
        result.failure = stoppedBy;
        return result;
    }
    body += reply->read(sizeCap + 1 - body.size());
    // An error status also sets the reply's error: the status decides first.
    const bool statusOk = result.status >= 200 && result.status <= 299;
    result.failure = HttpFailure::Body;
    if (result.status != 0 && !statusOk) {
        result.error = QStringLiteral("HTTP status %1").arg(result.status);
        result.failure = HttpFailure::Status;
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
        result.failure = HttpFailure::NoAnswer;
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

HttpResult HttpGet(const QUrl& url, qint64 sizeCap, int timeoutMs, const HttpHeaders& headers)
{
    HttpResult result;
    const QList<QSslCertificate> extraCa = Services().extraCaCertificates;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = fetch(url, sizeCap, timeoutMs, extraCa, headers); }));
    worker->start();
    worker->wait();
    return result;
}

}  // namespace caelivo::net

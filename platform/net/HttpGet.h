// platform/net/HttpGet.h - one synchronous HTTP(S) GET.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace caelivo::net {

// Why a download failed: no complete answer (no connection, TLS, time-out),
// a status outside 2xx, or a body that is empty, too large or truncated.
enum class HttpFailure { None, NoAnswer, Status, Body };

struct HttpResult {
    bool ok = false;     // a 2xx status with a non-empty body within the limits
    int status = 0;      // the HTTP status, 0 when none arrived
    QByteArray body;     // the body when ok, else empty
    QString error;       // why not ok, for logs and tests
    HttpFailure failure = HttpFailure::NoAnswer;
};

// Request headers, sent as given (name, value).
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Fetches url on a worker thread with its own network access manager while
// the calling thread waits (no event loop of the caller runs). Fails on a
// status outside 200 to 299, an empty body, a body over sizeCap bytes or of
// another length than the server announced (or conflicting lengths), no
// finished answer within timeoutMs (lookup to last byte) and on every TLS
// error; certificates are checked against the system's and
// Services().extraCaCertificates.
HttpResult HttpGet(const QUrl& url, qint64 sizeCap, int timeoutMs, const HttpHeaders& headers = {});

}  // namespace caelivo::net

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
    // The body of an answer with a status outside 2xx (a service's own
    // words on what went wrong), at most ErrorBodyCap(sizeCap) bytes.
    QByteArray errorBody;
    QString error;       // why not ok, for logs and tests; never the query
    bool tls = false;    // the secure connection could not be made or trusted
    HttpFailure failure = HttpFailure::NoAnswer;
};

// Request headers, sent as given (name, value).
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// How much of an error answer's body is kept.
qint64 ErrorBodyCap(qint64 sizeCap);

// True for an absolute http or https address with a host.
bool IsWebAddress(const QUrl& url);

// Fetches only http and https addresses: any other scheme (file:, ftp:,
// data:) fails at once without a request, and so does a redirect to one or
// from https down to http. Error texts name an address without its query,
// where keys travel.
//
// Fetches url on a worker thread with its own network access manager while
// the calling thread waits (no event loop of the caller runs). Fails on a
// status outside 200 to 299, an empty body, a body over sizeCap bytes or of
// another length than the server announced (or conflicting lengths), no
// finished answer within timeoutMs (lookup to last byte) and on every TLS
// error; certificates are checked against the system's and
// Services().extraCaCertificates.
HttpResult HttpGet(const QUrl& url, qint64 sizeCap, int timeoutMs, const HttpHeaders& headers = {});

}  // namespace caelivo::net

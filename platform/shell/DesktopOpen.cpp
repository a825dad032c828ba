// platform/shell/DesktopOpen.cpp - QDesktopServices behind one check.
#include "platform/shell/DesktopOpen.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace caelivo::shell {
namespace {

// Sends files and permitted links through one function, hand, which gives the URL to the installed
// recorder or else to QDesktopServices. The recorder is a single object for the whole process and
// stays until it is replaced.
OpenRecorder& recorder()
{
    static OpenRecorder r;
    return r;
}

bool hand(const QUrl& url)
{
    if (recorder()) return recorder()(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace

bool OpenFile(const QString& path)
{
    if (path.isEmpty()) return false;
    return hand(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool OpenLink(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"mailto")) return false;
    return hand(link);
}

QUrl MailLink(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return {};
    // A '?' becomes %3F and a '&' becomes %26; only '@' is exempted from the encoding.
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(trimmed, "@")), QUrl::StrictMode);
}

void SetOpenRecorder(OpenRecorder r)
{
    recorder() = std::move(r);
}

}  // namespace caelivo::shell

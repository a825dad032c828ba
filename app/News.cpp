// app/News.cpp - the news check (CheckNews) and the main window's news and
// manual buttons.
#include "app/News.h"

#include "app/MainWindow.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/MessageBox.h"
#include "interpretations/windows/NewsWindow.h"
#include "platform/net/HttpGet.h"
#include "platform/net/ServiceConfig.h"
#include "platform/shell/DesktopOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>

namespace caelivo {
namespace {

// Compares a version number published on the web with the last one noted, downloads the news
// document when needed, and serves the news and manual buttons. The check and the news button
// share ShowNewsWindow, which NewNewsWindow fills, so that window must exist before the check if a
// new version is to open it. The news copy and the manuals are looked up in the current working
// directory.
constexpr int kManualMissing = 1194;
const QString kSeenVersionKey = QStringLiteral("VerzeNew");

QUrl newsUrl(const QString& file)
{
    const auto& config = net::Services();
    QUrl url;
    url.setScheme(config.newsScheme);
    url.setHost(config.newsHost);
    url.setPort(config.newsPort);
    // QUrl treats a URL that has a host and a path without a leading slash as invalid.
    url.setPath(QLatin1Char('/') + file);
    return url;
}

// Replaces the file as a whole or not at all.
bool writeWhole(const QString& path, const QByteArray& data)
{
    // QSaveFile writes to a temporary file that commit renames over the target; a short write
    // skips the commit and leaves the old file.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

}  // namespace

QString NewsBaseName()
{
    return UiLanguage > 1 ? QStringLiteral("cv4newEN") : QStringLiteral("cv4new");
}

bool IsCompleteRtf(const QByteArray& data)
{
    if (!data.startsWith("{\\rtf")) return false;
    const qsizetype n = data.size();
    qsizetype depth = 0;
    qsizetype i = 0;
    // The test on i lets the first brace in while depth is still 0; afterwards the loop ends just
    // past the brace that closes it.
    for (; i < n && !(depth == 0 && i > 0); ++i) {
        const char c = data[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\' && i + 1 < n) {
            if (data[i + 1] == '{' || data[i + 1] == '}' || data[i + 1] == '\\') {
                // Skips the escaped character, so the second backslash of a pair cannot escape a
                // brace after it.
                ++i;
            } else if (QByteArrayView(data).sliced(i + 1).startsWith("bin")) {
                // \binN: N bytes of binary data follow the control word.
                qsizetype j = i + 4;
                // Adding digits stops once length reaches n, which prevents overflow; so large a
                // count fails the check below anyway.
                qint64 length = 0;
                while (j < n && data[j] >= '0' && data[j] <= '9' && length < n) length = length * 10 + (data[j++] - '0');
                if (j < n && data[j] == ' ') ++j;
                if (length > n - j) return false;
                // One less, because the loop adds one. With the backslash of "\bin3 abc" at 10, j
                // ends at 16, i becomes 18, and reading goes on at 19.
                i = j + length - 1;
            }
        }
    }
    if (depth != 0) return false;
    for (; i < n; ++i)
        if (!QChar::isSpace(uchar(data[i])) && data[i] != '\0') return false;
    return true;
}

std::optional<int> ParseNewsVersion(const QByteArray& file)
{
    const qsizetype end = file.indexOf('\n');
    QByteArray line = end < 0 ? file : file.left(end);
    if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
    bool ok = false;
    // "12\r" from a CR LF file is trimmed to 12; an empty line fails to convert and gives no
    // version.
    const int version = line.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return version;
}

void CheckNews()
{
    const auto& config = net::Services();
    const QString base = NewsBaseName();
    const net::HttpResult versionFile = net::HttpGet(newsUrl(base + QStringLiteral(".txt")), config.versionSizeCap, config.downloadTimeoutMs);
    if (!versionFile.ok) return;
    const std::optional<int> version = ParseNewsVersion(versionFile.body);
    if (!version) return;

    // With nothing stored the default is 1, so version 1 does not count as newer but version 2
    // does.
    const bool newer = ReadSettingInt(kSeenVersionKey, 1) < *version;
    const QString newsPath = QDir::current().filePath(base + QStringLiteral(".rtf"));
    if (newer || !QFileInfo::exists(newsPath)) {
        const net::HttpResult news = net::HttpGet(newsUrl(base + QStringLiteral(".rtf")), config.newsSizeCap, config.downloadTimeoutMs);
        if (!news.ok || !IsCompleteRtf(news.body) || !writeWhole(newsPath, news.body)) return;
    }
    // Also written when the version is not newer: stored 7 and published 5 leaves 5.
    WriteSetting(kSeenVersionKey, QString::number(*version));
    if (newer && ShowNewsWindow) ShowNewsWindow();
}

TFrmNovinky* NewNewsWindow(QWidget* owner)
{
    auto* window = new TFrmNovinky(owner);
    ShowNewsWindow = [window] {
        if (window->isVisible()) return;
        window->show();
        window->raise();
    };
    // The function holds a plain pointer to the window, so it is emptied when the window goes.
    QObject::connect(window, &QObject::destroyed, [] { ShowNewsWindow = nullptr; });
    return window;
}

void TForm1::ButtNovinkyClick()
{
    if (ShowNewsWindow) ShowNewsWindow();
}

void TForm1::ButtManualClick()
{
    const QString name = UiLanguage > 1 ? QStringLiteral("ManualZA.pdf") : QStringLiteral("ManualCV4.pdf");
    const QString path = QDir::current().filePath(name);
    if (!QFileInfo(path).isFile()) {
        // The file looked for, so the user knows what is missing and where.
        ShowInformation(PhraseText(kManualMissing) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        return;
    }
    shell::OpenFile(path);
}

}  // namespace caelivo

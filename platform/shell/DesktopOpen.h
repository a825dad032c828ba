// platform/shell/DesktopOpen.h - hands a file or a link to the desktop.
//
// Local files and http, https and mailto links go to the user's programs
// (a PDF viewer, the browser, the mail program); any other scheme is refused,
// so nothing the program builds from data can start an arbitrary handler.
// Tests install a recorder that receives the request instead.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace caelivo::shell {

// Opens a local file (a path) with the desktop's program for it.
bool OpenFile(const QString& path);
// Opens an http(s) or mailto link; false for any other scheme.
bool OpenLink(const QUrl& link);
// "mailto:" and the trimmed address, percent-encoded whole, so that nothing
// in it becomes a subject, a body or further recipients; an invalid link
// for an empty address.
QUrl MailLink(const QString& address);

// Receives every accepted request instead of the desktop; its result is the
// open's result. An empty recorder gives the desktop back.
using OpenRecorder = std::function<bool(const QUrl&)>;
void SetOpenRecorder(OpenRecorder recorder);

}  // namespace caelivo::shell

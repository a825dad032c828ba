// app/News.h - the news check at start-up and the two help buttons.
//
// The maker's web site publishes a version file (cv4new.txt, cv4newEN.txt
// for English) whose first line is a whole number, and the news itself as
// rich text (cv4new.rtf, cv4newEN.rtf). CheckNews fetches the version, and
// when it is newer than setting VerzeNew, or the local copy of the news is
// missing, downloads the news into the working directory; a newer version
// opens the news window. Every failure ends the check without a word and
// without a half-written file; VerzeNew moves only once the news file is in
// place or was not needed, so a failed download is tried again next start.
// A download is news only when it is a complete RTF document (IsCompleteRtf)
// as long as the server announced; anything else replaces nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace caelivo {

// Shows the news window (FrmNovinky) unless it is visible. Set by the news
// window; while it is empty the news button stays hidden.
inline std::function<void()> ShowNewsWindow;

class TFrmNovinky;
// Creates the news window owned by `owner` and sets ShowNewsWindow to show
// it (unless it is visible) for as long as it exists.
TFrmNovinky* NewNewsWindow(QWidget* owner);

// "cv4newEN" for English (UiLanguage > 1), else "cv4new".
QString NewsBaseName();
// The version in the first line of a version file: a whole number, with an
// optional UTF-8 byte order mark, blanks around it and CR LF line ends.
std::optional<int> ParseNewsVersion(const QByteArray& file);

// True for one whole RTF document: it starts with "{\rtf", its braces
// balance (escaped braces and \bin data not counted) and it ends with the
// brace that closes the first, followed by nothing but blanks.
bool IsCompleteRtf(const QByteArray& data);

void CheckNews();

}  // namespace caelivo

// platform/richtext/RtfView.h - a read-only view of rich text whose links
// open with the desktop.
//
// Files are read with pictures and HYPERLINK fields; a link is followed by
// a click or, after Tab has brought the focus to it, by Enter, and handed to
// shell::OpenLink (which refuses anything but http, https and mailto). The
// view never navigates itself.
#pragma once

#include "platform/richtext/RtfReader.h"

#include <QTextBrowser>

namespace caelivo::richtext {

class RtfView : public QTextBrowser {
    Q_OBJECT
public:
    explicit RtfView(QWidget* parent = nullptr);

    // The font of text that names none.
    void setDefaultFont(const QFont& font);

    // Replaces the content by the RTF (the readable part of damaged data).
    RtfReadResult loadRtf(const QByteArray& bytes);
    // As loadRtf from a file; a file that cannot be read leaves the view as
    // it was.
    RtfReadResult loadRtfFile(const QString& path);

signals:
    // A link was handed to the desktop (opened is its answer).
    void linkOpened(const QUrl& link, bool opened);

private:
    static RtfReadOptions readOptions();
};

}  // namespace caelivo::richtext

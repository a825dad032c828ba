// platform/richtext/RtfView.cpp - the read-only rich-text view.
#include "platform/richtext/RtfView.h"

#include "platform/shell/DesktopOpen.h"

#include <QTextDocument>

namespace caelivo::richtext {

// Shows RTF by having the reader fill the browser's own document, and turns link clicks into a
// signal instead of navigation.
RtfView::RtfView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // OpenLink runs first, as an argument of the emit, so receivers already get its result.
        emit linkOpened(link, shell::OpenLink(link));
    });
}

void RtfView::setDefaultFont(const QFont& font)
{
    setFont(font);
    document()->setDefaultFont(font);
}

RtfReadOptions RtfView::readOptions()
{
    RtfReadOptions options;
    options.pictures = true;
    options.links = true;
    return options;
}

RtfReadResult RtfView::loadRtf(const QByteArray& bytes)
{
    return ReadRtf(bytes, *document(), readOptions());
}

RtfReadResult RtfView::loadRtfFile(const QString& path)
{
    // A file above 64 * 1024 * 1024 = 67108864 bytes is refused, and the previous content stays on
    // show.
    return LoadRtf(path, *document(), readOptions());
}

}  // namespace caelivo::richtext

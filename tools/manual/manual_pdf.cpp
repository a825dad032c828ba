// tools/manual/manual_pdf.cpp - turns one Markdown source of the user manual
// into an A4 PDF file: a cover page with the contents, then one chapter per
// level-1 heading, each on a new page, with page numbers and the pictures
// the source names. Fonts are embedded by Qt's PDF writer.
//
//   manual_pdf <source.md> <output.pdf>
//
// The source begins with a comment that names the cover's texts:
//   <!--
//   title: Caelivo
//   subtitle: User manual
//   contents: Contents
//   -->
// Pictures are paths relative to the source's folder; a missing picture, a
// missing cover text or a source without chapters fails the build.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString kFont = QStringLiteral("Liberation Sans");
constexpr double kBodyPt = 10.5;
const QColor kHeadingColour(0x1f, 0x3a, 0x5f);
const QColor kGrey(0x60, 0x60, 0x60);
// The chart's pictures are drawn at 96 pixels an inch, as on the screen.
constexpr double kPictureDpi = 96.0;
// A level-2 heading this close to the foot of a page starts the next one.
constexpr double kHeadingFootShare = 0.12;
// Marks the caption paragraph under a picture.
constexpr int kCaptionProperty = QTextFormat::UserProperty + 1;

[[noreturn]] void fail(const QString& text)
{
    std::fprintf(stderr, "manual_pdf: %s\n", qPrintable(text));
    std::exit(1);
}

struct Source {
    std::map<QString, QString> cover;  // title, subtitle, contents
    QString markdown;
};

Source readSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression header(QStringLiteral(R"(\A\s*<!--(.*?)-->)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto m = header.match(text);
    if (!m.hasMatch()) fail(QStringLiteral("%1 does not begin with the cover comment").arg(path));
    Source s;
    for (const QString& line : m.captured(1).split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) s.cover[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed();
    }
    for (const char* key : {"title", "subtitle", "contents"})
        if (s.cover[QString::fromLatin1(key)].isEmpty()) fail(QStringLiteral("%1: no \"%2\" in the cover comment").arg(path, QLatin1String(key)));
    s.markdown = text.mid(m.capturedEnd());
    return s;
}

// Pages in the writer's device pixels: the text area and the foot line
// below it.
struct Page {
    double width;
    double bodyHeight;
    double footHeight;
};

void styleBody(QTextDocument& doc, const QString& sourceDir, const Page& page, double deviceDpi)
{
    const double widthAtPictureDpi = page.width * kPictureDpi / deviceDpi;
    QTextCursor cursor(&doc);
    bool firstChapter = true;
    int chapter = 0;
    // A picture's text from the source goes under it as its caption.
    std::vector<std::pair<int, QString>> captions;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat bf = block.blockFormat();
        const int level = bf.headingLevel();
        if (level > 0) {
            static const double sizes[] = {0, 20, 14, 12, 11, 11, 11};
            QTextCharFormat cf;
            cf.setFontPointSize(sizes[std::min(level, 6)]);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(kHeadingColour);
            // Chapters are numbered, in the contents as on their pages.
            if (level == 1) QTextCursor(block).insertText(QStringLiteral("%1  ").arg(++chapter));
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(cf);
            bf.setTopMargin(level == 1 ? 0 : 14);
            bf.setBottomMargin(level == 1 ? 14 : 6);
            if (level == 1) {
                if (!firstChapter) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                firstChapter = false;
            }
        } else {
            bf.setBottomMargin(6);
            bf.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        }
        // Pictures: loaded from the source's folder, no wider than the page,
        // centred on a line of their own.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString path = QDir(sourceDir).filePath(image.name());
            QImage picture(path);
            if (picture.isNull()) fail(QStringLiteral("missing picture %1").arg(path));
            doc.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            const double scale = std::min(1.0, widthAtPictureDpi / picture.width());
            image.setWidth(picture.width() * scale);
            image.setHeight(picture.height() * scale);
            QTextCursor c(&doc);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(image);
            const QString alt = image.stringProperty(QTextFormat::ImageAltText);
            if (!alt.isEmpty()) captions.push_back({block.position() + block.length() - 1, alt});
            bf.setAlignment(Qt::AlignHCenter);
            bf.setLineHeight(100, QTextBlockFormat::SingleHeight);
            bf.setTopMargin(4);
            bf.setBottomMargin(4);
        }
        cursor.setBlockFormat(bf);
    }
    QTextBlockFormat captionBlock;
    captionBlock.setAlignment(Qt::AlignHCenter);
    captionBlock.setBottomMargin(10);
    captionBlock.setProperty(kCaptionProperty, true);
    QTextCharFormat captionText;
    captionText.setFontPointSize(9);
    captionText.setFontItalic(true);
    captionText.setForeground(kGrey);
    for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.insertBlock(captionBlock, captionText);
        cursor.insertText(it->second);
    }
}

// Tables: thin single rules, room in the cells, the full width of the page,
// the heading row on a light ground.
void styleTables(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat tf = table->format();
            tf.setBorder(0.5);
            tf.setBorderCollapse(true);
            tf.setBorderBrush(kGrey);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setCellPadding(4);
            tf.setCellSpacing(0);
            tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            tf.setTopMargin(4);
            tf.setBottomMargin(8);
            table->setFormat(tf);
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(0, column);
                QTextCharFormat f = cell.format();
                f.setBackground(QColor(0xe8, 0xee, 0xf4));
                cell.setFormat(f);
            }
        }
        styleTables(child);
    }
}

double blockTop(QTextDocument& doc, const QTextBlock& block)
{
    return doc.documentLayout()->blockBoundingRect(block).top();
}

bool isPicture(const QTextBlock& block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) return true;
    return false;
}

bool isCaption(const QTextBlock& block)
{
    return block.isValid() && block.blockFormat().boolProperty(kCaptionProperty);
}

// What must not be split by a page end goes to the next page: a level-2
// heading left alone at the foot of a page, and a picture with its caption
// that would cross the page end.
void keepTogether(QTextDocument& doc, const Page& page)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const double top = blockTop(doc, block);
        const double pageTop = std::floor(top / page.bodyHeight) * page.bodyHeight;
        bool moveOn = false;
        if (block.blockFormat().headingLevel() >= 2) {
            moveOn = top - pageTop >= page.bodyHeight * (1 - kHeadingFootShare);
        } else if (isPicture(block)) {
            const QTextBlock last = isCaption(block.next()) ? block.next() : block;
            moveOn = doc.documentLayout()->blockBoundingRect(last).bottom() > pageTop + page.bodyHeight;
        }
        if (!moveOn) continue;
        // A heading right above a picture goes with it.
        const QTextBlock first = isPicture(block) && block.previous().blockFormat().headingLevel() >= 2 ? block.previous() : block;
        QTextBlockFormat bf = first.blockFormat();
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(bf);
        // A changed page break leaves the layout behind it stale: lay out
        // the whole document again.
        doc.markContentsDirty(0, doc.characterCount());
    }
}

struct Chapter {
    QString title;
    int page;  // 1 is the cover
};

// The chapters with their pages, the body beginning after `frontPages`.
std::vector<Chapter> chaptersOf(QTextDocument& doc, const Page& page, int frontPages)
{
    std::vector<Chapter> chapters;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1)
            chapters.push_back({block.text(), frontPages + 1 + int(std::floor((blockTop(doc, block) + 1) / page.bodyHeight))});
    return chapters;
}

void buildCover(QTextDocument& cover, const Source& s, const std::vector<Chapter>& chapters)
{
    QTextCursor c(&cover);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(120);
    QTextCharFormat big;
    big.setFontPointSize(32);
    big.setFontWeight(QFont::Bold);
    big.setForeground(kHeadingColour);
    c.setBlockFormat(centred);
    c.insertText(s.cover.at(QStringLiteral("title")), big);
    centred.setTopMargin(8);
    centred.setBottomMargin(70);
    QTextCharFormat sub;
    sub.setFontPointSize(16);
    sub.setForeground(kGrey);
    c.insertBlock(centred);
    c.insertText(s.cover.at(QStringLiteral("subtitle")), sub);

    QTextBlockFormat left;
    left.setBottomMargin(10);
    QTextCharFormat heading;
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(kHeadingColour);
    c.insertBlock(left);
    c.insertText(s.cover.at(QStringLiteral("contents")), heading);

    QTextTableFormat tf;
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90), QTextLength(QTextLength::PercentageLength, 10)});
    tf.setCellPadding(3);
    QTextTable* table = c.insertTable(int(chapters.size()), 2, tf);
    QTextCharFormat entry;
    entry.setFontPointSize(12);
    for (int row = 0; row < int(chapters.size()); ++row) {
        QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
        cell.insertText(chapters[row].title, entry);
        cell = table->cellAt(row, 1).firstCursorPosition();
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        cell.setBlockFormat(right);
        cell.insertText(QString::number(chapters[row].page), entry);
    }
}

void drawPage(QPainter& p, QTextDocument& doc, int index, const Page& page)
{
    p.save();
    const QRectF clip(0, index * page.bodyHeight, page.width, page.bodyHeight);
    p.translate(0, -clip.top());
    p.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&p, context);
    p.restore();
}

void drawFoot(QPainter& p, const Page& page, const QString& title, int number)
{
    p.save();
    p.setPen(QPen(kGrey, 0));
    const double y = page.bodyHeight + page.footHeight * 0.35;
    p.drawLine(QPointF(0, y), QPointF(page.width, y));
    p.setFont(QFont(kFont, 9));
    const QRectF band(0, y, page.width, page.footHeight - page.footHeight * 0.35);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
    p.restore();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: manual_pdf <source.md> <output.pdf>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);
    const Source source = readSource(sourcePath);

    const QString partial = outputPath + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 18, 20, 12), QPageLayout::Millimeter);
        writer.setTitle(source.cover.at(QStringLiteral("title")) + QStringLiteral(" – ") + source.cover.at(QStringLiteral("subtitle")));
        writer.setCreator(QStringLiteral("Caelivo"));
        const double dpi = writer.logicalDpiY();
        const double foot = 10 / 25.4 * dpi;  // 10 mm
        const Page page{double(writer.width()), writer.height() - foot, foot};

        QFont font(kFont);
        font.setPointSizeF(kBodyPt);
        QTextDocument body;
        body.setDefaultFont(font);
        body.documentLayout()->setPaintDevice(&writer);
        body.setDocumentMargin(0);
        body.setMarkdown(source.markdown, QTextDocument::MarkdownDialectGitHub);
        styleBody(body, QFileInfo(sourcePath).absolutePath(), page, dpi);
        styleTables(body.rootFrame());
        body.setPageSize(QSizeF(page.width, page.bodyHeight));
        keepTogether(body, page);
        if (chaptersOf(body, page, 1).empty()) fail(QStringLiteral("%1 has no chapters").arg(sourcePath));

        // The cover with the contents, on as many pages as the contents
        // need: the chapters' pages follow from that number.
        std::unique_ptr<QTextDocument> cover;
        for (int frontPages = 1; !cover || cover->pageCount() != frontPages;) {
            if (cover) frontPages = cover->pageCount();
            cover = std::make_unique<QTextDocument>();
            cover->setDefaultFont(font);
            cover->documentLayout()->setPaintDevice(&writer);
            cover->setDocumentMargin(0);
            buildCover(*cover, source, chaptersOf(body, page, frontPages));
            cover->setPageSize(QSizeF(page.width, page.bodyHeight));
        }

        QPainter painter;
        if (!painter.begin(&writer)) fail(QStringLiteral("cannot write %1").arg(partial));
        const QString footTitle = writer.title();
        int number = 0;
        for (auto* doc : {cover.get(), &body})
            for (int i = 0; i < doc->pageCount(); ++i) {
                if (++number > 1) writer.newPage();
                drawPage(painter, *doc, i, page);
                if (number > 1) drawFoot(painter, page, footTitle, number);
            }
        if (!painter.end()) {
            QFile::remove(partial);
            fail(QStringLiteral("cannot write %1").arg(partial));
        }
    }
    QFile::remove(outputPath);
    if (!QFile::rename(partial, outputPath)) fail(QStringLiteral("cannot write %1").arg(outputPath));
    return 0;
}

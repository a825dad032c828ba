// platform/richtext/TextExport.cpp - a document saved as plain text or PDF.
#include "platform/richtext/TextExport.h"

#include "platform/richtext/CharProps.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace caelivo::richtext {

// Turns a document into UTF-8 text or into PDF pages, in memory or in a file. Both PDF functions
// hand an open device to RenderPdf, which lays out a clone at the writer's resolution and leaves
// the given document as it was. The layout is one tall strip: each page paints it again, shifted
// up by whole body heights and clipped to its own slice, then adds the page number.
QString PlainText(const QTextDocument& document)
{
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

SaveResult SaveText(const QTextDocument& document, const QString& path)
{
    return SaveBytes(PlainText(document).toUtf8(), path);
}

namespace {

void RenderPdf(QIODevice& device, const QTextDocument& document, const PdfPageSetup& setup)
{
    {
        // The painter is declared after the writer and so is destroyed first, which finishes the
        // PDF. Both are gone at the inner closing brace, before a caller uses the bytes or checks
        // the file.
        QPdfWriter writer(&device);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins of its own the writer reports the whole sheet as its size; the body and
        // the number box are cut out of that below.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setCreator(QStringLiteral("Caelivo"));
        // At 1200 dots per inch this is about 16.67, so a 20 point margin takes about 333 dots.
        const double dotsPerPoint = writer.resolution() / 72.0;
        const QRectF page(0, 0, writer.width(), writer.height());
        const QRectF body = page.adjusted(setup.margins.left() * dotsPerPoint, setup.margins.top() * dotsPerPoint,
                                          -setup.margins.right() * dotsPerPoint,
                                          -setup.margins.bottom() * dotsPerPoint);

        // A copy laid out for the writer, page by page at the body's size.
        std::unique_ptr<QTextDocument> copy(document.clone());
        // The section rules are drawn below as black lines one pixel (0.75
        // point) thick through the middle of their empty paragraphs: the
        // layout's own ruler is a hairline in the palette's colour.
        QList<QTextBlock> ruleBlocks;
        for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            if (!HasRule(format)) continue;
            format.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            // setBlockFormat replaces the whole format; a merge would leave the cleared property
            // in place.
            QTextCursor(block).setBlockFormat(format);
            ruleBlocks.append(block);
        }
        // Fonts are measured for this device. Without it the text would be laid out at another
        // resolution than the body's size, which is in the writer's dots.
        copy->documentLayout()->setPaintDevice(&writer);
        copy->setPageSize(body.size());
        const int pages = std::max(1, copy->pageCount());
        QList<QLineF> rules;
        for (const QTextBlock& block : ruleBlocks) {
            // Asked only now that the page size is set, since that moves the blocks. The y is
            // counted from the top of the whole strip, not of a page.
            const QRectF r = copy->documentLayout()->blockBoundingRect(block);
            rules.append(QLineF(0, r.center().y(), body.width(), r.center().y()));
        }
        QPen rulePen(Qt::black);
        rulePen.setWidthF(0.75 * dotsPerPoint);

        QPainter painter(&writer);
        QFont numberFont(setup.numberFamily);
        numberFont.setPointSizeF(setup.numberPoints);
        // With the default setup the box starts 5 points below the body and is 50 - 5 - 5 = 40
        // points high.
        const QRectF numberBox(setup.numberMargins.left() * dotsPerPoint,
                               body.bottom() + setup.numberMargins.top() * dotsPerPoint,
                               page.width() - (setup.numberMargins.left() + setup.numberMargins.right()) * dotsPerPoint,
                               page.height() - body.bottom()
                                   - (setup.numberMargins.top() + setup.numberMargins.bottom()) * dotsPerPoint);
        for (int i = 0; i < pages; ++i) {
            // The writer begins with a page already open; a call for the first one would leave a
            // blank sheet in front.
            if (i > 0) writer.newPage();
            painter.save();
            // For i = 2 and a body 1000 dots high, the strip's y = 2000 lands on the body's top
            // edge. The clip below is in these shifted coordinates.
            painter.translate(body.left(), body.top() - i * body.height());
            const QRectF visible(0, i * body.height(), body.width(), body.height());
            painter.setClipRect(visible);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = visible;
            context.palette.setColor(QPalette::Text, Qt::black);
            context.palette.setColor(QPalette::Dark, Qt::black);  // the section rules
            copy->documentLayout()->draw(&painter, context);
            painter.setPen(rulePen);
            for (const QLineF& rule : rules)
                if (visible.contains(rule.p1())) painter.drawLine(rule);
            // Drops the shift and the clip; the number lies outside the body and would otherwise
            // be cut off.
            painter.restore();
            painter.setFont(numberFont);
            painter.setPen(Qt::black);
            painter.drawText(numberBox, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(i + 1));
        }
    }
}

}  // namespace

QByteArray WritePdf(const QTextDocument& document, const PdfPageSetup& setup)
{
    QByteArray bytes;
    // The writer appends in small pieces: room up front spares the copies.
    bytes.reserve(1 << 20);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RenderPdf(buffer, document, setup);
    return bytes;
}

SaveResult SavePdf(const QTextDocument& document, const QString& path, const PdfPageSetup& setup)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    RenderPdf(file, document, setup);
    // Painting reports no write errors, so the file itself is asked.
    if (file.error() != QFileDevice::NoError) {
        // Copied first, because cancelWriting puts its own text in place of the error.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace caelivo::richtext

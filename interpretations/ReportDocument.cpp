// interpretations/ReportDocument.cpp - writing the report's runs into a document.
#include "interpretations/ReportDocument.h"

#include "platform/richtext/CharProps.h"
#include "platform/richtext/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace caelivo {

DocumentReportSink::DocumentReportSink(QTextDocument& document) : cursor_(&document)
{
    cursor_.movePosition(QTextCursor::End);
}

DocumentReportSink::DocumentReportSink(const QTextCursor& cursor) : cursor_(cursor) {}

QTextCharFormat DocumentReportSink::formatOf(RunKind kind) const
{
    QTextCharFormat f;
    const QFont base = cursor_.document()->defaultFont();
    f.setFontFamilies({base.family()});
    const auto sized = [&f](int points, bool bold, bool italic = false) {
        f.setFontPointSize(points);
        f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(italic);
    };
    switch (kind) {
    case RunKind::Title: sized(24, true); break;
    case RunKind::SectionHeading: sized(20, true); break;
    case RunKind::ItemHeading: sized(18, true); break;
    case RunKind::DataLine: sized(18, false); break;
    case RunKind::TreeName: sized(20, false); break;
    case RunKind::Note: sized(12, false, true); break;
    default: sized(int(base.pointSizeF() > 0 ? base.pointSizeF() : 14), false); break;
    }
    return f;
}

void DocumentReportSink::add(RunKind kind, const QString& text)
{
    switch (kind) {
    case RunKind::LineBreak: {
        QTextBlockFormat plain;
        cursor_.insertBlock(plain, formatOf(RunKind::Body));
        return;
    }
    case RunKind::Rule: {
        // A paragraph of its own carries the line, so the text around it
        // keeps its paragraphs.
        if (!cursor_.block().text().isEmpty()) cursor_.insertBlock(QTextBlockFormat(), formatOf(RunKind::Body));
        QTextBlockFormat rule = cursor_.blockFormat();
        richtext::SetRule(rule);
        cursor_.setBlockFormat(rule);
        cursor_.insertBlock(QTextBlockFormat(), formatOf(RunKind::Body));
        return;
    }
    case RunKind::Picture: insertPicture(text); return;
    case RunKind::Text: {
        // Plain text: markup characters stay as they are, every line its
        // own paragraph.
        const QTextCharFormat f = formatOf(RunKind::Body);
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const QStringList lines = plain.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) cursor_.insertBlock(QTextBlockFormat(), f);
            cursor_.insertText(lines[i], f);
        }
        return;
    }
    default: {
        QString single = text;
        single.replace(u'\n', u' ').replace(u'\r', u' ');
        cursor_.insertText(single, formatOf(kind));
        return;
    }
    }
}

void DocumentReportSink::insertPicture(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = in.readAll();
    const QSize size = ReportPictureSize(QImage::fromData(bytes).size());
    if (size.isEmpty()) return;
    richtext::InsertPicture(cursor_, bytes, QSizeF(size));
}

QSize ReportPictureSize(const QSize& own)
{
    if (own.width() <= 0 || own.height() <= 0) return {};
    const double height = std::nearbyint(double(kReportPictureWidth) / own.width() * own.height());
    return QSize(kReportPictureWidth, int(height));
}

}  // namespace caelivo

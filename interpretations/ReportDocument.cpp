// interpretations/ReportDocument.cpp - writing the report's runs into a document.
#include "interpretations/ReportDocument.h"

#include <QFile>
#include <QImage>

#include <cmath>

namespace caelivo {

namespace {

// Turns the report's runs into calls on the rich-text writer, so that a report lands in a document
// or at a cursor. The add method sends breaks, rules, pictures and multi-line text to their own
// writer calls; styleOf maps the remaining kinds to a text style, with Body as the fallback.
// Pictures are read from file and scaled to the fixed report width first.
richtext::RunStyle styleOf(RunKind kind)
{
    switch (kind) {
    case RunKind::Title: return richtext::RunStyle::Title;
    case RunKind::SectionHeading: return richtext::RunStyle::SectionHeading;
    case RunKind::ItemHeading: return richtext::RunStyle::ItemHeading;
    case RunKind::DataLine: return richtext::RunStyle::DataLine;
    case RunKind::TreeName: return richtext::RunStyle::SectionRegular;
    case RunKind::Note: return richtext::RunStyle::Note;
    default: return richtext::RunStyle::Body;
    }
}

}  // namespace

DocumentReportSink::DocumentReportSink(QTextDocument& document) : writer_(document) {}

DocumentReportSink::DocumentReportSink(const QTextCursor& cursor) : writer_(cursor) {}

void DocumentReportSink::add(RunKind kind, const QString& text)
{
    switch (kind) {
    case RunKind::LineBreak: writer_.lineBreak(); return;
    case RunKind::Rule: writer_.rule(); return;
    case RunKind::Picture: insertPicture(text); return;
    case RunKind::Text: writer_.multiLineText(text); return;
    default: writer_.text(styleOf(kind), text); return;
    }
}

void DocumentReportSink::insertPicture(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = in.readAll();
    // Data that can't be decoded gives a null image of size 0 by 0, which comes back empty and is
    // skipped like an unreadable file.
    const QSize size = ReportPictureSize(QImage::fromData(bytes).size());
    if (size.isEmpty()) return;
    writer_.picture(bytes, QSizeF(size));
}

QSize ReportPictureSize(const QSize& own)
{
    // Also keeps the division below from dividing by zero.
    if (own.width() <= 0 || own.height() <= 0) return {};
    // An 800 by 600 picture gives 412.5, which rounds to the even 412. A 2000 by 1 picture rounds
    // to height 0, so insertPicture leaves it out.
    const double height = std::nearbyint(double(kReportPictureWidth) / own.width() * own.height());
    return QSize(kReportPictureWidth, int(height));
}

}  // namespace caelivo

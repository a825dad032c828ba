// platform/richtext/TextExport.h - a document saved as plain text or PDF.
#pragma once

#include "platform/richtext/RtfWriter.h"

#include <QMarginsF>
#include <QString>

class QTextDocument;

namespace caelivo::richtext {

// The document's text without pictures (no U+FFFC), paragraphs and line
// breaks as "\n", no-break spaces as spaces.
QString PlainText(const QTextDocument& document);
// PlainText as UTF-8 through QSaveFile.
SaveResult SaveText(const QTextDocument& document, const QString& path);

struct PdfPageSetup {
    // Page margins in points: left, top, right, bottom.
    QMarginsF margins{20, 50, 20, 50};
    // The page number's box inside the bottom margin, insets in points.
    QMarginsF numberMargins{10, 5, 10, 5};
    QString numberFamily = QStringLiteral("Liberation Sans");
    double numberPoints = 10;
};

// The document on A4 pages, laid out page by page with the number of each
// page ("1", "2", ...) centred in its footer; the fonts are embedded.
QByteArray WritePdf(const QTextDocument& document, const PdfPageSetup& setup = {});
SaveResult SavePdf(const QTextDocument& document, const QString& path, const PdfPageSetup& setup = {});

}  // namespace caelivo::richtext

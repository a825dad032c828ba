// interpretations/ReportDocument.h - the report's styled runs written into a
// rich-text document.
//
// Every run takes the family of the document's default font; sizes and
// styles by kind: title 24 bold, section heading 20 bold, item heading 18
// bold, data line 18, tree name 20, note 12 italic, body and text in the
// default font. A line break starts a new paragraph; a rule is a paragraph
// of its own with a black line of one pixel below it; text of several lines
// goes in as plain text, one paragraph per line; a picture is inserted 550
// pixels wide with its own proportions.
#pragma once

#include "interpretations/ReportBuilder.h"

#include <QTextCursor>

class QTextDocument;

namespace caelivo {

// The width of the chart picture in the report, in pixels.
inline constexpr int kReportPictureWidth = 550;

class DocumentReportSink : public ReportSink {
public:
    // Appends at the end of `document`.
    explicit DocumentReportSink(QTextDocument& document);
    // Writes at the cursor (a picture inserted at the caret).
    explicit DocumentReportSink(const QTextCursor& cursor);

    void add(RunKind kind, const QString& text = {}) override;

private:
    QTextCharFormat formatOf(RunKind kind) const;
    void insertPicture(const QString& file);

    QTextCursor cursor_;
};

// The shown size of a picture in the report: 550 wide, the height in
// proportion rounded half to even; empty for a picture without width.
QSize ReportPictureSize(const QSize& own);

}  // namespace caelivo

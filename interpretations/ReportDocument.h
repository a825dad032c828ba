// interpretations/ReportDocument.h - the report's styled runs written into a
// rich-text document.
//
// The runs go through the rich-text layer's styled-run writer (the
// document's font family; title 24 bold, section heading 20 bold, item
// heading 18 bold, data line 18, tree name 20, note 12 italic, body 14; a
// line break a new paragraph; a rule a paragraph of its own with a black
// line of one pixel below it; text always plain). A picture is inserted 550
// pixels wide with its own proportions.
#pragma once

#include "interpretations/ReportBuilder.h"

#include "platform/richtext/StyledRuns.h"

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
    void insertPicture(const QString& file);

    richtext::StyledRunWriter writer_;
};

// The shown size of a picture in the report: 550 wide, the height in
// proportion rounded half to even; empty for a picture without width.
QSize ReportPictureSize(const QSize& own);

}  // namespace caelivo

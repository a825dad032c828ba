// The grid: its model keeps texts, comments and merges through size changes;
// the cell mark-up knows three tags only; fixed rows stay in view; hidden
// columns take no room; clicks, sizing by mouse and editing reach the right
// cell; layouts, banding and comment markers show in the painted pixels.
#include "platform/ui/Grid.h"
#include "platform/ui/GridHtml.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>

namespace caelivo::ui {
namespace {

// Every cell holds its own "column,row", so a text read back tells where it came from. With 80 x
// 20 cells and no scrolling, cell (c, r) starts at x = 80c, y = 20r, and the mouse points in the
// tests are worked out from that.
std::unique_ptr<Grid> makeGrid(int columns, int rows)
{
    auto grid = std::make_unique<Grid>();
    grid->resize(400, 300);
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->setDefaultColumnWidth(80);
    grid->setDefaultRowHeight(20);
    // The texts come after both counts are set, because a text for a cell outside the grid is
    // ignored.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid->setCell(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    return grid;
}

QImage paint(Grid& grid)
{
    grid.show();
    // Grabs the viewport, not the whole widget, so that pixel positions in the image match the
    // rectangles from cellRect without a frame offset.
    return grid.viewport()->grab().toImage();
}

TEST(GridHtml, OnlyTheThreeTagsAreMarkup)
{
    using L = QList<HtmlLine>;
    // Each line is a list of runs, a run being a text and its bold flag. Tags match in either
    // case, other tags and entities stay as text, and bold left open goes on past a line break. A
    // break at the end adds an empty line, and an empty text is one line without runs.
    const struct {
        const char* text;
        L lines;
    } cases[] = {
        {"plain", {{{"plain", false}}}},
        {"<b>bold</b> tail", {{{"bold", true}, {" tail", false}}}},
        {"one<br>two", {{{"one", false}}, {{"two", false}}}},
        {"<B>X</B><BR>", {{{"X", true}}, {}}},
        {"a < b & c > d", {{{"a < b & c > d", false}}}},
        {"<i>x</i>&amp;", {{{"<i>x</i>&amp;", false}}}},
        {"<b>open<br>still bold", {{{"open", true}}, {{"still bold", true}}}},
        {"", {{}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCellHtml(QString::fromUtf8(c.text)), c.lines) << c.text;

    EXPECT_EQ(CellPlainText(u"<b>Mon</b><br>1 < 2 &"_qs), u"Mon\n1 < 2 &");
    EXPECT_TRUE(HasCellMarkup(u"x<BR>y"_qs));
    // The whole tag name has to match: "<bold>" begins like "<b>" but is plain text.
    EXPECT_FALSE(HasCellMarkup(u"<p>x</p> & <bold>"_qs));
}

TEST(Grid, SizeChangesKeepWhatStillFitsAndDropTheRest)
{
    auto grid = makeGrid(4, 5);
    grid->setComment(3, 1, u"far right"_qs);
    grid->setComment(0, 1, u"kept"_qs);
    // Arguments are column, row, columns and, when given, rows. This one covers columns 2 and 3 of
    // row 0; the next covers columns 0-1 of rows 2-3.
    grid->mergeCells(2, 0, 2);   // reaches column 3
    grid->mergeCells(0, 2, 2, 2);

    // Columns 0 to 2 remain. The merge that reached column 3 is dropped whole, not cut to one
    // cell, and the comment in column 3 goes with its column.
    grid->setColumnCount(3);
    EXPECT_EQ(grid->cell(2, 4), u"2,4");
    EXPECT_EQ(grid->cell(3, 4), u"");
    EXPECT_FALSE(grid->hasComment(3, 1));
    EXPECT_EQ(grid->comment(0, 1), u"kept");
    // Stops the test if the list is empty, as front() on an empty list is undefined.
    ASSERT_EQ(grid->merges().size(), 1);
    EXPECT_EQ(grid->merges().front(), (CellRange{0, 2, 2, 2}));

    grid->setRowCount(3);   // the block of rows 2-3 no longer fits
    EXPECT_TRUE(grid->merges().isEmpty());
    grid->setRowCount(5);
    EXPECT_EQ(grid->cell(0, 4), u"") << "rows that come back start empty";
    // Writing outside the grid does nothing, and reading there gives an empty text, so callers get
    // no error from either.
    grid->setCell(9, 9, u"outside"_qs);
    EXPECT_EQ(grid->cell(9, 9), u"");
}

TEST(Grid, MergesReplaceOverlapsAndAnswerForEveryCoveredCell)
{
    auto grid = makeGrid(8, 12);
    // The four-pillars layout: heading pairs, halves, a full row.
    grid->mergeCells(0, 0, 2);
    grid->mergeCells(2, 0, 2);
    grid->mergeCells(0, 3, 4);
    grid->mergeCells(4, 3, 4);
    grid->mergeCells(0, 4, 8);
    grid->mergeCells(5, 5, 1, 1);      // one cell: no merge
    grid->mergeCells(7, 11, 2);        // leaves the grid: ignored
    // Five of the seven calls above leave a merge. Asking for a covered cell, such as (1, 0),
    // gives the range of the whole merge, as column, row, columns, rows.
    EXPECT_EQ(grid->merges().size(), 5);
    EXPECT_EQ(grid->cellRange(1, 0), (CellRange{0, 0, 2, 1}));
    EXPECT_EQ(grid->cellRange(7, 4), (CellRange{0, 4, 8, 1}));
    EXPECT_EQ(grid->cellRange(5, 5), (CellRange{5, 5, 1, 1}));

    // The new merge takes columns 1-2 and so touches the pairs 0-1 and 2-3. Both are dissolved,
    // which leaves columns 0 and 3 as single cells.
    grid->mergeCells(1, 0, 2);         // overlaps both heading pairs
    EXPECT_EQ(grid->cellRange(0, 0), (CellRange{0, 0, 1, 1}));
    EXPECT_EQ(grid->cellRange(3, 0), (CellRange{3, 0, 1, 1}));
    EXPECT_EQ(grid->cellRange(2, 0), (CellRange{1, 0, 2, 1}));
    // Splitting works from any cell of a merge, here the sixth of the full row. The count goes
    // from 5 to 4 with the overlap above (two out, one in) and to 3 here.
    grid->splitCells(5, 4);
    EXPECT_EQ(grid->cellRange(5, 4), (CellRange{5, 4, 1, 1}));
    EXPECT_EQ(grid->merges().size(), 3);
}

TEST(Grid, AClickNamesTheCellUnderTheMouseEvenWhenScrolled)
{
    auto grid = makeGrid(6, 200);
    grid->setFixedRows(1);
    grid->setColumnWidth(1, 0);   // hidden: takes no room
    grid->mergeCells(3, 5, 2);
    grid->show();
    QSignalSpy clicks(grid.get(), &Grid::cellClicked);

    // With column 1 hidden, column 2 starts at x = 80 and column 4 at x = 240. So x = 90 is column
    // 2, and x = 250 is column 4, which the merge answers for as column 3.
    const struct {
        const char* what;
        QPoint at;
        int column, row;
    } cases[] = {
        {"first cell", {10, 5}, 0, 0},
        {"after the hidden column", {90, 25}, 2, 1},
        {"covered cell of a merge", {4 * 80 - 80 + 10, 5 * 20 + 5}, 3, 5},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that exactly one signal belongs to this click and index 0 is
        // the right one.
        clicks.clear();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, c.at);
        ASSERT_EQ(clicks.size(), 1) << c.what;
        EXPECT_EQ(clicks[0][0].toInt(), c.column) << c.what;
        EXPECT_EQ(clicks[0][1].toInt(), c.row) << c.what;
    }

    // About 15 rows of 20 pixels fit into the view, so the top row must lie close to 150; the
    // bound of 100 is deliberately loose.
    grid->scrollToCell(0, 150);
    EXPECT_LE(grid->topRow(), 150);
    EXPECT_GT(grid->topRow(), 100);
    int column = -1, row = -1;
    ASSERT_TRUE(grid->cellAt({10, 5}, &column, &row));
    EXPECT_EQ(row, 0) << "the fixed header row stays on top";
    ASSERT_TRUE(grid->cellAt({10, 25}, &column, &row));
    EXPECT_EQ(row, grid->topRow());
    const QRect target = grid->cellRect(0, 150);
    EXPECT_FALSE(target.isEmpty());
    // The target has to start below the 20-pixel header row; a cell hidden behind it would not
    // count as scrolled into view.
    EXPECT_GE(target.top(), 20);
    EXPECT_LE(target.bottom(), grid->viewport()->height());

    // A fixed column stays on the left while the others scroll under it.
    grid->setFixedColumns(1);
    // Column 5 is now wider than the 400-pixel grid, so the view has to scroll sideways and its
    // right edge falls inside that column.
    grid->setColumnWidth(5, 600);
    grid->scrollToCell(5, 150);
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    ASSERT_TRUE(grid->cellAt({10, 25}, &column, &row));
    EXPECT_EQ(column, 0);
    ASSERT_TRUE(grid->cellAt({grid->viewport()->width() - 5, 25}, &column, &row));
    EXPECT_EQ(column, 5);
    clicks.clear();
    // x = 100 lies just past the 80-pixel fixed column. Unscrolled it would be column 2, so the
    // answer 5 shows that the scroll offset is counted in.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, {100, 25});
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 5) << "the scrolled column under the mouse";
}

TEST(Grid, ColumnsAreSizedByDraggingTheirBorderInTheHeader)
{
    auto grid = makeGrid(3, 4);
    grid->show();
    QSignalSpy resized(grid.get(), &Grid::columnResized);
    auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
        // The move is built by hand so that it reports the left button as held, as during a real
        // drag.
        QMouseEvent move(QEvent::MouseMove, to, grid->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(grid->viewport(), &move);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
    };
    drag({80, 10}, {120, 10});
    EXPECT_EQ(grid->columnWidth(0), 80) << "sizing is off unless asked for";
    grid->setColumnSizing(true);
    // The press lands on the right border of column 0 and moves 40 pixels, so the width goes from
    // 80 to 120. One signal is expected for the whole drag.
    drag({80, 10}, {120, 10});
    EXPECT_EQ(grid->columnWidth(0), 120);
    ASSERT_EQ(resized.size(), 1);
    // The border is now at x = 120, but y = 50 is row 2, outside the header.
    drag({120, 50}, {160, 50});
    EXPECT_EQ(grid->columnWidth(0), 120) << "body rows do not size columns";
}

TEST(Grid, AStretchedColumnFillsTheViewButNeverShrinks)
{
    auto grid = makeGrid(3, 3);
    grid->setStretchColumn(2);
    grid->show();
    const int view = grid->viewport()->width();
    // QRect::right() is the last pixel inside, hence view - 1. The columns' own 240 pixels are
    // less than the view, so the last one is shown wider while columnWidth still gives 80.
    EXPECT_EQ(grid->cellRect(2, 1).right(), view - 1);
    EXPECT_EQ(grid->columnWidth(2), 80) << "the exports keep its own width";
    grid->resize(150, 300);
    EXPECT_EQ(grid->totalWidth(), 3 * 80) << "narrower than the columns: no stretch";
}

TEST(Grid, EditingOnlyWhenNotReadOnlyAndEscDropsTheEdit)
{
    auto grid = makeGrid(3, 4);
    grid->show();
    const QPoint cell11 = grid->cellRect(1, 1).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell11);
    EXPECT_EQ(grid->viewport()->findChild<QLineEdit*>(), nullptr) << "read-only by default";

    grid->setReadOnly(false);
    QSignalSpy edited(grid.get(), &Grid::cellEdited);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell11);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(u"new"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->cell(1, 1), u"new");
    EXPECT_EQ(edited.size(), 1);

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell11);
    editor = nullptr;
    // The editor of the first edit may still be a child of the viewport, so the one in use is
    // found by being visible.
    for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setText(u"dropped"_qs);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(grid->cell(1, 1), u"new");
}

TEST(Grid, LayoutHookBandingAndCommentMarkersShowInThePixels)
{
    auto grid = makeGrid(4, 6);
    grid->setBanding(true);
    grid->setBandColor(QColor(0, 0, 255));
    // The hook fills a cell in row 2, which is also banded, so the pixel check shows which of the
    // two colours wins.
    grid->setCellLayoutHook([](int column, int row, CellLayout& layout) {
        if (column == 2 && row == 2)
            layout.fill = QColor(0, 200, 0);
        layout.alignment = row == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
    });
    grid->setComment(3, 3, u"note"_qs);
    grid->setCommentColor(3, 3, QColor(135, 206, 235));
    // The texts are cleared because the checks sample the centre of a cell, where a letter would
    // hide the background.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            grid->setCell(c, r, QString());

    EXPECT_EQ(grid->cellLayout(1, 0).alignment, Qt::AlignCenter);
    // No fixed rows were set here, so this also shows that a grid starts with row 0 fixed. Banding
    // counts from the row after it.
    EXPECT_TRUE(grid->cellLayout(1, 0).fixed);
    EXPECT_EQ(grid->cellLayout(1, 3).alignment, Qt::AlignRight | Qt::AlignVCenter);

    const QImage image = paint(*grid);
    auto at = [&](int column, int row, int dx = 0, int dy = 0) {
        const QRect r = grid->cellRect(column, row);
        return image.pixelColor(r.center() + QPoint(dx, dy));
    };
    EXPECT_EQ(at(0, 1), QColor(Qt::white)) << "first body row";
    EXPECT_EQ(at(0, 2), QColor(0, 0, 255)) << "second body row is banded";
    EXPECT_EQ(at(2, 2), QColor(0, 200, 0)) << "the hook's fill wins";
    EXPECT_EQ(at(0, 0), grid->fixedColor());
    const QRect commented = grid->cellRect(3, 3);
    // The marker sits in the cell's top right corner, so it is sampled two pixels in from the
    // right and one down.
    EXPECT_EQ(image.pixelColor(commented.right() - 2, commented.top() + 1), QColor(135, 206, 235));

    // The comment's text is the cell's tool tip; a cell without one has none.
    for (const auto& [cell, tip] : {std::pair{QPoint(2, 3), QString()}, std::pair{QPoint(3, 3), u"note"_qs}}) {
        const QPoint at = grid->cellRect(cell.x(), cell.y()).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        // The tool tip request is sent straight to the viewport, which saves waiting for the hover
        // delay. A tip that is not visible counts as empty.
        QApplication::sendEvent(grid->viewport(), &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), tip);
    }
}

TEST(Grid, UpdatesAreHeldBackUntilTheOutermostEnd)
{
    auto grid = makeGrid(3, 2);
    grid->show();
    const int before = grid->verticalScrollBar()->maximum();
    // Two begins need two ends: after the first end the scroll bar still has its old range.
    grid->beginUpdate();
    grid->beginUpdate();
    grid->setRowCount(5000);
    grid->endUpdate();
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), before);
    grid->endUpdate();
    // The bar counts pixels: 5000 rows of 20 make 100000, less the height of the view. The grid is
    // 300 high, so 400 leaves some room.
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 5000 * 20 - 400);
    grid->endUpdate();  // an unmatched end does nothing
    EXPECT_FALSE(grid->isUpdating());
}

}  // namespace
}  // namespace caelivo::ui

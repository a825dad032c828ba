// platform/ui/Grid.cpp - model, geometry, painting and mouse handling of the grid.
#include "platform/ui/Grid.h"

#include "platform/ui/GridHtml.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>

#include <algorithm>

namespace caelivo::ui {

namespace {

// Holds a table of texts in one row-major array and paints it cell by cell, with fixed rows and
// columns that stay put while the rest scrolls. Setters that alter sizes mark the offsets stale
// and call changed(), which adjusts the scroll bars and repaints, or waits for the outermost
// endUpdate(). The offsets, running sums of widths and heights, are rebuilt on demand and serve
// painting, hit testing and scrolling alike. Merged blocks are reached through an index from each
// covered cell, and mouse and painting code work with the block's first cell. Editing lays one
// line edit over a cell, and finishEditing() is the single way out of it.
constexpr int kTextMargin = 3;        // pixels between a cell's border and its text
constexpr int kResizeGrip = 3;        // pixels either side of a column border
constexpr int kMarkerSize = 6;        // the comment marker's side
constexpr int kMinSizedWidth = 8;     // a column sized by mouse keeps this much

// The index i with offsets[i] <= pos < offsets[i + 1] (offsets ascending,
// one more entry than items); -1 outside.
int indexAt(const std::vector<int>& offsets, int pos)
{
    if (offsets.size() < 2 || pos < 0 || pos >= offsets.back())
        return -1;
    // With offsets 0, 50, 50, 80 the second item is hidden; position 50 finds the entry 80, and
    // one back is item 2, the shown one.
    auto it = std::upper_bound(offsets.begin(), offsets.end(), pos);
    int i = int(it - offsets.begin()) - 1;
    // Hidden items have no extent: take the last one starting here that is shown.
    return std::clamp(i, 0, int(offsets.size()) - 2);
}

}  // namespace

Grid::Grid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over a column border.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(defaultRowHeight_);
    defaultRowHeight_ = std::max(defaultRowHeight_, QFontMetrics(font()).height() + 6);
    // Leaves each offset list with at least its leading 0, which fixedWidth() and fixedHeight()
    // index even in an empty grid.
    rebuildOffsets();
}

Grid::~Grid() = default;

// --- size and texts ---------------------------------------------------------

void Grid::setColumnCount(int columns)
{
    columns = std::max(0, columns);
    if (columns == columnCount_)
        return;
    // A cell's place depends on the column count, so the texts must move to a new array: going
    // from 3 to 4 columns, column 1 of row 2 moves from index 7 to 9.
    std::vector<QString> cells(std::size_t(columns) * std::size_t(rowCount_));
    const int keep = std::min(columns, columnCount_);
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < keep; ++c)
            cells[std::size_t(r) * columns + c] = std::move(cells_[std::size_t(r) * columnCount_ + c]);
    cells_ = std::move(cells);
    columnCount_ = columns;
    // A width of -1 stands for the default width, so new columns follow later changes of the
    // default.
    columnWidths_.resize(std::size_t(columns), -1);
    // The upper 32 bits of a comment's key are its column, the lower 32 its row.
    for (auto it = comments_.begin(); it != comments_.end();)
        it = int(it.key() >> 32) >= columns ? comments_.erase(it) : std::next(it);
    // A block that no longer fits is dropped whole, not trimmed. The rest are merged again from
    // scratch because mergeIndex_ holds positions in merges_, which shift when a block goes.
    QList<CellRange> kept;
    for (const CellRange& m : std::as_const(merges_))
        if (m.column + m.columns <= columns)
            kept.append(m);
    if (kept.size() != merges_.size()) {
        clearMerges();
        for (const CellRange& m : kept)
            mergeCells(m.column, m.row, m.columns, m.rows);
    }
    if (currentColumn_ >= columns)
        setCurrentCell(-1, -1);
    offsetsValid_ = false;
    changed();
}

void Grid::setRowCount(int rows)
{
    rows = std::max(0, rows);
    if (rows == rowCount_)
        return;
    // Rows lie one after another, so a change of their number only cuts or extends the end of the
    // array and the remaining texts keep their index.
    cells_.resize(std::size_t(rows) * std::size_t(columnCount_));
    if (rows < rowCount_) {
        // Cells that come back later start empty.
        for (auto it = comments_.begin(); it != comments_.end();)
            it = int(quint32(it.key())) >= rows ? comments_.erase(it) : std::next(it);
        QList<CellRange> kept;
        for (const CellRange& m : std::as_const(merges_))
            if (m.row + m.rows <= rows)
                kept.append(m);
        if (kept.size() != merges_.size()) {
            clearMerges();
            for (const CellRange& m : kept)
                mergeCells(m.column, m.row, m.columns, m.rows);
        }
    }
    // Set only after the merges are rebuilt; mergeCells() checks against the old, larger count,
    // which the kept blocks also satisfy.
    rowCount_ = rows;
    rowHeights_.resize(std::size_t(rows), -1);
    if (currentRow_ >= rows)
        setCurrentCell(-1, -1);
    offsetsValid_ = false;
    changed();
}

QString Grid::cell(int column, int row) const
{
    if (!inside(column, row))
        return {};
    return cells_[std::size_t(row) * columnCount_ + column];
}

void Grid::setCell(int column, int row, const QString& text)
{
    if (!inside(column, row))
        return;
    cells_[std::size_t(row) * columnCount_ + column] = text;
    // A text never changes a width or height, so a repaint is enough and the scroll bars are left
    // alone.
    repaintCells();
}

void Grid::clearCells()
{
    std::fill(cells_.begin(), cells_.end(), QString());
    comments_.clear();
    changed();
}

// --- comments ---------------------------------------------------------------

QString Grid::comment(int column, int row) const
{
    auto it = comments_.constFind(key(column, row));
    return it == comments_.cend() ? QString() : it->text;
}

bool Grid::hasComment(int column, int row) const
{
    return comments_.contains(key(column, row));
}

void Grid::setComment(int column, int row, const QString& text)
{
    if (!inside(column, row))
        return;
    // An empty text removes the whole entry, its colour included. A new text for an existing entry
    // keeps the colour.
    if (text.isEmpty()) {
        comments_.remove(key(column, row));
    } else {
        Comment& c = comments_[key(column, row)];
        c.text = text;
    }
    changed();
}

QColor Grid::commentColor(int column, int row) const
{
    auto it = comments_.constFind(key(column, row));
    return it == comments_.cend() || !it->color.isValid() ? QColor(Qt::red) : it->color;
}

void Grid::setCommentColor(int column, int row, const QColor& color)
{
    if (!inside(column, row))
        return;
    // Creates an entry when there is none. Until it gets a text, paintCell() draws no marker for
    // it.
    comments_[key(column, row)].color = color;
    changed();
}

// --- widths and heights -----------------------------------------------------

void Grid::setDefaultColumnWidth(int width)
{
    defaultColumnWidth_ = std::max(0, width);
    offsetsValid_ = false;
    changed();
}

int Grid::columnWidth(int column) const
{
    if (column < 0 || column >= columnCount_)
        return 0;
    const int w = columnWidths_[std::size_t(column)];
    return w < 0 ? defaultColumnWidth_ : w;
}

void Grid::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= columnCount_)
        return;
    // Zero hides the column. A negative width is raised to zero as well, so it hides the column
    // and does not bring the default width back.
    columnWidths_[std::size_t(column)] = std::max(0, width);
    offsetsValid_ = false;
    changed();
}

void Grid::setStretchColumn(int column)
{
    // The index is stored unchecked; rebuildOffsets() ignores one outside the grid, so it may be
    // set before the columns exist.
    stretchColumn_ = column;
    offsetsValid_ = false;
    changed();
}

void Grid::setDefaultRowHeight(int height)
{
    defaultRowHeight_ = std::max(0, height);
    // The height may be zero, but the scroll bar still needs a step of at least one pixel.
    verticalScrollBar()->setSingleStep(std::max(1, defaultRowHeight_));
    offsetsValid_ = false;
    changed();
}

int Grid::rowHeight(int row) const
{
    if (row < 0 || row >= rowCount_)
        return 0;
    const int h = rowHeights_[std::size_t(row)];
    return h < 0 ? defaultRowHeight_ : h;
}

void Grid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount_)
        return;
    rowHeights_[std::size_t(row)] = std::max(0, height);
    offsetsValid_ = false;
    changed();
}

int Grid::totalWidth() const
{
    rebuildOffsets();
    return columnOffsets_.back();
}

int Grid::totalHeight() const
{
    rebuildOffsets();
    return rowOffsets_.back();
}

// --- fixed cells, looks -----------------------------------------------------

void Grid::setFixedRows(int rows)
{
    fixedRows_ = std::max(0, rows);
    changed();
}

void Grid::setFixedColumns(int columns)
{
    fixedColumns_ = std::max(0, columns);
    changed();
}

void Grid::setFixedCellHook(FixedCellHook hook)
{
    fixedCellHook_ = std::move(hook);
    changed();
}

// The hook can only add fixed cells to those of the fixed rows and columns. Cells it adds look
// fixed and refuse editing and selection by click, yet they scroll with the others, since the
// geometry uses the two counts alone.
bool Grid::isFixedCell(int column, int row) const
{
    if (row < fixedRows_ || column < fixedColumns_)
        return true;
    return fixedCellHook_ && fixedCellHook_(column, row);
}

void Grid::setBanding(bool on)
{
    banding_ = on;
    changed();
}

void Grid::setBandColor(const QColor& color)
{
    bandColor_ = color;
    changed();
}

void Grid::setFixedColor(const QColor& color)
{
    fixedColor_ = color;
    changed();
}

void Grid::setLineColor(const QColor& color)
{
    lineColor_ = color;
    changed();
}

void Grid::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    // The text in an open editor is dropped, not stored.
    if (readOnly_)
        finishEditing(false);
}

void Grid::setColumnSizing(bool on)
{
    columnSizing_ = on;
}

void Grid::setDefaultAlignment(Qt::Alignment alignment)
{
    defaultAlignment_ = alignment;
    changed();
}

void Grid::setCellLayoutHook(CellLayoutHook hook)
{
    layoutHook_ = std::move(hook);
    changed();
}

CellLayout Grid::cellLayout(int column, int row) const
{
    // Built from the widget's font directly: a default QFont would first ask
    // the application for its font, which takes a lock, once per cell.
    CellLayout layout{defaultAlignment_, font(), Qt::black, QColor(), false};
    // Set before the hook runs, so the hook can tell fixed cells apart. Bands are counted from the
    // first row below the fixed ones: with one fixed row, rows 2, 4 and 6 get the band colour.
    layout.fixed = isFixedCell(column, row);
    if (layout.fixed)
        layout.fill = fixedColor_;
    else if (banding_ && (row - fixedRows_) % 2 == 1)
        layout.fill = bandColor_;
    else
        layout.fill = Qt::white;
    if (layoutHook_)
        layoutHook_(column, row, layout);
    // Repairs what the hook may have left open: paintCell() needs a valid fill, and an alignment
    // that names only a horizontal side is centred vertically.
    if (!layout.fill.isValid())
        layout.fill = Qt::white;
    if (!(layout.alignment & Qt::AlignVertical_Mask))
        layout.alignment |= Qt::AlignVCenter;
    return layout;
}

// --- merges -----------------------------------------------------------------

void Grid::mergeCells(int column, int row, int columns, int rows)
{
    // A single cell is no block, and a block reaching outside the grid is ignored altogether. Both
    // corners are tested, so mergeIndex_ never gets cells the grid lacks at that moment.
    if (columns < 1 || rows < 1 || (columns == 1 && rows == 1))
        return;
    if (!inside(column, row) || !inside(column + columns - 1, row + rows - 1))
        return;
    const CellRange block{column, row, columns, rows};
    // Blocks this one overlaps give way to it.
    QList<CellRange> kept;
    for (const CellRange& m : std::as_const(merges_)) {
        // Ends are exclusive: a block on columns 1 and 2 ends at 3, so a neighbour starting at
        // column 3 does not overlap. Both axes must overlap for the older block to be removed.
        const bool overlaps = m.column < block.column + block.columns && block.column < m.column + m.columns &&
                              m.row < block.row + block.rows && block.row < m.row + m.rows;
        if (!overlaps)
            kept.append(m);
    }
    kept.append(block);
    merges_ = kept;
    // Dropping a block shifts the positions of those behind it, so the whole index is written
    // anew, one entry for each covered cell.
    mergeIndex_.clear();
    for (int i = 0; i < merges_.size(); ++i) {
        const CellRange& m = merges_[i];
        for (int r = m.row; r < m.row + m.rows; ++r)
            for (int c = m.column; c < m.column + m.columns; ++c)
                mergeIndex_.insert(key(c, r), i);
    }
    changed();
}

void Grid::splitCells(int column, int row)
{
    auto it = mergeIndex_.constFind(key(column, row));
    if (it == mergeIndex_.cend())
        return;
    // The copy and the removal come before clearMerges(), which empties both the list and the
    // index that the iterator points into.
    QList<CellRange> kept = merges_;
    kept.removeAt(*it);
    clearMerges();
    for (const CellRange& m : std::as_const(kept))
        mergeCells(m.column, m.row, m.columns, m.rows);
    changed();
}

void Grid::clearMerges()
{
    merges_.clear();
    mergeIndex_.clear();
    changed();
}

// A cell outside any block comes back as a 1 by 1 range, so callers need no separate case. Any
// cell of a block gives the whole block.
CellRange Grid::cellRange(int column, int row) const
{
    auto it = mergeIndex_.constFind(key(column, row));
    if (it == mergeIndex_.cend())
        return {column, row, 1, 1};
    return merges_[*it];
}

// --- updates and geometry ---------------------------------------------------

void Grid::beginUpdate()
{
    // Calls nest: only the endUpdate() that brings the depth back to zero applies the changes, and
    // only if there were any.
    ++updateDepth_;
}

void Grid::endUpdate()
{
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ == 0 && pendingChange_)
        changed();
}

void Grid::changed()
{
    // Only the scroll bars and the repaint are put off. The offsets are already marked stale by
    // the setter, so a size asked for during an update is still correct.
    if (updateDepth_ > 0) {
        pendingChange_ = true;
        return;
    }
    pendingChange_ = false;
    updateScrollBars();
    viewport()->update();
}

void Grid::repaintCells()
{
    if (updateDepth_ > 0)
        pendingChange_ = true;
    else
        viewport()->update();
}

// Turns widths and heights into running sums, one entry more than there are items, so item i spans
// from entry i to entry i + 1 and the last entry is the total. It is const because getters trigger
// it.
void Grid::rebuildOffsets() const
{
    if (offsetsValid_)
        return;
    columnOffsets_.assign(std::size_t(columnCount_) + 1, 0);
    int free = 0;
    // Space left in the viewport goes to the stretch column, unless that is hidden. With widths
    // 50, 80, 50, a viewport of 300 and column 1 stretching, 120 is free and the offsets are 0,
    // 50, 250, 300.
    if (stretchColumn_ >= 0 && stretchColumn_ < columnCount_ && columnWidth(stretchColumn_) > 0) {
        int total = 0;
        for (int c = 0; c < columnCount_; ++c)
            total += columnWidth(c);
        free = std::max(0, viewport()->width() - total);
    }
    for (int c = 0; c < columnCount_; ++c)
        columnOffsets_[std::size_t(c) + 1] =
            columnOffsets_[std::size_t(c)] + columnWidth(c) + (c == stretchColumn_ ? free : 0);
    rowOffsets_.assign(std::size_t(rowCount_) + 1, 0);
    for (int r = 0; r < rowCount_; ++r)
        rowOffsets_[std::size_t(r) + 1] = rowOffsets_[std::size_t(r)] + rowHeight(r);
    offsetsValid_ = true;
}

int Grid::fixedWidth() const
{
    // Reads the offsets as they are, so the caller must have run rebuildOffsets() first. The min
    // covers more fixed columns than the grid has.
    return columnOffsets_[std::size_t(std::min(fixedColumns_, columnCount_))];
}

int Grid::fixedHeight() const
{
    return rowOffsets_[std::size_t(std::min(fixedRows_, rowCount_))];
}

void Grid::updateScrollBars()
{
    rebuildOffsets();
    const QSize view = viewport()->size();
    const int scrollWidth = columnOffsets_.back() - fixedWidth();
    const int scrollHeight = rowOffsets_.back() - fixedHeight();
    // Only the part beside the fixed columns scrolls: with 500 in total, 100 of them fixed, and a
    // view of 300, the range is 400 - 200 = 200.
    horizontalScrollBar()->setRange(0, std::max(0, scrollWidth - (view.width() - fixedWidth())));
    horizontalScrollBar()->setPageStep(std::max(1, view.width() - fixedWidth()));
    verticalScrollBar()->setRange(0, std::max(0, scrollHeight - (view.height() - fixedHeight())));
    verticalScrollBar()->setPageStep(std::max(1, view.height() - fixedHeight()));
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The stretch column's share depends on the viewport's width; without one the offsets do not
    // change with the size.
    if (stretchColumn_ >= 0)
        offsetsValid_ = false;
    updateScrollBars();
}

void Grid::scrollContentsBy(int, int)
{
    // The editor sits at a fixed place in the viewport and would stay there while its cell moves
    // away, so its text is stored and it closes. The full repaint is needed because the fixed
    // cells do not move with the rest.
    finishEditing(true);
    viewport()->update();
}

// A position over the fixed columns is looked up as it is, any other with the scroll value added.
// With 60 pixels fixed and a scroll value of 100, x = 40 looks up 40 and x = 70 looks up 170.
int Grid::columnAtX(int x) const
{
    rebuildOffsets();
    const int fw = fixedWidth();
    if (x < fw)
        return indexAt(columnOffsets_, x);
    return indexAt(columnOffsets_, x + horizontalScrollBar()->value());
}

int Grid::rowAtY(int y) const
{
    rebuildOffsets();
    const int fh = fixedHeight();
    if (y < fh)
        return indexAt(rowOffsets_, y);
    return indexAt(rowOffsets_, y + verticalScrollBar()->value());
}

bool Grid::cellAt(const QPoint& p, int* column, int* row) const
{
    const int c = columnAtX(p.x());
    const int r = rowAtY(p.y());
    if (c < 0 || r < 0)
        return false;
    // A hit anywhere in a merged block reports the block's first cell, so clicks, edits and
    // comments all refer to that one.
    const CellRange base = cellRange(c, r);
    if (column)
        *column = base.column;
    if (row)
        *row = base.row;
    return true;
}

QRect Grid::cellRect(int column, int row) const
{
    if (!inside(column, row))
        return {};
    rebuildOffsets();
    const CellRange block = cellRange(column, row);
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    // Whether the block scrolls is decided by its first cell, here and in paintEvent(), so the
    // rectangle matches what is painted.
    const int left = columnLeft(block.column) - (block.column < fixedColumns_ ? 0 : sx);
    const int top = rowTop(block.row) - (block.row < fixedRows_ ? 0 : sy);
    const int width = columnLeft(block.column + block.columns) - columnLeft(block.column);
    const int height = rowTop(block.row + block.rows) - rowTop(block.row);
    const QRect r(left, top, width, height);
    // A cell partly in view gives its full rectangle, one wholly outside the viewport an empty
    // one.
    return r.intersects(viewport()->rect()) ? r : QRect();
}

int Grid::topRow() const
{
    rebuildOffsets();
    if (rowCount_ <= fixedRows_)
        return std::max(0, rowCount_ - 1);
    // The first scrolled row starts where the fixed ones end, at scroll value 0. When the offset
    // lies past the last row, the first row after the fixed ones is reported.
    const int r = indexAt(rowOffsets_, fixedHeight() + verticalScrollBar()->value());
    return r < 0 ? fixedRows_ : std::max(r, fixedRows_);
}

int Grid::leftColumn() const
{
    rebuildOffsets();
    if (columnCount_ <= fixedColumns_)
        return std::max(0, columnCount_ - 1);
    const int c = indexAt(columnOffsets_, fixedWidth() + horizontalScrollBar()->value());
    return c < 0 ? fixedColumns_ : std::max(c, fixedColumns_);
}

void Grid::scrollToCell(int column, int row)
{
    if (!inside(column, row))
        return;
    // Inside an update the ranges may be out of date, and setValue() would cut the target to the
    // old range.
    updateScrollBars();
    const QSize view = viewport()->size();
    if (row >= fixedRows_) {
        const int top = rowTop(row) - fixedHeight();
        const int bottom = rowTop(row + 1) - fixedHeight();
        const int visible = view.height() - fixedHeight();
        QScrollBar* bar = verticalScrollBar();
        // Scrolls no further than needed. A row taller than the visible part shows its top: with
        // top 100, bottom 400 and 200 visible, the value is min(100, 200) = 100.
        if (top < bar->value())
            bar->setValue(top);
        else if (bottom > bar->value() + visible)
            bar->setValue(std::min(top, bottom - visible));
    }
    if (column >= fixedColumns_) {
        const int left = columnLeft(column) - fixedWidth();
        const int right = columnLeft(column + 1) - fixedWidth();
        const int visible = view.width() - fixedWidth();
        QScrollBar* bar = horizontalScrollBar();
        if (left < bar->value())
            bar->setValue(left);
        else if (right > bar->value() + visible)
            bar->setValue(std::min(left, right - visible));
    }
}

void Grid::setCurrentCell(int column, int row)
{
    // Any cell outside the grid means no current cell and is stored as -1, -1, so there is just
    // one such state to compare with.
    if (!inside(column, row)) {
        column = -1;
        row = -1;
    }
    if (column == currentColumn_ && row == currentRow_)
        return;
    currentColumn_ = column;
    currentRow_ = row;
    viewport()->update();
    // Emitted last, so a receiver that asks for the current cell gets the new one.
    emit currentCellChanged(column, row);
}

// --- painting ---------------------------------------------------------------

void Grid::paintCell(QPainter& painter, int column, int row, const QRect& rect) const
{
    const CellLayout layout = cellLayout(column, row);
    painter.fillRect(rect, layout.fill);
    painter.setPen(lineColor_);
    // Each cell draws only its right and bottom line; the left and top ones come from its
    // neighbours.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (column == currentColumn_ && row == currentRow_ && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }

    const QString& text = cells_[std::size_t(row) * columnCount_ + column];
    const QRect inner = rect.adjusted(kTextMargin, 1, -kTextMargin, -1);
    if (!text.isEmpty() && inner.width() > 0) {
        painter.setPen(layout.fontColor);
        painter.setFont(layout.font);
        // The search for a single character spares plain texts, which take the short way, the full
        // test for markup.
        if (!text.contains(u'<') || !HasCellMarkup(text)) {
            painter.drawText(inner, int(layout.alignment) | Qt::TextSingleLine, text);
        } else {
            // Runs are drawn at points, which do not clip: the cell does.
            painter.save();
            // Intersecting keeps the pane's clip from paintEvent() in force; replacing it would
            // let a scrolled cell draw over the fixed ones.
            painter.setClipRect(rect, Qt::IntersectClip);
            QFont bold = layout.font;
            bold.setBold(true);
            const QFontMetrics plainMetrics(layout.font);
            const QFontMetrics boldMetrics(bold);
            const QList<HtmlLine> lines = ParseCellHtml(text);
            // All lines get the height of the taller font, so bold and plain runs share a
            // baseline.
            const int lineHeight = std::max(plainMetrics.height(), boldMetrics.height());
            const int blockHeight = lineHeight * int(lines.size());
            int y = inner.top();
            if (layout.alignment & Qt::AlignVCenter)
                y = inner.top() + (inner.height() - blockHeight) / 2;
            else if (layout.alignment & Qt::AlignBottom)
                y = inner.bottom() - blockHeight;
            for (const HtmlLine& line : lines) {
                // A line's width is summed before drawing, each run in its own font, because
                // centred and right-aligned lines need their start first.
                int width = 0;
                for (const HtmlRun& run : line)
                    width += (run.bold ? boldMetrics : plainMetrics).horizontalAdvance(run.text);
                int x = inner.left();
                if (layout.alignment & Qt::AlignHCenter)
                    x = inner.left() + (inner.width() - width) / 2;
                else if (layout.alignment & (Qt::AlignRight | Qt::AlignTrailing))
                    x = inner.right() - width;
                for (const HtmlRun& run : line) {
                    const QFontMetrics& m = run.bold ? boldMetrics : plainMetrics;
                    painter.setFont(run.bold ? bold : layout.font);
                    // Text drawn at a point sits on its baseline, so the ascent is added to the
                    // top of the line.
                    painter.drawText(QPoint(x, y + m.ascent()), run.text);
                    x += m.horizontalAdvance(run.text);
                }
                y += lineHeight;
            }
            painter.restore();
        }
    }

    auto comment = comments_.constFind(key(column, row));
    if (comment != comments_.cend() && !comment->text.isEmpty()) {
        QPainterPath marker;
        marker.moveTo(rect.right() - kMarkerSize, rect.top());
        marker.lineTo(rect.right(), rect.top());
        marker.lineTo(rect.right(), rect.top() + kMarkerSize);
        marker.closeSubpath();
        painter.fillPath(marker, comment->color.isValid() ? comment->color : QColor(Qt::red));
    }
}

void Grid::paintEvent(QPaintEvent*)
{
    rebuildOffsets();
    QPainter painter(viewport());
    const QRect view = viewport()->rect();
    const int fw = fixedWidth();
    const int fh = fixedHeight();
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();

    // Rows and columns in view: the fixed ones, then the scrolled ones.
    auto rangeOf = [](const std::vector<int>& offsets, int fixed, int fixedExtent, int scroll, int extent) {
        QList<int> items;
        const int count = int(offsets.size()) - 1;
        for (int i = 0; i < std::min(fixed, count); ++i)
            if (offsets[std::size_t(i) + 1] > offsets[std::size_t(i)])
                items.append(i);
        // The scrolled items begin with the one under the first pixel after the fixed extent;
        // hidden items are left out of the list. When the items end before that pixel, the fixed
        // ones are all there is.
        int first = indexAt(offsets, fixedExtent + scroll);
        if (first < 0)
            return items;
        first = std::max(first, fixed);
        for (int i = first; i < count && offsets[std::size_t(i)] - scroll < extent; ++i)
            if (offsets[std::size_t(i) + 1] > offsets[std::size_t(i)])
                items.append(i);
        return items;
    };
    const QList<int> columns = rangeOf(columnOffsets_, fixedColumns_, fw, sx, view.width());
    const QList<int> rows = rangeOf(rowOffsets_, fixedRows_, fh, sy, view.height());

    // Four panes: scrolled cells, fixed rows, fixed columns, the corner; each
    // clipped so that scrolled cells never draw over the fixed ones.
    struct Pane {
        bool fixedRow, fixedColumn;
        QRect clip;
    };
    const Pane panes[] = {
        {false, false, QRect(fw, fh, view.width() - fw, view.height() - fh)},
        {true, false, QRect(fw, 0, view.width() - fw, fh)},
        {false, true, QRect(0, fh, fw, view.height() - fh)},
        {true, true, QRect(0, 0, fw, fh)},
    };
    for (const Pane& pane : panes) {
        if (pane.clip.isEmpty())
            continue;
        painter.setClipRect(pane.clip);
        // Starts empty in each pane: a block that reaches from fixed into scrolled cells is
        // painted once in each of them, and each pane's clip shows its own part.
        QSet<int> paintedMerges;
        for (int r : rows) {
            if ((r < fixedRows_) != pane.fixedRow)
                continue;
            for (int c : columns) {
                if ((c < fixedColumns_) != pane.fixedColumn)
                    continue;
                // Any visible cell of a block leads to painting the whole block, so a block whose
                // first cell is scrolled out of view still appears.
                CellRange block{c, r, 1, 1};
                auto merge = mergeIndex_.constFind(key(c, r));
                if (merge != mergeIndex_.cend()) {
                    if (paintedMerges.contains(*merge))
                        continue;
                    paintedMerges.insert(*merge);
                    block = merges_[*merge];
                }
                const int left = columnLeft(block.column) - (block.column < fixedColumns_ ? 0 : sx);
                const int top = rowTop(block.row) - (block.row < fixedRows_ ? 0 : sy);
                const QRect rect(left, top, columnLeft(block.column + block.columns) - columnLeft(block.column),
                                 rowTop(block.row + block.rows) - rowTop(block.row));
                if (rect.width() > 0 && rect.height() > 0)
                    paintCell(painter, block.column, block.row, rect);
            }
        }
    }
}

// --- mouse, keys, tips ------------------------------------------------------

int Grid::resizeHandleAt(const QPoint& p) const
{
    if (!columnSizing_)
        return -1;
    rebuildOffsets();
    // Borders are grabbed in the fixed rows, or anywhere when there are none.
    if (fixedRows_ > 0 && p.y() >= fixedHeight())
        return -1;
    const int sx = horizontalScrollBar()->value();
    for (int c = 0; c < columnCount_; ++c) {
        // A hidden column has its border on that of the column before it and cannot be grabbed, so
        // it is not opened by accident.
        if (columnWidth(c) == 0)
            continue;
        const int right = columnLeft(c + 1) - (c < fixedColumns_ ? 0 : sx);
        // A border at 100 is grabbed from 97 to 103. Where two borders are that close, the left
        // column wins.
        if (std::abs(p.x() - right) <= kResizeGrip)
            return c;
    }
    return -1;
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    // Comes before the hit test, since storing the text tells receivers of cellEdited, who may
    // change the grid.
    finishEditing(true);
    pressColumn_ = pressRow_ = -1;
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const int handle = resizeHandleAt(p);
    if (handle >= 0) {
        sizingColumn_ = handle;
        sizingStartX_ = p.x();
        sizingStartWidth_ = columnWidth(handle);
        // The pressed cell stays -1, so dragging a border is never taken for a click on a cell.
        return;
    }
    int c = -1;
    int r = -1;
    if (cellAt(p, &c, &r)) {
        pressColumn_ = c;
        pressRow_ = r;
        if (!isFixedCell(c, r))
            setCurrentCell(c, r);
    }
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (sizingColumn_ >= 0) {
        // Measured from the start of the drag, so the steps do not add up errors. From a width of
        // 80 grabbed at x = 200, x = 215 gives 95 and x = 100 gives the minimum of 8.
        const int width = std::max(kMinSizedWidth, sizingStartWidth_ + p.x() - sizingStartX_);
        setColumnWidth(sizingColumn_, width);
        return;
    }
    viewport()->setCursor(resizeHandleAt(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (sizingColumn_ >= 0) {
        const int column = sizingColumn_;
        // Cleared before the signal, so the drag is over for any receiver.
        sizingColumn_ = -1;
        emit columnResized(column, columnWidth(column));
        return;
    }
    int c = -1;
    int r = -1;
    // A click counts only when button and cell match the press. The release that ends a double
    // click finds no pressed cell, so it emits no second cellClicked.
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), &c, &r) && c == pressColumn_ &&
        r == pressRow_)
        emit cellClicked(c, r);
    pressColumn_ = pressRow_ = -1;
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    int c = -1;
    int r = -1;
    if (!readOnly_ && cellAt(event->position().toPoint(), &c, &r) && !isFixedCell(c, r))
        startEditing(c, r);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // With no current cell, the first arrow key goes to the first cell after the fixed ones
    // without stepping further.
    int c = std::max(currentColumn_, fixedColumns_);
    int r = std::max(currentRow_, fixedRows_);
    switch (event->key()) {
    case Qt::Key_Up: r = currentRow_ < 0 ? r : std::max(fixedRows_, r - 1); break;
    case Qt::Key_Down: r = currentRow_ < 0 ? r : std::min(rowCount_ - 1, r + 1); break;
    case Qt::Key_Left: c = currentColumn_ < 0 ? c : std::max(fixedColumns_, c - 1); break;
    case Qt::Key_Right: c = currentColumn_ < 0 ? c : std::min(columnCount_ - 1, c + 1); break;
    // A page is counted in rows of the default height, whatever their own heights: 300 pixels at
    // 20 give 15 rows. The inner max prevents a division by zero, the outer one makes the key move
    // at least one row.
    case Qt::Key_PageDown: r = std::min(rowCount_ - 1, r + std::max(1, viewport()->height() / std::max(1, defaultRowHeight_))); break;
    case Qt::Key_PageUp: r = std::max(fixedRows_, r - std::max(1, viewport()->height() / std::max(1, defaultRowHeight_))); break;
    case Qt::Key_F2:
        if (!readOnly_ && inside(currentColumn_, currentRow_) && !isFixedCell(currentColumn_, currentRow_))
            startEditing(currentColumn_, currentRow_);
        return;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    if (inside(c, r)) {
        setCurrentCell(c, r);
        scrollToCell(c, r);
    }
}

bool Grid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        int c = -1;
        int r = -1;
        // The position is already in the viewport's coordinates, and a merged block shows the
        // comment of its first cell.
        const QString text = cellAt(help->pos(), &c, &r) ? comment(c, r) : QString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// --- editing ----------------------------------------------------------------

void Grid::startEditing(int column, int row)
{
    finishEditing(true);
    // Must come before the editor exists: scrolling runs scrollContentsBy(), which would close it
    // at once. The cell's rectangle is also only right after the scroll.
    scrollToCell(column, row);
    const QRect rect = cellRect(column, row);
    if (rect.isEmpty())
        return;
    editColumn_ = column;
    editRow_ = row;
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    editor_->setText(cell(column, row));
    // One pixel less on the right and at the bottom leaves the cell's lines visible.
    editor_->setGeometry(rect.adjusted(0, 0, -1, -1));
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::returnPressed, this, [this] { finishEditing(true); });
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (editor_ && watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        finishEditing(false);
        // Taken here, Escape does not travel on to a surrounding dialog, which would close on it.
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Closes the editor and, if asked to keep the text, stores it. It may be called at any time and
// does nothing without an open editor.
void Grid::finishEditing(bool keep)
{
    if (!editor_)
        return;
    QLineEdit* editor = editor_;
    // Cleared first, so a call that comes back here while the focus moves or a signal is handled
    // finds no editor and returns.
    editor_ = nullptr;
    const int column = editColumn_;
    const int row = editRow_;
    editColumn_ = editRow_ = -1;
    const QString text = editor->text();
    editor->hide();
    // Deletion is put off because this may run inside the editor's own returnPressed signal or key
    // event.
    editor->deleteLater();
    setFocus();
    // An unchanged text emits nothing. Otherwise the cell is set before the signal, so receivers
    // read the new text.
    if (keep && text != cell(column, row)) {
        setCell(column, row, text);
        emit cellEdited(column, row);
    }
}

}  // namespace caelivo::ui

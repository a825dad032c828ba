// platform/ui/Grid.h - a table of text cells drawn by one widget.
//
// The grid keeps its cells as texts in a model of its own and paints only the
// cells in view, so a table of a hundred years of days fills and scrolls
// without a widget per cell. Cells are addressed (column, row), both from 0.
//
// What the hosts ask of it: column widths with 0 hiding a column; fixed rows
// and columns that stay in place while the rest scrolls, and single fixed
// cells by a hook; banded rows; read-only (the default) or editable cells;
// columns sized by the mouse; a per-cell layout hook (alignment, font,
// colours, fill); merged cells; comments shown as a coloured corner marker
// and a tool tip; a click signal; scrolling to a cell; and begin/end update,
// which holds back repaints and size recomputations while a host fills it.
//
// Cell texts may use a small mark-up: "<b>", "</b>" and "<br>" (see
// GridHtml.h). Any other "<" or "&" is shown as it stands.
//
// The exporters (platform/export) read the same model and layout, so a saved
// table looks as the grid shows it.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;
class QPainter;

namespace caelivo::ui {

// How one cell is drawn. The grid fills it with its defaults (the alignment
// of the grid, its font, black text, the fixed, band or plain background);
// the layout hook may change any member.
struct CellLayout {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font;
    QColor fontColor = Qt::black;
    QColor fill;           // the background; never invalid after the defaults
    bool fixed = false;    // drawn as a fixed (header) cell
};

// A merged block: its base cell (top left) and its extent in cells.
struct CellRange {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;
    bool contains(int c, int r) const {
        return c >= column && c < column + columns && r >= row && r < row + rows;
    }
    bool operator==(const CellRange&) const = default;
};

class Grid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Called for each cell the grid draws or exports, after the defaults.
    using CellLayoutHook = std::function<void(int column, int row, CellLayout& layout)>;
    // Whether a single cell counts as fixed beyond the fixed rows and columns.
    using FixedCellHook = std::function<bool(int column, int row)>;

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Size. New cells are empty; cells that fall outside are dropped, and so
    // are merges and comments that no longer fit.
    int columnCount() const { return columnCount_; }
    void setColumnCount(int columns);
    int rowCount() const { return rowCount_; }
    void setRowCount(int rows);

    // Texts. Reading outside the grid gives an empty text; writing outside
    // it does nothing.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // Empties every cell and comment; size, widths and merges stay.
    void clearCells();

    // Comments: a text per cell, shown as a tool tip and a marker in the
    // cell's top right corner in the comment's colour (default red).
    QString comment(int column, int row) const;
    bool hasComment(int column, int row) const;
    void setComment(int column, int row, const QString& text);  // empty removes
    QColor commentColor(int column, int row) const;
    void setCommentColor(int column, int row, const QColor& color);

    // Column widths in pixels; 0 hides the column (in the view and in the
    // exports). Columns without a width of their own take the default.
    int defaultColumnWidth() const { return defaultColumnWidth_; }
    void setDefaultColumnWidth(int width);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    bool isColumnHidden(int column) const { return columnWidth(column) == 0; }
    // A column that also takes the width the others leave free in the view
    // (-1: none). Its own width stays its least width and what exports use.
    int stretchColumn() const { return stretchColumn_; }
    void setStretchColumn(int column);
    // Row heights likewise (0 hides a row).
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);

    // Fixed rows (from the top; one header row unless set) and columns (from
    // the left; none unless set) stay in view.
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int fixedColumns() const { return fixedColumns_; }
    void setFixedColumns(int columns);
    void setFixedCellHook(FixedCellHook hook);
    // A fixed row or column, or a cell the hook names.
    bool isFixedCell(int column, int row) const;

    // Alternate row colours for the non-fixed rows.
    bool banding() const { return banding_; }
    void setBanding(bool on);
    QColor bandColor() const { return bandColor_; }
    void setBandColor(const QColor& color);
    QColor fixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor& color);
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color);

    // Editing: off by default. When on, a double click or F2 on a non-fixed
    // cell edits its text in place; Enter keeps it, Esc drops it.
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Column borders in the fixed rows can be dragged to size the column.
    bool columnSizing() const { return columnSizing_; }
    void setColumnSizing(bool on);

    // The alignment every cell starts with.
    Qt::Alignment defaultAlignment() const { return defaultAlignment_; }
    void setDefaultAlignment(Qt::Alignment alignment);
    void setCellLayoutHook(CellLayoutHook hook);
    // The defaults of the cell with the hook applied.
    CellLayout cellLayout(int column, int row) const;

    // Merges: a block of cells shown as its base cell, spanning the block.
    // A block that overlaps an existing one replaces it; a block of one cell
    // or one that leaves the grid does nothing.
    void mergeCells(int column, int row, int columns, int rows = 1);
    void splitCells(int column, int row);   // the block containing the cell
    void clearMerges();
    // The block that contains the cell, or the cell alone.
    CellRange cellRange(int column, int row) const;
    const QList<CellRange>& merges() const { return merges_; }

    // Holds back repaints and geometry updates until the outermost end.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return updateDepth_ > 0; }

    // The current (focused) cell; -1, -1 when none.
    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    void setCurrentCell(int column, int row);

    // Scrolls so that the cell is in view (below the fixed rows and right of
    // the fixed columns).
    void scrollToCell(int column, int row);
    // The first scrolled row and column in view.
    int topRow() const;
    int leftColumn() const;
    // The cell under a point of the viewport; false outside the cells.
    bool cellAt(const QPoint& viewportPoint, int* column, int* row) const;
    // The cell's rectangle in viewport coordinates (a merged block's whole
    // rectangle for its base cell); empty when it is not in view.
    QRect cellRect(int column, int row) const;

    // Sizes of all columns and rows together, hidden ones counted as 0.
    int totalWidth() const;
    int totalHeight() const;

signals:
    // A press and release on the same cell (the base cell of a merge).
    void cellClicked(int column, int row);
    void currentCellChanged(int column, int row);
    // After the user changed a cell's text by editing it.
    void cellEdited(int column, int row);
    void columnResized(int column, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Esc in the cell editor drops the edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Comment {
        QString text;
        QColor color;
    };
    static quint64 key(int column, int row) {
        return (quint64(quint32(column)) << 32) | quint32(row);
    }
    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < columnCount_ && row < rowCount_;
    }
    void changed();          // repaint and scroll bars unless updating
    void repaintCells();     // a repaint only: texts changed, not sizes
    void updateScrollBars();  // offsets and scroll bars
    void rebuildOffsets() const;  // the offsets are a cache of the sizes
    int columnLeft(int column) const { return columnOffsets_[std::size_t(column)]; }
    int rowTop(int row) const { return rowOffsets_[std::size_t(row)]; }
    int fixedWidth() const;
    int fixedHeight() const;
    int columnAtX(int x) const;   // viewport x
    int rowAtY(int y) const;      // viewport y
    int resizeHandleAt(const QPoint& p) const;
    void paintCell(QPainter& painter, int column, int row, const QRect& rect) const;
    void startEditing(int column, int row);
    void finishEditing(bool keep);

    int columnCount_ = 0;
    int rowCount_ = 0;
    std::vector<QString> cells_;            // row-major, columnCount_ per row
    QHash<quint64, Comment> comments_;
    std::vector<int> columnWidths_;         // -1: the default
    std::vector<int> rowHeights_;
    mutable std::vector<int> columnOffsets_;  // columnCount_ + 1 entries
    mutable std::vector<int> rowOffsets_;     // rowCount_ + 1 entries
    mutable bool offsetsValid_ = false;
    QList<CellRange> merges_;
    QHash<quint64, int> mergeIndex_;        // every covered cell -> merges_ index
    int defaultColumnWidth_ = 64;
    int stretchColumn_ = -1;
    int defaultRowHeight_ = 24;
    int fixedRows_ = 1;
    int fixedColumns_ = 0;
    FixedCellHook fixedCellHook_;
    CellLayoutHook layoutHook_;
    Qt::Alignment defaultAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool banding_ = false;
    QColor bandColor_ = QColor(0xF0, 0xF4, 0xFA);
    QColor fixedColor_ = QColor(0xE8, 0xE8, 0xE8);
    QColor lineColor_ = QColor(0xC8, 0xC8, 0xC8);
    bool readOnly_ = true;
    bool columnSizing_ = false;
    int updateDepth_ = 0;
    bool pendingChange_ = false;
    int currentColumn_ = -1;
    int currentRow_ = -1;
    int pressColumn_ = -1;
    int pressRow_ = -1;
    int sizingColumn_ = -1;
    int sizingStartX_ = 0;
    int sizingStartWidth_ = 0;
    QLineEdit* editor_ = nullptr;
    int editColumn_ = -1;
    int editRow_ = -1;
};

}  // namespace caelivo::ui

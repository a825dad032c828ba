// platform/export/GridPdf.cpp - pages, repeated header rows and cells of a grid on QPdfWriter.
//
// Everything is measured in points and converted to the writer's device
// units once. The grid's pixel widths and heights count as 0.75 points (a
// 96-dpi screen), so a table on paper has the proportions it has on screen.
#include "platform/export/GridPdf.h"

#include "platform/ui/Grid.h"
#include "platform/ui/GridHtml.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <vector>

namespace caelivo::exporting {

namespace {

// 72 points over 96 pixels to the inch, so a 100-pixel column takes 75 points. Fonts sized in
// pixels go through the same factor in fontPoints().
constexpr double kPointsPerPixel = 0.75;
// Page margins in points; the header, footer and page number sit in the top
// and bottom margins, 5 points from the paper's edge.
constexpr double kMarginLeft = 20;
constexpr double kMarginTop = 50;
constexpr double kMarginRight = 20;
constexpr double kMarginBottom = 50;
constexpr double kBandMargin = 5;
constexpr double kPageNumberSide = 10;
// Applied on each side of a cell and not shrunk by fit to page; measureRows() adds it twice to the
// height of the lines, matching what paintCell() takes off.
constexpr double kCellPadding = 2;
const char* const kPageFont = "Liberation Sans";  // metrics of Arial

// Where one page's cells go: grid columns and rows with their positions.
struct Slice {
    // Grid indexes, not positions on the page: the fixed columns first, then this page's scrolling
    // ones, with hidden columns already left out.
    std::vector<int> columns;
    std::vector<int> rows;
};

// Lays out a grid once and then paints it page by page. The constructor settles scale, font and
// row heights, slices() divides the visible cells into pages by those sizes, and paintPage() draws
// one slice. Sizes stay in points until device() or a font metric on the painter's device brings
// in device units.
class PdfTable {
public:
    // The writer must already have its page layout and resolution, since both are read here. At
    // 300 dots per inch unit_ is 300 / 72, about 4.17 device units to a point.
    PdfTable(const ui::Grid& grid, const PdfOptions& options, QPdfWriter& writer)
        : grid_(grid), options_(options), unit_(writer.resolution() / 72.0)
    {
        const QSizeF paper = writer.pageLayout().fullRect(QPageLayout::Point).size();
        contentWidth_ = paper.width() - kMarginLeft - kMarginRight;
        contentHeight_ = paper.height() - kMarginTop - kMarginBottom;
        paper_ = paper;

        // Hidden columns have width 0 and so add nothing to the sum.
        double natural = 0;
        for (int c = 0; c < grid.columnCount(); ++c)
            natural += grid.columnWidth(c) * kPointsPerPixel;
        // On portrait A4 the content is 595 - 40 = 555 points wide, so a grid of 1480 pixels (1110
        // points) gets scale 0.5. The scale never exceeds 1.
        scale_ = options.fitToPage && natural > contentWidth_ ? contentWidth_ / natural : 1.0;

        baseFont_ = QFont(QString::fromLatin1(kPageFont));
        const QFont gridFont = grid.font();
        baseFont_.setPointSizeF(fontPoints(gridFont) * scale_);
        QFont bold = baseFont_;
        bold.setBold(true);
        // Metrics taken on the writer come in device units, hence the division. The taller of
        // plain and bold is used because a line may mix both.
        lineHeight_ = std::max(QFontMetricsF(baseFont_, &writer).height(),
                               QFontMetricsF(bold, &writer).height()) / unit_;
        // Has to come last: row heights depend on scale_ and lineHeight_.
        measureRows();
    }

    // Pages in order: the row chunks of the first column group, then the next.
    QList<Slice> slices() const
    {
        std::vector<int> fixedColumns;
        std::vector<int> scrolled;
        for (int c = 0; c < grid_.columnCount(); ++c) {
            if (grid_.columnWidth(c) == 0)
                continue;
            (c < grid_.fixedColumns() ? fixedColumns : scrolled).push_back(c);
        }
        double fixedWidth = 0;
        for (int c : fixedColumns)
            fixedWidth += width(c);
        // Column groups: all in one when fitted, else as many as fit beside
        // the fixed columns (at least one per page).
        std::vector<std::vector<int>> groups;
        std::vector<int> group = fixedColumns;
        double used = fixedWidth;
        for (int c : scrolled) {
            // With 555 points, a fixed column of 100 and three others of 200, the third would
            // reach 700, so it starts a new group at 100 + 200. The size test lets a column wider
            // than the page still be placed instead of pushing a group of fixed columns alone;
            // 0.01 absorbs rounding in the sums.
            if (!options_.fitToPage && group.size() > fixedColumns.size() && used + width(c) > contentWidth_ + 0.01) {
                groups.push_back(group);
                group = fixedColumns;
                used = fixedWidth;
            }
            group.push_back(c);
            used += width(c);
        }
        // Pushed even when nothing scrolls. As the last row chunk is pushed the same way, there is
        // at least one slice, and an empty grid still yields a page.
        groups.push_back(group);

        std::vector<int> header;
        std::vector<int> body;
        for (int r = 0; r < grid_.rowCount(); ++r) {
            if (grid_.rowHeight(r) == 0)
                continue;
            (r < grid_.fixedRows() ? header : body).push_back(r);
        }
        double headerHeight = 0;
        for (int r : header)
            headerHeight += rowHeights_[std::size_t(r)];
        // Row chunks: rows never split; a row taller than a page stands alone.
        std::vector<std::vector<int>> chunks;
        std::vector<int> chunk = header;
        double filled = headerHeight;
        for (int r : body) {
            const double h = rowHeights_[std::size_t(r)];
            // With 742 points of height, a 30-point header and 20-point rows, 35 rows fill 730;
            // the 36th would make 750 and opens the next chunk. The size test keeps an oversized
            // row from leaving a header-only page before it.
            if (chunk.size() > header.size() && filled + h > contentHeight_ + 0.01) {
                chunks.push_back(chunk);
                chunk = header;
                filled = headerHeight;
            }
            chunk.push_back(r);
            filled += h;
        }
        chunks.push_back(chunk);

        QList<Slice> out;
        for (const auto& g : groups)
            for (const auto& rows : chunks)
                out.append({g, rows});
        return out;
    }

    void paintPage(QPainter& p, const Slice& slice, int pageNumber) const
    {
        paintBands(p, pageNumber);
        std::vector<double> xs;  // left edge of each slice column
        double x = kMarginLeft;
        for (int c : slice.columns) {
            xs.push_back(x);
            x += width(c);
        }
        std::vector<double> ys;
        double y = kMarginTop;
        for (int r : slice.rows) {
            ys.push_back(y);
            y += rowHeights_[std::size_t(r)];
        }
        // Gives -1 for a column that is hidden or on another page, so a merged block is stretched
        // only over columns this page shows.
        auto columnSlot = [&](int c) {
            auto it = std::find(slice.columns.begin(), slice.columns.end(), c);
            return it == slice.columns.end() ? -1 : int(it - slice.columns.begin());
        };
        auto rowSlot = [&](int r) {
            auto it = std::find(slice.rows.begin(), slice.rows.end(), r);
            return it == slice.rows.end() ? -1 : int(it - slice.rows.begin());
        };

        // Starts empty on every page, so a block cut by a page break is drawn again on the next
        // page over the part that falls there.
        QSet<int> drawnMerges;
        for (std::size_t ri = 0; ri < slice.rows.size(); ++ri) {
            const int r = slice.rows[ri];
            for (std::size_t ci = 0; ci < slice.columns.size(); ++ci) {
                const int c = slice.columns[ci];
                const ui::CellRange block = grid_.cellRange(c, r);
                QRectF rect(xs[ci], ys[ri], width(c), rowHeights_[std::size_t(r)]);
                if (block.columns > 1 || block.rows > 1) {
                    const int id = grid_.merges().indexOf(block);
                    if (drawnMerges.contains(id))
                        continue;
                    drawnMerges.insert(id);
                    // The block's cells on this page, from this (its first shown) cell on.
                    double right = rect.right();
                    // If a block covers columns 2 to 4 and 4 is on the next page, the right edge
                    // stays at the end of column 3. A hidden column inside the block leaves no
                    // gap, because the edges in xs were summed from shown columns only.
                    for (int k = c + 1; k < block.column + block.columns; ++k)
                        if (const int s = columnSlot(k); s >= 0)
                            right = xs[std::size_t(s)] + width(k);
                    double bottom = rect.bottom();
                    for (int k = r + 1; k < block.row + block.rows; ++k)
                        if (const int s = rowSlot(k); s >= 0)
                            bottom = ys[std::size_t(s)] + rowHeights_[std::size_t(k)];
                    rect.setRight(right);
                    rect.setBottom(bottom);
                }
                // Text and layout come from the block's first cell, even if that cell is hidden or
                // on an earlier page, so each part of a split block carries the text.
                paintCell(p, block.column, block.row, rect);
            }
        }
    }

private:
    static double fontPoints(const QFont& f)
    {
        // Qt reports a point size of -1 for a font set in pixels; a 16-pixel font then counts as
        // 12 points.
        return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * kPointsPerPixel;
    }
    double width(int column) const { return grid_.columnWidth(column) * kPointsPerPixel * scale_; }

    // A row is as high as the grid has it, or as its most lines need.
    void measureRows()
    {
        // Hidden rows keep this 0 and are skipped by slices().
        rowHeights_.assign(std::size_t(grid_.rowCount()), 0);
        for (int r = 0; r < grid_.rowCount(); ++r) {
            const int px = grid_.rowHeight(r);
            if (px == 0)
                continue;
            int lines = 1;
            for (int c = 0; c < grid_.columnCount(); ++c) {
                // A cell merged over several rows has more than this row's height for its lines,
                // so it must not stretch the row.
                if (grid_.columnWidth(c) == 0 || grid_.cellRange(c, r).rows > 1)
                    continue;
                const QString text = grid_.cell(c, r);
                // Text without this character counts as one line, as paintCell() draws text
                // without mark-up on a single line.
                if (text.contains(u'<'))
                    lines = std::max(lines, int(ui::ParseCellHtml(text).size()));
            }
            // At scale 1 a 20-pixel row is 15 points; two lines of 12 points need 24 + 4 = 28, so
            // the row becomes 28 high.
            rowHeights_[std::size_t(r)] =
                std::max(px * kPointsPerPixel * scale_, lines * lineHeight_ + 2 * kCellPadding);
        }
    }

    QRectF device(const QRectF& points) const
    {
        return {points.x() * unit_, points.y() * unit_, points.width() * unit_, points.height() * unit_};
    }

    // The bands use fixed font sizes and the paper's size, so fit to page does not shrink them.
    void paintBands(QPainter& p, int pageNumber) const
    {
        p.setPen(Qt::black);
        QFont header(QString::fromLatin1(kPageFont));
        header.setPointSizeF(12);
        header.setBold(true);
        p.setFont(header);
        const double bandWidth = paper_.width() - kMarginLeft - kMarginRight;
        p.drawText(device({kMarginLeft, kBandMargin, bandWidth, kMarginTop - 2 * kBandMargin}),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, options_.header);
        QFont footer(QString::fromLatin1(kPageFont));
        footer.setPointSizeF(9);
        p.setFont(footer);
        // On portrait A4 the foot starts at 842 - 50 + 5 = 797 and is 40 high, ending 5 points
        // above the paper's edge.
        const double footTop = paper_.height() - kMarginBottom + kBandMargin;
        const double footHeight = kMarginBottom - 2 * kBandMargin;
        p.drawText(device({kMarginLeft, footTop, bandWidth, footHeight}), Qt::AlignLeft | Qt::AlignVCenter,
                   options_.footer);
        // This box is wider than the content: it ends 10 points from the paper's side, not 20.
        p.drawText(device({kPageNumberSide, footTop, paper_.width() - 2 * kPageNumberSide, footHeight}),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(pageNumber));
    }

    void paintCell(QPainter& p, int column, int row, const QRectF& rect) const
    {
        const ui::CellLayout layout = grid_.cellLayout(column, row);
        const QRectF r = device(rect);
        if (options_.color)
            p.fillRect(r, layout.fill);
        // Width 0 is a cosmetic pen, one device pixel wide at any scale. The outline follows the
        // fill, which would otherwise cover it, and precedes the empty-text return, so empty cells
        // keep their lines.
        p.setPen(QPen(options_.color ? grid_.lineColor() : QColor(Qt::black), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);

        const QString text = grid_.cell(column, row);
        if (text.isEmpty())
            return;
        QFont plain = baseFont_;
        // Only size, bold and italic are taken from the cell's font; the family stays that of
        // baseFont_.
        plain.setPointSizeF(fontPoints(layout.font) * scale_);
        plain.setBold(layout.font.bold());
        plain.setItalic(layout.font.italic());
        QFont bold = plain;
        bold.setBold(true);
        p.setPen(options_.color ? layout.fontColor : QColor(Qt::black));
        const QRectF inner = device(rect.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding));
        if (!ui::HasCellMarkup(text)) {
            p.setFont(plain);
            p.drawText(inner, int(layout.alignment) | Qt::TextSingleLine, text);
            return;
        }
        // Runs are drawn at points, which do not clip: the cell does.
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        // Measured on the painter's device, so these values are already in device units like inner
        // and need no unit_.
        const QFontMetricsF plainMetrics(plain, p.device());
        const QFontMetricsF boldMetrics(bold, p.device());
        const QList<ui::HtmlLine> lines = ui::ParseCellHtml(text);
        const double lineHeight = std::max(plainMetrics.height(), boldMetrics.height());
        // Two lines of 100 in an inner height of 240 start 20 below its top when centred. A block
        // taller than the cell starts above it, and the clip cuts both ends alike.
        const double blockHeight = lineHeight * double(lines.size());
        double y = inner.top();
        if (layout.alignment & Qt::AlignVCenter)
            y = inner.top() + (inner.height() - blockHeight) / 2;
        else if (layout.alignment & Qt::AlignBottom)
            y = inner.bottom() - blockHeight;
        for (const ui::HtmlLine& line : lines) {
            // The whole line is measured before any run is drawn, since centred and right-aligned
            // text needs the total width to find its start.
            double lineWidth = 0;
            for (const ui::HtmlRun& run : line)
                lineWidth += (run.bold ? boldMetrics : plainMetrics).horizontalAdvance(run.text);
            double x = inner.left();
            if (layout.alignment & Qt::AlignHCenter)
                x = inner.left() + (inner.width() - lineWidth) / 2;
            else if (layout.alignment & (Qt::AlignRight | Qt::AlignTrailing))
                x = inner.right() - lineWidth;
            for (const ui::HtmlRun& run : line) {
                const QFontMetricsF& m = run.bold ? boldMetrics : plainMetrics;
                p.setFont(run.bold ? bold : plain);
                // Drawing at a point places the baseline there, while y is the top of the line, so
                // the ascent is added.
                p.drawText(QPointF(x, y + m.ascent()), run.text);
                x += m.horizontalAdvance(run.text);
            }
            y += lineHeight;
        }
        // Lifts the clip, which would otherwise hide the cells painted after this one.
        p.restore();
    }

    // The grid and the options are held by reference and must outlive the table.
    const ui::Grid& grid_;
    const PdfOptions& options_;
    double unit_;             // device units per point
    QSizeF paper_;            // points
    double contentWidth_ = 0;
    double contentHeight_ = 0;
    double scale_ = 1.0;
    // Already scaled; the font the row heights are measured with and the starting point for each
    // cell's font.
    QFont baseFont_;
    double lineHeight_ = 0;   // points
    std::vector<double> rowHeights_;  // points, 0 for hidden rows
};

}  // namespace

// Pages are worked out in full before painting starts. The output replaces a file at the path only
// at commit(), so each earlier return leaves that file alone.
ExportResult WriteGridPdf(const ui::Grid& grid, const QString& path, const PdfOptions& options)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ExportResult::failure(file.errorString());
    {
        // The inner scope ends the painter and the writer before the file's error is checked and
        // the file committed, so no output is still to come by then.
        QPdfWriter writer(&file);
        // Zero margins put the painter's origin at the paper's corner; PdfTable adds the margins
        // itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), options.orientation, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Point));
        // Must precede the table, which reads the resolution when constructed.
        writer.setResolution(300);
        writer.setTitle(options.header);
        writer.setCreator(QStringLiteral("Caelivo"));
        const PdfTable table(grid, options, writer);
        const QList<Slice> slices = table.slices();
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return ExportResult::failure(file.errorString());
        }
        for (int i = 0; i < slices.size(); ++i) {
            // Beginning the painter already opens the first page, so a new one is asked for only
            // from the second slice on.
            if (i > 0)
                writer.newPage();
            table.paintPage(painter, slices[i], i + 1);
        }
        painter.end();
    }
    // Painting returns no result per page, so a failed write, such as on a full disk, is picked up
    // here from the file.
    if (file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return ExportResult::failure(why);
    }
    if (!file.commit())
        return ExportResult::failure(file.errorString());
    return ExportResult::success();
}

}  // namespace caelivo::exporting

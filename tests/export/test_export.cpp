// Grid exports read back by independent readers: PDF pages by poppler
// (header, footer, page numbers, the header row on every page, hidden columns
// left out, colour on and off in the pixels, fit to page), workbooks by xlrd
// (texts, merges, hidden columns, borders, long tables over several sheets,
// shared strings over CONTINUE records, a compound file past 109 FAT
// sectors) and by LibreOffice; failed writes report and write nothing.
#include "platform/export/CompoundFile.h"
#include "platform/export/GridPdf.h"
#include "platform/export/GridXls.h"
#include "platform/ui/Grid.h"
#include "tests/export/ExportTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace caelivo::exporting {
namespace {

using caelivo::testing::pdfFirstPageImage;
using caelivo::testing::pdfInfo;
using caelivo::testing::pdfPages;
using caelivo::testing::pdfPageText;
using caelivo::testing::readCompoundStream;
using caelivo::testing::readXls;

const QColor kRed(255, 0, 0);

// Five columns (the second hidden, holding a text that must never show), a
// header row, Czech and Slovak texts, the mark-up, a merge, a filled cell and
// a bold header by the layout hook, then `bodyRows` numbered rows.
std::unique_ptr<ui::Grid> fixtureGrid(int bodyRows)
{
    // Row 0 is the header, row 1 holds the difficult texts, row 2 the merge, and the body starts
    // at row 3, so the grid has 3 + bodyRows rows.
    auto grid = std::make_unique<ui::Grid>();
    grid->beginUpdate();
    grid->setColumnCount(5);
    grid->setRowCount(3 + bodyRows);
    grid->setFixedRows(1);
    grid->setDefaultColumnWidth(100);
    // Width 0 is what hides the column. The PDF has to leave it out, while the workbook keeps its
    // cells in a hidden column.
    grid->setColumnWidth(1, 0);
    grid->setColumnWidth(2, 160);
    const QStringList header = {u"Datum"_qs, u"SECRET"_qs, u"Událost"_qs, u"Znamení"_qs, u"Pozn."_qs};
    for (int c = 0; c < 5; ++c)
        grid->setCell(c, 0, header[c]);
    grid->setCell(0, 1, u"Žluťoučký kůň"_qs);
    grid->setCell(1, 1, u"SECRET"_qs);
    grid->setCell(2, 1, u"<b>Úplněk</b><br>ľ ĺ ô ř ě ů"_qs);
    grid->setCell(3, 1, u"a < b & c"_qs);
    grid->setCell(0, 2, u"merged"_qs);
    // The arguments are column, row and number of columns, so this covers columns 2 and 3 of row
    // 2; the word in column 0 stands outside the merge.
    grid->mergeCells(2, 2, 2);
    grid->setCell(2, 2, u"spans two"_qs);
    for (int i = 0; i < bodyRows; ++i) {
        grid->setCell(0, 3 + i, QStringLiteral("row %1").arg(i + 1));
        grid->setCell(1, 3 + i, u"SECRET"_qs);
        grid->setCell(2, 3 + i, QStringLiteral("value %1").arg(i + 1));
    }
    // The hook supplies looks, not texts: cell (4, 1) has a fill but nothing written in it, which
    // keeps its red free of glyphs for the pixel test. It captures nothing, so it stays valid in
    // the grid after this function returns.
    grid->setCellLayoutHook([](int column, int row, ui::CellLayout& layout) {
        if (row == 0) {
            layout.font.setBold(true);
            layout.alignment = Qt::AlignCenter;
        }
        if (column == 4 && row == 1)
            layout.fill = kRed;
    });
    grid->endUpdate();
    return grid;
}

class ExportTest : public ::testing::Test {
protected:
    // Gives a name inside the directory without creating anything; the directory belongs to one
    // test object and is removed with it.
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ExportTest, PdfPagesCarryHeaderFooterNumbersAndTheHeaderRowAndNeverSplitARow)
{
    auto grid = fixtureGrid(120);
    PdfOptions options;
    options.header = u"Aspekty v období – Žofie"_qs;
    options.footer = u"Made with the test"_qs;
    options.fitToPage = true;
    ASSERT_TRUE(WriteGridPdf(*grid, path(u"t.pdf"_qs), options).ok);

    const int pages = pdfPages(path(u"t.pdf"_qs));
    ASSERT_GE(pages, 3);
    QString all;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfPageText(path(u"t.pdf"_qs), page);
        EXPECT_TRUE(text.contains(options.header)) << page;
        EXPECT_TRUE(text.contains(options.footer)) << page;
        // The page number has to be the last thing on the page. The \b keeps page 3 from matching
        // 13, and \s* lets through the form feed that pdftotext puts after a page.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s*$").arg(page)))) << page;
        EXPECT_TRUE(text.contains(u"Událost")) << "header row on page " << page;
        EXPECT_FALSE(text.contains(u"SECRET")) << "hidden column on page " << page;
        // The pages are joined so that the counts below run over the whole document: a row cut at
        // a page break or repeated would be found twice.
        all += text;
    }
    EXPECT_TRUE(all.contains(u"Žluťoučký kůň"));
    EXPECT_TRUE(all.contains(u"Úplněk"));
    // pdftotext guesses spaces from glyph gaps and loses some of them
    // between the narrow symbols: those texts are compared without spaces.
    const QString squeezed = QString(all).remove(QRegularExpression(u"\\s"_qs));
    EXPECT_TRUE(squeezed.contains(u"ľĺôřěů")) << "the text after <br>";
    EXPECT_TRUE(squeezed.contains(u"a<b&c"));
    EXPECT_FALSE(all.contains(u"<b>"));
    EXPECT_EQ(all.count(u"spans two"_qs), 1) << "a merged block is drawn once";
    // Every row exactly once over all pages: none lost, none split in two.
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\brow %1\\b").arg(i))), 1) << i;
}

TEST_F(ExportTest, PdfRepeatsTwoFixedRowsWithTheirMergesOnEveryPage)
{
    // The four-pillars layout: two fixed rows, headings over column pairs.
    ui::Grid grid;
    grid.setColumnCount(8);
    grid.setRowCount(2 + 150);
    grid.setFixedRows(2);
    grid.setDefaultColumnWidth(90);
    const QStringList headings = {u"Rok"_qs, u"Měsíc"_qs, u"Den"_qs, u"Hodina"_qs};
    for (int k = 0; k < 4; ++k) {
        grid.setCell(2 * k, 0, headings[k]);
        // A heading sits in the first column of its pair, 2 * k, and spans both; the second fixed
        // row names the two columns one by one.
        grid.mergeCells(2 * k, 0, 2);
        grid.setCell(2 * k, 1, u"větev"_qs);
        grid.setCell(2 * k + 1, 1, u"kmen"_qs);
    }
    for (int r = 2; r < grid.rowCount(); ++r)
        grid.setCell(0, r, QStringLiteral("line %1").arg(r - 1));
    ASSERT_TRUE(WriteGridPdf(grid, path(u"p.pdf"_qs), {}).ok);
    const int pages = pdfPages(path(u"p.pdf"_qs));
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfPageText(path(u"p.pdf"_qs), page);
        // A heading drawn once per column of its merge would count 2, and one left out on later
        // pages 0.
        for (const QString& heading : headings)
            EXPECT_EQ(text.count(heading), 1) << heading.toStdString() << " on page " << page;
        EXPECT_EQ(text.count(u"kmen"_qs), 4) << page;
    }
}

TEST_F(ExportTest, PdfColourOnShowsFillsAndOffIsBlackOnWhite)
{
    auto grid = fixtureGrid(3);
    // Cell (4, 1): left 20 pt + (100 + 160 + 100) px * 0.75; top 50 pt + the
    // header row (24 px default) ... the pixel is taken inside the cell,
    // away from its text and borders.
    const QRect cell = QRect(QPoint(20 + (100 + 160 + 100) * 3 / 4, 50), QSize(75, 18));
    // The cell starts at x = 20 + 360 * 3 / 4 = 290, the hidden column adding nothing. The same
    // grid is written twice, so the option alone accounts for the difference between the two
    // pictures.
    for (bool colour : {true, false}) {
        PdfOptions options;
        options.color = colour;
        const QString file = path(colour ? u"on.pdf"_qs : u"off.pdf"_qs);
        ASSERT_TRUE(WriteGridPdf(*grid, file, options).ok);
        const QImage image = pdfFirstPageImage(file, path(colour ? u"on"_qs : u"off"_qs));
        ASSERT_FALSE(image.isNull());
        // Find the red cell's pixel below the header row.
        bool red = false;
        // y runs from 70 to 109 at x = 330. The header row ends at 68 (50 + 24 * 0.75), so the
        // scan begins below it, and it stops at the first red pixel.
        for (int y = cell.top() + 20; y < cell.top() + 60 && !red; ++y)
            red = image.pixelColor(cell.left() + 40, y) == kRed;
        EXPECT_EQ(red, colour) << "colour " << colour;
        // The header cell's background: grey in colour, white without.
        const QColor header = image.pixelColor(cell.left() + 60, cell.top() + 4);
        EXPECT_EQ(header == QColor(Qt::white), !colour) << "colour " << colour;
    }
}

TEST_F(ExportTest, PdfFitToPageScalesToTheWidthElseFurtherColumnsGoOnFurtherPages)
{
    auto grid = std::make_unique<ui::Grid>();
    grid->setColumnCount(14);
    grid->setRowCount(4);
    grid->setFixedColumns(1);
    grid->setDefaultColumnWidth(120);
    for (int c = 0; c < 14; ++c)
        for (int r = 0; r < 4; ++r)
            grid->setCell(c, r, c == 0 ? QStringLiteral("day %1").arg(r) : QStringLiteral("c%1r%2").arg(c).arg(r));

    // The default options already fit to the page: 14 columns of 120 px are 1260 pt at 0.75 pt a
    // pixel, more than the 595 pt of an upright A4 sheet, so a single page means they were scaled
    // down.
    PdfOptions fit;
    ASSERT_TRUE(WriteGridPdf(*grid, path(u"fit.pdf"_qs), fit).ok);
    EXPECT_EQ(pdfPages(path(u"fit.pdf"_qs)), 1);
    EXPECT_TRUE(pdfPageText(path(u"fit.pdf"_qs), 1).contains(u"c13r3"));

    PdfOptions wide;
    wide.fitToPage = false;
    ASSERT_TRUE(WriteGridPdf(*grid, path(u"wide.pdf"_qs), wide).ok);
    const int pages = pdfPages(path(u"wide.pdf"_qs));
    // Unscaled, the left margin of 20 pt and the fixed column of 90 pt leave at most 485 pt, room
    // for five further columns; the 13 others therefore take three pages.
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(pdfPageText(path(u"wide.pdf"_qs), page).contains(u"day 3")) << "fixed column on " << page;
    EXPECT_TRUE(pdfPageText(path(u"wide.pdf"_qs), pages).contains(u"c13r3"));

    PdfOptions landscape;
    landscape.orientation = QPageLayout::Landscape;
    ASSERT_TRUE(WriteGridPdf(*grid, path(u"land.pdf"_qs), landscape).ok);
    EXPECT_TRUE(pdfInfo(path(u"land.pdf"_qs)).contains(QRegularExpression(u"Page size:\\s+842 x 595 pts \\(A4\\)"_qs)));
}

TEST_F(ExportTest, HeaderOnlyAndEmptyTablesGiveValidFiles)
{
    const struct {
        const char* what;
        int rows;
    } cases[] = {{"header only", 1}, {"no rows", 0}};
    for (const auto& c : cases) {
        ui::Grid grid;
        grid.setColumnCount(3);
        grid.setRowCount(c.rows);
        // With no rows there is no cell to fill.
        if (c.rows > 0)
            grid.setCell(0, 0, u"Datum"_qs);
        ASSERT_TRUE(WriteGridPdf(grid, path(u"h.pdf"_qs), {}).ok) << c.what;
        EXPECT_EQ(pdfPages(path(u"h.pdf"_qs)), 1) << c.what;
        ASSERT_TRUE(WriteGridXls(grid, path(u"h.xls"_qs), u"Tabulka"_qs).ok) << c.what;
        const QJsonObject book = readXls(path(u"h.xls"_qs));
        ASSERT_EQ(book[u"sheets"].toArray().size(), 1) << c.what;
        EXPECT_EQ(book[u"sheets"][0][u"nrows"].toInt(), c.rows) << c.what;
    }
}

TEST_F(ExportTest, XlsCellsAsShownWithMergesHiddenColumnsBordersAndBold)
{
    auto grid = fixtureGrid(4);
    ASSERT_TRUE(WriteGridXls(*grid, path(u"t.xls"_qs), u"Tabulka"_qs).ok);
    const QJsonObject book = readXls(path(u"t.xls"_qs));
    // A failed run of the reader gives an empty object, whose missing sheet list has size 0, so
    // this stops the test before the cells are indexed.
    ASSERT_EQ(book[u"sheets"].toArray().size(), 1) << "xlrd could not read the file";
    const QJsonObject sheet = book[u"sheets"][0].toObject();
    EXPECT_EQ(sheet[u"name"].toString(), u"Tabulka");
    EXPECT_EQ(sheet[u"nrows"].toInt(), 7);
    EXPECT_EQ(sheet[u"ncols"].toInt(), 5);
    const QJsonArray rows = sheet[u"rows"].toArray();
    const struct {
        int column, row;
        const char* text;
    } cells[] = {
        {2, 0, "Událost"},
        {0, 1, "Žluťoučký kůň"},
        {1, 1, "SECRET"},                          // exported, in a hidden column
        {2, 1, "Úplněk\nľ ĺ ô ř ě ů"},             // mark-up out, <br> a line break
        {3, 1, "a < b & c"},
        {2, 2, "spans two"},
        {0, 6, "row 4"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(rows[c.row][c.column].toString(), QString::fromUtf8(c.text)) << c.text;
    // xlrd gives a merge as first row, end row, first column, end column, with both ends
    // exclusive: {2, 3, 2, 4} is row 2, columns 2 and 3.
    EXPECT_EQ(sheet[u"merged"].toArray(), QJsonArray({QJsonArray({2, 3, 2, 4})}));
    EXPECT_EQ(sheet[u"hidden"].toArray(), QJsonArray({1}));
    EXPECT_GT(sheet[u"widths"][u"2"].toInt(), sheet[u"widths"][u"0"].toInt()) << "column widths follow the grid";
    EXPECT_EQ(sheet[u"bold"][0][2].toInt(), 1) << "header bold by the layout";
    EXPECT_EQ(sheet[u"bold"][1][0].toInt(), 0);
    EXPECT_EQ(sheet[u"wrap"][1][2].toInt(), 1) << "a cell with a line break wraps";
    EXPECT_EQ(sheet[u"heights"][1].toInt(), 2 * 255) << "its row is two lines high";
    EXPECT_EQ(sheet[u"heights"][3].toInt(), 255);
    EXPECT_EQ(sheet[u"border"][3][4].toInt(), 1) << "thin borders, empty cells too";
}

TEST_F(ExportTest, XlsLongTablesGoOnFurtherSheetsEachWithTheHeaderRow)
{
    // 70,000 rows of distinct texts: two sheets, and a string table far
    // beyond one record; two long strings (one all Latin-1, one not) are
    // split between records inside their characters.
    ui::Grid grid;
    grid.beginUpdate();
    grid.setColumnCount(3);
    // A sheet holds 65536 rows. The first takes rows 0 to 65535; the second repeats the header and
    // goes on with 65536 to 69999, which makes 1 + 4464 = 4465 rows.
    grid.setRowCount(70000);
    grid.setCell(0, 0, u"Datum"_qs);
    grid.setCell(1, 0, u"Měsíc"_qs);
    for (int r = 1; r < 70000; ++r) {
        grid.setCell(0, r, QStringLiteral("d%1").arg(r));
        grid.setCell(1, r, QStringLiteral("č%1ř").arg(r));
    }
    // A BIFF record holds at most 8224 bytes of data. These 9003 Latin-1 characters exceed that at
    // one byte each, and the 10005 of the next text take 20010 bytes, so it spans at least three
    // records.
    const QString latin = QString(9000, u'é') + u"end"_qs;
    const QString wide = QString(10000, u'ř') + u"konec"_qs;
    grid.setCell(2, 5, latin);
    grid.setCell(2, 6, wide);
    grid.endUpdate();
    ASSERT_TRUE(WriteGridXls(grid, path(u"long.xls"_qs), u"Tabulka"_qs).ok);

    // Eight rows of each sheet are asked for, enough for the long texts in rows 5 and 6; the final
    // row comes separately under "last".
    const QJsonObject book = readXls(path(u"long.xls"_qs), 8);
    const QJsonArray sheets = book[u"sheets"].toArray();
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0][u"name"].toString(), u"Tabulka");
    EXPECT_EQ(sheets[1][u"name"].toString(), u"Tabulka 2");
    EXPECT_EQ(sheets[0][u"nrows"].toInt(), 65536);
    EXPECT_EQ(sheets[1][u"nrows"].toInt(), 1 + 70000 - 65536);
    EXPECT_EQ(sheets[1][u"rows"][0][1].toString(), u"Měsíc") << "header row on the second sheet";
    EXPECT_EQ(sheets[1][u"rows"][1][0].toString(), u"d65536");
    EXPECT_EQ(sheets[1][u"last"][1].toString(), u"č69999ř");
    EXPECT_EQ(sheets[0][u"last"][0].toString(), u"d65535");
    EXPECT_EQ(sheets[0][u"rows"][5][2].toString(), latin);
    EXPECT_EQ(sheets[0][u"rows"][6][2].toString(), wide);
}

TEST_F(ExportTest, SheetNamesKeepExcelsRules)
{
    const struct {
        const char* wanted;
        const char* name;
    } cases[] = {
        {"Tabulka", "Tabulka"},
        {"a[b]:c*d?e/f\\g", "abcdefg"},
        {"Přehled aspektů za období 1950 až 2050", "Přehled aspektů za období 1950"},
        {"[]:*?/\\", "Sheet1"},
        {"", "Sheet1"},
    };
    for (const auto& c : cases) {
        const QString name = SheetName(QString::fromUtf8(c.wanted));
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.wanted;
        EXPECT_LE(name.size(), 31);
    }

    // A continued sheet of a 31-character name stays within 31 characters.
    ui::Grid grid;
    grid.setColumnCount(1);
    grid.setRowCount(65537);
    ASSERT_TRUE(WriteGridXls(grid, path(u"n.xls"_qs), QString(31, u'x')).ok);
    const QJsonArray sheets = readXls(path(u"n.xls"_qs), 1)[u"sheets"].toArray();
    ASSERT_EQ(sheets.size(), 2);
    // The suffix takes two characters, so 29 of the 31 are kept before it.
    EXPECT_EQ(sheets[1][u"name"].toString(), QString(29, u'x') + u" 2"_qs);
}

TEST_F(ExportTest, CompoundFilePastOneHundredAndNineFatSectorsReadsBack)
{
    // A FAT sector of 512 bytes maps 128 sectors, so the 109 listed in the header map 13952. The
    // second stream alone takes 13949 sectors; the third takes 18433, which needs at least 145 FAT
    // sectors and so a DIFAT.
    const struct {
        const char* what;
        int size;
    } cases[] = {
        {"small stream, padded", 100},
        {"at the edge of the header's 109 FAT sectors", 109 * 128 * 512 - 3 * 512},
        {"beyond 109 FAT sectors: DIFAT", 9 * 1024 * 1024 + 77},
    };
    for (const auto& c : cases) {
        QByteArray stream(c.size, '\0');
        // 7 * 512 is a multiple of 256, so without i / 512 each full sector would hold the same
        // bytes. Adding the sector number makes neighbours differ (byte 0 is 0, byte 512 is 1), so
        // two of them read in the wrong order change the hash.
        for (int i = 0; i < c.size; ++i)
            stream[i] = char((i * 7 + i / 512) & 0xFF);
        QFile file(path(u"c.bin"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CompoundDocument(u"Workbook"_qs, stream));
        file.close();
        QByteArray expected = stream;
        // Streams under 4096 bytes would belong in the mini stream; the document pads them with
        // zeros instead, so 100 bytes read back as 4096.
        if (expected.size() < 4096)
            expected.append(QByteArray(4096 - expected.size(), '\0'));
        const QJsonObject read = readCompoundStream(path(u"c.bin"_qs));
        EXPECT_EQ(read[u"size"].toInt(), expected.size()) << c.what;
        EXPECT_EQ(read[u"sha256"].toString(),
                  QString::fromLatin1(QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex()))
            << c.what;
    }
}

TEST_F(ExportTest, LibreOfficeReadsTheWorkbook)
{
    auto grid = fixtureGrid(2);
    ASSERT_TRUE(WriteGridXls(*grid, path(u"lo.xls"_qs), u"Tabulka"_qs).ok);
    // A profile inside the test directory keeps the run apart from the user's own LibreOffice
    // settings and from an instance already open.
    const QString profile = QUrl::fromLocalFile(path(u"profile"_qs)).toString();
    const auto run = caelivo::testing::runTool(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
         QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
         QStringLiteral("--outdir"), dir.path(), path(u"lo.xls"_qs)},
        300000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile csv(path(u"lo.csv"_qs));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << run.out.toStdString();
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.startsWith(u"Datum,SECRET,Událost,Znamení,Pozn."_qs)) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(u"Žluťoučký kůň"));
    EXPECT_TRUE(text.contains(u"\"Úplněk\nľ ĺ ô ř ě ů\""));
    EXPECT_TRUE(text.contains(u"row 2,SECRET,value 2"));
}

TEST_F(ExportTest, AFailedWriteReportsTheReasonAndLeavesTheOldFile)
{
    auto grid = fixtureGrid(1);
    QDir(dir.path()).mkdir(u"folder"_qs);
    QFile old(path(u"old.pdf"_qs));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();

    // Each target fails for its place in the tree, not for its permissions, so the cases hold for
    // the superuser too.
    const struct {
        const char* what;
        QString target;
    } cases[] = {
        {"missing folder", path(u"missing/t.out"_qs)},
        {"a folder as the file", path(u"folder"_qs)},
        {"below a file", path(u"old.pdf/t"_qs)},
    };
    for (const auto& c : cases) {
        const ExportResult pdf = WriteGridPdf(*grid, c.target, {});
        EXPECT_FALSE(pdf.ok) << c.what;
        EXPECT_FALSE(pdf.error.isEmpty()) << c.what;
        const ExportResult xls = WriteGridXls(*grid, c.target, u"T"_qs);
        EXPECT_FALSE(xls.ok) << c.what;
        EXPECT_FALSE(xls.error.isEmpty()) << c.what;
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "OLD");
}

TEST_F(ExportTest, AReadOnlyFolderKeepsTheOldFile)
{
    auto grid = fixtureGrid(1);
    QFile old(path(u"old.pdf"_qs));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();
    // Root could write into the folder below in spite of its mode, and the expected failure would
    // not come.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    // The file itself stays writable, so overwriting it in place would succeed; a folder without
    // write permission stops the creation of a new file beside it. Execute permission is kept
    // because reaching a file in a folder needs it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const ExportResult result = WriteGridPdf(*grid, path(u"old.pdf"_qs), {});
    // Write permission returns before the checks, as an ASSERT may leave the test early and the
    // temporary directory could not then be emptied.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "OLD");
}

}  // namespace
}  // namespace caelivo::exporting

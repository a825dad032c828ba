// platform/export/GridXls.cpp - BIFF8 records of a grid in a compound document.
//
// The workbook stream: the globals (BOF, code page, window, fonts, cell
// formats, the sheets' names and positions, the shared string table with its
// index, EOF), then one substream per sheet (BOF, column widths,
// dimensions, blocks of row records and one cell record per cell, window,
// merged ranges, EOF). Every text goes into the shared string table once;
// cells refer to it by index.
#include "platform/export/GridXls.h"

#include "platform/export/CompoundFile.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridHtml.h"

#include <QHash>
#include <QHashFunctions>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace caelivo::exporting {

namespace {

constexpr int kMaxRecordData = 8224;     // bytes of data a BIFF8 record may carry
constexpr int kMaxSheetRows = 65536;     // rows of one BIFF8 sheet
constexpr int kMaxColumns = 256;         // columns of one BIFF8 sheet
constexpr int kMaxSheetName = 31;
constexpr int kMergesPerRecord = 1026;
constexpr int kMaxCellText = 32767;    // characters Excel keeps in a cell
constexpr int kRowsPerBlock = 32;      // rows of one block of the cell table
constexpr int kLineTwips = 255;        // one line of 10-point Arial (12.75 points)

enum Record : quint16 {
    kBof = 0x0809,
    kEof = 0x000A,
    kCodePage = 0x0042,
    kWindow1 = 0x003D,
    kFont = 0x0031,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kContinue = 0x003C,
    kExtSst = 0x00FF,
    kDimensions = 0x0200,
    kWindow2 = 0x023E,
    kColInfo = 0x007D,
    kLabelSst = 0x00FD,
    kBlank = 0x0201,
    kRow = 0x0208,
    kMergedCells = 0x00E5,
};

// Cell formats after the 16 built-in ones: horizontal alignment (general,
// left, centre, right) x bold x wrapped.
constexpr int kFirstCellXf = 16;
int cellXf(int alignment, bool bold, bool wrap)
{
    return kFirstCellXf + alignment * 4 + (bold ? 2 : 0) + (wrap ? 1 : 0);
}

class Writer {
public:
    QByteArray bytes;

    int size() const { return int(bytes.size()); }
    void u8(quint8 v) { bytes.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    // A record header whose length is patched by end().
    int begin(quint16 type)
    {
        u16(type);
        u16(0);
        return size();
    }
    void end(int dataStart)
    {
        qToLittleEndian(quint16(size() - dataStart), bytes.data() + dataStart - 2);
    }
    void patch32(int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); }
};

bool isLatin1(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Characters as one byte each (all Latin-1) or as UTF-16.
void putChars(Writer& w, QStringView s, bool compressed)
{
    for (QChar c : s) {
        if (compressed)
            w.u8(quint8(c.unicode()));
        else
            w.u16(c.unicode());
    }
}

// ShortXLUnicodeString: 8-bit length, flags, characters.
void putShortString(Writer& w, const QString& s)
{
    const bool compressed = isLatin1(s);
    w.u8(quint8(s.size()));
    w.u8(compressed ? 0 : 1);
    putChars(w, s, compressed);
}

void putBof(Writer& w, quint16 kind)
{
    const int d = w.begin(kBof);
    w.u16(0x0600);  // BIFF8
    w.u16(kind);    // 0x0005 globals, 0x0010 worksheet
    w.u16(0x0DBB);  // build
    w.u16(0x07CC);  // year
    w.u32(0);
    w.u32(0x00000006);
    w.end(d);
}

void putEof(Writer& w)
{
    w.end(w.begin(kEof));
}

void putFont(Writer& w, bool bold)
{
    const int d = w.begin(kFont);
    w.u16(200);             // 10 points in twips
    w.u16(bold ? 0x0001 : 0);  // the old bold flag, which some readers still take
    w.u16(0x7FFF);          // the window text colour
    w.u16(bold ? 700 : 400);
    w.u16(0);
    w.u8(0);
    w.u8(0);
    w.u8(0);
    w.u8(0);
    putShortString(w, QStringLiteral("Arial"));
    w.end(d);
}

// One XF record. A style format leaves its parent unset; a cell format
// refers to the Normal style (0) and has thin black borders.
void putXf(Writer& w, bool style, int font, int alignment, bool wrap, bool borders)
{
    const int d = w.begin(kXf);
    w.u16(quint16(font));
    w.u16(0);                                  // the General number format
    w.u16(style ? 0xFFF5 : 0x0001);            // locked; style with no parent, or cell of style 0
    w.u8(quint8(alignment | (wrap ? 0x08 : 0) | (2 << 4)));  // vertical: bottom
    w.u8(0);                                   // no rotation
    w.u16(style ? 0xF400 : 0xF800);            // which attributes the format sets
    constexpr quint32 kBlack = 8;              // palette index of black
    if (borders)
        w.u32(0x1111 | (kBlack << 16) | (kBlack << 23));
    else
        w.u32(0);
    w.u32(borders ? (kBlack | (kBlack << 7)) : 0);
    w.u16(0x40 | (0x41 << 7));                 // the default pattern colours
    w.end(d);
}

// The shared string table: texts and their indexes in first-use order. An
// open-addressing table of indexes finds repeated texts without allocating
// per text, which matters for tables of hundreds of thousands of cells.
class StringTable {
public:
    std::vector<QString> texts;
    quint32 total = 0;

    explicit StringTable(qsizetype expected)
    {
        texts.reserve(std::size_t(expected));
        qsizetype capacity = 64;
        while (capacity < 2 * expected)
            capacity *= 2;
        slots_.assign(std::size_t(capacity), 0);
    }
    quint32 add(const QString& s)
    {
        ++total;
        if (2 * (texts.size() + 1) > slots_.size())
            grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = qHash(s) & mask;; i = (i + 1) & mask) {
            const quint32 slot = slots_[i];
            if (slot == 0) {
                texts.push_back(s);
                slots_[i] = quint32(texts.size());
                return indexOfSlot(slots_[i]);
            }
            if (texts[slot - 1u] == s)
                return indexOfSlot(slot);
        }
    }

private:
    static quint32 indexOfSlot(quint32 slot) { return slot - 1; }
    void grow()
    {
        slots_.assign(slots_.size() * 2, 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            std::size_t i = qHash(texts[k]) & mask;
            while (slots_[i] != 0)
                i = (i + 1) & mask;
            slots_[i] = quint32(k + 1);
        }
    }
    std::vector<quint32> slots_;  // 0 empty, else index + 1 into texts
};

// SST and its CONTINUE records, then EXTSST. A string header (length and
// flags) never splits; characters split only between characters, and the
// CONTINUE that carries the rest of a string starts with its flags byte again.
void putSst(Writer& w, const StringTable& table)
{
    const int count = int(table.texts.size());
    const int perBucket = std::max(8, (count + 127) / 128);
    struct Bucket {
        quint32 streamPos;
        quint16 offsetInRecord;
    };
    std::vector<Bucket> buckets;

    int recordStart = w.size();  // position of the current record's header
    int data = w.begin(kSst);
    w.u32(table.total);
    w.u32(quint32(count));
    auto room = [&] { return kMaxRecordData - (w.size() - data); };
    auto nextRecord = [&] {
        w.end(data);
        recordStart = w.size();
        data = w.begin(kContinue);
    };

    for (int i = 0; i < count; ++i) {
        const QString& s = table.texts[std::size_t(i)];
        const bool compressed = isLatin1(s);
        const int charBytes = compressed ? 1 : 2;
        // The header and at least one character (or the whole empty string).
        if (room() < 3 + (s.isEmpty() ? 0 : charBytes))
            nextRecord();
        if (i % perBucket == 0)
            buckets.push_back({quint32(w.size()), quint16(w.size() - recordStart)});
        w.u16(quint16(s.size()));
        w.u8(compressed ? 0 : 1);
        qsizetype done = 0;
        while (done < s.size()) {
            const qsizetype fit = std::min<qsizetype>(s.size() - done, room() / charBytes);
            putChars(w, QStringView(s).mid(done, fit), compressed);
            done += fit;
            if (done < s.size()) {
                nextRecord();
                w.u8(compressed ? 0 : 1);
            }
        }
    }
    w.end(data);

    const int d = w.begin(kExtSst);
    w.u16(quint16(perBucket));
    for (const Bucket& b : buckets) {
        w.u32(b.streamPos);
        w.u16(b.offsetInRecord);
        w.u16(0);
    }
    w.end(d);
}

// A sheet: the rows of the grid it shows (its header rows first) and the
// merges that lie wholly within them.
struct Sheet {
    QString name;
    std::vector<int> rows;
};

QList<Sheet> splitIntoSheets(const ui::Grid& grid, const QString& baseName)
{
    QList<Sheet> sheets;
    const int rows = grid.rowCount();
    const int header = std::clamp(grid.fixedRows(), 0, std::min(rows, kMaxSheetRows - 1));
    Sheet first;
    first.name = baseName;
    int next = 0;
    for (; next < rows && int(first.rows.size()) < kMaxSheetRows; ++next)
        first.rows.push_back(next);
    sheets.append(first);
    while (next < rows) {
        Sheet more;
        const QString suffix = u' ' + QString::number(sheets.size() + 1);
        more.name = baseName.left(kMaxSheetName - int(suffix.size())) + suffix;
        for (int r = 0; r < header; ++r)
            more.rows.push_back(r);
        for (; next < rows && int(more.rows.size()) < kMaxSheetRows; ++next)
            more.rows.push_back(next);
        sheets.append(more);
    }
    return sheets;
}

int horizontalIndex(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return 3;
    if (a & (Qt::AlignLeft | Qt::AlignLeading))
        return 1;
    return 0;
}

// Grid pixels to 1/256 of a character width (about 7 pixels at 10 points).
quint16 columnUnits(int pixels)
{
    return quint16(std::min(65535, pixels * 256 / 7));
}

// One worksheet substream; the cells' texts go to the string table.
void putSheet(Writer& w, const ui::Grid& grid, const Sheet& sheet, bool selected, StringTable& strings)
{
    const int columns = std::min(grid.columnCount(), kMaxColumns);
    w.bytes.reserve(qsizetype(sheet.rows.size()) * columns * 14 + columns * 16 + 1024);
    putBof(w, 0x0010);

    // Records in the order Excel expects: column formats, dimensions,
    // cells, window, merges.
    for (int c = 0; c < columns; ++c) {
        const int width = grid.columnWidth(c);
        const int d = w.begin(kColInfo);
        w.u16(quint16(c));
        w.u16(quint16(c));
        w.u16(columnUnits(width == 0 ? grid.defaultColumnWidth() : width));
        w.u16(quint16(cellXf(0, false, false)));
        w.u16(width == 0 ? 0x0001 : 0x0000);  // hidden
        w.u16(0);
        w.end(d);
    }

    int d = w.begin(kDimensions);
    w.u32(0);
    w.u32(quint32(sheet.rows.size()));
    w.u16(0);
    w.u16(quint16(columns));
    w.u16(0);
    w.end(d);

    // Which grid row stands in which sheet row.
    QHash<int, int> sheetRowOf;
    for (int i = 0; i < int(sheet.rows.size()); ++i)
        if (!sheetRowOf.contains(sheet.rows[std::size_t(i)]))
            sheetRowOf.insert(sheet.rows[std::size_t(i)], i);

    // The cell table in blocks of 32 rows: the blocks' row records (their
    // heights), then their cells. Cell records are the bulk of the file:
    // written in place into room made for the largest records, cut to what
    // they took afterwards.
    const qsizetype cellsStart = w.bytes.size();
    const qsizetype rowCount = qsizetype(sheet.rows.size());
    w.bytes.resize(cellsStart + rowCount * (14 * qsizetype(columns) + 20));
    char* out = w.bytes.data() + cellsStart;
    qsizetype used = 0;
    for (int blockStart = 0; blockStart < int(rowCount); blockStart += kRowsPerBlock) {
        const int blockEnd = std::min(int(rowCount), blockStart + kRowsPerBlock);
        // Room for the block's row records, filled in once its cells tell
        // how many lines each row needs.
        char* rowRecords = out + used;
        used += 20 * (blockEnd - blockStart);
        for (int i = blockStart; i < blockEnd; ++i) {
            const int r = sheet.rows[std::size_t(i)];
            int lines = 1;
            for (int c = 0; c < columns; ++c) {
                const QString raw = grid.cell(c, r);
                const ui::CellLayout layout = grid.cellLayout(c, r);
                // Bold when the layout says so or the mark-up makes all of it bold.
                bool allBold = false;
                QString text = raw;
                if (raw.contains(u'<') && ui::HasCellMarkup(raw)) {
                    allBold = true;
                    const QList<ui::HtmlLine> parsed = ui::ParseCellHtml(raw);
                    for (const ui::HtmlLine& line : parsed)
                        for (const ui::HtmlRun& run : line)
                            allBold = allBold && run.bold;
                    lines = std::max(lines, int(parsed.size()));
                    text = ui::CellPlainText(raw);
                }
                const bool bold = layout.font.bold() || allBold;
                text.truncate(kMaxCellText);
                const bool wrap = text.contains(u'\n');
                const quint16 xf = quint16(cellXf(horizontalIndex(layout.alignment), bold, wrap));
                char* record = out + used;
                qToLittleEndian(quint16(text.isEmpty() ? kBlank : kLabelSst), record);
                qToLittleEndian(quint16(text.isEmpty() ? 6 : 10), record + 2);
                qToLittleEndian(quint16(i), record + 4);
                qToLittleEndian(quint16(c), record + 6);
                qToLittleEndian(xf, record + 8);
                if (text.isEmpty()) {
                    used += 10;
                } else {
                    qToLittleEndian(strings.add(text), record + 10);
                    used += 14;
                }
            }
            // The row as high as its most broken cell, so that all lines show.
            const bool hidden = grid.rowHeight(r) == 0;
            char* record = rowRecords + 20 * (i - blockStart);
            qToLittleEndian(quint16(kRow), record);
            qToLittleEndian(quint16(16), record + 2);
            qToLittleEndian(quint16(i), record + 4);
            qToLittleEndian(quint16(0), record + 6);
            qToLittleEndian(quint16(columns), record + 8);
            qToLittleEndian(quint16(std::min(lines, 100) * kLineTwips), record + 10);
            qToLittleEndian(quint32(0), record + 12);
            // Bit 8 is always set; 0x40: the height is the row's own; 0x20: hidden.
            qToLittleEndian(quint16(0x0100 | (lines > 1 ? 0x0040 : 0) | (hidden ? 0x0020 : 0)), record + 16);
            qToLittleEndian(quint16(kFirstCellXf - 1), record + 18);
        }
    }
    w.bytes.resize(cellsStart + used);

    d = w.begin(kWindow2);
    w.u16(selected ? 0x06B6 : 0x00B6);  // grid lines, headers, zeros; the first sheet selected
    w.u16(0);
    w.u16(0);
    w.u32(64);
    w.u16(0);
    w.u16(0);
    w.u32(0);
    w.end(d);

    // Merges whose rows all stand on this sheet, in sheet rows.
    QList<QList<quint16>> ranges;
    for (const ui::CellRange& m : grid.merges()) {
        if (m.column >= columns)
            continue;
        const auto top = sheetRowOf.constFind(m.row);
        const auto bottom = sheetRowOf.constFind(m.row + m.rows - 1);
        if (top == sheetRowOf.cend() || bottom == sheetRowOf.cend() || *bottom - *top != m.rows - 1)
            continue;
        ranges.append({quint16(*top), quint16(*bottom), quint16(m.column),
                       quint16(std::min(columns - 1, m.column + m.columns - 1))});
    }
    for (int start = 0; start < ranges.size(); start += kMergesPerRecord) {
        const int n = std::min(kMergesPerRecord, int(ranges.size()) - start);
        d = w.begin(kMergedCells);
        w.u16(quint16(n));
        for (int k = start; k < start + n; ++k)
            for (quint16 v : ranges[k])
                w.u16(v);
        w.end(d);
    }
    putEof(w);
}

}  // namespace

QString SheetName(const QString& wanted)
{
    QString name;
    for (QChar c : wanted)
        if (!QStringView(u"[]:*?/\\").contains(c))
            name += c;
    name = name.trimmed().left(kMaxSheetName).trimmed();
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

QByteArray GridXlsBytes(const ui::Grid& grid, const QString& sheetName)
{
    const QList<Sheet> sheets = splitIntoSheets(grid, SheetName(sheetName));

    // The sheets first, into a buffer of their own, so that the globals can
    // carry their positions; the cells fill the string table on the way.
    StringTable strings(qsizetype(grid.rowCount()) * std::min(grid.columnCount(), kMaxColumns));
    QList<QByteArray> sheetBytes;
    for (int i = 0; i < sheets.size(); ++i) {
        Writer s;
        putSheet(s, grid, sheets[i], i == 0, strings);
        sheetBytes.append(s.bytes);
    }

    Writer w;
    qsizetype stringBytes = 0;
    for (const QString& t : strings.texts)
        stringBytes += 3 + 2 * t.size();
    w.bytes.reserve(stringBytes + stringBytes / kMaxRecordData * 5 + 8192);
    putBof(w, 0x0005);
    int d = w.begin(kCodePage);
    w.u16(1200);  // UTF-16
    w.end(d);
    d = w.begin(kWindow1);
    w.u16(0);
    w.u16(0);
    w.u16(0x3000);
    w.u16(0x2000);
    w.u16(0x0038);
    w.u16(0);
    w.u16(0);
    w.u16(1);
    w.u16(0x0258);
    w.end(d);
    // Fonts 0 to 3 plain; font index 4 does not exist in BIFF, so the fifth
    // record (bold) is font 5.
    for (int i = 0; i < 4; ++i)
        putFont(w, false);
    putFont(w, true);
    for (int i = 0; i < kFirstCellXf - 1; ++i)
        putXf(w, true, 0, 0, false, false);
    putXf(w, false, 0, 0, false, false);  // XF 15: the default cell format
    for (int alignment = 0; alignment < 4; ++alignment)
        for (int bold = 0; bold < 2; ++bold)
            for (int wrap = 0; wrap < 2; ++wrap)
                putXf(w, false, bold ? 5 : 0, alignment, wrap, true);
    d = w.begin(kStyle);
    w.u16(0x8000);  // built-in style on XF 0
    w.u8(0);        // Normal
    w.u8(0xFF);
    w.end(d);

    QList<int> positionFields;
    for (const Sheet& sheet : sheets) {
        d = w.begin(kBoundSheet);
        positionFields.append(w.size());
        w.u32(0);
        w.u8(0);  // visible
        w.u8(0);  // worksheet
        putShortString(w, sheet.name);
        w.end(d);
    }
    putSst(w, strings);
    putEof(w);

    // The sheets follow the globals; each one's position goes into its name record.
    qsizetype position = w.size();
    for (int i = 0; i < sheets.size(); ++i) {
        w.patch32(positionFields[i], quint32(position));
        position += sheetBytes[i].size();
    }
    sheetBytes.prepend(w.bytes);
    return CompoundDocument(QStringLiteral("Workbook"), sheetBytes);
}

ExportResult WriteGridXls(const ui::Grid& grid, const QString& path, const QString& sheetName)
{
    const QByteArray bytes = GridXlsBytes(grid, sheetName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ExportResult::failure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return ExportResult::failure(why);
    }
    if (!file.commit())
        return ExportResult::failure(file.errorString());
    return ExportResult::success();
}

}  // namespace caelivo::exporting

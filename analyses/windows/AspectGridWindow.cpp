// analyses/windows/AspectGridWindow.cpp - the aspect grid (TFrmAspektyNat).
#include "analyses/windows/AspectGridWindow.h"

#include "analyses/windows/RadioGroup.h"
#include "analyses/windows/TableCells.h"
#include "core/Aspects.h"
#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "forms/ChartTitle.h"
#include "forms/FrameTabUloz.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "platform/ui/Grid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <type_traits>

namespace caelivo {
namespace {

const QColor kGridCommentColour = QColor::fromRgba(0xFF87CEEB);  // sky blue
constexpr int kCuspCount = 12;
constexpr int kNameColumnWidth = 170;
// With this offset cusp 1 is entry 31 and cusp 12 is entry 42. The offset addresses the aspect
// tables; where a cusp appears in the widget depends on how many objects precede it.
constexpr int kCuspEntry = 30;  // cusp k of a grid sits at entry 30 + k

// One axis of the grid: the object-list entries listed in a slot, in list
// order, and whether the slot's twelve cusps follow them.
struct Axis {
    // Positions in ObjectList, not object numbers. The aspect and parallel tables are indexed by
    // these positions, while names and visibility are looked up through Cislo.
    QList<int> entries;
    bool cusps = false;
    // Without the header line: 10 objects with cusps give 22, without cusps 10.
    int size() const { return int(entries.size()) + (cusps ? kCuspCount : 0); }
};

// Walks the object list once for a slot and keeps the entries that pass the filters. The filters
// take the object number, yet the entry is what gets stored, because the fillers need it as a
// table index. The order of the list becomes the order of rows or columns.
Axis axisOf(int slot, bool bodiesAndAsteroids, bool withCusps)
{
    Axis axis;
    for (int e = ObjectList.low; e <= ObjectList.high; ++e) {
        const int n = ObjectList[e].Cislo;
        if (!IsObjectShown(n, slot)) continue;
        if (bodiesAndAsteroids && !IsPlanetOrAsteroid(n)) continue;
        axis.entries << e;
    }
    // Both flags are read for the slot of this axis, so in a two-chart grid one axis can have
    // cusps while the other has none.
    axis.cusps = withCusps && HousesKnown[slot] && HousesShown[slot];
    return axis;
}

// Holds back the grid's repaints and size updates while a filler writes.
class HeldUpdates {
public:
    explicit HeldUpdates(ui::Grid* grid) : grid_(grid) { grid_->beginUpdate(); }
    // Ends the hold on each way out of a filler, including the early return for a natal chart
    // without cusps. The radio handler holds the grid while the filler it calls holds it again, so
    // begin and end have to stay paired.
    ~HeldUpdates() { grid_->endUpdate(); }
    // A copy would call endUpdate a second time for a single beginUpdate.
    HeldUpdates(const HeldUpdates&) = delete;
    HeldUpdates& operator=(const HeldUpdates&) = delete;

private:
    ui::Grid* grid_;
};

// Sizes the grid and writes the headers: each axis's objects, then its
// cusps when it has them, down column 0 and along row 0.
void layOut(ui::Grid* g, const Axis& rows, const Axis& columns)
{
    // Going through zero rows and columns starts the new table from an empty grid instead of from
    // the size of the former one. The new counts must come before the headers, and the width of
    // column 0 after them.
    g->setRowCount(0);
    g->setColumnCount(0);
    // One more than the axis holds, for the header line: 10 objects and 12 cusps need 23 rows.
    g->setRowCount(rows.size() + 1);
    g->setColumnCount(columns.size() + 1);
    g->setColumnWidth(0, kNameColumnWidth);  // a resize to nothing dropped it
    for (int i = 0; i < rows.entries.size(); ++i)
        g->setCell(0, i + 1, ObjectDisplayName(ObjectList[rows.entries[i]].Cislo));
    for (int j = 0; j < columns.entries.size(); ++j)
        g->setCell(j + 1, 0, ObjectDisplayName(ObjectList[columns.entries[j]].Cislo));
    // Cusps follow directly after the objects. With 10 objects cusp 1 is headed in row 11 and cusp
    // 12 in row 22; the fillers compute the same positions, so both must change together.
    if (rows.cusps)
        for (int k = 1; k <= kCuspCount; ++k) g->setCell(0, int(rows.entries.size()) + k, CuspHeader(k));
    if (columns.cusps)
        for (int k = 1; k <= kCuspCount; ++k) g->setCell(int(columns.entries.size()) + k, 0, CuspHeader(k));
}

// The comment's fixed words ("Orb: ", ", Distance: "), read once per fill.
struct CommentWords {
    // No colon at the end here; writeAspect appends it. The parallel fillers build their own words
    // instead, with a separator passed in.
    QString orb = QStringLiteral(", ") + PhraseText(311);
    QString distance = QStringLiteral(", ") + PhraseText(312) + QStringLiteral(": ");
};

// Writes one cell and its comment. The column comes before the row, as in setCell, whereas the
// tables are read with the row entry first.
void writeAspect(ui::Grid* g, int column, int row, const AspectCell& a, const CommentWords& words)
{
    // A number outside the list stands for no aspect: the cell stays blank, and AspectList is not
    // indexed out of its range.
    if (a.Aspect < AspectList.low || a.Aspect > AspectList.high) return;
    const AspektySeznam& kind = AspectList[a.Aspect];
    const QString orb = FormatDegrees(a.Orb);
    g->setCell(column, row, kind.Zkratka + QStringLiteral(" (") + orb + QLatin1Char(')'));
    g->setComment(column, row, kind.Nazev + words.orb + QStringLiteral(": ") + orb + words.distance + FormatDegrees(a.Distance));
    g->setCommentColor(column, row, kGridCommentColour);
}

// Counterpart of writeAspect for parallels. A parallel has a single value, its Distance, which
// appears both in the cell and after the words for the orb in the comment.
void writeParallel(ui::Grid* g, int column, int row, const ParallelCell& p, const QString& orbWords)
{
    if (p.Kind < ParallelKinds.low || p.Kind > ParallelKinds.high) return;
    const Sirkove& kind = ParallelKinds[p.Kind];
    const QString value = FormatDegrees(p.Distance);
    g->setCell(column, row, kind.Zkratka + QStringLiteral(" (") + value + QLatin1Char(')'));
    g->setComment(column, row, kind.Nazev + orbWords + value);
    g->setCommentColor(column, row, kGridCommentColour);
}

using ParallelGrid = std::remove_reference_t<decltype(DeclinationParallels[0])>;

// A parallel grid of bodies and asteroids: one chart when `rowSlot` is the
// shown slot itself, else the natal rows against the shown slot's columns.
void fillParallels(ui::Grid* g, int rowSlot, int columnSlot, const ParallelGrid& cells, const QString& separator)
{
    // Taken before layOut, so that the shrinking to nothing and the rebuilding are held back as
    // well.
    const HeldUpdates held(g);
    const Axis rows = axisOf(rowSlot, true, false);
    const Axis columns = axisOf(columnSlot, true, false);
    layOut(g, rows, columns);
    const QString orbWords = QStringLiteral(", ") + PhraseText(311) + separator;
    // The loops run over positions on the axes, and the entries at those positions pick the table
    // cell. The added 1 skips the header row and column.
    for (int i = 0; i < rows.entries.size(); ++i)
        for (int j = 0; j < columns.entries.size(); ++j)
            writeParallel(g, j + 1, i + 1, cells[rows.entries[i]][columns.entries[j]], orbWords);
}

}  // namespace

TFrmAspektyNat::TFrmAspektyNat(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmAspektyNat"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Closing destroys the window. FrmAspektyNat is a QPointer and becomes null by itself, so no
    // destructor has to reset it.
    setAttribute(Qt::WA_DeleteOnClose);

    FrameTabUloz1 = named(new TFrameTabUloz(this), "FrameTabUloz1");
    GridAspekty = named(new ui::Grid(this), "GridAspekty");
    GridAspekty->setFixedRows(1);
    GridAspekty->setFixedColumns(1);
    GridAspekty->setReadOnly(true);
    GridAspekty->setColumnSizing(true);
    GridAspekty->setDefaultColumnWidth(86);
    GridAspekty->setCellLayoutHook([](int column, int, ui::CellLayout& layout) {
        layout.alignment = (column == 0 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
    });
    RadioTypAspektu = named(new RadioGroup(3, this), "RadioTypAspektu");
    // The three items are created blank; LocaliseAspectGridForm gives them their texts before the
    // first fill.
    for (int i = 0; i < 3; ++i) RadioTypAspektu->addItem(QString());
    Button1 = named(new QPushButton(this), "Button1");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(RadioTypAspektu);
    bottom->addStretch(1);
    bottom->addWidget(Button1, 0, Qt::AlignBottom);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FrameTabUloz1);
    column->addWidget(GridAspekty, 1);
    column->addLayout(bottom);
    resize(1000, 640);

    FrameTabUloz1->BindGrid(GridAspekty);
    // The PDF button turns the page first; the spreadsheet button keeps the
    // frame's own handler.
    disconnect(FrameTabUloz1->Button2, &QPushButton::clicked, FrameTabUloz1, nullptr);
    // Replaces the connection removed above. If the frame's own handler stayed connected, one
    // click would run both, and the frame's would run without the page being turned first.
    connect(FrameTabUloz1->Button2, &QPushButton::clicked, this, Guarded([this] { FrameTabUloz1Button2Click(); }));
    connect(RadioTypAspektu, &RadioGroup::itemClicked, this,
            [this](int index) { RunHandler([=, this] { RadioTypAspektuRadioButtonChange(index); }); });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

void TFrmAspektyNat::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the chosen kind and the window's position.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmAspektyNat::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A hidden window can wait, since FormShow sets the captions anew. Texts inside the grid are
    // not touched here; the next refill writes them.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseAspectGridForm(this);
}

void LocaliseAspectGridForm(TFrmAspektyNat* w)
{
    w->setWindowTitle(PhraseText(2260));
    w->FrameTabUloz1->Localise();
    w->RadioTypAspektu->setTitle(PhraseText(1219));
    // The order follows the kinds that refill switches on, not the phrase numbers: item 1 is
    // declination and takes phrase 321, item 2 is latitude and takes 320.
    const int items[] = {319, 321, 320};
    for (int i = 0; i < 3; ++i) w->RadioTypAspektu->item(i)->setText(PhraseText(items[i]));
    w->Button1->setText(PhraseText(1029));
}

void TFrmAspektyNat::FormShow()
{
    LocaliseAspectGridForm(this);
    FrameTabUloz1->LoadOptions();
    FrameTabUloz1->BindGrid(GridAspekty);
    // Centres the window on the owner's top-level window. For an owner centred at (960, 540) and a
    // size of 1000 by 640, rect().center() is (499, 319) and the window moves to (461, 221).
    // Without an owner the position is left alone.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->geometry().center() - rect().center());
    // The kind returns to longitude whenever the window is shown, and the fill is called directly
    // rather than left to the itemClicked signal.
    RadioTypAspektu->setItemIndex(0);
    refill(0);
}

void TFrmAspektyNat::Button1Click()
{
    close();
}

QString TFrmAspektyNat::FrameTabUloz1Button2Click()
{
    // Has to precede the save, which is done by the frame's own Button2Click; its result is passed
    // through unchanged.
    FrameTabUloz1->SetPdfOrientation(QPageLayout::Landscape);
    return FrameTabUloz1->Button2Click();
}

void TFrmAspektyNat::RadioTypAspektuRadioButtonChange(int index)
{
    // Spans both the clearing and the refill, so that no blank grid is painted in between.
    const HeldUpdates held(GridAspekty);
    GridAspekty->clearCells();
    refill(index);
}

// Shared by FormShow and the radio handler. It reads the chart mode at the time of the call, so a
// window left open while the main window changes mode switches between the one-chart and two-chart
// fillers at its next refill.
void TFrmAspektyNat::refill(int kind)
{
    // The window may outlive a change of chart or mode in the main window:
    // the title names the chart the grid is filled from now.
    FrameTabUloz1->LabelJmeno->setText(ChartTitle());
    const bool two = IsTwoChartMode(ChartMode);
    switch (kind) {
    case 1: two ? FillDeclinationAspectGridNatal() : FillDeclinationAspectGrid(); break;
    case 2: two ? FillLatitudeAspectGridNatal() : FillLatitudeAspectGrid(); break;
    // Takes kind 0 and also an index outside 0 to 2.
    default: two ? FillLongitudeAspectGridNatal() : FillLongitudeAspectGrid(); break;
    }
}

void TFrmAspektyNat::FillLongitudeAspectGrid()
{
    const int c = ChartMode;
    ui::Grid* g = GridAspekty;
    const HeldUpdates held(g);
    // Both axes use the same slot and filter, so their entries are identical and n serves for rows
    // and columns alike. Cusps are added to the columns only, which leaves cusp against cusp out
    // of a single chart's grid.
    const Axis objects = axisOf(c, false, false);
    const Axis columns = axisOf(c, false, true);
    layOut(g, objects, columns);
    const auto& cells = AspectGrid[c];
    const CommentWords words;
    const int n = int(objects.entries.size());
    for (int i = 0; i < n; ++i) {
        const int ei = objects.entries[i];
        // Skips an object against itself. The two halves of the table are both read as stored;
        // nothing is mirrored here.
        for (int j = 0; j < n; ++j)
            if (i != j) writeAspect(g, j + 1, i + 1, cells[ei][objects.entries[j]], words);
        // With 10 objects, cusp 3 is written to column 13 and read from entry 33.
        if (columns.cusps)
            for (int k = 1; k <= kCuspCount; ++k) writeAspect(g, n + k, i + 1, cells[ei][kCuspEntry + k], words);
    }
}

void TFrmAspektyNat::FillLongitudeAspectGridNatal()
{
    const int c = ChartMode;
    ui::Grid* g = GridAspekty;
    const HeldUpdates held(g);
    // Each axis is built from its own chart, so the number of objects and the presence of cusps
    // may differ between rows and columns.
    const Axis rows = axisOf(kNatalSlot, false, true);
    const Axis columns = axisOf(c, false, true);
    layOut(g, rows, columns);
    // The cross grid of slot c: natal entry first, except in the block of
    // cusp against cusp, which is (cusp of slot c, natal cusp).
    const auto& cells = AspectGrid[c];
    const CommentWords words;
    const int nRows = int(rows.entries.size());
    const int nColumns = int(columns.entries.size());
    for (int i = 0; i < nRows; ++i) {
        const int ei = rows.entries[i];
        // Equal entries are not skipped here: they are the same object in two different charts,
        // which is a genuine pair.
        for (int j = 0; j < nColumns; ++j) writeAspect(g, j + 1, i + 1, cells[ei][columns.entries[j]], words);
        if (columns.cusps)
            for (int l = 1; l <= kCuspCount; ++l) writeAspect(g, nColumns + l, i + 1, cells[ei][kCuspEntry + l], words);
    }
    // Without natal cusps layOut made no rows below the objects, so there is nothing more to
    // write.
    if (!rows.cusps) return;
    for (int k = 1; k <= kCuspCount; ++k) {
        for (int j = 0; j < nColumns; ++j)
            writeAspect(g, j + 1, nRows + k, cells[kCuspEntry + k][columns.entries[j]], words);
        // The indices swap in this block alone. With 10 natal objects and 11 columns of objects,
        // natal cusp 2 against cusp 5 of slot c goes to column 16, row 12, and is read from
        // cells[35][32].
        if (columns.cusps)
            for (int l = 1; l <= kCuspCount; ++l)
                writeAspect(g, nColumns + l, nRows + k, cells[kCuspEntry + l][kCuspEntry + k], words);
    }
}

// Passing ChartMode for both slots gives rows and columns the same objects.
void TFrmAspektyNat::FillDeclinationAspectGrid()
{
    fillParallels(GridAspekty, ChartMode, ChartMode, DeclinationParallels[ChartMode], QStringLiteral(", "));
}

void TFrmAspektyNat::FillDeclinationAspectGridNatal()
{
    // The rows come from the natal slot, but the table is the one stored under the shown slot, as
    // with the longitude cross grid.
    fillParallels(GridAspekty, kNatalSlot, ChartMode, DeclinationParallels[ChartMode], QStringLiteral(", "));
}

void TFrmAspektyNat::FillLatitudeAspectGrid()
{
    fillParallels(GridAspekty, ChartMode, ChartMode, LatitudeParallels[ChartMode], QStringLiteral(", "));
}

void TFrmAspektyNat::FillLatitudeAspectGridNatal()
{
    fillParallels(GridAspekty, kNatalSlot, ChartMode, LatitudeParallels[ChartMode], QStringLiteral(": "));
}

}  // namespace caelivo

// analyses/windows/PositionsWindow.cpp - the position tables (TFrmPolohy).
#include "analyses/windows/PositionsWindow.h"

#include "analyses/windows/TableCells.h"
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
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Builds three grids on three tabs and fills them from the shared chart arrays, indexed by
// ChartMode. The constructor makes the widgets and routes the save buttons through this window. A
// show event that the program caused runs FormShow, which writes the captions first, then enables
// the tabs and calls the fill methods for those that have data. The fill methods read ChartMode
// again themselves, so the mode must not change between the caption step and the last fill. A save
// click reads the current tab to decide which grid is handed to the export frame.
const QString kNotApplicable = QStringLiteral("---");

// The motion arrow of a retrograde flag.
QString MotionText(bool retrograde)
{
    return retrograde ? QStringLiteral("\u2190") : QStringLiteral("\u2192");
}

// The grid starts with its header row alone, and the fill methods set the real row count later.
// Widths set after this call override the default of 90 for single columns.
ui::Grid* makeGrid(QWidget* parent, const char* name, int columns)
{
    auto* grid = named(new ui::Grid(parent), name);
    grid->setColumnCount(columns);
    grid->setRowCount(1);
    grid->setFixedRows(1);
    grid->setFixedColumns(1);
    grid->setReadOnly(true);
    grid->setColumnSizing(true);
    grid->setDefaultColumnWidth(90);
    return grid;
}

// Houses and other points: rows above the header right-aligned in the first
// two columns, all else centred.
void houseLayout(int column, int row, ui::CellLayout& layout)
{
    // Row 3, column 1 is right-aligned, while row 0, column 1 and row 3, column 2 are centred.
    const bool right = row > 0 && column <= 1;
    layout.alignment = (right ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter;
}

}  // namespace

TFrmPolohy::TFrmPolohy(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmPolohy"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Closing deletes the window with its child widgets, so no member may be touched after the
    // close has been handled. A QPointer to the window turns null by itself.
    setAttribute(Qt::WA_DeleteOnClose);

    FrameTabUloz1 = named(new TFrameTabUloz(this), "FrameTabUloz1");
    TabControl1 = named(new QTabWidget(this), "TabControl1");
    TabItem1 = named(new QWidget(TabControl1), "TabItem1");
    TabItem2 = named(new QWidget(TabControl1), "TabItem2");
    TabItem3 = named(new QWidget(TabControl1), "TabItem3");
    GridPLanety = makeGrid(TabItem1, "GridPLanety", 10);
    LabelSystem = named(new QLabel(TabItem2), "LabelSystem");
    GridDomy = makeGrid(TabItem2, "GridDomy", 4);
    // One header row and twelve cusps; FillHouseTable relies on the row number being the house
    // number.
    GridDomy->setRowCount(13);
    GridBody = makeGrid(TabItem3, "GridBody", 3);
    // These replace the default of 90 where the content is narrower or wider. The ten columns come
    // to 110 + 60 + 170 + 100 and six times 90, that is 980, which fits the starting width of
    // 1080.
    GridPLanety->setColumnWidth(0, 110);
    GridPLanety->setColumnWidth(2, 60);
    GridPLanety->setColumnWidth(8, 170);
    GridPLanety->setColumnWidth(9, 100);
    GridDomy->setColumnWidth(3, 150);
    GridBody->setColumnWidth(0, 170);

    auto* one = new QVBoxLayout(TabItem1);
    one->addWidget(GridPLanety);
    auto* two = new QVBoxLayout(TabItem2);
    two->addWidget(LabelSystem);
    two->addWidget(GridDomy, 1);
    auto* three = new QVBoxLayout(TabItem3);
    three->addWidget(GridBody);
    // The captions stay empty until LocalisePositionsForm sets them. The order matters:
    // SelectedGrid, the captions and the enabling in FormShow all address the tabs as 0, 1 and 2.
    TabControl1->addTab(TabItem1, QString());
    TabControl1->addTab(TabItem2, QString());
    TabControl1->addTab(TabItem3, QString());

    Button1 = named(new QPushButton(this), "Button1");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FrameTabUloz1);
    column->addWidget(TabControl1, 1);
    column->addLayout(bottom);
    resize(1080, 560);

    // Column 8 below the header is left out on purpose of both branches, so it keeps the alignment
    // the grid passes in. The header row and columns 2, 6 and 7 are centred, the remaining columns
    // right-aligned.
    GridPLanety->setCellLayoutHook([](int column, int row, ui::CellLayout& layout) {
        if (row == 0 || column == 2 || column == 6 || column == 7)
            layout.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        else if (column != 8)
            layout.alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (row > 0 && column == 2) {
            // The motion arrows, large enough to read at a glance.
            layout.font.setPointSize(24);
        }
    });
    GridDomy->setCellLayoutHook(houseLayout);
    GridBody->setCellLayoutHook(houseLayout);

    // The frame's buttons save the selected tab's grid: this window's
    // handlers pick it before the frame saves.
    disconnect(FrameTabUloz1->Button2, &QPushButton::clicked, FrameTabUloz1, nullptr);
    // A null slot drops every connection from this signal to the frame, so one click leads to one
    // save, through the handlers connected next.
    disconnect(FrameTabUloz1->Button3, &QPushButton::clicked, FrameTabUloz1, nullptr);
    connect(FrameTabUloz1->Button2, &QPushButton::clicked, this, Guarded([this] { FrameTabUloz1Button2Click(); }));
    connect(FrameTabUloz1->Button3, &QPushButton::clicked, this, Guarded([this] { FrameTabUloz1Button3Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

void TFrmPolohy::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Without the test, a restore would jump back to the first tab and refill the grids
    // from whichever mode is then current.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmPolohy::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A hidden window needs nothing here, since FormShow writes the captions whenever the window
    // is shown.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocalisePositionsForm(this);
}

void LocalisePositionsForm(TFrmPolohy* w)
{
    w->setWindowTitle(PhraseText(1125));
    w->FrameTabUloz1->Localise();
    const int c = ChartMode;
    // The first tab gets phrase 1389 when the chart has at least one asteroid, otherwise phrase
    // 156.
    w->TabControl1->setTabText(0, PhraseText(ChartObjectCounts[c][kGroupAsteroids] > 0 ? 1389 : 156));
    w->TabControl1->setTabText(1, PhraseText(161));
    w->TabControl1->setTabText(2, PhraseText(157));
    w->Button1->setText(PhraseText(1029));
}

void TFrmPolohy::FormShow()
{
    const int c = ChartMode;
    LocalisePositionsForm(this);
    FrameTabUloz1->LabelJmeno->setText(ChartTitle());
    // The first tab is the one that is never disabled below, so it is a valid start for any chart.
    TabControl1->setCurrentIndex(0);
    FrameTabUloz1->LoadOptions();
    // Centres on the top-level window above the parent; without a parent the position is left to
    // the system. At the starting size of 1080 by 560, a main window centred on (960, 540) puts
    // the corner at (421, 261).
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->geometry().center() - rect().center());

    // With unknown houses the tab is disabled and its grid is not filled, so SelectedGrid cannot
    // be led to it by a click on the tab.
    TabControl1->setTabEnabled(1, HousesKnown[c] != 0);
    FillPlanetTable();
    if (HousesKnown[c]) FillHouseTable();
    // The sum over the three groups decides, so a single listed star is enough to open the third
    // tab.
    const bool others = ChartObjectCounts[c][kGroupPoints] + ChartObjectCounts[c][kGroupParts] +
                            ChartObjectCounts[c][kGroupStars] > 0;
    TabControl1->setTabEnabled(2, others);
    if (others) FillOtherPointsTable();
}

void TFrmPolohy::Button1Click()
{
    close();
}

ui::Grid* TFrmPolohy::SelectedGrid() const
{
    // The default branch covers the first tab and also the index -1 that a tab widget gives when
    // it has no current tab.
    switch (TabControl1->currentIndex()) {
    case 1: return GridDomy;
    case 2: return GridBody;
    default: return GridPLanety;
    }
}

QString TFrmPolohy::FrameTabUloz1Button2Click()
{
    // The grid and the orientation must be set before the frame's own handler runs, because that
    // handler does the saving. They are set again on each click, as the user may have changed tabs
    // since the last one.
    FrameTabUloz1->SetPdfGrid(SelectedGrid());
    FrameTabUloz1->SetPdfOrientation(QPageLayout::Portrait);
    return FrameTabUloz1->Button2Click();
}

QString TFrmPolohy::FrameTabUloz1Button3Click()
{
    FrameTabUloz1->SetExcelGrid(SelectedGrid());
    return FrameTabUloz1->Button3Click();
}

void TFrmPolohy::FillPlanetTable()
{
    const int c = ChartMode;
    const bool composite = c == 1;
    ui::Grid* g = GridPLanety;
    // Paired with the endUpdate at the end. A return added in between would leave the update open.
    g->beginUpdate();
    g->setRowCount(0);
    // One walk of the object list: every listed body or asteroid takes the
    // next row, in list order.
    QList<int> objects;
    // Both bounds are inclusive. The numbers are gathered first because the row count must be
    // known before any cell is written: 12 objects give 13 rows, and the first of them lands in
    // row 1.
    for (int e = ObjectList.low; e <= ObjectList.high; ++e) {
        const int n = ObjectList[e].Cislo;
        const ObjectKind kind = KindOf(n);
        if ((kind == ObjectKind::Body || kind == ObjectKind::Asteroid) && IsObjectShown(n, c)) objects << n;
    }
    g->setRowCount(int(objects.size()) + 1);
    // The position in this array is the column number. The leading 0 is only a filler: the loop
    // starts at column 1, and the corner cell gets no caption. Column 6 changes its heading in the
    // two-chart modes.
    const int headers[] = {0, 194, 195, 196, 197, 198, IsTwoChartMode(c) ? 313 : 199, 357, 1262, 2290};
    for (int col = 1; col < 10; ++col) g->setCell(col, 0, PhraseText(headers[col]));
    int row = 0;
    for (int n : objects) {
        ++row;
        if (KindOf(n) == ObjectKind::Body) {
            const PL& p = BodyPositions[c][n];
            g->setCell(0, row, ObjectNames[n]);
            g->setCell(1, row, FormatLongitude(p.delka));
            // Mode 1, the composite, shows the placeholder for motion here and for speed in column
            // 5; its other columns are filled as in any chart.
            g->setCell(2, row, composite ? kNotApplicable : MotionText(p.retr));
            g->setCell(3, row, FormatDegrees(p.sirka));
            g->setCell(4, row, FormatDegrees(p.deklinace));
            g->setCell(5, row, composite ? kNotApplicable : FormatSpeed(p.rychlost));
            g->setCell(6, row, HouseCellText(c, p.Dum, p.DumNat));
            g->setCell(7, row, RulerName(p.Vladce));
            g->setCell(8, row, p.Sila);
            g->setCell(9, row, QString::number(p.Body));
        } else {
            // Asteroid object numbers are offset by kAsteroidBase, while their arrays are not:
            // object kAsteroidBase + 3 reads entry 3. Using n directly, as the branch for bodies
            // does, would index the wrong entry.
            const AsteroidPosition& a = AsteroidPositions[c][n - kAsteroidBase];
            g->setCell(0, row, AsteroidNames[n - kAsteroidBase]);
            g->setCell(1, row, FormatLongitude(a.delka));
            g->setCell(2, row, composite ? kNotApplicable : MotionText(a.retr));
            g->setCell(3, row, FormatDegrees(a.sirka));
            g->setCell(4, row, FormatDegrees(a.deklinace));
            g->setCell(5, row, kNotApplicable);
            g->setCell(6, row, HouseCellText(c, a.Dum, a.DumNat));
            g->setCell(7, row, RulerName(a.Vladce));
            g->setCell(8, row, kNotApplicable);
            g->setCell(9, row, kNotApplicable);
        }
    }
    g->endUpdate();
}

void TFrmPolohy::FillHouseTable()
{
    const int c = ChartMode;
    const bool two = IsTwoChartMode(c);
    // The composite's cusps are midpoints of the natal and the partner
    // cusps, so it names both systems as the two-chart modes do.
    const int first = two || c == 1 ? kNatalSlot : c;
    // Only used when two systems are named. In mode 4, as a two-chart mode, the names come from
    // kNatalSlot and slot 4; in mode 1 from kNatalSlot and slot 3; a single chart names the system
    // of slot c alone.
    const int second = two ? c : 3;
    QString systems = HouseSystemName(Persons[first].Dum);
    if (two || c == 1) systems += QStringLiteral(" - ") + HouseSystemName(Persons[second].Dum);
    LabelSystem->setText(PhraseText(155) + QStringLiteral(": ") + systems);

    ui::Grid* g = GridDomy;
    g->beginUpdate();
    g->setRowCount(13);
    g->setCell(0, 0, PhraseText(199));
    g->setCell(1, 0, PhraseText(194));
    g->setCell(2, 0, PhraseText(357));
    g->setCell(3, 0, PhraseText(two ? 313 : 1263));
    // Houses are counted from 1, so k serves as house number, array index and grid row at once.
    for (int k = 1; k <= 12; ++k) {
        const HouseCusp& cusp = Houses[c][k];
        g->setCell(0, k, RomanNumeral(k));
        g->setCell(1, k, FormatLongitude(cusp.delka));
        g->setCell(2, k, RulerName(cusp.Vladce));
        // With two charts the last column gives the cusp's natal house, or a question mark when
        // the natal houses are not known. With one chart it gives the house stored for the ruler,
        // matching the header chosen above.
        if (two)
            g->setCell(3, k, HousesKnown[kNatalSlot] ? QString::number(cusp.DumNat) : QStringLiteral("?"));
        else
            g->setCell(3, k, QString::number(cusp.DumVladce));
    }
    g->endUpdate();
}

void TFrmPolohy::FillOtherPointsTable()
{
    const int c = ChartMode;
    // The record is pointed to, not copied, so the list may only live as long as the chart arrays
    // stay unchanged. It is used up within this method.
    struct Row {
        QString name;
        const PointRecord* record;
    };
    // Points, Arabic parts and stars are gathered into one list, so a single loop can write them,
    // and their order here is the order of the rows.
    QList<Row> rows;
    for (int n = kFirstPoint; n <= kLastPoint; ++n)
        if (IsObjectShown(n, c)) rows.push_back({ObjectNames[n], &PointPositions[c][n]});
    // Arabic parts are reckoned from the ascendant: without it listed they
    // are not shown.
    if (ChartObjectCounts[c][kGroupParts] > 0 && IsObjectShown(kAscendant, c))
        for (int k = 1; k <= kPartCount; ++k)
            if (IsObjectShown(kPartBase + k, c)) rows.push_back({PartNames[k], &ArabicParts[c][k]});
    // The stars need no count test of their own: each one is checked singly, and if none is shown
    // the loop adds nothing.
    for (int k = 1; k <= kStarCount; ++k)
        if (IsObjectShown(kStarBase + k, c)) rows.push_back({StarList[k].Nazev, &StarPositions[c][k]});

    ui::Grid* g = GridBody;
    g->beginUpdate();
    g->setRowCount(0);
    // The extra row is the header, which remains even when the list is empty.
    g->setRowCount(int(rows.size()) + 1);
    g->setCell(0, 0, PhraseText(309));
    g->setCell(1, 0, PhraseText(194));
    g->setCell(2, 0, PhraseText(IsTwoChartMode(c) ? 313 : 334));
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        g->setCell(0, r, row.name);
        g->setCell(1, r, FormatLongitude(row.record->delka));
        g->setCell(2, r, HouseCellText(c, row.record->Dum, row.record->DumNat));
    }
    g->endUpdate();
}

}  // namespace caelivo

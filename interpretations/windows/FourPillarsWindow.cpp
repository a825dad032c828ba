// interpretations/windows/FourPillarsWindow.cpp - the four pillars (TFrmTibet).
#include "interpretations/windows/FourPillarsWindow.h"

#include "core/Phrases.h"
#include "forms/ChartHost.h"
#include "forms/ChartTitle.h"
#include "forms/FrameTabUloz.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "platform/ui/Grid.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Presents computed four pillars in two read-only grids. FormShow computes them from the chart on
// display and passes them to FillGrids, which keeps them in pillars_ and sets computed_ before the
// cells are filled. The layout hooks set in the constructor read that kept state for their
// colours, and a language change refills the cells from it without computing again. fillPillars
// has to run before fillStems, because it loads the stem names that the second grid shows too.
constexpr int kPillarRows = 12;     // rows 0 to 11
constexpr int kRelationRow = 5;     // first relation row
constexpr int kLastRow = 11;        // its label only

ui::Grid* makeGrid(QWidget* parent, const char* name, int columns, int width)
{
    auto* grid = named(new ui::Grid(parent), name);
    grid->setColumnCount(columns);
    grid->setDefaultColumnWidth(width);
    grid->setReadOnly(true);
    return grid;
}

}  // namespace

TFrmTibet::TFrmTibet(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmTibet"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Closing deletes the window; FrmTibet is a QPointer and turns null by itself, so no
    // destructor has to clear it.
    setAttribute(Qt::WA_DeleteOnClose);

    FrameTabUloz1 = named(new TFrameTabUloz(this), "FrameTabUloz1");
    FrameTabUloz2 = named(new TFrameTabUloz(this), "FrameTabUloz2");
    Label1 = named(new QLabel(this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    Adv1 = makeGrid(this, "Adv1", 8, 90);
    Adv2 = makeGrid(this, "Adv2", 3, 240);
    Button1 = named(new QPushButton(this), "Button1");

    // FormCreate: the exporters bound, the second title hidden, the merges.
    FrameTabUloz1->BindGrid(Adv1);
    FrameTabUloz2->BindGrid(Adv2);
    FrameTabUloz2->Panel1->hide();
    Adv1->setRowCount(kPillarRows);
    Adv1->setFixedRows(2);
    // Columns go in pairs, branch then stem, and the pillar's name in row 0 spans both: columns
    // 0-1, 2-3, 4-5 and 6-7.
    for (int c = 0; c < 8; c += 2) Adv1->mergeCells(c, 0, 2);
    // Row 3 is split in halves of four columns, the yin count at the left and the yang count at
    // the right.
    Adv1->mergeCells(0, 3, 4);
    Adv1->mergeCells(4, 3, 4);
    Adv1->mergeCells(0, 4, 8);
    // In the relation rows the label covers columns 0 to 2 and the text columns 3 to 7, together
    // the full eight.
    for (int r = kRelationRow; r <= kLastRow; ++r) {
        Adv1->mergeCells(0, r, 3);
        Adv1->mergeCells(3, r, 5);
    }
    // These cells are headings that lie below the two fixed rows, so they are declared fixed one
    // by one.
    Adv1->setFixedCellHook([](int column, int row) { return row == 4 || (row >= kRelationRow && column <= 2); });
    Adv1->setCellLayoutHook([this](int column, int row, ui::CellLayout& layout) {
        layout.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        if (row >= kRelationRow)
            layout.alignment = (column <= 2 ? Qt::AlignLeading : Qt::AlignTrailing) | Qt::AlignVCenter;
        // Before a result exists pillars_ says nothing about the cells, so they get their
        // alignment but no colour.
        if (!computed_) return;
        // The grid column is also the index into PillarValues, so each cell is coloured by the
        // number behind its name.
        if (row == 2) layout.fill = parityColor(pillars_.PillarValues[std::size_t(column)]);
        else if (row == 3) layout.fill = QColor::fromRgba(column < 4 ? kYinColor : kYangColor);
    });
    Adv2->setFixedRows(0);
    Adv2->setCellLayoutHook([this](int column, int row, ui::CellLayout& layout) {
        layout.alignment = (column == 0 ? Qt::AlignTrailing : Qt::AlignHCenter) | Qt::AlignVCenter;
        // The row is checked because fillStems adds the grid row before it records the stem; a
        // layout asked for in between finds no entry yet.
        if (column == 1 && row >= 0 && std::size_t(row) < stemOfRow_.size() && stemOfRow_[std::size_t(row)] > 0)
            layout.fill = parityColor(stemOfRow_[std::size_t(row)]);
    });

    // Both frames always show the same three options: a box changed in one
    // is set in the other without writing its setting again.
    connect(FrameTabUloz1, &TFrameTabUloz::optionChanged, FrameTabUloz2, &TFrameTabUloz::MirrorOption);
    connect(FrameTabUloz2, &TFrameTabUloz::optionChanged, FrameTabUloz1, &TFrameTabUloz::MirrorOption);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FrameTabUloz1);
    column->addWidget(Label1);
    column->addWidget(Adv1, 3);
    column->addWidget(FrameTabUloz2);
    column->addWidget(Label2);
    column->addWidget(Adv2, 3);
    column->addLayout(bottom);
    resize(760, 860);
}

void TFrmTibet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmTibet::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) {
        LocaliseFourPillarsForm(this);
        // Without a result the values would be no valid indexes into the name lists, so only the
        // captions change.
        if (computed_) {
            fillPillars();
            fillStems();
        }
    }
}

QColor TFrmTibet::parityColor(int value)
{
    // Odd numbers are yang and even ones yin: 7 gets the yang colour, 10 the yin colour.
    return QColor::fromRgba(value % 2 == 1 ? kYangColor : kYinColor);
}

void LocaliseFourPillarsForm(TFrmTibet* w)
{
    w->setWindowTitle(PhraseText(678));
    w->FrameTabUloz1->Localise();
    w->FrameTabUloz2->Localise();
    w->Label1->setText(PhraseText(132));
    w->Label2->setText(PhraseText(751));
    w->Button1->setText(PhraseText(1029));
}

void TFrmTibet::FormShow()
{
    LocaliseFourPillarsForm(this);
    FrameTabUloz1->LabelJmeno->setText(ChartTitle());
    FrameTabUloz1->LoadOptions();
    FrameTabUloz2->LoadOptions();
    // Reset before computing, so that a failure leaves no colours and a language change does not
    // bring back an earlier result.
    computed_ = false;
    FourPillars pillars;
    const PillarsStatus status = ComputeFourPillars(Persons[ChartMode], pillars);
    if (status != PillarsStatus::Ok) {
        // The opener checks the same before showing; a slot changed since
        // then closes the window with the reason.
        QTimer::singleShot(0, this, &QWidget::close);
        if (status == PillarsStatus::DateRange) {
            if (Charts) Charts->showDateRangeMessage();
        } else {
            ShowInformation(PhraseText(2321));
        }
        return;
    }
    FillGrids(pillars);
}

void TFrmTibet::FillGrids(const FourPillars& pillars)
{
    pillars_ = pillars;
    computed_ = true;
    fillPillars();
    fillStems();
}

void TFrmTibet::fillPillars()
{
    // Index 0 stays unused, so a branch number is its own index: branch 1 takes phrase 704, branch
    // 12 phrase 715.
    for (int b = 1; b <= 12; ++b) branchNames_[std::size_t(b)] = PhraseText(703 + b);
    // Two neighbouring stems share one phrase: 1 and 2 take 716, 3 and 4 take 717, 9 and 10 take
    // 720. Only the parity colour tells the two of a pair apart.
    for (int s = 1; s <= 10; ++s) stemNames_[std::size_t(s)] = PhraseText(716 + (s - 1) / 2);
    const auto& v = pillars_.PillarValues;
    Adv1->beginUpdate();
    Adv1->clearCells();
    for (int p = 0; p < 4; ++p) {
        Adv1->setCell(2 * p, 0, PhraseText(721 + p));
        Adv1->setCell(2 * p, 1, PhraseText(725));
        Adv1->setCell(2 * p + 1, 1, PhraseText(726));
    }
    // Even columns hold branches and odd ones stems, so the values must lie in 1 to 12 and 1 to 10
    // to find a name.
    for (int c = 0; c < 8; ++c)
        Adv1->setCell(c, 2, c % 2 == 0 ? branchNames_[std::size_t(v[std::size_t(c)])] : stemNames_[std::size_t(v[std::size_t(c)])]);
    // The four pillars have eight members, so yin is what yang leaves: a YangCount of 5 shows 3
    // here.
    Adv1->setCell(0, 3, PhraseText(727) + QStringLiteral(": ") + QString::number(8 - pillars_.YangCount));
    Adv1->setCell(4, 3, PhraseText(728) + QStringLiteral(": ") + QString::number(pillars_.YangCount));
    Adv1->setCell(0, 4, PhraseText(729));
    // The branches are passed in the order year, month, day, hour, and the six texts fill rows 5
    // to 10 in the order returned.
    const std::array<QString, 6> relations =
        BranchRelationTexts({v[kYearBranch], v[kMonthBranch], v[kDayBranch], v[kHourBranch]}, branchNames_);
    for (int r = kRelationRow; r <= kLastRow; ++r) {
        Adv1->setCell(0, r, PhraseText(730 + r - kRelationRow));
        // Row 11 would ask for index 6, one past the six texts, so it gets its label alone.
        if (r < kLastRow) Adv1->setCell(3, r, relations[std::size_t(r - kRelationRow)]);
    }
    Adv1->endUpdate();
}

void TFrmTibet::fillStems()
{
    for (int g = 1; g <= 10; ++g) tenGodNames_[std::size_t(g)] = PhraseText(740 + g);
    Adv2->beginUpdate();
    Adv2->setRowCount(0);
    // Emptied together with the grid: entry r must belong to grid row r, or the colours would land
    // on the wrong stems.
    stemOfRow_.clear();
    for (int group = 1; group <= 4; ++group) {
        bool first = true;
        for (int column = 1; column <= 4; ++column) {
            const int stem = pillars_.StemMatrix[group][column];
            // A 0 marks a free place in the matrix and makes no row, so the grid has between 0 and
            // 16 rows.
            if (stem == 0) continue;
            const int god = pillars_.TenGodMatrix[group][column];
            const int row = Adv2->rowCount();
            Adv2->setRowCount(row + 1);
            stemOfRow_.push_back(stem);
            // The group's label goes on its first row, so a group without
            // stems leaves no label behind.
            if (first) Adv2->setCell(0, row, PhraseText(751 + group) + QLatin1Char(':'));
            first = false;
            Adv2->setCell(1, row, stemNames_[std::size_t(stem)]);
            // The god's number picks both the name and the score, so a god that occurs several
            // times shows the same score on each of its rows.
            Adv2->setCell(2, row, tenGodNames_[std::size_t(god)] + QStringLiteral(" (") +
                                      QString::number(pillars_.TenGodScores[std::size_t(god)]) + QLatin1Char(')'));
        }
    }
    Adv2->endUpdate();
}

void TFrmTibet::Button1Click()
{
    close();
}

}  // namespace caelivo

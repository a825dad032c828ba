// interpretations/windows/TattvaWindow.cpp - the tattva periods (TFrmTattvy).
#include "interpretations/windows/TattvaWindow.h"

#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/ChartHost.h"
#include "forms/ChartTitle.h"
#include "forms/FrameTabUloz.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "platform/ui/Grid.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Shows the tattva period starts of the chart in slot ChartMode as a grid, twelve sign columns by
// five tattva rows, with the birth period's cell coloured. The constructor builds the controls
// without captions; showing the window runs FormShow, which loads captions and stored choices,
// computes periods_ and fills the grid. The settings are the link between controls and results: a
// handler writes its choice there first, and the computing and filling steps read it back. guard_
// keeps the handlers silent while the code itself sets the controls.
const QString kFirstKey = QStringLiteral("PrvniTattva");
const QString kSystemKey = QStringLiteral("SystemTattev");
constexpr int kColumnWidth = 50;
constexpr int kNameColumnWidth = 70;
// The zodiac signs' glyphs come from this font whatever the grid's font.
const char* const kSignFont = "DejaVu Sans";

}  // namespace

TFrmTattvy::TFrmTattvy(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmTattvy"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);

    FrameTabUloz1 = named(new TFrameTabUloz(this), "FrameTabUloz1");
    Grid1 = named(new ui::Grid(this), "Grid1");
    Grid1->setColumnCount(13);
    Grid1->setRowCount(6);
    Grid1->setDefaultColumnWidth(kColumnWidth);
    Grid1->setColumnWidth(0, kNameColumnWidth);
    Grid1->setDefaultRowHeight(28);
    Grid1->setFixedRows(1);
    Grid1->setFixedColumns(1);
    Grid1->setReadOnly(true);
    // The hook reads periods_ each time it is called, so a new computation moves the birth mark
    // without the hook being set again.
    Grid1->setCellLayoutHook([this](int column, int row, ui::CellLayout& layout) {
        layout.alignment = (column == 0 ? Qt::AlignTrailing : Qt::AlignHCenter) | Qt::AlignVCenter;
        if (row == 0) {
            layout.font = QFont(QString::fromLatin1(kSignFont), 18, QFont::Bold);
        }
        if (column == periods_.BirthColumn && row == periods_.BirthRow) layout.fill = QColor::fromRgba(kBirthColor);
    });

    RadioSystem = named(new QGroupBox(this), "RadioSystem");
    auto* radios = new QVBoxLayout(RadioSystem);
    for (int i = 0; i < 2; ++i) {
        RadioItems[i] = new QRadioButton(RadioSystem);
        RadioItems[i]->setObjectName(QStringLiteral("RadioSystem%1").arg(i));
        radios->addWidget(RadioItems[i]);
        // Switching choices toggles both buttons, one off and one on; acting only on the one
        // turned on handles each change once.
        connect(RadioItems[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) RunHandler([this, i] { RadioSystemRadioButtonChange(i); });
        });
    }
    Label1 = named(new QLabel(this), "Label1");
    ComboTattva = named(new QComboBox(this), "ComboTattva");
    // The five items stay empty until LocaliseTattvaForm names them by index. They are added
    // before the connect, so the first item becoming current calls no handler.
    for (int i = 0; i < 5; ++i) ComboTattva->addItem(QString());
    connect(ComboTattva, &QComboBox::currentIndexChanged, this, Guarded([this] { ComboTattvaChange(); }));
    Button1 = named(new QPushButton(this), "Button1");
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

    auto* choices = new QHBoxLayout;
    choices->addWidget(RadioSystem);
    auto* first = new QVBoxLayout;
    first->addStretch(1);
    first->addWidget(Label1);
    first->addWidget(ComboTattva);
    choices->addLayout(first);
    choices->addStretch(1);
    choices->addWidget(Button1, 0, Qt::AlignBottom);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FrameTabUloz1);
    column->addWidget(Grid1, 1);
    column->addLayout(choices);
    // 70 + 12 * 50 + 40 = 710 pixels wide: the name column, the twelve sign columns and a margin.
    setFixedSize(kNameColumnWidth + 12 * kColumnWidth + 40, 420);
}

void TFrmTattvy::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // must not reload the window.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmTattvy::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A hidden window needs nothing here, since FormShow sets the captions at the next show.
    if (event->type() == QEvent::LanguageChange && isVisible()) {
        // The earlier value is put back rather than true, because guard_ is still false after a
        // failed computation in FormShow.
        const bool guard = guard_;
        guard_ = false;
        LocaliseTattvaForm(this);
        FillTattvaGrid();
        guard_ = guard;
    }
}

// Must run before FillTattvaGrid, which takes its row names from TattvaNames.
void LocaliseTattvaForm(TFrmTattvy* w)
{
    w->setWindowTitle(PhraseText(401));
    w->FrameTabUloz1->Localise();
    w->Button1->setText(PhraseText(1029));
    w->RadioSystem->setTitle(PhraseText(210));
    w->RadioItems[0]->setText(PhraseText(211));
    w->RadioItems[1]->setText(PhraseText(212));
    w->Label1->setText(PhraseText(209) + QLatin1Char(':'));
    for (int i = 1; i <= 5; ++i) {
        const QString name = PhraseText(827 + i);
        w->TattvaNames[std::size_t(i)] = name;
        w->ComboTattva->setItemText(i - 1, name);
    }
}

void TFrmTattvy::FormShow()
{
    // Setting the combo and radio below fires their change signals; with guard_ down, these
    // neither store nor recompute.
    guard_ = false;
    LocaliseTattvaForm(this);
    FrameTabUloz1->LabelJmeno->setText(ChartTitle());
    FrameTabUloz1->LoadOptions();
    FrameTabUloz1->BindGrid(Grid1);
    ComboTattva->setCurrentIndex(FirstTattvaOf(ReadSetting(kFirstKey, QStringLiteral("1"))) - 1);
    RadioItems[SecondTattvaSystem(ReadSetting(kSystemKey, QStringLiteral("0"))) ? 1 : 0]->setChecked(true);
    if (!ComputeTattvaPeriods()) return;
    FillTattvaGrid();
    guard_ = true;
    Grid1->scrollToCell(periods_.BirthColumn, periods_.BirthRow);
}

// The division comes from the setting, not from the radio buttons, so a caller must store a new
// choice first.
bool TFrmTattvy::ComputeTattvaPeriods()
{
    const bool second = SecondTattvaSystem(ReadSetting(kSystemKey, QStringLiteral("0")));
    const TattvaStatus status = caelivo::ComputeTattvaPeriods(Persons[ChartMode], second, periods_);
    if (status == TattvaStatus::Ok) return true;
    // The opener decides this before showing; a slot changed since then
    // closes the window with the reason.
    QTimer::singleShot(0, this, &QWidget::close);
    if (status == TattvaStatus::Polar) ShowInformation(PhraseText(208));
    else if (Charts) Charts->showDateRangeMessage();
    return false;
}

void TFrmTattvy::FillTattvaGrid()
{
    const int first = FirstTattvaOf(ReadSetting(kFirstKey, QStringLiteral("1")));
    Grid1->beginUpdate();
    Grid1->clearCells();
    // Column 1 gives U+2648 (Aries) and column 12 gives U+2653 (Pisces).
    for (int c = 1; c <= 12; ++c) Grid1->setCell(c, 0, QString(QChar(0x2647 + c)));
    // The names rotate to begin with the chosen tattva: with first = 3, rows 1 to 5 show names 3,
    // 4, 5, 1, 2.
    for (int r = 1; r <= 5; ++r) Grid1->setCell(0, r, TattvaNames[std::size_t((first - 1 + r - 1) % 5 + 1)]);
    // The starts are numbered from 1, down each column and then on to the next: column 2, row 1 is
    // start 6 and column 12, row 5 is start 60.
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 5; ++r)
            Grid1->setCell(c, r, FormatTattvaStart(periods_.TattvaStarts[std::size_t(5 * (c - 1) + r)]));
    Grid1->endUpdate();
}

void TFrmTattvy::ComboTattvaChange()
{
    if (!guard_) return;
    // The setting counts from 1 and the combo from 0; FormShow subtracts the 1 again.
    WriteSetting(kFirstKey, QString::number(ComboTattva->currentIndex() + 1));
    if (ComputeTattvaPeriods()) FillTattvaGrid();
}

void TFrmTattvy::RadioSystemRadioButtonChange(int index)
{
    if (!guard_) return;
    WriteSetting(kSystemKey, QString::number(index));
    // When the computation fails, the grid keeps its old text until the queued close.
    if (ComputeTattvaPeriods()) FillTattvaGrid();
}

void TFrmTattvy::Button1Click()
{
    close();
}

}  // namespace caelivo

// analyses/windows/LunarWindow.cpp - the lunar calendar and its settings.
#include "analyses/windows/LunarWindow.h"

#include "analyses/LunarCalendar.h"
#include "analyses/windows/LunarEditWindow.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "forms/Clock.h"
#include "forms/FrameTabUloz.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/InterpretationTables.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridHtml.h"

#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace caelivo {
namespace {

// Shows one month of the lunar calendar as a grid and edits the settings it is computed with.
// Showing the window runs FormShow, which picks today's month and ends in Button3Click; stepping a
// month and closing the settings dialog go through Button3Click too. That method calls
// ComputeLunarMonth first and then reads the finished columns from the state it leaves behind. The
// settings dialog stores each change at once, so a recompute on close picks it up. Each window
// registers itself in a global pointer, is created on first use and is reused afterwards.
constexpr int kRowHeight = 100;
constexpr int kDesignWidths[3] = {110, 110, 568};

// The height a cell's lines need in a column of `width` pixels.
int NeededHeight(const QString& cell, int width, const QFontMetrics& fm)
{
    // Each text line counts as at least one row, and the wrapped rows are rounded up over the
    // width less 8 pixels. In a column of 568, a line of 1200 pixels gives (1200 + 567) / 560 = 3
    // rows. The inner max keeps the divisor at 1 or more for very narrow columns.
    int lines = 0;
    for (const QString& line : ui::CellPlainText(cell).split(QLatin1Char('\n')))
        lines += std::max(1, (fm.horizontalAdvance(line) + width - 1) / std::max(1, width - 8));
    // With a line spacing of 16, seven rows need 7 * 16 + 8 = 120 pixels, which exceeds kRowHeight
    // and makes the row grow.
    return lines * fm.lineSpacing() + 8;
}

}  // namespace

db::Dataset* LunarActivitiesTable()
{
    // The pointer leads into the tables object and is valid only as long as that object, so
    // callers fetch it at each use and test for null.
    return InterpretationTables ? &InterpretationTables->TableLuna : nullptr;
}

TFrmLunar::TFrmLunar(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrmLunar"));
    // OpenLunarCalendar drops the result of new and relies on this assignment to find the window.
    FrmLunar = this;
    // Qt::Window makes this a window of its own even when it has an owner; without it the calendar
    // would be drawn inside the owner.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    resize(840, 640);
    FrameTabUloz1 = named(new TFrameTabUloz(this), "FrameTabUloz1");
    Label1 = named(new QLabel(this), "Label1");
    SpinMesic = named(new QSpinBox(this), "SpinMesic");
    SpinMesic->setRange(1, 12);
    Label2 = named(new QLabel(this), "Label2");
    SpinRok = named(new QSpinBox(this), "SpinRok");
    SpinRok->setRange(1, 3000);
    Button5 = named(new QPushButton(this), "Button5");
    Button4 = named(new QPushButton(this), "Button4");
    Button3 = named(new QPushButton(this), "Button3");
    Button1 = named(new QPushButton(this), "Button1");
    Button6 = named(new QPushButton(this), "Button6");
    Button2 = named(new QPushButton(this), "Button2");
    Grid1 = named(new ui::Grid(this), "Grid1");
    Grid1->setColumnCount(3);
    Grid1->setRowCount(0);
    Grid1->setFixedRows(0);
    Grid1->setFixedColumns(0);
    Grid1->setReadOnly(true);
    Grid1->setDefaultRowHeight(kRowHeight);
    for (int c = 0; c < 3; ++c) Grid1->setColumnWidth(c, kDesignWidths[c]);
    // The last column takes the spare width, so its 568 is only a starting value.
    Grid1->setStretchColumn(2);
    Grid1->setCellLayoutHook([](int column, int, ui::CellLayout& layout) {
        if (column == 0) layout.alignment = Qt::AlignCenter;
    });
    FrameTabUloz1->BindGrid(Grid1);

    auto* controls = new QHBoxLayout;
    // The list type is spelled out because the widgets have different classes and a bare braced
    // list could not deduce a common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpinMesic, Label2, SpinRok, Button5, Button4, Button3})
        controls->addWidget(w);
    controls->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button6, Button2}) controls->addWidget(w);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FrameTabUloz1);
    column->addLayout(controls);
    column->addWidget(Grid1, 1);

    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button6, &QPushButton::clicked, this, Guarded([this] { Button6Click(); }));
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
}

TFrmLunar::~TFrmLunar()
{
    // The test keeps a dying window from clearing a pointer that already names another one. Once
    // it is null, the next open builds a new window.
    if (FrmLunar == this) FrmLunar = nullptr;
}

void TFrmLunar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the month the user had chosen.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmLunar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A hidden window needs no relabelling here, since FormShow sets its texts at the next show.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseLunarForm(this);
}

void LocaliseLunarForm(TFrmLunar* w)
{
    w->setWindowTitle(PhraseText(1299));
    w->Label1->setText(PhraseText(217) + QLatin1Char(':'));
    w->Label2->setText(PhraseText(218) + QLatin1Char(':'));
    w->Button5->setText(PhraseText(1300));
    w->Button4->setText(PhraseText(1301));
    w->Button3->setText(PhraseText(490));
    w->Button1->setText(PhraseText(1302));
    w->Button6->setText(PhraseText(674));
    w->Button2->setText(PhraseText(1029));
    w->FrameTabUloz1->Localise();
}

void TFrmLunar::FormShow()
{
    LocaliseLunarForm(this);
    FrameTabUloz1->LoadOptions();
    // The text column must be known before the filter is set and before Button3Click reads the
    // activities by it.
    LunarTextColumn = LunarTextColumnFor(UiLanguage);
    if (db::Dataset* table = LunarActivitiesTable()) SetLunaTextFilter(*table, LunarTextColumn);
    Grid1->setRowCount(0);
    const QDate today = ClockNow().date();
    // The spin boxes have no change handler, so setting both computes nothing; the single
    // Button3Click at the end does.
    SpinMesic->setValue(today.month());
    SpinRok->setValue(std::clamp(today.year(), 1, 3000));
    FrameTabUloz1->LabelJmeno->setText(PhraseText(1134));
    Button3Click();
}

void TFrmLunar::Button3Click()
{
    const int month = SpinMesic->value();
    const int year = SpinRok->value();
    FrameTabUloz1->LabelJmeno->setText(PhraseText(1134) + QStringLiteral(": %1/%2").arg(month).arg(year));
    // This must precede the column calls below: they take no month or year and return what was
    // computed last.
    ComputeLunarMonth(year, month, LunarMarginSetting(), Persons[0].stat);
    const QStringList dates = LunarDateColumn();
    const QStringList moon = LunarMoonColumn();
    QStringList activities;
    // Without the table the list stays empty, and value(r) below then yields an empty cell instead
    // of reading out of range.
    if (db::Dataset* table = LunarActivitiesTable()) activities = LunarActivitiesColumn(*table, LunarTextColumn);
    Grid1->beginUpdate();
    Grid1->clearCells();
    // The date column alone decides the number of rows; the other two are read with value(r), so a
    // shorter list leaves blanks.
    Grid1->setRowCount(int(dates.size()));
    const QFontMetrics fm(Grid1->font());
    for (int r = 0; r < dates.size(); ++r) {
        const QString cells[3] = {dates[r], moon.value(r), activities.value(r)};
        // The tallest of the three cells sets the row height, and kRowHeight is the minimum.
        int height = kRowHeight;
        for (int c = 0; c < 3; ++c) {
            Grid1->setCell(c, r, cells[c]);
            height = std::max(height, NeededHeight(cells[c], Grid1->columnWidth(c), fm));
        }
        Grid1->setRowHeight(r, height);
    }
    Grid1->endUpdate();
}

void TFrmLunar::Button4Click()
{
    // The last month of year 3000 has no next one.
    if (SpinMesic->value() + 1 < 13) SpinMesic->setValue(SpinMesic->value() + 1);
    else if (SpinRok->value() < SpinRok->maximum()) {
        // December rolls over, so 12/2024 becomes 1/2025. At the upper limit neither branch
        // applies and the same month is computed again.
        SpinMesic->setValue(1);
        SpinRok->setValue(SpinRok->value() + 1);
    }
    Button3Click();
}

void TFrmLunar::Button5Click()
{
    if (SpinMesic->value() - 1 > 0) SpinMesic->setValue(SpinMesic->value() - 1);
    else if (SpinRok->value() > SpinRok->minimum()) {
        // January rolls back, so 1/2025 becomes 12/2024. In January of the lowest year both boxes
        // stay as they are.
        SpinMesic->setValue(12);
        SpinRok->setValue(SpinRok->value() - 1);
    }
    Button3Click();
}

void TFrmLunar::Button1Click()
{
    // The next line depends on the constructor storing the new object in FrmLunarEdit. The
    // calendar is its parent and deletes it.
    if (!FrmLunarEdit) new TFrmLunarEdit(this);
    FrmLunarEdit->exec();
}

void TFrmLunar::Button6Click()
{
    if (!FrmLunarNastav) new TFrmLunarNastav(this);
    FrmLunarNastav->exec();
}

void OpenLunarCalendar(QWidget* owner)
{
    if (!FrmLunar) new TFrmLunar(owner);
    // Showing runs FormShow, which returns to today's month; leaving early keeps the month in a
    // calendar that is already open.
    if (FrmLunar->isVisible()) return;
    FrmLunar->show();
}

// ---- settings -----------------------------------------------------------

TFrmLunarNastav::TFrmLunarNastav(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLunarNastav"));
    FrmLunarNastav = this;
    setModal(true);
    Label1 = named(new QLabel(this), "Label1");
    SpinBox1 = named(new QSpinBox(this), "SpinBox1");
    SpinBox1->setRange(0, kLunarMaxMargin);
    CheckNevhodne = named(new ui::CheckGroup(this), "CheckNevhodne");
    CheckNevhodne->setColumns(1);
    // The items start empty because LocaliseLunarSettingsForm supplies the texts. Item k belongs
    // to the setting NeGardenk, so the order must not change.
    for (int k = 0; k <= 3; ++k) CheckNevhodne->addItem(QString());
    Button1 = named(new QPushButton(this), "Button1");
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(SpinBox1);
    row->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(CheckNevhodne);
    column->addWidget(Button1, 0, Qt::AlignRight);
    connect(SpinBox1, &QSpinBox::valueChanged, this, Guarded([this] { SpinBox1ChangeTracking(); }));
    connect(CheckNevhodne, &ui::CheckGroup::itemToggled, this,
            [this](int index, bool) { RunHandler([=, this] { CheckNevhodneCheckBoxChange(index); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });
}

TFrmLunarNastav::~TFrmLunarNastav()
{
    if (FrmLunarNastav == this) FrmLunarNastav = nullptr;
}

void TFrmLunarNastav::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmLunarNastav::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseLunarSettingsForm(this);
}

void TFrmLunarNastav::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // The changes are already stored by now, so one recompute covers them all. A hidden calendar
    // is skipped, as it computes when next shown.
    if (FrmLunar && FrmLunar->isVisible()) RunHandler([] { FrmLunar->Button3Click(); });
}

void LocaliseLunarSettingsForm(TFrmLunarNastav* w)
{
    w->setWindowTitle(PhraseText(1327));
    w->Label1->setText(PhraseText(1328) + QLatin1Char(':'));
    w->CheckNevhodne->setTitle(PhraseText(1329) + QLatin1Char(':'));
    // The four phrases are numbered in sequence: item 0 takes 1330 and item 3 takes 1333.
    for (int k = 0; k <= 3; ++k) w->CheckNevhodne->setItemText(k, PhraseText(1330 + k));
    w->Button1->setText(PhraseText(1029));
}

void TFrmLunarNastav::FormShow()
{
    LocaliseLunarSettingsForm(this);
    // Filling the controls is no change by the user and writes nothing.
    filling_ = true;
    // The setters can fire the change handlers, which return early while filling_ is set; it must
    // therefore stay true until the last box is filled.
    SpinBox1->setValue(LunarMarginSetting());
    for (int k = 0; k <= 3; ++k)
        CheckNevhodne->setChecked(k, ReadSettingFlag(QStringLiteral("NeGarden%1").arg(k), true));
    filling_ = false;
}

void TFrmLunarNastav::SpinBox1ChangeTracking()
{
    if (filling_) return;
    WriteSetting(QStringLiteral("PredNov"), QString::number(SpinBox1->value()));
}

void TFrmLunarNastav::CheckNevhodneCheckBoxChange(int index)
{
    // The range test limits writes to the keys NeGarden0 to NeGarden3; index 2, for example,
    // writes NeGarden2.
    if (filling_ || index < 0 || index > 3) return;
    WriteSettingFlag(QStringLiteral("NeGarden%1").arg(index), CheckNevhodne->isChecked(index));
}

}  // namespace caelivo

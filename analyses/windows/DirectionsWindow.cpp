// analyses/windows/DirectionsWindow.cpp - the secondary directions window.
#include "analyses/windows/DirectionsWindow.h"

#include "analyses/Directions.h"
#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "forms/ChartHost.h"
#include "forms/Clock.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "platform/ui/DateEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace caelivo {
namespace {

// Directs the natal chart to an age or to a date and has the main window draw it. Two inputs feed
// one computation: the spin box sets DirectionByAge, the date box clears it, and
// ComputeDirectedChart() hands over both values together with that flag. Where the window corrects
// its own date field or date format, signals are blocked, so that one entry leads to one
// computation.
constexpr int kMaxAge = 150;

}  // namespace

TFrmDirekce::TFrmDirekce(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmDirekce"));
    auto* grid = new QGridLayout(this);
    Label1 = named(new QLabel(this), "Label1");
    SpinBox1 = named(new QSpinBox(this), "SpinBox1");
    SpinBox1->setRange(0, kMaxAge);
    SpinBox1->setValue(0);
    // A typed age counts when the field is left or Enter is pressed, not at
    // each digit.
    SpinBox1->setKeyboardTracking(false);
    Label2 = named(new QLabel(this), "Label2");
    DateEdit1 = named(new ui::DateEdit(this), "DateEdit1");
    DateEdit1->setDateFormat(FormatLocale(), ShortDateFormat());
    DateEdit1->setDate(ClockNow().date());
    Button1 = named(new QPushButton(this), "Button1");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(SpinBox1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(DateEdit1, 1, 1);
    grid->addWidget(Button1, 2, 1, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only after the range and the start values are set, so building the window computes
    // nothing.
    connect(SpinBox1, &QSpinBox::valueChanged, this, Guarded([this] { SpinBox1Change(); }));
    connect(DateEdit1, &ui::DateEdit::dateEdited, this, [this](QDate date) { RunHandler([this, date] { DateEdit1Change(date); }); });
    connect(DateEdit1, &ui::DateEdit::refused, this, [this](ui::DateEdit::Fault fault, const QString&, int year) {
        // Only a year out of range has a nearest day to go to; after any other fault the chart
        // stays as it is.
        if (fault != ui::DateEdit::Fault::YearOutOfRange) return;
        // A year the field cannot hold is taken as the nearest end of the
        // program's range.
        RunHandler([this, year] { DateEdit1Change(year < MinYear ? QDate(MinYear, 1, 1) : QDate(MaxYear, 12, 31)); });
    });
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    // A plain QWidget has no Escape handling of its own as a QDialog has, so the shortcut supplies
    // it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            Guarded([this] { Button1Click(); }));
    FrmDirekce = this;
}

TFrmDirekce::~TFrmDirekce()
{
    // Cleared only while it still names this window, so that a newer one keeps its pointer.
    if (FrmDirekce == this) FrmDirekce = nullptr;
}

void TFrmDirekce::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunHandler([this] { FormShow(); });
}

void TFrmDirekce::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    LocaliseDirectionsForm();
    // The date box follows the language's date form; setting it computes nothing.
    const QSignalBlocker quiet(DateEdit1);
    DateEdit1->setDateFormat(FormatLocale(), ShortDateFormat());
}

void TFrmDirekce::LocaliseDirectionsForm()
{
    setWindowTitle(PhraseText(1246));
    Label1->setText(PhraseText(1242) + QLatin1Char(':'));
    Label2->setText(PhraseText(1243) + QLatin1Char(':'));
    Button1->setText(PhraseText(1029));
}

void TFrmDirekce::FormShow()
{
    LocaliseDirectionsForm();
    // At the top left of the main window's chart area, under its top bar.
    if (QWidget* main = parentWidget()) {
        const auto* chart = main->findChild<QWidget*>(QStringLiteral("Panel1"));
        const auto* bar = main->findChild<QWidget*>(QStringLiteral("Panel2"));
        // Screen coordinates, as move() needs them for a window of its own. With the main window
        // at (100, 50), Panel1 at (0, 30) inside it and a bar 40 high, the result is (100, 120).
        QPoint at = main->geometry().topLeft();
        if (chart) at += chart->mapTo(main, QPoint(0, 0));
        if (bar) at.ry() += bar->height();
        move(at);
    }
    // Each showing starts from the age, even if the date was used last.
    DirectionByAge = true;
    ComputeDirectedChart();
}

void TFrmDirekce::SpinBox1Change()
{
    DirectionByAge = true;
    ComputeDirectedChart();
}

void TFrmDirekce::DateEdit1Change(QDate date)
{
    if (date.year() < MinYear) date = QDate(MinYear, 1, 1);
    else if (date.year() > MaxYear) date = QDate(MaxYear, 12, 31);
    // A corrected date is written back, so the field shows the very date that is computed.
    if (date != DateEdit1->date()) {
        const QSignalBlocker quiet(DateEdit1);
        DateEdit1->setDate(date);
    }
    DirectionByAge = false;
    ComputeDirectedChart();
}

void TFrmDirekce::ComputeDirectedChart()
{
    const DirectionRequest request{DirectionByAge, SpinBox1->value(), DateEdit1->date()};
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // request.
    if (!caelivo::ComputeDirectedChart(request)) {
        if (Charts) Charts->showDateRangeMessage();
        return;
    }
    // Charts may be null; the directed chart is then computed but not drawn.
    if (Charts) Charts->showSlot(ChartMode);
}

void TFrmDirekce::Button1Click()
{
    hide();
}

void CloseDirectionsWindow()
{
    // The pointer is null before the window is built and after it is destroyed, so callers need no
    // test of their own.
    if (FrmDirekce && FrmDirekce->isVisible()) FrmDirekce->close();
}

}  // namespace caelivo

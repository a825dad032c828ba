// app/AnimationWindow.cpp - the animation window and its time step.
#include "app/AnimationWindow.h"

#include "forms/HandlerGuard.h"
#include "app/MainWindow.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "people/SlotRecords.h"
#include "people/ZoneOffset.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace caelivo {
namespace {

// Steps the chart of the current slot through time and redraws it after each step. Button2 and
// Button4 store a direction and start Timer1; each tick turns the checked unit and the slider
// value into a signed step in days, which StepSlotInTime applies to the slot's record. The timer
// stops at a year limit, after one tick when the Krokovat setting is on, or through Button3Click,
// which closing also runs. The maxima here bound the slider for minutes, hours and days, indexed
// by the unit number.
constexpr int kMaxima[] = {60, 24, 365};
constexpr double kMsPerDay = 86400000.0;

// Sets the slot to a local reading and makes zone and JD agree with it.
void setLocal(Clovek& slot, double local)
{
    slot.Datum = DatePart(local);
    slot.Cas = TimePart(local);
    SetSlotMoment(slot);
}

double localJulianDayOf(int year, int month, int day, int hour, int minute)
{
    return JulianDayOf(CalendarMoment{year, month, day, hour, minute, 0, 0});
}

}  // namespace

double ComputeAnimationStep(int unit, int value, bool backward)
{
    // Six hours give 6 / 24.0 = 0.25, or -0.25 going back; 36 minutes give 36 / 1440.0 = 0.025.
    // Any unit other than 0 or 1 counts as days.
    const double step = unit == 0 ? value / 1440.0 : unit == 1 ? value / 24.0 : double(value);
    return backward ? -step : step;
}

int StepSlotInTime(int slot, double step)
{
    Clovek& s = Persons[slot];
    const double jd = s.JD + step;
    // The state's offset for the universal moment: a bounded look-up; in the
    // repeated hour after the clock is set back, the lower offset.
    const double universal = JulianDayToDateTime(jd);
    // A negative state number means no state, hence zone 0. With zone 2, a universal 22:30 becomes
    // a local 00:30 of the next day, since 2/24 of a day is added below.
    const double zone = s.stat < 0 ? 0 : ZoneOffsetAtUniversal(s.stat, universal);
    // The local reading as a Julian day of the wall clock, to the millisecond,
    // so that adding whole minutes never shows a minute twice.
    const double localJd = std::nearbyint((jd + zone / 24) * kMsPerDay) / kMsPerDay;
    // Comparing with 1 January of the following year lets the whole of 31 December pass, even the
    // seconds after 23:59; only a later reading is pulled back to 23:59.
    if (localJd >= localJulianDayOf(MaxYear + 1, 1, 1, 0, 0)) {
        setLocal(s, EncodeDateTime(CalendarMoment{MaxYear, 12, 31, 23, 59, 0, 0}));
        return 1;
    }
    if (localJd < localJulianDayOf(MinYear, 1, 1, 0, 0)) {
        setLocal(s, EncodeDateTime(CalendarMoment{MinYear, 1, 1, 0, 0, 0, 0}));
        return -1;
    }
    const double local = JulianDayToDateTime(localJd);
    s.Datum = DatePart(local);
    s.Cas = TimePart(local);
    // The zone found from the universal moment is handed over, because the local reading alone
    // cannot tell the two passes of a repeated hour apart.
    SetSlotMoment(s, zone);
    return 0;
}

// Builds the widgets as children of the window, so Qt deletes them with it. The buttons, radio
// items and check box get no captions here; LocaliseAnimationForm fills them in at each showing.
TFrmAnimace::TFrmAnimace(TForm1* mainWindow) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), main_(mainWindow)
{
    setObjectName(QStringLiteral("FrmAnimace"));
    auto* column = new QVBoxLayout(this);
    RadioKrok = new QGroupBox(this);
    RadioKrok->setObjectName(QStringLiteral("RadioKrok"));
    RadioKrokItems = new QButtonGroup(this);
    auto* units = new QHBoxLayout(RadioKrok);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(RadioKrok);
        item->setObjectName(QStringLiteral("RadioKrok%1").arg(i));
        // The button id is the unit number: it indexes kMaxima, selects the branch in
        // ComputeAnimationStep and is added to 214 for the caption.
        RadioKrokItems->addButton(item, i);
        units->addWidget(item);
    }
    RadioKrokItems->button(0)->setChecked(true);
    column->addWidget(RadioKrok);
    TrackKrok = new QSlider(Qt::Horizontal, this);
    TrackKrok->setObjectName(QStringLiteral("TrackKrok"));
    TrackKrok->setRange(1, kMaxima[0]);
    TrackKrok->setSingleStep(1);
    TrackKrok->setValue(1);
    column->addWidget(TrackKrok);
    // Set by hand to match the slider, whose valueChanged signal is not connected yet.
    LabelKrok = new QLabel(QStringLiteral("1"), this);
    LabelKrok->setObjectName(QStringLiteral("LabelKrok"));
    LabelKrok->setAlignment(Qt::AlignCenter);
    column->addWidget(LabelKrok);
    CheckKrokovat = new QCheckBox(this);
    CheckKrokovat->setObjectName(QStringLiteral("CheckKrokovat"));
    column->addWidget(CheckKrokovat);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name) {
        auto* b = named(new QPushButton(this), name);
        buttons->addWidget(b);
        return b;
    };
    Button2 = button("Button2");
    Button3 = button("Button3");
    Button4 = button("Button4");
    column->addLayout(buttons);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    column->addWidget(Button1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);

    connect(RadioKrokItems, &QButtonGroup::idClicked, this, [this](int id) { RunHandler([this, id] { RadioKrokRadioButtonChange(id); }); });
    connect(TrackKrok, &QSlider::valueChanged, this, Guarded([this] { TrackKrokChange(); }));
    // The clicked signal comes from the user only, so setChecked in FormShow does not write the
    // setting back.
    connect(CheckKrokovat, &QCheckBox::clicked, this, Guarded([this] { CheckKrokovatChange(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(Timer1, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    // Button1 is the window's cancel button: Escape closes too.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            Guarded([this] { Button1Click(); }));
    // Published last: changeEvent compares this pointer before localising, so a language change
    // cannot reach widgets that do not exist yet.
    FrmAnimace = this;
}

TFrmAnimace::~TFrmAnimace()
{
    // Another instance that has registered itself since keeps its place.
    if (FrmAnimace == this) FrmAnimace = nullptr;
}

void TFrmAnimace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunHandler([this] { FormShow(); });
}

void TFrmAnimace::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && FrmAnimace == this) LocaliseAnimationForm();
}

void TFrmAnimace::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TFrmAnimace::FormShow()
{
    move(main_->geometry().topLeft() + QPoint(2, 2));
    LocaliseAnimationForm();
    CheckKrokovat->setChecked(ReadSettingFlag(QStringLiteral("Krokovat"), false));
    Button3->setEnabled(!CheckKrokovat->isChecked());
    Timer1->stop();
}

void TFrmAnimace::FormClose()
{
    // Called directly, so it also works while Button3 is disabled for single steps; in mode 0 it
    // restarts the here-and-now clock.
    Button3Click();
}

void TFrmAnimace::RadioKrokRadioButtonChange(int index)
{
    // Lowering the maximum makes the slider clamp its value: going from 300 days to hours leaves
    // 24, and valueChanged then updates the label.
    if (index >= 0 && index < 3) TrackKrok->setMaximum(kMaxima[index]);
}

void TFrmAnimace::TrackKrokChange()
{
    LabelKrok->setText(QString::number(TrackKrok->value()));
}

void TFrmAnimace::CheckKrokovatChange()
{
    WriteSettingFlag(QStringLiteral("Krokovat"), CheckKrokovat->isChecked());
    // With single steps the timer stops itself after a tick, so the stop button has nothing to do.
    Button3->setEnabled(!CheckKrokovat->isChecked());
}

void TFrmAnimace::Button1Click()
{
    // Leads to closeEvent, so this button and Escape stop the animation just as the window frame
    // does.
    close();
}

void TFrmAnimace::start(bool backward)
{
    // Read afresh at each tick, so pressing the other direction button during a run reverses it.
    AnimationBackward = backward;
    // The clock would pull the here-and-now chart back to the present.
    if (ChartMode == 0) main_->TimerTadyTed->stop();
    Timer1->start();
}

void TFrmAnimace::Button2Click()
{
    start(true);
}

void TFrmAnimace::Button4Click()
{
    start(false);
}

void TFrmAnimace::Button3Click()
{
    Timer1->stop();
    if (ChartMode == 0) main_->TimerTadyTed->start();
}

void TFrmAnimace::Timer1Timer()
{
    // The timer is left running here, so the movement goes on once a one-chart mode returns.
    if (ChartMode >= 3) return;
    const double step = ComputeAnimationStep(RadioKrokItems->checkedId(), TrackKrok->value(), AnimationBackward);
    // In modes 0 to 2 the mode number is also the slot index.
    const int limit = StepSlotInTime(ChartMode, step);
    if (limit != 0) {
        // Stopped before the message, so that no further tick moves the chart while it is on
        // display.
        Timer1->stop();
        main_->ShowChartInPanel();
        ShowInformation(limit > 0 ? PhraseText(1212) + QStringLiteral(" %1. ").arg(MaxYear) + PhraseText(1213)
                                  : PhraseText(1214) + QStringLiteral(" %1. ").arg(MinYear) + PhraseText(1213));
        return;
    }
    main_->ShowChartInPanel();
    // Reads the stored setting, which CheckKrokovatChange writes on each click, so ticking the box
    // during a run ends it after the next step.
    if (ReadSettingFlag(QStringLiteral("Krokovat"), false)) Timer1->stop();
}

void LocaliseAnimationForm()
{
    if (!FrmAnimace) return;
    TFrmAnimace& f = *FrmAnimace;
    f.setWindowTitle(PhraseText(219));
    f.RadioKrok->setTitle(PhraseText(213));
    for (int i = 0; i < 3; ++i) f.RadioKrokItems->button(i)->setText(PhraseText(214 + i));
    f.CheckKrokovat->setText(PhraseText(1210));
    f.Button2->setText(PhraseText(1047));
    f.Button3->setText(PhraseText(342));
    f.Button4->setText(PhraseText(1211));
    f.Button1->setText(PhraseText(1029));
}

}  // namespace caelivo

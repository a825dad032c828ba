// analyses/windows/CalculatorWindow.cpp - the date calculator (TFrmKalkulacka).
#include "analyses/windows/CalculatorWindow.h"

#include "analyses/DateCalculator.h"
#include "analyses/windows/RadioGroup.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "forms/ChartHost.h"
#include "forms/Clock.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "forms/WindowGeometry.h"
#include "people/SlotRecords.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace caelivo {
namespace {

// Runs a two-tab date calculator: one tab shows the difference between two moments, the other
// shifts a moment by typed amounts. Edits and button clicks end in ComputeDateDifference or
// ComputeDateShift, which read the fields afresh, so no intermediate state has to be kept in step.
// The shift leaves its result in CalcResult, which the copy-back button and the two chart buttons
// then use. The constructor builds the widgets without captions; FormShow localises them, fills
// the fields from the Persons slots and computes both tabs.
const WindowGeometryKeys kCalculatorGeometry{QStringLiteral("KalkulTop"), QStringLiteral("KalkulLeft"), {}, {}};

// Now on the here-and-now slot's wall clock.
double localNow()
{
    // The Julian day is the common ground here: the zone applied is that of slot 0, even when
    // another slot's chart is on display.
    return JulianDayToLocal(DateTimeToJulianDay(UniversalNow()), Persons[0].Zona);
}

// Both end years count as inside, and a moment that gives no valid date is refused.
// ComputeDateShift needs this because a shift can lead far beyond the years a chart accepts.
bool chartYear(double moment)
{
    const QDate d = DateOfDateTime(moment);
    return d.isValid() && d.year() >= MinYear && d.year() <= MaxYear;
}

// The number goes into the object name and must equal the index in the SpeedButton array, as
// clicks, hints and enabling all go by it. The parent page owns the button.
QToolButton* speedButton(const char* text, QWidget* parent, int n)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
    b->setText(QString::fromUtf8(text));
    return b;
}

}  // namespace

QString FormatCalculatorResult(double moment)
{
    const QDate date = DateOfDateTime(moment);
    const QTime time = TimeOfDateTime(moment);
    // Sunday 1 to Saturday 7.
    const int weekday = date.dayOfWeek() % 7 + 1;
    // Qt counts Monday 1 to Sunday 7, so the remainder turns Sunday into 0 before 1 is added. A
    // Wednesday gives 3 % 7 + 1 = 4 and phrase 1110; a Sunday gives 1 and phrase 1107.
    QString text = PhraseText(1106 + weekday) + QStringLiteral(", ") + FormatShortDate(date);
    // A result at exactly midnight shows the date alone.
    if (time != QTime(0, 0)) {
        // The locale's long time without the zone name.
        QString format = FormatLocale().timeFormat(QLocale::LongFormat);
        // In a Qt time format the letter t stands for the time zone. Taking it out can leave a
        // blank at the end, which trimmed() removes.
        format.remove(QLatin1Char('t'));
        text += u' ' + time.toString(format.trimmed());
    }
    return text;
}

TFrmKalkulacka::TFrmKalkulacka(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmKalkulacka"));
    // The global pointer is set while the window is still being built; the destructor takes it
    // back.
    FrmKalkulacka = this;
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);

    TabControl1 = named(new QTabWidget(this), "TabControl1");
    auto* page1 = named(new QWidget, "TabItem1");
    auto* page2 = named(new QWidget, "TabItem2");
    TabControl1->addTab(page1, QString());
    TabControl1->addTab(page2, QString());

    // Index 0 stays empty so that the indices 1 to 10 match the numbers in the object names. Loops
    // over the array must start at 1.
    SpeedButton[0] = nullptr;
    const char* const glyphs[11] = {"", "●", "●", "☉", "☉", "0", "0", "☉", "●", "0", "⇤"};
    // Buttons 1 to 6 belong to the difference tab, 7 to 10 to the shift tab. SpeedButtonClick
    // relies on the same split to choose what to compute.
    for (int n = 1; n <= 10; ++n) SpeedButton[n] = speedButton(glyphs[n], n <= 6 ? page1 : page2, n);

    // First tab: two moments and their difference.
    DateEdit1 = named(new ui::DateEdit(page1), "DateEdit1");
    TimeEdit1 = named(new ui::TimeEdit(page1), "TimeEdit1");
    DateEdit2 = named(new ui::DateEdit(page1), "DateEdit2");
    TimeEdit2 = named(new ui::TimeEdit(page1), "TimeEdit2");
    Grid1 = named(new QTableWidget(5, 2, page1), "Grid1");
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    QFont big = Grid1->font();
    big.setPointSize(16);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            // Every cell gets its item now, because localising and computing call item(r,
            // c)->setText without a null check. Column 0 holds the captions, column 1 the values.
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setFont(big);
            Grid1->setItem(r, c, cell);
        }
    Grid1->setColumnWidth(0, 200);
    Grid1->setColumnWidth(1, 340);
    Grid1->verticalHeader()->setDefaultSectionSize(34);
    // The size follows from the cells plus 6 pixels each way: 200 + 340 + 6 = 546 wide and 5 * 34
    // + 6 = 176 high. Change it together with the column widths or the row height.
    Grid1->setFixedSize(546, 5 * 34 + 6);
    Label3 = named(new QLabel(page1), "Label3");
    Label3->setWordWrap(true);
    auto* g1 = new QGridLayout(page1);
    g1->addWidget(DateEdit1, 0, 0);
    g1->addWidget(TimeEdit1, 0, 1);
    g1->addWidget(SpeedButton[1], 0, 2);
    g1->addWidget(SpeedButton[3], 0, 3);
    g1->addWidget(SpeedButton[5], 0, 4);
    g1->addWidget(DateEdit2, 1, 0);
    g1->addWidget(TimeEdit2, 1, 1);
    g1->addWidget(SpeedButton[2], 1, 2);
    g1->addWidget(SpeedButton[4], 1, 3);
    g1->addWidget(SpeedButton[6], 1, 4);
    g1->addWidget(Grid1, 2, 0, 1, 6);
    g1->addWidget(Label3, 3, 0, 1, 6);
    g1->setColumnStretch(5, 1);

    // Second tab: a moment shifted.
    DateEdit3 = named(new ui::DateEdit(page2), "DateEdit3");
    TimeEdit3 = named(new ui::TimeEdit(page2), "TimeEdit3");
    Radio1 = named(new RadioGroup(2, page2), "Radio1");
    Radio1->addItem(QString());
    Radio1->addItem(QString());
    auto* g2 = new QGridLayout(page2);
    g2->addWidget(DateEdit3, 0, 0);
    g2->addWidget(TimeEdit3, 0, 1);
    g2->addWidget(SpeedButton[8], 0, 2);
    g2->addWidget(SpeedButton[7], 0, 3);
    g2->addWidget(SpeedButton[9], 0, 4);
    g2->addWidget(SpeedButton[10], 0, 5);
    g2->addWidget(Radio1, 1, 0, 1, 6);
    NumberBox[0] = nullptr;
    for (int i = 1; i <= 5; ++i) {
        // The labels are numbered 4 to 8 beside boxes 1 to 5, hence the offset of 3: box 1 goes
        // with Label4, box 5 with Label8.
        UnitLabel[i + 3] = new QLabel(page2);
        UnitLabel[i + 3]->setObjectName(QStringLiteral("Label%1").arg(i + 3));
        NumberBox[i] = new QLineEdit(QStringLiteral("0"), page2);
        NumberBox[i]->setObjectName(QStringLiteral("NumberBox%1").arg(i));
        NumberBox[i]->setAlignment(Qt::AlignRight);
        // Fifteen digits stay well within a 64-bit integer, whose largest value has nineteen.
        NumberBox[i]->setMaxLength(15);
        g2->addWidget(UnitLabel[i + 3], 1 + i, 0);
        g2->addWidget(NumberBox[i], 1 + i, 1, 1, 2);
        // textEdited fires for the user's typing but not for setText, so NumberBox1Change can
        // rewrite the box without calling itself.
        connect(NumberBox[i], &QLineEdit::textEdited, this, Guarded([this, i] { NumberBox1Change(i); }));
    }
    Label10 = named(new QLabel(page2), "Label10");
    QFont result = Label10->font();
    result.setPointSize(14);
    Label10->setFont(result);
    Button2 = named(new QPushButton(page2), "Button2");
    Button3 = named(new QPushButton(page2), "Button3");
    g2->addWidget(Label10, 7, 0, 1, 6);
    g2->addWidget(Button2, 8, 0, 1, 2);
    g2->addWidget(Button3, 8, 2, 1, 4);
    g2->setColumnStretch(5, 1);

    Button1 = named(new QPushButton(this), "Button1");
    auto* column = new QVBoxLayout(this);
    column->addWidget(TabControl1);
    column->addWidget(Button1, 0, Qt::AlignRight);
    // The layout holds the dialog at its size hint, so it grows or shrinks with its contents and
    // the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The handler is told which field changed, because correcting a year must also reach the time
    // field beside it.
    for (ui::DateEdit* d : {DateEdit1, DateEdit2, DateEdit3})
        connect(d, &ui::DateEdit::dateChanged, this, Guarded([this, d] { DateEdit1Change(d); }));
    for (ui::TimeEdit* t : {TimeEdit1, TimeEdit2})
        connect(t, &ui::TimeEdit::timeChanged, this, Guarded([this] { ComputeDateDifference(); }));
    connect(TimeEdit3, &ui::TimeEdit::timeChanged, this, Guarded([this] { ComputeDateShift(); }));
    connect(Radio1, &RadioGroup::itemClicked, this, Guarded([this] { ComputeDateShift(); }));
    for (int n = 1; n <= 10; ++n)
        connect(SpeedButton[n], &QToolButton::clicked, this, Guarded([this, n] { SpeedButtonClick(n); }));
    // Closing a visible QDialog goes through reject() to done(), so this button also reaches
    // FormClose.
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));

    // FormCreate: the first tab, adding.
    TabControl1->setCurrentIndex(0);
    Radio1->setItemIndex(0);
    // These stay disabled until the first ComputeDateShift, run from FormShow, has a result to
    // offer.
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    SpeedButton[10]->setEnabled(false);
}

TFrmKalkulacka::~TFrmKalkulacka()
{
    // Cleared only if it still points here; a window created later would have put its own address
    // there.
    if (FrmKalkulacka == this) FrmKalkulacka = nullptr;
}

void LocaliseCalculatorForm(TFrmKalkulacka* w)
{
    w->setWindowTitle(PhraseText(1471));
    w->Button1->setText(PhraseText(1029));
    w->TabControl1->setTabText(0, PhraseText(1473));
    w->TabControl1->setTabText(1, PhraseText(1474));
    // Rows 0 to 4 take phrases 1475 to 1479.
    for (int r = 0; r < 5; ++r) w->Grid1->item(r, 0)->setText(PhraseText(1475 + r) + QStringLiteral(":   "));
    w->Label3->setText(PhraseText(1480));
    w->NumberBox[1]->setToolTip(PhraseText(1480));
    // Buttons that do the same thing share a hint: 1, 2 and 8 fill in the current moment, 3, 4 and
    // 7 the chart's moment, 5, 6 and 9 midnight, and 10 the result.
    const struct {
        int button, phrase;
    } hints[] = {{1, 1462}, {2, 1462}, {8, 1462}, {3, 1481}, {4, 1481}, {7, 1481},
                 {5, 1482}, {6, 1482}, {9, 1482}, {10, 1486}};
    for (const auto& h : hints) w->SpeedButton[h.button]->setToolTip(PhraseText(h.phrase));
    w->Radio1->item(0)->setText(PhraseText(1483));
    w->Radio1->item(1)->setText(PhraseText(1484));
    // Labels 4 to 8 give 1475 to 1479, the same phrases as the rows of the difference grid, so a
    // changed phrase shows on both tabs.
    for (int i = 4; i <= 8; ++i) w->UnitLabel[i]->setText(PhraseText(1471 + i));
    w->Button2->setText(PhraseText(1487));
    w->Button3->setText(PhraseText(1488));
    for (ui::DateEdit* d : {w->DateEdit1, w->DateEdit2, w->DateEdit3}) d->setDateFormat(FormatLocale(), ShortDateFormat());
}

void TFrmKalkulacka::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Running FormShow then would overwrite what the user has entered.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmKalkulacka::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden window gets only its new captions here; its results are computed again by FormShow
    // when it is next shown.
    if (event->type() == QEvent::LanguageChange) {
        RunHandler([this] {
            LocaliseCalculatorForm(this);
            // The rows' number forms and the result follow the new locale.
            if (isVisible()) {
                ComputeDateDifference();
                ComputeDateShift();
            }
        });
    }
}

void TFrmKalkulacka::done(int result)
{
    // accept(), reject() and closing all meet in done(). The geometry is stored before the base
    // class hides the dialog.
    RunHandler([this] { FormClose(); });
    QDialog::done(result);
}

void TFrmKalkulacka::FormShow()
{
    // Opens a new showing, so that FormClose will store the position again.
    closed_ = false;
    ApplyWindowGeometry(this, kCalculatorGeometry);
    LocaliseCalculatorForm(this);
    {
        // The fields are filled first, then both tabs computed once.
        const QSignalBlocker q1(DateEdit1), q2(TimeEdit1), q3(DateEdit2), q4(TimeEdit2), q5(DateEdit3), q6(TimeEdit3);
        const double now = localNow();
        setMoment(DateEdit1, TimeEdit1, now);
        const Clovek& slot = Persons[ChartMode];
        // A negative MistoID means the slot has no chart to offer: the current moment then stands
        // in for it, and the buttons that copy the chart's moment are disabled.
        const bool chart = slot.MistoID >= 0;
        const double from = chart ? CombineDateTime(slot.Datum, slot.Cas) : now;
        setMoment(DateEdit2, TimeEdit2, from);
        setMoment(DateEdit3, TimeEdit3, from);
        for (int n : {3, 4, 7}) SpeedButton[n]->setEnabled(chart);
    }
    ComputeDateDifference();
    ComputeDateShift();
}

void TFrmKalkulacka::FormClose()
{
    // A second call within the same showing does nothing, so the position is stored once.
    if (closed_) return;
    closed_ = true;
    StoreWindowGeometry(this, kCalculatorGeometry);
}

void TFrmKalkulacka::setMoment(ui::DateEdit* date, ui::TimeEdit* time, double moment)
{
    date->setDate(DateOfDateTime(moment));
    time->setTime(TimeOfDateTime(moment));
}

double TFrmKalkulacka::moment(ui::DateEdit* date, ui::TimeEdit* time) const
{
    // An invalid field still yields a moment: a missing date counts as 1 January 2000, a missing
    // time as midnight.
    const QDate d = date->date().isValid() ? date->date() : QDate(2000, 1, 1);
    const QTime t = time->time().isValid() ? time->time() : QTime(0, 0);
    const double day = static_cast<double>(DayNumberOf(d.year(), d.month(), d.day()));
    // The time becomes a fraction of the day: 18:00 is 64,800,000 ms, and divided by 86,400,000
    // that gives 0.75.
    return CalculatorMoment(day, t.msecsSinceStartOfDay() / 86'400'000.0);
}

// Writes the shortened time back to the field, so what is shown and what is computed agree:
// 12:30:15.500 becomes 12:30:15. The blocker matters because the compute methods call this, and a
// change signal would start them again.
void TFrmKalkulacka::reduceToSeconds(ui::TimeEdit* time)
{
    const QTime t = time->time();
    if (!t.isValid() || t.msec() == 0) return;
    const QSignalBlocker quiet(time);
    time->setTime(QTime(t.hour(), t.minute(), t.second()));
}

void TFrmKalkulacka::DateEdit1Change(ui::DateEdit* field)
{
    const QDate d = field->date();
    // A typed year outside the chart years: the same day and time in the
    // nearest of them (seconds dropped; a 29 February becomes the 28th).
    if (field->committing() && d.isValid() && (d.year() < MinYear || d.year() > MaxYear)) {
        const int year = d.year() < MinYear ? MinYear : MaxYear;
        // Keeps the day within the month of the new year; without it QDate would be invalid for a
        // 29 February moved to a common year.
        const int day = std::min(d.day(), DaysInMonth(year, d.month()));
        ui::TimeEdit* time = field == DateEdit1 ? TimeEdit1 : field == DateEdit2 ? TimeEdit2 : TimeEdit3;
        const QTime t = time->time().isValid() ? time->time() : QTime(0, 0);
        {
            const QSignalBlocker quiet(time);
            time->setTime(QTime(t.hour(), t.minute()));
        }
        // Without the blocker, setting the corrected date would enter this handler again; the
        // computation below covers the change.
        const QSignalBlocker quiet(field);
        field->setDate(QDate(year, d.month(), day));
    }
    // The tab of the changed field is computed, whichever tab is shown.
    if (field == DateEdit3)
        ComputeDateShift();
    else
        ComputeDateDifference();
}

void TFrmKalkulacka::ComputeDateDifference()
{
    reduceToSeconds(TimeEdit1);
    reduceToSeconds(TimeEdit2);
    const std::int64_t d = DifferenceMilliseconds(moment(DateEdit1, TimeEdit1), moment(DateEdit2, TimeEdit2));
    QLocale locale = FormatLocale();
    const DifferenceRows rows = FormatDifference(d, locale);
    for (int r = 0; r < 5; ++r) Grid1->item(r, 1)->setText(rows.row[r]);
}

void TFrmKalkulacka::ComputeDateShift()
{
    reduceToSeconds(TimeEdit3);
    ShiftAmounts a;
    // The order must match NumberBox 1 to 5 and kShiftMaxima 0 to 4: years, days, hours, minutes,
    // seconds.
    std::int64_t* fields[5] = {&a.years, &a.days, &a.hours, &a.minutes, &a.seconds};
    for (int i = 1; i <= 5; ++i) {
        const std::optional<std::int64_t> v = ParseAmount(NumberBox[i]->text(), kShiftMaxima[i - 1]);
        // A box left as no number counts nothing.
        *fields[i - 1] = v.value_or(0);
    }
    // Radio item 0 adds the amounts and item 1 takes them away. An empty return means the shift
    // gave no usable moment.
    const std::optional<double> r = ShiftMoment(moment(DateEdit3, TimeEdit3), a, Radio1->itemIndex() == 1);
    if (r) {
        Label10->setText(FormatCalculatorResult(*r));
        SpeedButton[10]->setEnabled(true);
        CalcResult = *r;
    } else {
        Label10->setText(PhraseText(1485));
        SpeedButton[10]->setEnabled(false);
        // The 0 is a mere filler: the buttons that read CalcResult are disabled in this branch.
        CalcResult = 0;
    }
    // The chart buttons need a result, a year a chart accepts and a natal slot with a MistoID of
    // at least 1, as Button2Click copies its place from that slot.
    const bool open = r && chartYear(*r) && Persons[2].MistoID >= 1;
    Button2->setEnabled(open);
    Button3->setEnabled(open);
}

void TFrmKalkulacka::NumberBox1Change(int box)
{
    const std::optional<std::int64_t> v = ParseAmount(NumberBox[box]->text(), kShiftMaxima[box - 1]);
    if (!v) return;  // signs, letters and blanks compute nothing
    // Too large a number stands at the maximum.
    if (QString::number(*v) != NumberBox[box]->text().trimmed()) {
        // setText moves the cursor to the end, so its place is kept and limited to the new length.
        // Leading zeros come this way too: 007 is rewritten as 7.
        const int at = NumberBox[box]->cursorPosition();
        NumberBox[box]->setText(QString::number(*v));
        NumberBox[box]->setCursorPosition(std::min(at, int(NumberBox[box]->text().size())));
    }
    ComputeDateShift();
}

void TFrmKalkulacka::SpeedButtonClick(int n)
{
    // The current and the chart moment are both worked out before the switch; the chart's is used
    // only by buttons 3, 4 and 7, which FormShow disables when there is no chart.
    const double now = localNow();
    const Clovek& slot = Persons[ChartMode];
    const double chart = CombineDateTime(slot.Datum, slot.Cas);
    switch (n) {
    case 1: setMoment(DateEdit1, TimeEdit1, now); break;
    case 2: setMoment(DateEdit2, TimeEdit2, now); break;
    case 3: setMoment(DateEdit1, TimeEdit1, chart); break;
    case 4: setMoment(DateEdit2, TimeEdit2, chart); break;
    case 5: TimeEdit1->setTime(QTime(0, 0)); break;
    case 6: TimeEdit2->setTime(QTime(0, 0)); break;
    case 7: setMoment(DateEdit3, TimeEdit3, chart); break;
    case 8: setMoment(DateEdit3, TimeEdit3, now); break;
    case 9: TimeEdit3->setTime(QTime(0, 0)); break;
    // Makes the result the new starting moment, and the computation below then applies the amounts
    // again. With 10 days added to 1 January, one press puts 11 January in the fields and 21
    // January in the result.
    case 10: setMoment(DateEdit3, TimeEdit3, CalcResult); break;
    default: break;
    }
    // A fill that leaves the fields as they were still shows fresh results.
    if (n <= 6)
        ComputeDateDifference();
    else
        ComputeDateShift();
}

void TFrmKalkulacka::Button2Click()
{
    // Taken as a copy first, so nothing the chart calls set off can change the moment being
    // stored.
    const double r = CalcResult;
    // The main window's switch first: what the transit section sets up is
    // then overwritten by the result.
    if (ChartMode != 4 && Charts) Charts->showTransitMode();
    Clovek& transit = Persons[4];
    const Clovek& natal = Persons[2];
    // The transit is cast for the natal place. SetSlotMoment follows once place, date and time are
    // all in the slot.
    CopySlotPlace(transit, natal);
    transit.Datum = DatePart(r);
    transit.Cas = TimePart(r);
    SetSlotMoment(transit);
    transit.Jmeno = PhraseText(534) + QStringLiteral(": ") + natal.Jmeno;
    // Showing comes last, when the slot is complete. With no Charts the slot is still filled, but
    // nothing is displayed.
    if (Charts) Charts->showSlot(4);
}

void TFrmKalkulacka::Button3Click()
{
    const double r = CalcResult;
    Clovek& natal = Persons[2];
    const Clovek& here = Persons[0];
    // The new natal chart takes its place from slot 0 and replaces whatever person slot 2 held.
    CopySlotPlace(natal, here);
    natal.Datum = DatePart(r);
    natal.Cas = TimePart(r);
    natal.Jmeno = PhraseText(1489);
    natal.ID = -3;
    natal.Sex = 2;
    natal.CasNeznamy = 0;
    SetSlotMoment(natal);
    // Index 2 is the natal slot just filled; the mark must be set before the chart is shown.
    HousesKnown[2] = 1;
    if (Charts) Charts->showNatalMode();
}

}  // namespace caelivo

// interpretations/windows/NumerologyWindow.cpp - the numerology window.
#include "interpretations/windows/NumerologyWindow.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/ChartTitle.h"
#include "forms/HandlerGuard.h"
#include "forms/WidgetNames.h"
#include "interpretations/Numerology.h"
#include "interpretations/ReportValues.h"
#include "interpretations/windows/ReportWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// The side of a cell is fixed, so cells with and without a panel, and cells whose labels are
// hidden, take the same room and the grid stays even.
constexpr int kCellSize = 92;

}  // namespace

// Builds the two labels and starts with the panel on; TFrmNumera::FormShow later switches it off
// for the cells that are not digits, vibration or weekday.
TFrameNumera::TFrameNumera(QWidget* parent) : QFrame(parent)
{
    setFixedSize(kCellSize, kCellSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    LabelNadpis = named(new QLabel(this), "LabelNadpis");
    LabelNadpis->setAlignment(Qt::AlignCenter);
    LabelNadpis->setWordWrap(true);
    LabelNadpis->setTextFormat(Qt::PlainText);
    LabelPocet = named(new QLabel(this), "LabelPocet");
    LabelPocet->setAlignment(Qt::AlignCenter);
    LabelPocet->setTextFormat(Qt::PlainText);
    QFont big = LabelPocet->font();
    big.setPointSize(26);
    LabelPocet->setFont(big);
    column->addWidget(LabelNadpis);
    // The stretch of 1 gives the value the height the title leaves over, so it stays centred in
    // that space whether the title wraps or not.
    column->addWidget(LabelPocet, 1);
    setBevel(true);
}

// The shape carries the state that bevel() reads back, so there is no separate flag to keep in
// step. Calling it twice with the same value changes nothing.
void TFrameNumera::setBevel(bool on)
{
    setFrameShape(on ? QFrame::Panel : QFrame::NoFrame);
    setFrameShadow(QFrame::Raised);
    setLineWidth(on ? 3 : 0);
}

bool TFrameNumera::bevel() const { return frameShape() != QFrame::NoFrame; }

// Builds and lays out the widgets once; captions and numbers are left to FormShow. With Qt::Window
// the widget is a window of its own even when it has an owner, which then serves as its parent.
TFrmNumera::TFrmNumera(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmNumera"));
    auto* column = new QVBoxLayout(this);
    LabelJmeno = named(new QLabel(this), "LabelJmeno");
    LabelJmeno->setTextFormat(Qt::PlainText);
    QFont bold = LabelJmeno->font();
    bold.setBold(true);
    LabelJmeno->setFont(bold);
    column->addWidget(LabelJmeno);

    const auto cell = [this](const char* name) { return named(new TFrameNumera(this), name); };
    // The array is indexed by the digit itself, so the loop starts at 1 and FrameNumera[0] stays
    // null. Loops over the digit cells must keep to 1..9.
    for (int d = 1; d <= 9; ++d) {
        FrameNumera[d] = new TFrameNumera(this);
        FrameNumera[d]->setObjectName(QStringLiteral("FrameNumera%1").arg(d));
    }
    FrameNumeraPrazdny = cell("FrameNumeraPrazdny");
    FrameNumeraPrazdny2 = cell("FrameNumeraPrazdny2");
    FrameNumeraPrazdny3 = cell("FrameNumeraPrazdny3");
    FrameNumeraNebe = cell("FrameNumeraNebe");
    FrameNumeraDuchovno = cell("FrameNumeraDuchovno");
    FrameNumeraPsyche = cell("FrameNumeraPsyche");
    FrameNumeraTelo = cell("FrameNumeraTelo");
    FrameNumeraPeklo = cell("FrameNumeraPeklo");
    FrameNumeraDite = cell("FrameNumeraDite");
    FrameNumeraDospelost = cell("FrameNumeraDospelost");
    FrameNumeraStari = cell("FrameNumeraStari");
    FrameNumeraVibrace = cell("FrameNumeraVibrace");
    FrameNumeraTyden = cell("FrameNumeraTyden");

    // The square: 3-6-9 at the top, 1-4-7 at the bottom, each row's number
    // at its right, the columns' numbers below, the diagonals at the corners.
    TFrameNumera* const layout[5][4] = {
        {FrameNumeraPrazdny, FrameNumeraPrazdny2, FrameNumeraPrazdny3, FrameNumeraNebe},
        {FrameNumera[3], FrameNumera[6], FrameNumera[9], FrameNumeraDuchovno},
        {FrameNumera[2], FrameNumera[5], FrameNumera[8], FrameNumeraPsyche},
        {FrameNumera[1], FrameNumera[4], FrameNumera[7], FrameNumeraTelo},
        {FrameNumeraDite, FrameNumeraDospelost, FrameNumeraStari, FrameNumeraPeklo},
    };
    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // Array positions are grid positions: layout[1][0], the cell of digit 3, goes to row 1, column
    // 0. The bounds must match the array's 5 by 4.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) grid->addWidget(layout[r][c], r, c);
    body->addLayout(grid);

    auto* side = new QVBoxLayout;
    LabelVibrace = named(new QLabel(this), "LabelVibrace");
    LabelTyden = named(new QLabel(this), "LabelTyden");
    LabelDenTyden = named(new QLabel(this), "LabelDenTyden");
    LabelVladce = named(new QLabel(this), "LabelVladce");
    LabelHodinaNadpis = named(new QLabel(this), "LabelHodinaNadpis");
    LabelHodina = named(new QLabel(this), "LabelHodina");
    LabelVladceHodiny = named(new QLabel(this), "LabelVladceHodiny");
    // Plain text keeps Qt from guessing at markup in the phrases and names put here later.
    for (QLabel* l : {LabelVibrace, LabelTyden, LabelDenTyden, LabelVladce, LabelHodinaNadpis, LabelHodina,
                      LabelVladceHodiny})
        l->setTextFormat(Qt::PlainText);
    for (QLabel* l : {LabelVibrace, LabelTyden, LabelHodinaNadpis}) l->setFont(bold);
    side->addWidget(LabelVibrace);
    side->addWidget(FrameNumeraVibrace);
    side->addSpacing(8);
    side->addWidget(LabelTyden);
    side->addWidget(FrameNumeraTyden);
    side->addWidget(LabelDenTyden);
    side->addWidget(LabelVladce);
    side->addSpacing(8);
    side->addWidget(LabelHodinaNadpis);
    side->addWidget(LabelHodina);
    side->addWidget(LabelVladceHodiny);
    side->addStretch(1);
    body->addSpacing(12);
    // The side column takes the extra width when the window grows; the cells have a fixed size and
    // could not use it.
    body->addLayout(side, 1);
    column->addLayout(body);

    auto* buttons = new QHBoxLayout;
    Button2 = named(new QPushButton(this), "Button2");
    Button1 = named(new QPushButton(this), "Button1");
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    column->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself, so the shortcut does
    // it through the same handler as the close button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            Guarded([this] { Button1Click(); }));
}

// Fills the window when the program shows it. Spontaneous show events come from the window system,
// for instance when a minimised window is restored, and need no new computation.
void TFrmNumera::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

// A hidden window is left alone on a language change, since its next showing runs FormShow anyway.
void TFrmNumera::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every caption and name comes from a phrase: a new language fills the
    // window again (the numbers come out the same).
    if (event->type() == QEvent::LanguageChange && isVisible()) RunHandler([this] { FormShow(); });
}

// Sets the fixed captions from the phrases of the current language. FormShow calls it first, so a
// refill after a language change renews the captions together with the values.
void TFrmNumera::LocaliseNumerologyForm()
{
    setWindowTitle(PhraseText(444));
    // Digit cells share one phrase followed by the digit: for d = 3 the title is phrase 434, a
    // space and "3".
    for (int d = 1; d <= 9; ++d) FrameNumera[d]->LabelNadpis->setText(PhraseText(434) + u' ' + QString::number(d));
    const struct {
        TFrameNumera* frame;
        int phrase;
    } titles[] = {
        {FrameNumeraNebe, 1355},  {FrameNumeraDuchovno, 1356}, {FrameNumeraPsyche, 1357},
        {FrameNumeraTelo, 1358},  {FrameNumeraPeklo, 1359},    {FrameNumeraDite, 1360},
        {FrameNumeraDospelost, 1361}, {FrameNumeraStari, 1362}, {FrameNumeraVibrace, 1363},
        {FrameNumeraTyden, 2322},
    };
    for (const auto& t : titles) t.frame->LabelNadpis->setText(PhraseText(t.phrase));
    LabelVibrace->setText(PhraseWithColon(166));
    LabelTyden->setText(PhraseWithColon(153));
    LabelHodinaNadpis->setText(PhraseWithColon(447));
    Button2->setText(PhraseText(326));
    Button1->setText(PhraseText(1029));
}

// Fills captions, name and values for the person at ChartMode. ComputeNumerology has to run before
// the cells are set, because they are read from the shared arrays and VibrationNumber, not from a
// returned result.
void TFrmNumera::FormShow()
{
    LocaliseNumerologyForm();
    LabelJmeno->setText(ChartTitle());
    const Clovek& person = Persons[ChartMode];
    ComputeNumerology(person.Datum);

    // The three blank cells lose panel and labels but stay in the grid, where they hold the top
    // row open so that the diagonal's number sits at its right end.
    for (TFrameNumera* empty : {FrameNumeraPrazdny, FrameNumeraPrazdny2, FrameNumeraPrazdny3}) {
        empty->setBevel(false);
        empty->LabelNadpis->hide();
        empty->LabelPocet->hide();
    }
    // Results of rows, columns and diagonals are shown without a panel, which sets them apart from
    // the raised digit cells.
    for (TFrameNumera* line : {FrameNumeraNebe, FrameNumeraDuchovno, FrameNumeraPsyche, FrameNumeraTelo,
                               FrameNumeraPeklo, FrameNumeraDite, FrameNumeraDospelost, FrameNumeraStari})
        line->setBevel(false);
    for (int d = 1; d <= 9; ++d) FrameNumera[d]->LabelPocet->setText(QString::number(DigitCounts[d]));
    // LineNumbers 1 to 3 are the rows from top to bottom and 4 to 6 the columns from left to
    // right; index 1 belongs to 3-6-9 and index 4 to the column 3-2-1. DiagonalNumbers[1] goes to
    // the upper right corner, [2] to the lower right.
    FrameNumeraDuchovno->LabelPocet->setText(QString::number(LineNumbers[1]));
    FrameNumeraPsyche->LabelPocet->setText(QString::number(LineNumbers[2]));
    FrameNumeraTelo->LabelPocet->setText(QString::number(LineNumbers[3]));
    FrameNumeraDite->LabelPocet->setText(QString::number(LineNumbers[4]));
    FrameNumeraDospelost->LabelPocet->setText(QString::number(LineNumbers[5]));
    FrameNumeraStari->LabelPocet->setText(QString::number(LineNumbers[6]));
    FrameNumeraNebe->LabelPocet->setText(QString::number(DiagonalNumbers[1]));
    FrameNumeraPeklo->LabelPocet->setText(QString::number(DiagonalNumbers[2]));
    FrameNumeraVibrace->LabelPocet->setText(QString::number(VibrationNumber));

    // A weekday of 0 means there is none: number, name and ruler are then left empty, and DayRuler
    // is not indexed. Otherwise the name is phrase 1106 + w, so w = 1 takes phrase 1107.
    const int w = WeekdayOf(person.Datum);
    FrameNumeraTyden->LabelPocet->setText(w ? QString::number(w) : QString());
    LabelDenTyden->setText(w ? PhraseText(1106 + w) : QString());
    LabelVladce->setText(w ? ObjectNames[DayRuler[std::size_t(w)]] : QString());
    fillHour();
}

// Shows the planetary hour and its ruler, or a phrase in their place when there is no such hour.
// The kinds without an hour return from the switch; Day and Night leave it for the common lines
// below. There is no default, so a kind added without its own case would be shown as a numbered
// night hour.
void TFrmNumera::fillHour()
{
    const PlanetaryHour h = PlanetaryHourOf(Persons[ChartMode]);
    // Cleared before the switch because two of the returning cases set no ruler, and one from an
    // earlier fill would otherwise remain.
    LabelVladceHodiny->clear();
    switch (h.kind) {
    case PlanetaryHour::Kind::UnknownTime:
        // No birth time: no hour of the placeholder time either.
        LabelHodina->setText(PhraseText(1140));
        return;
    // Polar day, polar night and NoRise show the same phrase 1364; the first two add a phrase in
    // brackets that tells them apart.
    case PlanetaryHour::Kind::PolarDay:
        LabelHodina->setText(PhraseText(1364));
        LabelVladceHodiny->setText(u'(' + PhraseText(85) + u')');
        return;
    case PlanetaryHour::Kind::PolarNight:
        LabelHodina->setText(PhraseText(1364));
        LabelVladceHodiny->setText(u'(' + PhraseText(86) + u')');
        return;
    case PlanetaryHour::Kind::NoRise:
        LabelHodina->setText(PhraseText(1364));
        return;
    case PlanetaryHour::Kind::Day:
    case PlanetaryHour::Kind::Night:
        break;
    }
    // For hour 3 by day the label reads "3 (", phrase 142 and ")"; by night phrase 143 takes its
    // place.
    const bool day = h.kind == PlanetaryHour::Kind::Day;
    LabelHodina->setText(QString::number(h.number) + QStringLiteral(" (") + PhraseText(day ? 142 : 143) + u')');
    LabelVladceHodiny->setText(PhraseText(357) + QStringLiteral(": ") + ObjectNames[h.ruler]);
}

void TFrmNumera::Button1Click() { close(); }

// Opens the numerology report. ReportMode is set before the report window is shown, since the
// report is built on showing; it is set even when there is no report window to show.
void TFrmNumera::Button2Click()
{
    ReportMode = kNumerologyReport;
    if (!FrmTextyVykladu) return;
    // Showing again builds the report anew.
    if (FrmTextyVykladu->isVisible()) FrmTextyVykladu->close();
    // Calling show() on a window already visible sends no new show event, which is why a visible
    // one was closed first. Raising and activating then bring it forward and ask for the keyboard
    // focus.
    FrmTextyVykladu->show();
    FrmTextyVykladu->raise();
    FrmTextyVykladu->activateWindow();
}

}  // namespace caelivo

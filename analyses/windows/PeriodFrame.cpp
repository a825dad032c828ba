// analyses/windows/PeriodFrame.cpp - the period frame (TFrameObdobi).
#include "analyses/windows/PeriodFrame.h"

#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/WidgetNames.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace caelivo {

// Takes a period from the user and carries the running state of a search over it. LoadPeriod fills
// the boxes and period() reads them back; BeginSearch and EndSearch bracket a run, and the
// callback from progress() is called at its steps. That callback handles pending events, so a
// close can arrive in mid-search, set stopRequested_ through StopSearch and make the callback
// return false. Two free functions place a search dialog over the main window.
TFrameObdobi::TFrameObdobi(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameObdobi1"));
    const auto spin = [this](const char* name, int low, int high) {
        auto* s = named(new QSpinBox(this), name);
        s->setRange(low, high);
        return s;
    };
    Label1 = named(new QLabel(this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    Label3 = named(new QLabel(this), "Label3");
    Label5 = named(new QLabel(this), "Label5");
    Label6 = named(new QLabel(this), "Label6");
    SpinOdMesice = spin("SpinOdMesice", 1, 12);
    // This year range holds only until LoadPeriod sets MinYear to MaxYear.
    SpinOdRoku = spin("SpinOdRoku", 1, 3000);
    SpinDoMesice = spin("SpinDoMesice", 1, 12);
    SpinDoRoku = spin("SpinDoRoku", 1, 3000);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    Button1 = named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    Button2 = named(new QPushButton(this), "Button2");
    Button1->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(SpinOdMesice, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(SpinOdRoku, 1, 3);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(SpinDoMesice, 2, 1);
    grid->addWidget(Label6, 2, 2);
    grid->addWidget(SpinDoRoku, 2, 3);
    grid->addWidget(ProgressBar1, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 4, 0, 1, 4);
}

void TFrameObdobi::LoadPeriod()
{
    // The ranges come before the values because a spin box clamps what it is given to its current
    // range.
    SpinOdRoku->setRange(MinYear, MaxYear);
    SpinDoRoku->setRange(MinYear, MaxYear);
    ProgressBar1->setValue(0);
    const PeriodChoice p = ReadPeriodSettings();
    SpinOdMesice->setValue(p.fromMonth);
    SpinOdRoku->setValue(p.fromYear);
    SpinDoMesice->setValue(p.toMonth);
    SpinDoRoku->setValue(p.toYear);
}

PeriodChoice TFrameObdobi::period() const
{
    // All four values are ints, so the compiler would not notice a swap; the order must match the
    // fields of PeriodChoice.
    return {SpinOdMesice->value(), SpinOdRoku->value(), SpinDoMesice->value(), SpinDoRoku->value()};
}

void TFrameObdobi::Localise()
{
    Label1->setText(PhraseText(1222));
    Label2->setText(PhraseText(328));
    Label3->setText(PhraseText(330));
    Label5->setText(PhraseText(329));
    Label6->setText(PhraseText(330));
    Button2->setText(PhraseText(1029));
}

SearchProgress TFrameObdobi::progress(int pumpEvery)
{
    // The callback outlives this call, so pumpEvery is captured by value. The frame itself is
    // captured by pointer and must exist until the search ends.
    return [this, pumpEvery](int done, int total) {
        // The product is taken in 64 bits because done * 100 would overflow an int above
        // 21,474,836. With 45 of 360 steps done the bar shows 12; a total of zero gives 0.
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 0;
        if (percent != ProgressBar1->value()) ProgressBar1->setValue(percent);
        // A pumpEvery of zero or less turns event handling off and avoids a division by zero.
        // Events are handled before the flag is read, so a close handled here stops the search at
        // this same step.
        if (pumpEvery > 0 && done % pumpEvery == 0) QApplication::processEvents();
        return !stopRequested_;
    };
}

void TFrameObdobi::BeginSearch()
{
    searching_ = true;
    // Clears a stop left from an earlier run, which would otherwise end the new search at its
    // first step.
    stopRequested_ = false;
    // Events are handled during the search, so an enabled OK could start a second one inside the
    // first.
    Button1->setEnabled(false);
}

void TFrameObdobi::EndSearch()
{
    // stopRequested_ is left alone, so StopRequested still tells after the run whether it was
    // broken off.
    searching_ = false;
    Button1->setEnabled(true);
}

QWidget* MainWindowPart(QWidget* main, const QString& name)
{
    // Windows owned by the main window have parts of the same names.
    for (QWidget* w : main->findChildren<QWidget*>(name))
        if (w->window() == main) return w;
    return nullptr;
}

void PlaceSearchDialog(QWidget* dialog)
{
    QWidget* main = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!main) return;
    QWidget* chartPanel = MainWindowPart(main, QStringLiteral("Panel1"));
    QWidget* topBar = MainWindowPart(main, QStringLiteral("Panel2"));
    // The origin is the main window's client area on the screen, without its frame. With the
    // origin at (200, 100), a chart panel 180 pixels in and a top bar 40 high, the dialog goes to
    // (380, 140). A panel that is not found adds 0.
    const QPoint origin = main->geometry().topLeft();
    const int left = origin.x() + (chartPanel ? chartPanel->mapTo(main, QPoint(0, 0)).x() : 0);
    const int top = origin.y() + (topBar ? topBar->height() : 0);
    dialog->move(left, top);
}

}  // namespace caelivo

// analyses/windows/EphemerisWindow.cpp - the dialog of the ephemerides
// (TFrmEfemeridy).
#include "analyses/windows/EphemerisWindow.h"

#include "analyses/Ephemeris.h"
#include "analyses/windows/PeriodFrame.h"
#include "analyses/windows/RadioGroup.h"
#include "analyses/windows/ResultWindow.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"

#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {

// Builds an ephemeris table for one object over a chosen period. Each showing fills the radio
// items and Objects in the same order, so the start button can turn the chosen position back into
// an object number. It then has the period validated and passes the work to the result window.
// However the dialog ends, done() first stops a search that is still running.
TFrmEfemeridy::TFrmEfemeridy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEfemeridy"));
    FrmEfemeridy = this;
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    RadioPlaneta = named(new RadioGroup(3, this), "RadioPlaneta");
    FrameObdobi1 = new TFrameObdobi(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(RadioPlaneta);
    column->addWidget(FrameObdobi1);
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(FrameObdobi1->Button1, &QPushButton::clicked, this, Guarded([this] { FrameObdobi1Button1Click(); }));
    connect(FrameObdobi1->Button2, &QPushButton::clicked, this, [this] { close(); });
}

TFrmEfemeridy::~TFrmEfemeridy()
{
    // A newer dialog may own the pointer by now; then it is left alone.
    if (FrmEfemeridy == this) FrmEfemeridy = nullptr;
}

void TFrmEfemeridy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimised dialog must not run FormShow(), which would put the choice back to the
    // first object.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmEfemeridy::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseEphemerisForm(this);
}

void TFrmEfemeridy::done(int result)
{
    if (FrameObdobi1->Searching()) FrameObdobi1->StopSearch();
    QDialog::done(result);
}

void LocaliseEphemerisForm(TFrmEfemeridy* w)
{
    w->setWindowTitle(PhraseText(281));
    w->RadioPlaneta->setTitle(PhraseText(1247) + QLatin1Char(':'));
    w->FrameObdobi1->Localise();
}

void TFrmEfemeridy::FormShow()
{
    PlaceSearchDialog(this);
    FrameObdobi1->LoadPeriod();
    LocaliseEphemerisForm(this);
    // Modes up to 5 use their own slot, higher ones slot 2: 3 stays 3, 6 becomes 2.
    Objects = OfferedEphemerisObjects(ChartMode <= 5 ? ChartMode : 2);
    RadioPlaneta->clearItems();
    for (int n : Objects) {
        // The name is found by Cislo, not by position. Stopping at the first match keeps a second
        // item from being added, which would shift later positions against Objects.
        for (int e = 1; e <= 30; ++e)
            if (ObjectList[e].Cislo == n) {
                RadioPlaneta->addItem(ObjectList[e].Nazev);
                break;
            }
    }
    RadioPlaneta->setItemIndex(0);
}

void TFrmEfemeridy::FrameObdobi1Button1Click()
{
    if (FrameObdobi1->Searching()) return;
    const int index = RadioPlaneta->itemIndex();
    // With nothing chosen or nothing offered the handler ends here, before Objects is indexed.
    if (index < 0 || index >= int(Objects.size())) {
        ShowInformation(PhraseText(2242));
        return;
    }
    const int object = Objects[std::size_t(index)];
    const PeriodChoice period = FrameObdobi1->period();
    const PeriodCheck check = ValidatePeriod(period, PeriodSearch::Ephemeris, {object});
    if (!check.passed) {
        ShowInformation(check.message);
        return;
    }

    // The lambda borrows period by reference, so it must not outlive this handler.
    const SearchOutcome outcome = RunSearchIntoResultWindow(
        parentWidget(), kSourceEphemeris, *FrameObdobi1, 10,
        [&period, object](const SearchProgress& progress) { return BuildEphemeris(period, object, progress); });
    // Any window counts as success, even with an empty table. Without one the dialog stays open
    // and keeps its settings.
    if (outcome.window) accept();
}

}  // namespace caelivo

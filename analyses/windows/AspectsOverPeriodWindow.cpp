// analyses/windows/AspectsOverPeriodWindow.cpp - the dialog of the aspects
// over a period (TFrmAspektyObdobi).
#include "analyses/windows/AspectsOverPeriodWindow.h"

#include "analyses/AspectsOverPeriod.h"
#include "analyses/windows/PeriodFrame.h"
#include "analyses/windows/ResultWindow.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"
#include "platform/ui/CheckGroup.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {
namespace {

// Creates the shadow switched off. setGraphicsEffect hands the effect to the widget, which deletes
// it, so the pointers kept by the dialog must not be deleted there.
QGraphicsDropShadowEffect* listShadow(QWidget* list)
{
    auto* shadow = new QGraphicsDropShadowEffect(list);
    // Distance 3 at 45 degrees, soft, black at 60 per cent until a check
    // turns it red.
    shadow->setOffset(2.1, 2.1);
    shadow->setBlurRadius(6);
    shadow->setColor(QColor(0, 0, 0, 153));
    shadow->setEnabled(false);
    list->setGraphicsEffect(shadow);
    return shadow;
}

// Marks a list as the reason for a refused search. The colour stays red afterwards; the mark is
// taken off by disabling the effect, not by recolouring it.
void markRed(QGraphicsDropShadowEffect* shadow, QWidget* list)
{
    shadow->setColor(QColor::fromRgba(0xFFFF0000));
    shadow->setEnabled(true);
    list->setFocus();
}

}  // namespace

TFrmAspektyObdobi::TFrmAspektyObdobi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAspektyObdobi"));
    // Publishes the dialog through the global pointer; the destructor withdraws it.
    FrmAspektyObdobi = this;
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const auto button = [this](const char* name) {
        auto* b = named(new QPushButton(this), name);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of the select buttons.
        b->setAutoDefault(false);
        return b;
    };
    Label1 = named(new QLabel(this), "Label1");
    CheckTranzit = named(new ui::CheckGroup(this), "CheckTranzit");
    CheckTranzit->setColumns(2);
    CheckNat = named(new ui::CheckGroup(this), "CheckNat");
    CheckNat->setColumns(2);
    ShadowTranzit = listShadow(CheckTranzit);
    ShadowNat = listShadow(CheckNat);
    Button1 = button("Button1");
    Button2 = button("Button2");
    Button3 = button("Button3");
    Button4 = button("Button4");
    FrameObdobi1 = new TFrameObdobi(this);

    // Four columns, one per button, with each list spanning the two buttons that belong to it.
    auto* lists = new QGridLayout;
    lists->addWidget(CheckTranzit, 0, 0, 1, 2);
    lists->addWidget(CheckNat, 0, 2, 1, 2);
    lists->addWidget(Button1, 1, 0);
    lists->addWidget(Button2, 1, 1);
    lists->addWidget(Button3, 1, 2);
    lists->addWidget(Button4, 1, 3);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Label1);
    column->addLayout(lists);
    column->addWidget(FrameObdobi1);
    // The dialog follows its size hint and cannot be resized by hand, so it adapts when FormShow
    // fills the lists.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(CheckTranzit, &ui::CheckGroup::itemToggled, this, [this] { ShadowTranzit->setEnabled(false); });
    connect(CheckNat, &ui::CheckGroup::itemToggled, this, [this] { ShadowNat->setEnabled(false); });
    connect(FrameObdobi1->Button1, &QPushButton::clicked, this, Guarded([this] { FrameObdobi1Button1Click(); }));
    // close() on a visible dialog ends in done(), where a running search is stopped or the natal
    // choice put back.
    connect(FrameObdobi1->Button2, &QPushButton::clicked, this, [this] { close(); });
}

TFrmAspektyObdobi::~TFrmAspektyObdobi()
{
    // Leaves the pointer alone when a newer dialog has already taken it over.
    if (FrmAspektyObdobi == this) FrmAspektyObdobi = nullptr;
}

void TFrmAspektyObdobi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A restore from the window system must not run FormShow again: it would rebuild the lists and
    // save the natal choice anew, perhaps as a running search has narrowed it.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmAspektyObdobi::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseAspectsOverPeriodForm(this);
}

// accept(), reject() and the closing of the visible dialog all pass through here, which makes it
// the one place for the clean-up.
void TFrmAspektyObdobi::done(int result)
{
    // A close during a search stops it; the search itself puts the natal
    // choice back when it ends.
    if (FrameObdobi1->Searching())
        FrameObdobi1->StopSearch();
    else
        RunHandler([this] { FormClose(); });
    // Runs in both cases, so the dialog disappears even while a stopped search is still winding
    // up.
    QDialog::done(result);
}

void LocaliseAspectsOverPeriodForm(TFrmAspektyObdobi* w)
{
    w->setWindowTitle(PhraseText(577));
    w->Label1->setText(PhraseText(578));
    w->CheckTranzit->setTitle(PhraseText(579));
    w->CheckNat->setTitle(PhraseText(580));
    w->Button1->setText(PhraseText(1220));
    w->Button3->setText(PhraseText(1220));
    w->Button2->setText(PhraseText(1221));
    w->Button4->setText(PhraseText(1221));
    w->FrameObdobi1->Localise();
}

void TFrmAspektyObdobi::FormShow()
{
    PlaceSearchDialog(this);
    FrameObdobi1->LoadPeriod();
    LocaliseAspectsOverPeriodForm(this);
    // The natal choice is saved afresh at each showing, before a search can narrow it. Entry e
    // goes to index e - 1, which FormClose reverses.
    savedNatalChoice_.clear();
    for (int e = 1; e <= 30; ++e) savedNatalChoice_.push_back(ObjectActive[2][e]);
    ShadowTranzit->setEnabled(false);
    ShadowNat->setEnabled(false);

    // The entry vectors and the items of the lists are built in the same order, so item i stands
    // for element i of the vector. checked() relies on this; sorting or filtering one of them
    // alone would select the wrong objects.
    TransitEntries = OfferedPeriodTransitEntries();
    NatalEntries = OfferedPeriodNatalEntries();
    // The same dialog can be shown again, so the items of the last showing are removed first.
    CheckTranzit->clearItems();
    for (int e : TransitEntries) CheckTranzit->addItem(ObjectList[e].Nazev);
    CheckNat->clearItems();
    for (int e : NatalEntries) CheckNat->addItem(ObjectList[e].Nazev);
}

void TFrmAspektyObdobi::FormClose()
{
    // The bound is the saved size, so nothing is overwritten if FormShow has not stored a choice.
    // The saved values are kept, and a second call writes the same ones again.
    for (int e = 1; e <= int(savedNatalChoice_.size()); ++e) ObjectActive[2][e] = savedNatalChoice_[std::size_t(e - 1)];
}

void TFrmAspektyObdobi::Button1Click()
{
    // The enabled state itself is the new check state: enabled items are checked and disabled ones
    // are unchecked, not merely skipped.
    for (int i = 0; i < CheckTranzit->count(); ++i) CheckTranzit->setChecked(i, CheckTranzit->isItemEnabled(i));
    ShadowTranzit->setEnabled(false);
}

void TFrmAspektyObdobi::Button2Click()
{
    for (int i = 0; i < CheckTranzit->count(); ++i) CheckTranzit->setChecked(i, false);
}

void TFrmAspektyObdobi::Button3Click()
{
    // Sets all items without looking at their enabled state; checked() leaves disabled ones out
    // when the search starts.
    for (int i = 0; i < CheckNat->count(); ++i) CheckNat->setChecked(i, true);
    ShadowNat->setEnabled(false);
}

void TFrmAspektyObdobi::Button4Click()
{
    for (int i = 0; i < CheckNat->count(); ++i) CheckNat->setChecked(i, false);
}

// Turns ticked items into ObjectList entries, keeping the list's order. With entries {1, 4, 7} and
// items 0 and 2 ticked the result is {1, 7}. The loop stops at the shorter of the two sequences,
// so entries is not read past its end.
std::vector<int> TFrmAspektyObdobi::checked(const ui::CheckGroup* list, const std::vector<int>& entries) const
{
    std::vector<int> chosen;
    for (int i = 0; i < list->count() && i < int(entries.size()); ++i)
        if (list->isChecked(i) && list->isItemEnabled(i)) chosen.push_back(entries[std::size_t(i)]);
    return chosen;
}

void TFrmAspektyObdobi::FrameObdobi1Button1Click()
{
    // Ignores a click that arrives while a search is still running.
    if (FrameObdobi1->Searching()) return;
    AspectsOverPeriodRequest request;
    request.period = FrameObdobi1->period();
    request.transitEntries = checked(CheckTranzit, TransitEntries);
    request.natalEntries = checked(CheckNat, NatalEntries);
    std::vector<int> transitObjects;
    // The check expects object numbers, while the request carries list entries, hence the
    // conversion. Of the natal list it learns only whether something is chosen.
    for (int e : request.transitEntries) transitObjects.push_back(ObjectList[e].Cislo);
    const PeriodCheck check = ValidatePeriod(request.period, PeriodSearch::AspectsOverPeriod, transitObjects,
                                             !request.natalEntries.empty());
    if (!check.passed) {
        // The message comes first because markRed moves the focus to the list, and a message box
        // shown afterwards would take it away again.
        ShowInformation(check.message);
        if (check.focus == PeriodFocus::TransitList) markRed(ShadowTranzit, CheckTranzit);
        if (check.focus == PeriodFocus::NatalList) markRed(ShadowNat, CheckNat);
        return;
    }

    // The search callback refers to the local request, which lives until this handler returns; the
    // outcome is complete when the call comes back.
    const SearchOutcome outcome = RunSearchIntoResultWindow(
        parentWidget(), kSourceAspectsOverPeriod, *FrameObdobi1, 20,
        [&request](const SearchProgress& progress) { return SearchAspectsOverPeriod(request, progress); });
    // No result window, so there is nothing to close or report, and the dialog stays as it is.
    if (!outcome.window) return;
    if (outcome.found) {
        // Leads to done(), which restores the natal choice through FormClose once the search is
        // over.
        accept();
    } else {
        // The empty result window goes away before the message, and the dialog stays open for
        // another choice.
        outcome.window->close();
        ShowInformation(PhraseText(1228));
    }
}

}  // namespace caelivo

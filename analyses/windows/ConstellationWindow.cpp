// analyses/windows/ConstellationWindow.cpp - the dialog of the constellation
// search (TFrmKonstelace).
#include "analyses/windows/ConstellationWindow.h"

#include "analyses/ConstellationSearch.h"
#include "analyses/windows/PeriodFrame.h"
#include "analyses/windows/RadioGroup.h"
#include "analyses/windows/ResultWindow.h"
#include "core/Aspects.h"
#include "core/ChartModel.h"
#include "core/Formatting.h"
#include "core/Objects.h"
#include "core/Phrases.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WidgetNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace caelivo {

// Sets up one constellation search and runs it into a result window. Each showing refills the
// lists from the current charts, and vectors kept in list order turn a list position back into an
// object or aspect number. The four kinds of search exclude each other; besides the radio buttons,
// entering a combo, the check box and the transit list can change the kind. The start button packs
// the controls into a request, tests it and its period, runs the search and closes the dialog only
// when something was found.
TFrmKonstelace::TFrmKonstelace(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmKonstelace"));
    FrmKonstelace = this;
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    const auto panel = [this](const char* name) { return named(new QFrame(this), name); };
    const auto combo = [this](const char* name) {
        auto* c = named(new QComboBox(this), name);
        // The dialog watches its own combos, so that eventFilter() can turn a focus or a mouse
        // press into the choice of a kind.
        c->installEventFilter(this);
        return c;
    };
    RadioTranzit = named(new RadioGroup(2, this), "RadioTranzit");
    Panel1 = panel("Panel1");
    Panel2 = panel("Panel2");
    Panel3 = panel("Panel3");
    Panel5 = panel("Panel5");
    RadioAspekt = named(new QRadioButton(Panel1), "RadioAspekt");
    RadioDum = named(new QRadioButton(Panel2), "RadioDum");
    RadioZnameni = named(new QRadioButton(Panel3), "RadioZnameni");
    RadioRevoluce = named(new QRadioButton(Panel5), "RadioRevoluce");
    // One group across the panels: exactly one kind of search.
    auto* kinds = new QButtonGroup(this);
    // Radio buttons exclude each other by themselves only under one parent. These sit in four
    // panels, so without the group several could be checked at once.
    for (QRadioButton* r : {RadioAspekt, RadioDum, RadioZnameni, RadioRevoluce}) kinds->addButton(r);
    Label1 = named(new QLabel(Panel1), "Label1");
    Label2 = named(new QLabel(Panel1), "Label2");
    Label3 = named(new QLabel(Panel2), "Label3");
    Label4 = named(new QLabel(Panel3), "Label4");
    Label6 = named(new QLabel(Panel5), "Label6");
    ComboAspekt = combo("ComboAspekt");
    ComboNatObjekt = combo("ComboNatObjekt");
    ComboDum = combo("ComboDum");
    ComboZnameni = combo("ComboZnameni");
    ComboRevoluce = combo("ComboRevoluce");
    CheckPlodne = named(new QCheckBox(Panel5), "CheckPlodne");
    FrameObdobi1 = new TFrameObdobi(this);

    auto* aspect = new QGridLayout(Panel1);
    aspect->addWidget(RadioAspekt, 0, 0);
    aspect->addWidget(Label1, 0, 1);
    aspect->addWidget(ComboAspekt, 0, 2);
    aspect->addWidget(Label2, 1, 1);
    aspect->addWidget(ComboNatObjekt, 1, 2);
    auto* house = new QHBoxLayout(Panel2);
    house->addWidget(RadioDum);
    house->addWidget(Label3);
    house->addWidget(ComboDum, 1);
    auto* sign = new QHBoxLayout(Panel3);
    sign->addWidget(RadioZnameni);
    sign->addWidget(Label4);
    sign->addWidget(ComboZnameni, 1);
    auto* returns = new QGridLayout(Panel5);
    returns->addWidget(RadioRevoluce, 0, 0);
    returns->addWidget(Label6, 0, 1);
    returns->addWidget(ComboRevoluce, 0, 2);
    returns->addWidget(CheckPlodne, 1, 2);
    auto* right = new QVBoxLayout;
    for (QFrame* p : {Panel1, Panel2, Panel3, Panel5}) {
        p->setFrameShape(QFrame::StyledPanel);
        right->addWidget(p);
    }
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(RadioTranzit);
    top->addLayout(right, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(FrameObdobi1);
    // The dialog keeps to the layout's size hint, so it follows by itself when the lists or the
    // language change the contents.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // The clicked signal comes from the user only, so the setChecked() in FormShow() does not run
    // this handler and cannot move the combo.
    connect(CheckPlodne, &QCheckBox::clicked, this, Guarded([this] { CheckPlodneChange(); }));
    connect(RadioTranzit, &RadioGroup::itemClicked, this, Guarded([this] { RadioTranzitRadioButtonClick(); }));
    connect(FrameObdobi1->Button1, &QPushButton::clicked, this, Guarded([this] { FrameObdobi1Button1Click(); }));
    // On a visible dialog close() leads through reject() to done(), so this button also stops a
    // search that is still running.
    connect(FrameObdobi1->Button2, &QPushButton::clicked, this, [this] { close(); });
}

TFrmKonstelace::~TFrmKonstelace()
{
    // A later dialog may have taken over the pointer; it is cleared only while it still names this
    // one.
    if (FrmKonstelace == this) FrmKonstelace = nullptr;
}

void TFrmKonstelace::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event, such as a restore after minimising, must not refill the lists, or the
    // user's choices would be lost.
    if (!event->spontaneous()) RunHandler([this] { FormShow(); });
}

void TFrmKonstelace::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A hidden dialog can wait, because FormShow() localises it at the next showing.
    if (event->type() == QEvent::LanguageChange && isVisible()) LocaliseConstellationSearchForm(this);
}

bool TFrmKonstelace::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a combo chooses the kind of search it belongs to.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        if (watched == ComboDum) RadioDum->setChecked(true);
        if (watched == ComboZnameni) RadioZnameni->setChecked(true);
        if (watched == ComboRevoluce) RadioRevoluce->setChecked(true);
        if (watched == ComboAspekt || watched == ComboNatObjekt) RadioAspekt->setChecked(true);
    }
    // The event is passed on, so the press that picks the kind still reaches the combo and opens
    // its list.
    return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and closing all end here, so a running search is stopped before the dialog
// goes away.
void TFrmKonstelace::done(int result)
{
    if (FrameObdobi1->Searching()) FrameObdobi1->StopSearch();
    QDialog::done(result);
}

void LocaliseConstellationSearchForm(TFrmKonstelace* w)
{
    w->setWindowTitle(PhraseText(1014));
    w->Label6->setText(PhraseText(542) + QLatin1Char(':'));
    w->CheckPlodne->setText(PhraseText(337));
    w->RadioTranzit->setTitle(PhraseText(1241));
    w->Label1->setText(PhraseText(528) + QLatin1Char(':'));
    w->Label2->setText(PhraseText(333) + QLatin1Char(':'));
    w->Label3->setText(PhraseText(334) + QLatin1Char(':'));
    w->Label4->setText(PhraseText(335) + QLatin1Char(':'));
    w->FrameObdobi1->Localise();
}

void TFrmKonstelace::FormShow()
{
    LocaliseConstellationSearchForm(this);
    PlaceSearchDialog(this);
    FrameObdobi1->LoadPeriod();
    // Undoes what an earlier showing without visible aspects left behind; the panel is disabled
    // again below if that still holds.
    Panel1->setEnabled(true);

    CheckPlodne->setChecked(false);
    ComboRevoluce->clear();
    // Seven phrases give the items 0 to 6; the last is the one CheckPlodneChange() selects.
    for (int p = 543; p <= 549; ++p) ComboRevoluce->addItem(PhraseText(p));
    ComboRevoluce->setCurrentIndex(0);

    // Modes up to 5 name their own slot, a higher one falls back to slot 2: 4 stays 4, 7 becomes
    // 2.
    const int slot = ChartMode <= 5 ? ChartMode : 2;
    TransitObjects = OfferedConstellationTransits(slot);
    RadioTranzit->clearItems();
    for (int n : TransitObjects) RadioTranzit->addItem(ObjectDisplayName(n));
    RadioTranzit->setItemIndex(0);
    // The natal objects the natal chart computed, all kinds.
    NatalObjects = OfferedConstellationNatals();
    ComboNatObjekt->clear();
    for (int n : NatalObjects) ComboNatObjekt->addItem(ObjectDisplayName(n));
    ComboNatObjekt->setCurrentIndex(0);
    AspectKinds.clear();
    ComboAspekt->clear();
    // Hidden kinds are skipped, so positions and kinds drift apart: with only 1, 3 and 4 visible,
    // item 1 stands for kind 3. AspectKinds keeps the way back.
    for (int k = 1; k <= 20; ++k)
        if (AspectVisible[slot][k]) {
            AspectKinds.push_back(k);
            ComboAspekt->addItem(AspectList[k].Nazev);
        }
    ComboDum->clear();
    for (int h = 1; h <= 12; ++h) ComboDum->addItem(RomanNumeral(h));
    ComboDum->setCurrentIndex(0);
    ComboZnameni->clear();
    for (int s = 1; s <= 12; ++s) ComboZnameni->addItem(SignNames[s]);
    ComboZnameni->setCurrentIndex(0);

    // The fertile days follow the natal chart's sex.
    CheckPlodne->setEnabled(Persons[2].Sex == 0);
    // A return needs neither a visible aspect nor known houses, so this first choice holds
    // whichever panels are disabled below.
    RadioRevoluce->setChecked(true);
    if (AspectKinds.empty())
        Panel1->setEnabled(false);
    else
        ComboAspekt->setCurrentIndex(0);
    // A house search needs the houses of slot 2. Disabling the panel also disables the radio
    // button and the combo inside it.
    if (HousesKnown[2]) {
        Panel2->setEnabled(true);
    } else {
        Panel2->setEnabled(false);
        if (RadioDum->isChecked()) RadioZnameni->setChecked(true);
    }
}

// Ticking the box selects the seventh item, index 6; clearing it leaves the combo where it is.
// Either way the search becomes a return.
void TFrmKonstelace::CheckPlodneChange()
{
    if (CheckPlodne->isChecked()) ComboRevoluce->setCurrentIndex(6);
    RadioRevoluce->setChecked(true);
}

// A return can do without a transit object, so picking one moves the search to the aspect kind;
// the other kinds use the object and stay.
void TFrmKonstelace::RadioTranzitRadioButtonClick()
{
    if (RadioRevoluce->isChecked()) RadioAspekt->setChecked(true);
}

// Reads the controls without judging them. A position outside its vector, such as -1 for no
// selection, becomes 0, and the start button refuses that 0 where the kind needs the value.
ConstellationRequest TFrmKonstelace::request() const
{
    ConstellationRequest r;
    r.period = FrameObdobi1->period();
    if (RadioAspekt->isChecked())
        r.kind = ConstellationKind::Aspect;
    else if (RadioDum->isChecked())
        r.kind = ConstellationKind::House;
    else if (RadioZnameni->isChecked())
        r.kind = ConstellationKind::Sign;
    else
        r.kind = ConstellationKind::Return;
    const int t = RadioTranzit->itemIndex();
    r.transitObject = t >= 0 && t < int(TransitObjects.size()) ? TransitObjects[std::size_t(t)] : 0;
    const int n = ComboNatObjekt->currentIndex();
    r.natalObject = n >= 0 && n < int(NatalObjects.size()) ? NatalObjects[std::size_t(n)] : 0;
    const int a = ComboAspekt->currentIndex();
    r.aspect = a >= 0 && a < int(AspectKinds.size()) ? AspectKinds[std::size_t(a)] : 0;
    // Positions count from 0, houses and signs from 1: item 0 gives 1, item 11 gives 12.
    r.house = ComboDum->currentIndex() + 1;
    r.sign = ComboZnameni->currentIndex() + 1;
    r.returnItem = std::max(0, ComboRevoluce->currentIndex());
    r.sexColumn = CheckPlodne->isChecked() && CheckPlodne->isEnabled();
    return r;
}

void TFrmKonstelace::FrameObdobi1Button1Click()
{
    // A second press during a search is ignored, so two searches never share the period frame.
    if (FrameObdobi1->Searching()) return;
    const ConstellationRequest r = request();
    const bool needsTransit = r.kind != ConstellationKind::Return;
    // What is required depends on the kind: an aspect needs the transit object, the natal object
    // and the aspect, a house or sign only the transit object, a return none of them.
    if ((needsTransit && r.transitObject == 0) || (r.kind == ConstellationKind::Aspect && (!r.natalObject || !r.aspect))) {
        ShowInformation(PhraseText(2242));
        return;
    }
    std::vector<int> transits;
    if (r.transitObject) transits.push_back(r.transitObject);
    const PeriodCheck check = ValidatePeriod(r.period, PeriodSearch::Constellation, transits);
    if (!check.passed) {
        ShowInformation(check.message);
        return;
    }

    // The result window is given the dialog's parent and not the dialog, which is gone after
    // accept().
    const SearchOutcome outcome = RunSearchIntoResultWindow(
        parentWidget(), std::uint8_t(ConstellationSource(r)), *FrameObdobi1, 10,
        [&r](const SearchProgress& progress) { return SearchConstellation(r, progress); });
    // Without a window there is nothing to close or report, and the dialog stays open with its
    // settings.
    if (!outcome.window) return;
    // With a hit the dialog makes way for the results. Without one the empty window is closed and
    // the dialog stays, so the user can change the settings and search again.
    if (outcome.found) {
        accept();
    } else {
        outcome.window->close();
        ShowInformation(PhraseText(1270));
    }
}

}  // namespace caelivo

// app/ChartSlots.cpp - showing a chart slot, here and now, the clock, and
// writing a slot as a person or an event.
#include "app/MainWindow.h"

#include "app/ChartImage.h"
#include "forms/Clock.h"
#include "forms/Commands.h"
#include "drawing/ComputeDriver.h"
#include "drawing/DrawingState.h"
#include "app/FramePravy.h"
#include "forms/HandlerGuard.h"
#include "forms/MessageBox.h"
#include "forms/WindowFlags.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Houses.h"
#include "core/Phrases.h"
#include "core/Settings.h"
#include "people/PersonsStore.h"
#include "people/PlacesStore.h"
#include "people/SlotRecords.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/TimeEdit.h"
#include "platform/ui/DatasetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <vector>

namespace caelivo {
namespace {

// Blocks the change signals of a frame's controls while ShowChartInPanel
// sets them: the slot is shown and computed once, by ShowChartInPanel
// itself. Only the controls' own signals: the parts inside a control signal
// each other to repaint it.
class FrameSignalsBlocked {
public:
    explicit FrameSignalsBlocked(TFramePravy* f)
    {
        for (QObject* o : std::initializer_list<QObject*>{
                 f->LabelJmenoNativita, f->DateNativita, f->TimeNativita, f->CheckCasNeznamyNativita, f->ComboSex,
                 f->ComboDomyNativita, f->CheckDomyNativita, f->CheckKresliAspekty, f->CheckBox1})
            blockers_.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> blockers_;
};

// Five decimals for every day, whole ones too, so the labels line up.
QString julianDayText(double jd)
{
    return QStringLiteral("JD: ") + FormatLocale().toString(jd, 'f', 5);
}

// "Here and now: " and the present date and time on the slot's clock (its
// zone offset).
QString hereAndNowName(const Clovek& slot)
{
    const double local = JulianDayToLocal(DateTimeToJulianDay(UniversalNow()), slot.Zona);
    return PhraseText(364) + QStringLiteral(": ") + FormatShortDateTime(local);
}

// The slot at the universal moment `now`, on its place's clock. While a
// window edits the zone data the slot keeps its zone.
void setSlotToNow(Clovek& slot, double now)
{
    if (!PlacesFormOpen && !TimeChangesFormOpen)
        SetSlotUniversal(slot, now);
    else
        SetSlotUniversal(slot, now, slot.Zona);
}

int settingInRange(const QString& key, int fallback, int low, int high)
{
    const int v = ReadSettingInt(key, fallback);
    return v >= low && v <= high ? v : fallback;
}

}  // namespace

int HouseSystemForLatitude(double latitude)
{
    // The polar choice is one of the systems 5 to 16, which work beyond the
    // polar circle.
    return latitude >= kQuadrantLatitudeLimit ? settingInRange(QStringLiteral("PreferDumKruh"), 5, 5, 16)
                                      : settingInRange(QStringLiteral("PreferDum"), 1, 1, 16);
}

TFramePravy* TForm1::currentFrame() const
{
    return ChartMode <= 2 ? FramePravy1 : ChartMode == 3 ? FramePravy2 : FramePravy3;
}

TFrameUlozOsoby* TForm1::currentPersonBar() const
{
    return ChartMode <= 2 ? FrameUlozOsoby1 : FrameUlozOsoby2;
}

void TForm1::ShowChartInPanel()
{
    // Another chart, or the same one anew: nothing of it is under the mouse.
    ClearHover();
    const int s = ChartMode;
    TFramePravy* F = currentFrame();
    Clovek& slot = Persons[s];
    const QList<QWidget*> birthDateButtons = {CornerButton30, CornerButton38, CornerButtonBio, CornerButton35,
                                              CornerButton36};
    {
        const FrameSignalsBlocked blocked(F);
        if (s == 1) {
            SetCommandEnabled(CornerButton24, false);
            for (QWidget* b : birthDateButtons) SetCommandEnabled(b, false);
            F->GridPanelLayout1->setEnabled(false);
            F->DateNativita->clearDate();
            F->TimeNativita->clear();
            for (QLabel* l : {F->LabelJDNativita, F->LabelZonaNativita, F->LabelMistoNativita, F->LabelSouradniceNativita})
                l->clear();
            F->LabelZonaNativita->setProperty(kZoneShown, QString());
            F->CheckCasNeznamyNativita->setChecked(Persons[1].CasNeznamy);
            F->CheckCasNeznamyNativita->setEnabled(false);
            for (QWidget* g : {F->GridPanelLayout2, F->GridPanelLayout3, F->GridPanelLayout4}) g->setEnabled(false);
            SetCommandEnabled(F->CornerButton11, false);
            FrameUlozOsoby1->GridPanelLayout5->setEnabled(false);
            F->CheckDomyNativita->setChecked(ReadSettingFlag(QStringLiteral("UkazDomy1"), true));
            HousesShown[1] = F->CheckDomyNativita->isChecked();
            F->CheckKresliAspekty->setChecked(ReadSettingFlag(QStringLiteral("KreslitAspekty1"), true));
            F->CheckBox1->setChecked(ReadSettingFlag(QStringLiteral("AspektDum1"), true));
            return;
        }
        SetCommandEnabled(CornerButton24, true);
        for (QWidget* b : birthDateButtons) SetCommandEnabled(b, true);
        for (QWidget* g : {F->GridPanelLayout1, F->GridPanelLayout2, F->GridPanelLayout3, F->GridPanelLayout4})
            g->setEnabled(true);
        SetCommandEnabled(F->CornerButton11, true);
        currentPersonBar()->GridPanelLayout5->setEnabled(true);

        F->LabelJmenoNativita->setText(s == 0 ? hereAndNowName(slot) : slot.Jmeno);
        F->LabelJmenoNativita->setCursorPosition(0);
        // Signals are blocked here: the tooltip holding the whole name is set too.
        F->LabelJmenoNativita->setToolTip(F->LabelJmenoNativita->text());
        F->DateNativita->setDate(DateOfDateTime(slot.Datum));
        F->TimeNativita->setTime(TimeOfDateTime(slot.Cas));
        F->CheckCasNeznamyNativita->setChecked(slot.CasNeznamy);
        F->LabelJDNativita->setText(julianDayText(slot.JD));
        // The offset is kept apart, so that a new language keeps it.
        F->LabelZonaNativita->setProperty(kZoneShown, FormatZoneOffset(slot.Zona));
        F->LabelZonaNativita->setText(PhraseText(222) + FormatZoneOffset(slot.Zona));
        F->LabelMistoNativita->setText(slot.MistoNazev);
        F->LabelSouradniceNativita->setText(FormatDegrees(slot.MistoSirka) + QStringLiteral(" / ") +
                                            FormatDegrees(slot.MistoDelka));
        F->ComboSex->setCurrentIndex(slot.Sex <= 2 ? slot.Sex : 2);
        // The slot's own system, which the chart is computed with; a slot
        // without one shows the system of its latitude.
        F->ComboDomyNativita->setCurrentIndex(
            (slot.Dum >= 1 && slot.Dum <= 16 ? slot.Dum : HouseSystemForLatitude(slot.MistoSirka)) - 1);
        F->CheckDomyNativita->setChecked(ReadSettingFlag(QStringLiteral("UkazDomy%1").arg(s), true));
        HousesShown[s] = F->CheckDomyNativita->isChecked();
        F->CheckKresliAspekty->setChecked(ReadSettingFlag(QStringLiteral("KreslitAspekty%1").arg(s), true));
        F->CheckBox1->setChecked(ReadSettingFlag(QStringLiteral("AspektDum%1").arg(s), true));

        // What can be done with the slot, by its ID.
        if (s <= 2) {
            if (slot.ID == -2) {
                FrameUlozOsoby1->setEnabled(false);
                FrameUlozOsoby1->GridPanelLayout5->setEnabled(false);
                F->GridPanelLayout3->setEnabled(false);
            } else {
                FrameUlozOsoby1->setEnabled(true);
                F->GridPanelLayout3->setEnabled(true);
                if (slot.ID >= 0) {
                    EnablePersonSaveButtons(false);
                    for (QWidget* w : {static_cast<QWidget*>(F->ComboSex), static_cast<QWidget*>(F->CheckCasNeznamyNativita),
                                       static_cast<QWidget*>(F->DateNativita), static_cast<QWidget*>(F->TimeNativita)})
                        w->setEnabled(true);
                } else if (s == 2 && slot.ID == -3) {
                    EnablePersonSaveButtons(true);
                    for (QWidget* w : {static_cast<QWidget*>(F->ComboSex), static_cast<QWidget*>(F->CheckCasNeznamyNativita),
                                       static_cast<QWidget*>(F->DateNativita), static_cast<QWidget*>(F->TimeNativita)})
                        w->setEnabled(true);
                } else {
                    EnablePersonSaveButtons(true);
                    FramePravy1->CheckCasNeznamyNativita->setEnabled(false);
                }
            }
        } else if (s == 3) {
            EnablePersonSaveButtons(slot.ID < 0);
        } else if (Persons[2].ID < 0) {
            for (QPushButton* b : {ButtEventOpen, ButtEventSave, ButtEventSaveAs, ButtEventDelete, ButtEventDetail})
                SetCommandEnabled(b, false);
        } else {
            SetCommandEnabled(ButtEventOpen, tables_->TableEvent().recordCount() > 0);
            SetCommandEnabled(ButtEventSave, true);
            for (QPushButton* b : {ButtEventSaveAs, ButtEventDelete, ButtEventDetail}) SetCommandEnabled(b, slot.ID >= 1);
        }
        if (s == 2) {
            F->ComboDomyNativita->setEnabled(!slot.CasNeznamy);
            F->TimeNativita->setEnabled(!slot.CasNeznamy);
        }
    }
    HousesKnown[s] = !slot.CasNeznamy;
    FilterComputableObjects();
    ComputeChart(s);
    Image1->update();
}

void TForm1::SetHereAndNow(bool atHome)
{
    if (CheckTadyTed->isChecked()) ChartMode = 0;
    const double now = UniversalNow();
    ClockMinute = std::floor(now * 1440);
    Clovek& slot = Persons[0];
    slot.ID = -1;
    slot.Sex = 2;
    if (atHome) {
        db::Dataset& places = tables_->TableMista();
        const bool wasFiltered = places.filtered();
        places.setFiltered(false);
        const qint64 home = ReadSettingInt64(QStringLiteral("Domov"), 479);
        // Until something reads the places (their rows are read at first
        // use), the home place is read alone from the file.
        const PlaceById alone = LoadPlaceById(places, home, slot);
        if (alone == PlaceById::Damaged) ShowInformation(DamagedPlaceText(home));
        if (alone != PlaceById::Loaded && alone != PlaceById::Damaged) {
            // A home place that is gone gives the first place.
            if (!places.locate(QStringLiteral("ID"), home)) places.first();
            if (!places.isEmpty()) readPlaceRow(0);
        }
        if (wasFiltered) reloadModel(placesModel, GridMistaPopup);
    }
    setSlotToNow(slot, now);
    slot.Jmeno = hereAndNowName(slot);
    slot.CasNeznamy = 0;
    const int shown = FramePravy1->ComboDomyNativita->currentIndex() + 1;
    slot.Dum = byte(atHome || shown < 1 || shown > 16 ? HouseSystemForLatitude(slot.MistoSirka) : shown);
    ShowChartInPanel();
}

void TForm1::TimerTadyTedTimer()
{
    const double now = UniversalNow();
    // Renew whenever the minute has changed since the last renewal: ticks
    // need not land on second 0.
    const double minute = std::floor(now * 1440);
    if (minute == ClockMinute) return;
    ClockMinute = minute;
    if (ChartMode == 0) {
        SetHereAndNow(false);
        return;
    }
    setSlotToNow(Persons[0], now);
    FilterComputableObjects();
    ComputeChart(0);  // computed without a redraw: the shown chart stays
}

bool TForm1::SaveEventFromSlot(bool asNew)
{
    const int s = ChartMode;
    db::Dataset& events = tables_->TableEvent();
    events.setFiltered(false);
    if (asNew) {
        events.insert();
    } else {
        // The event was deleted meanwhile: nothing to overwrite.
        if (!events.locate(QStringLiteral("ID"), qint64(Persons[s].ID))) throw SilentAbort();
        events.edit();
    }
    // The transit slot's event at the current slot's moment.
    Clovek event = Persons[4];
    event.Datum = Persons[s].Datum;
    event.Cas = Persons[s].Cas;
    StoreEventRow(events, event, Persons[2].ID);
    if (events.value(QStringLiteral("ID")).toLongLong() == 0) events.setValue(QStringLiteral("ID"), qint64(NewEventKey(ClockSecond())));
    events.post();
    reloadModel(eventsModel, GridEvent);
    return true;
}

bool TForm1::SavePersonFromSlot(bool asNew)
{
    const Clovek& slot = Persons[ChartMode];
    db::Dataset& persons = tables_->TableOsoby();
    persons.setFiltered(false);
    if (!asNew && !persons.locate(QStringLiteral("ID"), qint64(slot.ID))) throw SilentAbort();
    if (asNew)
        persons.insert();
    else
        persons.edit();
    StorePersonRow(persons, slot);
    persons.post();
    reloadModel(personsModel, GridOsobyPopup);
    return true;
}

void TForm1::EnablePersonSaveButtons(bool unsavedOnly)
{
    TFrameUlozOsoby* bar = currentPersonBar();
    SetCommandEnabled(bar->CornerButton14, true);
    for (QPushButton* b : {bar->CornerButton13, bar->CornerButton15, bar->CornerButton16, bar->CornerButton17,
                           bar->CornerButton18})
        SetCommandEnabled(b, !unsavedOnly);
}

void TForm1::FillObjectCheckList()
{
    CheckObjekty->clearItems();
    for (const Objekt& entry : ObjectList)
        if (entry.Cislo > 0) CheckObjekty->addItem(entry.Nazev);
}

void TForm1::HideAllPopups()
{
    for (QWidget* p : {PanelOsoby, PanelMista, PanelAspekty, PanelObjekty, PanelProgram, PanelAstrologie, PanelKresli,
                       PanelEvent})
        p->hide();
    if (!tablesOpen_) return;
    if (tables_->TableOsoby().filtered()) {
        tables_->TableOsoby().setFiltered(false);
        reloadModel(personsModel, GridOsobyPopup);
    }
    if (tables_->TableMista().filtered()) {
        tables_->TableMista().setFiltered(false);
        reloadModel(placesModel, GridMistaPopup);
    }
}

void TForm1::ShowDateRangeMessage()
{
    ShowInformation(PhraseText(1188) + QStringLiteral(" %1–%2.").arg(MinYear).arg(MaxYear));
}

}  // namespace caelivo

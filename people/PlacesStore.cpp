// people/PlacesStore.cpp - valid coordinates of places.
#include "people/PlacesStore.h"

#include "core/Phrases.h"
#include "core/ChartModel.h"
#include "forms/WindowFlags.h"
#include "people/PeopleHost.h"
#include "people/PeopleTables.h"
#include "people/PostingRules.h"
#include "people/SlotRecords.h"

#include <cmath>

namespace caelivo {

bool CoordinateValid(const QVariant& value, double limit)
{
    if (value.isNull() || !value.isValid()) return false;
    double v = 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        v = value.toDouble();
        break;
    case QMetaType::QString: {
        bool ok = false;
        v = value.toString().trimmed().toDouble(&ok);
        if (!ok) return false;
        break;
    }
    default:
        return false;  // a blob or anything else that no number is
    }
    return std::isfinite(v) && std::fabs(v) <= limit;
}

bool PlaceRowValid(const db::Dataset& places)
{
    return CoordinateValid(places.value(QStringLiteral("Sirka")), 90) &&
           CoordinateValid(places.value(QStringLiteral("Delka")), 180);
}

namespace {

const QString kID = QStringLiteral("ID");
const QString kStat = QStringLiteral("Stat");

// The places window's share of a post: its edits checked and written, the
// state of its state list, and the typed name in every empty name column.
void takePlaceForm(db::Dataset& places)
{
    const QString name = PeopleWindows->checkPlaceForm();
    const db::Dataset* states = PeopleTables.TableStat;
    if (states && !states->isEmpty()) places.setValue(kStat, states->value(kID));
    for (const char* column : {"NazevCZ", "NazevSK", "NazevEN"}) {
        const QString field = QString::fromLatin1(column);
        if (places.text(field).isEmpty()) places.setValue(field, name);
    }
}

}  // namespace

void TableMistaBeforePost(db::Dataset& places)
{
    if (PlacesFormOpen && PeopleWindows) takePlaceForm(places);
    if (PlaceRowValid(places)) return;
    if (PeopleWindows) PeopleWindows->showInformation(PhraseText(2373));
    throw SilentAbort();
}

void TableMistaAfterPost(db::Dataset& places)
{
    ApplyPendingUpdates(places);
    const std::int64_t id = places.value(kID).toLongLong();
    bool currentUses = false;
    bool natalUses = false;
    for (int s : {0, 2, 3, 4}) {
        Clovek& slot = Persons[s];
        if (slot.MistoID != id || !LoadPlaceRow(places, slot)) continue;
        SetSlotMoment(slot);
        currentUses = currentUses || s == ChartMode;
        natalUses = natalUses || s == 2;
    }
    PeopleHost* host = PeopleWindows;
    if (!host) return;
    // The natal chart is drawn inside the partner or transit chart: it is
    // computed again from the slot itself (an unsaved natal chart stays), and
    // the outer chart's aspects to it with the outer chart.
    if ((ChartMode == 3 || ChartMode == 4) && natalUses) {
        host->computeChart(2);
        host->showChartInPanel();
    } else if (currentUses) {
        host->showChartInPanel();
    }
}

void TableMistaAfterScroll(db::Dataset& places)
{
    if (places.isEmpty()) return;
    PeopleHost* host = PeopleWindows;
    if (host && MainFormReady) {
        const PlacePickerState picker = host->placePicker();
        if (picker.shown && picker.searchHasText && picker.searchHasFocus) host->applyPlaceToSlot();
    }
    db::Dataset* states = PeopleTables.TableStat;
    // A state being edited in the states window keeps its row.
    if (MainFormReady && PlaceScrollActive && states && states->state() == db::DatasetState::Browse) {
        states->locate(kID, places.value(kStat));
        if (PersonsFormOpen && host) host->placeStateChanged();
    }
}

QString DamagedPlaceText(std::int64_t placeId)
{
    return PhraseText(2370) + u'\n' + PhraseText(2371).arg(placeId);
}

}  // namespace caelivo

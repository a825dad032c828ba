// people/PlacesStore.cpp - valid coordinates of places.
#include "people/PlacesStore.h"

#include "core/Phrases.h"
#include "people/PeopleHost.h"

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

void TableMistaBeforePost(db::Dataset& places)
{
    if (PlaceRowValid(places)) return;
    if (PeopleWindows) PeopleWindows->showInformation(PhraseText(2373));
    throw SilentAbort();
}

QString DamagedPlaceText(std::int64_t placeId)
{
    return PhraseText(2370) + u'\n' + PhraseText(2371).arg(placeId);
}

}  // namespace caelivo

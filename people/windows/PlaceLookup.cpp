// people/windows/PlaceLookup.cpp - the places window's questions to the
// geocoding service.
#include "people/windows/PlaceLookup.h"

#include "core/ChartModel.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/net/Geocoder.h"

namespace caelivo {
namespace {

// Turns the geocoding layer's results into the answers the places window works with, so the window
// sees LookupCause and PlaceLookupAnswer and nothing of the network types. search and reverse both
// pass the interface language and the alias table to the network call and hand its result to
// answerOf, which settles the cause and copies the point and address. The alias table is read
// once, at the first question, and kept until the object goes.
LookupCause causeOf(net::GeoCause cause)
{
    switch (cause) {
    case net::GeoCause::Ok: return LookupCause::Found;
    case net::GeoCause::NoConnection: return LookupCause::NoConnection;
    case net::GeoCause::NothingFound: return LookupCause::NothingFound;
    case net::GeoCause::Refused: return LookupCause::Refused;
    case net::GeoCause::Unreadable: return LookupCause::Unreadable;
    case net::GeoCause::NotConfigured: return LookupCause::NotConfigured;
    }
    return LookupCause::Unreadable;
}

QString languageCode()
{
    switch (UiLanguage) {
    case 0: return QStringLiteral("cs");
    case 1: return QStringLiteral("sk");
    default: return QStringLiteral("en");
    }
}

PlaceLookupAnswer answerOf(const net::GeoResult& r)
{
    PlaceLookupAnswer a;
    // An ok result counts as Found, but a point such as lat 95 then turns it into Unreadable. The
    // test is written as "not within the limits" so that a NaN is refused too.
    a.cause = r.ok() ? LookupCause::Found : causeOf(r.cause);
    // An answer without a usable point is no answer.
    if (a.cause == LookupCause::Found && !(std::abs(r.lat) <= 90 && std::abs(r.lon) <= 180)) a.cause = LookupCause::Unreadable;
    a.lat = r.lat;
    a.lon = r.lon;
    a.address = {r.City, r.State, r.Region, r.CountryCode};
    return a;
}

}  // namespace

struct ServicePlaceLookup::Aliases {
    net::GeoAliases table;
};

// The connection is held by reference and must live at least until the first question has read the
// table.
ServicePlaceLookup::ServicePlaceLookup(db::Connection& program) : program_(program) {}

ServicePlaceLookup::~ServicePlaceLookup()
{
    delete aliases_;
}

const ServicePlaceLookup::Aliases& ServicePlaceLookup::aliases()
{
    if (aliases_) return *aliases_;
    // Set before the query, so a read that fails is not tried again at the next question.
    aliases_ = new Aliases;
    try {
        for (const QVariantList& row : program_.query(QStringLiteral("SELECT Kod, Pole, Klic, Text FROM GeoAlias")).rows)
            aliases_->table.add(row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString());
    } catch (const DbError&) {
        // An older program.dbm without the table: the service's own names.
    }
    return *aliases_;
}

PlaceLookupAnswer ServicePlaceLookup::search(const QString& address)
{
    return answerOf(net::GeocodeAddress(address, languageCode(), aliases().table));
}

PlaceLookupAnswer ServicePlaceLookup::reverse(double lat, double lon)
{
    return answerOf(net::ReverseGeocode(lat, lon, languageCode(), aliases().table));
}

}  // namespace caelivo

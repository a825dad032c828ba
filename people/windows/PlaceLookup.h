// people/windows/PlaceLookup.h - what the places window asks of the
// geocoding service: the point of an address, and what lies at a point.
//
// The program installs a lookup over the network service in PlaceLookups;
// tests install their own. Without one every question fails as "not
// configured", and the window works on with typed coordinates.
#pragma once

#include "people/RegionRules.h"

#include <QString>

namespace caelivo {

// Why a question got no answer; each has a line the window adds to its
// message (phrases 2221 to 2225).
enum class LookupCause { Found, NoConnection, NothingFound, Refused, Unreadable, NotConfigured };

struct PlaceLookupAnswer {
    LookupCause cause = LookupCause::NotConfigured;
    double lat = 0;
    double lon = 0;
    ReverseAddress address;  // of a reverse question
};

class PlaceLookup {
public:
    virtual ~PlaceLookup() = default;
    // The point of an address text, sent as typed.
    virtual PlaceLookupAnswer search(const QString& address) = 0;
    // The city, areas and country at a point.
    virtual PlaceLookupAnswer reverse(double lat, double lon) = 0;
};

inline PlaceLookup* PlaceLookups = nullptr;

namespace db {
class Connection;
}

// The look-ups over the configured geocoding service (Services()), in the
// interface language, with the area names of the service mapped by table
// GeoAlias of program.dbm (read at the first look-up; a file without it
// leaves the service's names).
class ServicePlaceLookup : public PlaceLookup {
public:
    explicit ServicePlaceLookup(db::Connection& program);
    ~ServicePlaceLookup() override;
    PlaceLookupAnswer search(const QString& address) override;
    PlaceLookupAnswer reverse(double lat, double lon) override;

private:
    struct Aliases;
    const Aliases& aliases();
    db::Connection& program_;
    Aliases* aliases_ = nullptr;
};

// The phrase that tells a cause (0 for Found).
int LookupCausePhrase(LookupCause cause);

}  // namespace caelivo

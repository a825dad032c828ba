// tools/geoalias/GeoAliasTsv.h - the rows of data/program/GeoAlias.tsv.
#pragma once

#include <QByteArray>
#include <QString>

namespace caelivo::tools {

// The countries whose areas the region rules compare by name.
extern const char* const kRuleCountries[];

// The whole TSV (header line first, rows ordered by country, field and key)
// from iso-codes' iso_3166-2.json and the hand-kept overrides.tsv. On a
// fault returns "" and says why in error.
QString GeoAliasTsv(const QByteArray& iso3166_2Json, const QString& overridesTsv, QString* error);

// A Russian name as iso-codes transliterates it, in the spelling the rules
// use: j -> y, h -> kh (not after c, s, z, k), c -> ts (not before h), no
// soft-sign apostrophes.
QString RussianSpelling(const QString& isoName);

}  // namespace caelivo::tools

// tools/geoalias/geo_aliases.cpp - the alias table of the region rules
// (data/program/GeoAlias.tsv) from Debian's iso-codes package.
//
//   geo_aliases [--iso FILE] [--overrides FILE] [--out FILE]
//
// Rerun after iso-codes or overrides.tsv changed (from the source tree):
//   cmake --build build-debug --target geo_aliases
//   build-debug/tools/geoalias/geo_aliases
// Defaults: --iso /usr/share/iso-codes/json/iso_3166-2.json (package
// iso-codes, 4.15.0 on Debian 12), --overrides tools/geoalias/overrides.tsv,
// --out data/program/GeoAlias.tsv. The same inputs give the same bytes.
//
// The map service names areas in the interface language and in its own
// spelling; the region rules compare fixed texts. Every subdivision of the
// nineteen rule countries gets one row keyed by its ISO 3166-2 code (what
// the service sends as "ISO3166-2-lvl4"): the iso-codes name, Russian names
// respelt as the rules spell them, replaced where overrides.tsv says so.
// overrides.tsv also lists second-level areas (Region) by the service's own
// text. tests/net/test_geo_aliases.cpp checks the committed file against
// this generator and the rows the rules depend on.
#include "tools/geoalias/GeoAliasTsv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

QString option(const QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString iso = option(args, QStringLiteral("--iso"), QStringLiteral("/usr/share/iso-codes/json/iso_3166-2.json"));
    const QString overrides = option(args, QStringLiteral("--overrides"), QStringLiteral(CAELIVO_SOURCE_DIR "/tools/geoalias/overrides.tsv"));
    const QString out = option(args, QStringLiteral("--out"), QStringLiteral(CAELIVO_SOURCE_DIR "/data/program/GeoAlias.tsv"));

    QFile isoFile(iso), overridesFile(overrides);
    if (!isoFile.open(QIODevice::ReadOnly) || !overridesFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s or %s\n", qPrintable(iso), qPrintable(overrides));
        return 1;
    }
    QString error;
    const QString tsv = caelivo::tools::GeoAliasTsv(isoFile.readAll(), QString::fromUtf8(overridesFile.readAll()), &error);
    if (tsv.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QFile target(out);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(tsv.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

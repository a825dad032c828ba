// tools/orbis/orbis_defaults.cpp - writes the shipped orb table.
//
//   orbis_defaults data/personal/Orbis.tsv
//
// The rows come from DefaultOrb (core/OrbDefaults.cpp), the same table that
// repairs a short Orbis at run time; a rerun gives the same bytes.
#include "tools/orbis/OrbisTsv.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orbis_defaults <output.tsv>\n");
        return 2;
    }
    const QByteArray tsv = caelivo::tools::OrbisTsv();
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(tsv) != tsv.size()) {
        std::fprintf(stderr, "orbis_defaults: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

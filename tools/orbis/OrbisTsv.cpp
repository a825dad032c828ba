// tools/orbis/OrbisTsv.cpp - the shipped orb rows as mkdbm reads them.
#include "tools/orbis/OrbisTsv.h"

#include "core/OrbDefaults.h"

namespace caelivo::tools {

QByteArray OrbisTsv()
{
    QByteArray tsv;
    for (int c = 1; c <= kOrbClasses; ++c) tsv += (c > 1 ? "\to" : "o") + QByteArray::number(c);
    tsv += '\n';
    for (int r = 1; r <= kOrbRows; ++r) {
        for (int c = 1; c <= kOrbClasses; ++c) {
            if (c > 1) tsv += '\t';
            tsv += QByteArray::number(DefaultOrb(r, c));
        }
        tsv += '\n';
    }
    return tsv;
}

}  // namespace caelivo::tools

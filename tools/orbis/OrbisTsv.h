// tools/orbis/OrbisTsv.h - the rows of table Orbis that personal.dbm ships.
#pragma once

#include <QByteArray>

namespace caelivo::tools {

// data/personal/Orbis.tsv as it is committed: the header o1..o18, then the
// 108 rows of DefaultOrb in table order, tab-separated, LF line ends.
QByteArray OrbisTsv();

}  // namespace caelivo::tools

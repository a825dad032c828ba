// freeze_chart_angles - writes the rows of tests/core/ChartAngleTable.h as
// the routines compute them now, each number with 17 significant digits:
// the chart's (no argument) or the asteroids' (argument "asteroids"). Rerun
// only to take a deliberate change of results into a table:
//   cmake --build <build> --target freeze_chart_angles &&
//   <build>/tests/core/freeze_chart_angles > tests/core/data/ChartAngles.tsv &&
//   <build>/tests/core/freeze_chart_angles asteroids > tests/core/data/AsteroidAngles.tsv
#include "tests/core/ChartAngleTable.h"

#include <cstdio>
#include <cstring>

using namespace caelivo::chart_angles;

int main(int argc, char** argv)
{
    const bool asteroids = argc > 1 && std::strcmp(argv[1], "asteroids") == 0;
    std::printf("# One row a case: jd, east longitude, north latitude, then the columns below.\n");
    std::printf("# Written by tests/core/freeze_chart_angles.cpp; compared by test_chart_angles.\n");
    std::printf("jd\tlon\tlat");
    for (const Column& c : asteroids ? AsteroidColumns() : Columns()) std::printf("\t%s", c.name.c_str());
    std::printf("\n");
    for (const Case& k : Cases()) {
        std::printf("%.17g\t%.17g\t%.17g", k.jd, k.lon, k.lat);
        for (double v : asteroids ? AsteroidRow(k) : Row(k)) std::printf("\t%.17g", v);
        std::printf("\n");
    }
    return 0;
}

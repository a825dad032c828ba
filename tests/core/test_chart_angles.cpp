// The ephemeris, houses, points and asteroids against the tables of their
// earlier results (tests/core/data/ChartAngles.tsv and AsteroidAngles.tsv,
// written by freeze_chart_angles.cpp): faster evaluations must give the
// same charts.
// Every angle within 1e-9 degree (radians likewise), distances and
// eccentricities within 1e-12 relative, and each speed's minute of motion
// within 1e-9 degree. The worst differences are printed.
#include "core/Angles.h"
#include "tests/core/ChartAngleTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>

using namespace caelivo;
using namespace caelivo::chart_angles;

namespace {

// The first three columns of a row describe the case, beginning with its Julian day; the results
// follow from index 3.
struct Table {
    QStringList header;
    std::vector<std::vector<double>> rows;
};

// A file that cannot be opened gives an empty table, which the caller notices as a wrong number of
// rows.
Table ReadTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    Table t;
    while (!file.atEnd()) {
        // Trimming removes the line end but also trailing tabs, so a row must not end in an empty
        // field.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList fields = line.split(u'\t');
        // The first line that is neither empty nor a remark is the header; the lines after it are
        // numbers.
        if (t.header.isEmpty()) {
            t.header = fields;
            continue;
        }
        std::vector<double> row;
        for (const QString& f : fields) row.push_back(f.toDouble());
        t.rows.push_back(std::move(row));
    }
    return t;
}

// The difference of two angles brought into (-half, half].
double AngleGap(double a, double b, double turn)
{
    // std::fmod keeps the sign of the difference, so both sides need folding: 359 and 1 differ by
    // 358, which becomes -2 and then a gap of 2.
    const double d = std::fmod(a - b, turn);
    return std::fabs(d > turn / 2 ? d - turn : d < -turn / 2 ? d + turn : d);
}

using RowOf = std::vector<double> (*)(const Case&);

// A failed ASSERT leaves only this function, not the calling test, so a caller that goes on
// afterwards would have to check for it.
void ExpectSameAsTable(const QString& path, const std::vector<Column>& columns, RowOf rowOf)
{
    const Table table = ReadTable(path);
    const std::vector<Case> cases = Cases();
    ASSERT_EQ(table.rows.size(), cases.size());
    ASSERT_EQ(table.header.size(), qsizetype(columns.size() + 3));
    // The names are compared first, so that reordered columns are reported as such and not as a
    // mass of wrong values.
    for (std::size_t c = 0; c < columns.size(); ++c)
        ASSERT_EQ(table.header[qsizetype(c + 3)].toStdString(), columns[c].name);

    double worstDegrees = 0, worstRelative = 0, worstMotion = 0;
    std::string worstAt;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        const std::vector<double>& frozen = table.rows[i];
        // Compared exactly, so the table must hold enough digits for the Julian day to read back
        // as the same double.
        ASSERT_EQ(frozen[0], k.jd) << "case " << i;
        // Each case starts from a fresh state, so no result depends on the case before it.
        ResetCoreState();
        const std::vector<double> now = rowOf(k);
        ASSERT_EQ(now.size() + 3, frozen.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double was = frozen[c + 3], is = now[c];
            const Column& col = columns[c];
            const std::string at = "case " + std::to_string(i) + " (jd " + std::to_string(k.jd) + ", lat " +
                                   std::to_string(k.lat) + ") " + col.name;
            // NaN equals nothing, itself included, so a value that was undefined is tested on its
            // own and must still be undefined.
            if (std::isnan(was)) {
                EXPECT_TRUE(std::isnan(is)) << at;
                continue;
            }
            switch (col.kind) {
            case Kind::Degrees:
            case Kind::Radians: {
                const double gap = col.kind == Kind::Degrees ? AngleGap(is, was, 360)
                                                             : AngleGap(is, was, 2 * kPi) * 180 / kPi;
                // If only the new value is NaN, the gap is NaN too and this comparison fails,
                // though the worst difference printed does not show it.
                EXPECT_LE(gap, 1e-9) << at << ": " << is << " was " << was;
                if (gap > worstDegrees) {
                    worstDegrees = gap;
                    worstAt = at;
                }
                break;
            }
            case Kind::Value: {
                // A stored 0 allows no relative difference, so there the absolute one is held to
                // the same limit.
                const double rel = was == 0 ? std::fabs(is) : std::fabs(is - was) / std::fabs(was);
                EXPECT_LE(rel, 1e-12) << at << ": " << is << " was " << was;
                worstRelative = std::max(worstRelative, rel);
                break;
            }
            case Kind::Speed: {
                // Speeds are multiples of the body's mean daily motion, turned here into degrees
                // per minute. A difference of 1e-6 at a mean motion of 1 degree a day is about
                // 7e-10 degree and passes.
                const double motion = std::fabs(is - was) * MeanDailyMotion[std::size_t(col.body)] / 1440;
                EXPECT_LE(motion, 1e-9) << at << ": " << is << " was " << was;
                worstMotion = std::max(worstMotion, motion);
                break;
            }
            }
        }
    }
    std::printf("worst angle %.3g deg (%s), worst relative %.3g, worst minute's motion %.3g deg\n", worstDegrees,
                worstAt.c_str(), worstRelative, worstMotion);
}

}  // namespace

TEST(ChartAngles, BodiesHousesAndPointsAsInTheTable)
{
    // The directory macro must expand to a string literal, since it is joined to the file name at
    // compile time.
    ExpectSameAsTable(QStringLiteral(CHART_ANGLES_DIR "/ChartAngles.tsv"), Columns(), Row);
}

TEST(ChartAngles, AsteroidsAsInTheTable)
{
    ExpectSameAsTable(QStringLiteral(CHART_ANGLES_DIR "/AsteroidAngles.tsv"), AsteroidColumns(), AsteroidRow);
}

// The 65 fixed stars against a star catalogue: the named stars of
// kstars-data (and its cluster M 44), whose rows tools/stars wrote into
// data/star_catalogue.tsv with their J2000 positions and proper motions.
// Each star brought to 1900, 2000 and 2100 on the mean ecliptic and equinox
// of date must lie within 1' of the program's; the way it is brought there
// is checked against the library's own star catalogue (libswe's
// sefstars.txt) for a few stars that move much. Worst differences are
// printed for the record.
#include "core/ChartModel.h"
#include "core/Stars.h"
#include "tools/stars/StarPlace.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace caelivo;

namespace {

struct StarRow {
    int star = 0;
    QString name, designation;
    tools::CatalogueStar place;
};

std::vector<StarRow> CatalogueRows()
{
    QFile file(QStringLiteral(CAELIVO_TEST_DATA "/star_catalogue.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::vector<StarRow> rows;
    for (int l = 1; l < lines.size(); ++l) {
        const QStringList c = lines[l].split(u'\t');
        EXPECT_EQ(c.size(), 8) << l;
        if (c.size() != 8) continue;
        rows.push_back({c[0].toInt(), c[1], c[2], {c[4].toDouble(), c[5].toDouble(), c[6].toDouble(), c[7].toDouble()}});
    }
    return rows;
}

// English star names, phrases 922 to 986, from the shipped phrase rows.
QStringList EnglishStarNames()
{
    QFile file(QStringLiteral(CAELIVO_SOURCE_DIR "/data/program/Fraze.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const int en = lines.value(0).split(u'\t').indexOf(u"EN"_qs);
    QStringList names(65);
    for (const QString& line : lines) {
        const QStringList c = line.split(u'\t');
        const int id = c.value(0).toInt();
        if (id >= 922 && id <= 986) names[id - 922] = c.value(en);
    }
    return names;
}

}  // namespace

TEST(FixedStarsAgainstCatalogue, WithinAnArcminuteIn1900And2000And2100)
{
    ResetCoreState();
    InitStarPositions();
    const std::vector<StarRow> rows = CatalogueRows();
    ASSERT_EQ(rows.size(), std::size_t(kStarCount));
    const QStringList names = EnglishStarNames();
    const struct {
        int year;
        double jd;
    } moments[] = {{1900, 2415020.5}, {2000, 2451544.5}, {2100, 2488069.5}};
    double worst = 0;
    QString worstStar;
    for (const StarRow& r : rows) {
        ASSERT_TRUE(names[r.star - 1].startsWith(r.name)) << r.star << " " << qPrintable(r.name);
        for (const auto& m : moments) {
            CalcFixedStar(m.jd, r.star, 0);
            const double d = std::remainder(StarPositions[0][r.star].delka - tools::LongitudeOfDate(r.place, m.jd), 360.0) * 60;
            if (std::fabs(d) > worst) worstStar = QStringLiteral("%1 in %2").arg(r.name).arg(m.year);
            worst = std::max(worst, std::fabs(d));
            EXPECT_LE(std::fabs(d), 1.0) << qPrintable(r.name) << " (" << qPrintable(r.designation) << ") in " << m.year
                                          << ": " << d << "'";
        }
    }
    std::printf("fixed stars: worst %.2f' (%s)\n", worst, qPrintable(worstStar));
}

// The catalogue's star brought to a date as the test above does it, against
// the library bringing its own catalogue's star there (geometric, mean
// equinox of date): stars of large proper motion or far from the ecliptic.
TEST(FixedStarsAgainstCatalogue, BroughtToTheDateAsTheLibraryDoes)
{
    swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
    const std::vector<StarRow> rows = CatalogueRows();
    const struct {
        int star;
        const char* library;
    } cases[] = {{23, "Sirius"}, {39, "Arcturus"}, {20, "Polaris"}, {24, "Canopus"}, {63, "Achernar"}, {62, "Deneb"}};
    double worst = 0;
    for (const auto& c : cases) {
        for (double jd : {2378496.5, 2415020.5, 2488069.5, 2524593.5}) {
            char star[SE_MAX_STNAME * 2 + 1] = {};
            std::snprintf(star, sizeof star, "%s", c.library);
            double x[6] = {};
            char err[AS_MAXCH] = "";
            const int flags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | SEFLG_NONUT;
            ASSERT_GE(swe_fixstar(star, jd, flags, x, err), 0) << c.library << ": " << err;
            const double d = std::remainder(tools::LongitudeOfDate(rows.at(c.star - 1).place, jd) - x[0], 360.0) * 60;
            worst = std::max(worst, std::fabs(d));
            EXPECT_LE(std::fabs(d), 0.2) << c.library << " at JD " << jd;
        }
    }
    swe_close();
    std::printf("catalogue stars brought to the date: worst %.3f' from the library's\n", worst);
}

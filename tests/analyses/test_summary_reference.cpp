// The summary's sign counts of a real chart against the signs of the
// library ephemeris (libswe): each shown body counts once, the Sun and the
// Moon twice.
#include "analyses/Summary.h"
#include "tests/analyses/SearchFixture.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

namespace caelivo {
namespace {

using testing::kPrague;

// Indexed by the program's body number 1 to 10; entry 0 only pads the array, so no shift is
// needed.
constexpr int kBodies[11] = {0, SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};

class SummaryAgainstLibrary : public testing::SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        swe_set_ephe_path(const_cast<char*>(SWE_EPHE_DIR));
    }
    void TearDown() override
    {
        // Reverse of SetUp: the library is closed before the base fixture is torn down.
        swe_close();
        SearchFixture::TearDown();
    }
};

TEST_F(SummaryAgainstLibrary, SignCountsOfAChartAtPrague)
{
    const struct {
        const char* name;
        std::vector<int> objects;
    } cases[] = {
        {"all bodies", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"without Uranus", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chooseObjects(c.objects);
        natalAt(1985, 7, 14, 6, 30);
        // Slot 0 of each array stays unused, so the indices match the one-based counts they are
        // compared with.
        int modes[4] = {}, elements[5] = {}, polarity[3] = {};
        for (int body = 1; body <= 10; ++body) {
            // A body left out of the chosen list, such as 8 in the second case, must add nothing
            // to the expected counts.
            if (!IsObjectShown(body, 2)) continue;
            double x[6] = {};
            char err[AS_MAXCH] = "";
            ASSERT_GE(swe_calc_ut(Persons[2].JD, kBodies[body], SEFLG_SWIEPH, x, err), 0) << err;
            // The moment is chosen with every body well inside its sign.
            const double inSign = std::fmod(x[0], 30.0);
            ASSERT_GT(std::min(inSign, 30.0 - inSign), 0.1) << "body " << body;
            // A longitude of 112 gives sign 3 + 1 = 4; that raises mode 3 % 3 + 1 = 1, element 3 %
            // 4 + 1 = 4 and polarity 2, by two for bodies 1 and 2.
            const int sign = int(x[0] / 30.0) + 1;
            const int weight = body <= 2 ? 2 : 1;
            modes[(sign - 1) % 3 + 1] += weight;
            elements[(sign - 1) % 4 + 1] += weight;
            polarity[sign % 2 == 1 ? 1 : 2] += weight;
        }
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(SignModeCounts[2][i], modes[i]) << "quality " << i;
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(SignElementCounts[2][i], elements[i]) << "element " << i;
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(PolarityCounts[2][i], polarity[i]) << "polarity " << i;
        const SummaryValues v = SummaryValuesOf(2);
        // The summary texts are zero-based while the counts start at 1, so text 0 pairs with mode
        // 1 and text 3 with element 4.
        EXPECT_EQ(v.signModes[0], QString::number(modes[1]));
        EXPECT_EQ(v.signElements[3], QString::number(elements[4]));
    }
}

}  // namespace
}  // namespace caelivo

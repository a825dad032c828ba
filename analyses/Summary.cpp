// analyses/Summary.cpp - the summary's values and the similarity of two charts.
#include "analyses/Summary.h"

#include "core/ChartModel.h"

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

// Writes the balance counts of a slot as texts and measures how alike two slots are.
// SummaryValuesOf makes the texts, and JoinSummaryValues pairs finished texts without looking at
// the counts again. ChartSimilarity goes back to the raw counts and feeds them pair by pair into a
// SimilarityTally, leaving out a group under the same house and axis conditions that put "?" in
// the texts.
const QString kUnknown = QStringLiteral("?");

bool axisListed(int first, int second, int slot)
{
    return IsObjectShown(first, slot) && IsObjectShown(second, slot);
}

template <std::size_t N>
void join(std::array<QString, N>& into, const std::array<QString, N>& first, const std::array<QString, N>& second)
{
    // An unknown value stays visible in the pair: "4" and "?" become "4 - ?".
    for (std::size_t i = 0; i < N; ++i) into[i] = first[i] + QStringLiteral(" - ") + second[i];
}

}  // namespace

SummaryValues SummaryValuesOf(int slot)
{
    SummaryValues v;
    const bool houses = HousesKnown[slot] != 0;
    for (int i = 1; i <= 3; ++i) {
        // The counts are indexed from 1 and the texts from 0, hence i - 1 throughout.
        v.signModes[i - 1] = QString::number(SignModeCounts[slot][i]);
        v.houseModes[i - 1] = houses ? QString::number(HouseModeCounts[slot][i]) : kUnknown;
        v.modeSums[i - 1] = QString::number(SignModeCounts[slot][i] + HouseModeCounts[slot][i]);
    }
    for (int i = 1; i <= 4; ++i) {
        v.signElements[i - 1] = QString::number(SignElementCounts[slot][i]);
        v.houseElements[i - 1] = houses ? QString::number(HouseElementCounts[slot][i]) : kUnknown;
        v.elementSums[i - 1] = QString::number(SignElementCounts[slot][i] + HouseElementCounts[slot][i]);
    }
    const bool horizon = axisListed(13, 14, slot);
    const bool meridian = axisListed(15, 16, slot);
    for (int i = 1; i <= 2; ++i) {
        v.polarity[i - 1] = QString::number(PolarityCounts[slot][i]);
        v.eastWest[i - 1] = horizon ? QString::number(EastWestCounts[slot][i]) : kUnknown;
        v.northSouth[i - 1] = meridian ? QString::number(NorthSouthCounts[slot][i]) : kUnknown;
    }
    return v;
}

SummaryValues JoinSummaryValues(const SummaryValues& first, const SummaryValues& second)
{
    SummaryValues v;
    join(v.signModes, first.signModes, second.signModes);
    join(v.houseModes, first.houseModes, second.houseModes);
    join(v.modeSums, first.modeSums, second.modeSums);
    join(v.signElements, first.signElements, second.signElements);
    join(v.houseElements, first.houseElements, second.houseElements);
    join(v.elementSums, first.elementSums, second.elementSums);
    join(v.polarity, first.polarity, second.polarity);
    join(v.eastWest, first.eastWest, second.eastWest);
    join(v.northSouth, first.northSouth, second.northSouth);
    return v;
}

double SimilarityTally::CountSimilarity(int a, int b)
{
    ++n_;
    // Equality is tested first so that two zeros never reach 0 / 0. Counts 2 and 4 give 0.5, and 0
    // and 3 give 0.
    const double likeness = a == b ? 1.0 : double(std::min(a, b)) / double(std::max(a, b));
    s_ += likeness;
    return likeness;
}

int SimilarityTally::percent() const
{
    if (n_ == 0) return 0;
    // Under the default rounding mode a half goes to the even number: a sum of 2.5 over 4 pairs is
    // 62.5 and gives 62.
    return int(std::nearbyint(100.0 * s_ / n_));
}

SimilarityTally ChartSimilarity(int s)
{
    constexpr int natal = 2;
    SimilarityTally t;
    // Every pair weighs the same, so a group of four counts has twice the say of a group of two.
    const auto pairs = [&](const auto& counts, int last) {
        for (int i = 1; i <= last; ++i) t.CountSimilarity(counts[s][i], counts[natal][i]);
    };
    // A group left out adds nothing to n either, so it does not lower the percentage. The tally
    // holds 9 pairs at least and 20 when houses and both axes are known in both slots.
    const bool houses = HousesKnown[s] && HousesKnown[natal];
    pairs(SignModeCounts, 3);
    if (houses) pairs(HouseModeCounts, 3);
    pairs(SignElementCounts, 4);
    if (houses) pairs(HouseElementCounts, 4);
    pairs(PolarityCounts, 2);
    if (axisListed(13, 14, s) && axisListed(13, 14, natal)) pairs(EastWestCounts, 2);
    if (axisListed(15, 16, s) && axisListed(15, 16, natal)) pairs(NorthSouthCounts, 2);
    return t;
}

}  // namespace caelivo

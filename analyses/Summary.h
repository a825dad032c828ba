// analyses/Summary.h - the chart summary's values and the similarity of two
// charts, read from the balance counts the core made while it computed them.
//
// Nothing here computes a position: the counts of core/Balance.h are read as
// they stand and written as plain decimal integers, "?" where a count has no
// meaning (houses not known, an axis not listed in the slot).
#pragma once

#include <QString>

#include <array>

namespace caelivo {

// The value texts of one slot, in the order of the summary window.
struct SummaryValues {
    std::array<QString, 3> signModes, houseModes, modeSums;
    std::array<QString, 4> signElements, houseElements, elementSums;
    std::array<QString, 2> polarity, eastWest, northSouth;
};

// The values of slot 0..4. Houses unknown: "?" for the house kinds and house
// groups; the sums are written anyway (sign count + house count). The
// east-west halves are "?" unless ASC (13) and DSC (14) are both listed in
// the slot, the north-south halves unless IC (15) and MC (16) are.
SummaryValues SummaryValuesOf(int slot);

// Every value of `first` followed by " - " and the same value of `second`.
SummaryValues JoinSummaryValues(const SummaryValues& first, const SummaryValues& second);

// One comparison of two charts: n counts the pairs compared, S sums their
// likeness. Start a fresh tally for each comparison.
class SimilarityTally {
public:
    // Adds one pair: 1 when a = b (two zeros too), else min / max.
    double CountSimilarity(int a, int b);
    int count() const { return n_; }
    double sum() const { return s_; }
    // 100 S / n rounded half to even; 0 before any pair.
    int percent() const;

private:
    int n_ = 0;
    double s_ = 0;
};

// The similarity of slot `s` to the natal slot 2: sign qualities, elements
// and polarity always; house kinds and groups when both slots know their
// houses; each pair of halves when its two axis points are listed in both.
SimilarityTally ChartSimilarity(int s);

}  // namespace caelivo

// interpretations/ReportValues.h - the values that tell the report window
// what to build: the kind of report and the numerology numbers it prints.
#pragma once

#include "core/FixedArray.h"

#include <cstdint>

namespace caelivo {

// What the report window builds when shown: 1 the astrological report,
// 2 the numerology report; any other value leaves its editor empty.
inline constexpr std::uint8_t kAstrologicalReport = 1;
inline constexpr std::uint8_t kNumerologyReport = 2;

struct ReportValuesState {
    std::uint8_t ReportMode = 0;
    // Written by the numerology window.
    std::uint8_t VibrationNumber = 0;
    FixedArray<std::uint8_t, 1, 9> DigitCounts{};
    FixedArray<std::uint8_t, 1, 6> LineNumbers{};
    FixedArray<std::uint8_t, 1, 2> DiagonalNumbers{};
};

inline ReportValuesState ReportValues;

inline auto& ReportMode = ReportValues.ReportMode;
inline auto& VibrationNumber = ReportValues.VibrationNumber;
inline auto& DigitCounts = ReportValues.DigitCounts;
inline auto& LineNumbers = ReportValues.LineNumbers;
inline auto& DiagonalNumbers = ReportValues.DiagonalNumbers;

// Every value back to its start (tests).
inline void ResetReportValues() { ReportValues = {}; }

}  // namespace caelivo

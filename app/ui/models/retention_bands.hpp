#pragma once
// The tints of the cohort table on screen: five bands over the shares
// retention usually has, so that 70% and 95% look different (in fifths of
// 0-100% both would fall in the top two). The printable report keeps its
// own fifths, so that its pages stay as they were.
//
//   band   0        1        2        3        4
//   share  0-49%    50-64%   65-79%   80-89%   90-100%

#include <optional>

#include <QStringList>

#include "analysis/report_cell.hpp"

namespace tallyrise {

inline constexpr int kRetentionBands = 5;

// The band of a share (clamped to 0..1).
int retentionBand(double share);
// The band of a cohort cell as shown ("60%" is at 60%), or nothing for a
// cell that shows no share.
std::optional<int> retentionBandOf(const Cell& cell);
// "0–49%", "50–64%", ... "90–100%": the legend's texts, the percent sign
// placed as the style places it ("0–49 %" in German, "%0–49" in Turkish).
QStringList retentionBandRanges(const NumberStyle& style);

}  // namespace tallyrise

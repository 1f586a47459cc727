#include "ui/models/retention_bands.hpp"

#include <array>

namespace tallyrise {
namespace {

// The lowest whole percent of each band.
constexpr std::array<int, kRetentionBands> kFloors{0, 50, 65, 80, 90};

}  // namespace

int retentionBand(double share) {
    if (!(share > 0)) return 0;
    // A share written as "65%" is read back a hair below 0.65; it belongs to 65%.
    const double percent = (share < 1 ? share : 1) * 100 + 1e-7;
    int band = 0;
    while (band + 1 < kRetentionBands && percent >= kFloors[std::size_t(band + 1)]) ++band;
    return band;
}

std::optional<int> retentionBandOf(const Cell& cell) {
    if (cell.kind != CellKind::percent || !isFigure(cell)) return std::nullopt;
    return retentionBand(shownNumber(cell));
}

QStringList retentionBandRanges(const NumberStyle& style) {
    QStringList ranges;
    const QString before = QString::fromStdString(style.percentBefore), after = QString::fromStdString(style.percentAfter);
    for (int band = 0; band < kRetentionBands; ++band) {
        const int to = band + 1 == kRetentionBands ? 100 : kFloors[std::size_t(band + 1)] - 1;
        ranges << before + QStringLiteral("%1–%2").arg(kFloors[std::size_t(band)]).arg(to) + after;
    }
    return ranges;
}

}  // namespace tallyrise

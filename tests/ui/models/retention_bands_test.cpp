// The cohort tints on screen: bands over 50-100%, where retention usually
// lies, each share in the band its shown text names.
#include <QTest>

#include <cmath>

#include "ui/models/retention_bands.hpp"

using namespace tallyrise;

class RetentionBandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sharesFallInTheirBands() {
        const std::pair<double, int> cases[] = {
            {-0.2, 0}, {0, 0},    {0.49, 0},  {0.5, 1},  {0.64, 1}, {0.65, 2}, {0.7, 2},
            {0.79, 2}, {0.8, 3},  {0.89, 3},  {0.9, 4},  {0.98, 4}, {1, 4},    {2.5, 4},
            {std::nan(""), 0},
            // As read back from "65%": a hair below, still 65%.
            {0.65 - 1e-12, 2},
        };
        for (const auto& [share, band] : cases) QCOMPARE(retentionBand(share), band);
        // Typical retention, 70% to 98%, spans three bands.
        QCOMPARE(retentionBand(0.98) - retentionBand(0.7), 2);
    }

    void cellsOfOtherKindsHaveNoBand() {
        QCOMPARE(retentionBandOf(Cell::percent(0.655, 0)), std::optional<int>(2));  // shown "66%"
        QCOMPARE(retentionBandOf(Cell::percent(0.644, 0)), std::optional<int>(1));  // shown "64%"
        QCOMPARE(retentionBandOf(Cell::count(80)), std::nullopt);
        QCOMPARE(retentionBandOf(Cell::empty()), std::nullopt);
    }

    void theLegendNamesEachBand() {
        QCOMPARE(retentionBandRanges(numberStyleFor("en")),
                 (QStringList{"0–49%", "50–64%", "65–79%", "80–89%", "90–100%"}));
        QCOMPARE(retentionBandRanges(numberStyleFor("de")).first(), QStringLiteral("0–49\u00A0%"));
        QCOMPARE(retentionBandRanges(numberStyleFor("tr")).last(), QStringLiteral("%90–100"));
    }
};

QTEST_GUILESS_MAIN(RetentionBandsTest)
#include "retention_bands_test.moc"

// The currency of the figures: the one of the chosen amount column, named
// when every counted row has it, shared out when they differ.
#include <gtest/gtest.h>

#include "analysis/column_roles.hpp"
#include "fixture_report.hpp"
#include "report/data_check_text.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

// Google Play pays out in the merchant's currency whatever the buyers paid in.
TEST(CurrencyCheck, GooglePlayMerchantAmountsAreInOneCurrency) {
    const AnalysisReport report = testing::fixtureReport("currency/googleplay-merchant-usd.csv");
    // February by hand, in USD: GPA.1's monthly 10.80 + GPA.2's p1y 32.40 / 12
    // (2.70) + GPA.3's quarterly 12.00 / 3 (4.00) = 17.50.
    EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2026-02) = 17.50 (good)");
    EXPECT_EQ(report.dataCheck.currency, "USD");
    EXPECT_TRUE(report.dataCheck.currencies.empty());
    EXPECT_TRUE(report.dataCheck.currencyShares.empty());
    EXPECT_EQ(currencySentence(report.dataCheck), "Amounts in USD.");
    const auto currency = std::find_if(report.dataCheck.columns.begin(), report.dataCheck.columns.end(),
                                       [](const ColumnUse& use) { return use.role == "currency"; });
    ASSERT_NE(currency, report.dataCheck.columns.end());
    EXPECT_EQ(currency->header, "Merchant Currency");
}

// The buyers' amounts, chosen by hand, are in their own currencies: the
// check says so with each one's share, and names the buyers' currency column.
TEST(CurrencyCheck, BuyerAmountsChosenByHandShowEachCurrencysShare) {
    const AnalysisReport report =
        testing::fixtureReport("currency/googleplay-merchant-usd.csv", {{"amount", "amountbuyercurrency"}});
    EXPECT_EQ(report.dataCheck.currency, "");
    // JPY 4,800 of 4,879.88 counted, EUR 9.99 twice, BRL 59.90.
    EXPECT_EQ(report.dataCheck.currencyShares,
              (std::vector<CurrencyShare>{{"JPY", 1, 4800}, {"BRL", 1, 59.90}, {"EUR", 2, 19.98}}));
    EXPECT_EQ(currencySentence(report.dataCheck),
              "Amounts in several currencies, added as they stand: JPY 98.4%, BRL 1.2%, EUR 0.4%.");
    EXPECT_EQ(headlineCurrency(report.dataCheck), "several currencies");
    const auto currency = std::find_if(report.dataCheck.columns.begin(), report.dataCheck.columns.end(),
                                       [](const ColumnUse& use) { return use.role == "currency"; });
    ASSERT_NE(currency, report.dataCheck.columns.end());
    EXPECT_EQ(currency->header, "Buyer Currency");
}

}  // namespace
}  // namespace tallyrise

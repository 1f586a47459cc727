// What the rows of real exports mean, through the whole report: each billing
// system's fixture gives the headline a finance user computes by hand, and
// the data check lists the statuses and types that left rows out with their
// rows and amounts, the test payments, the one-off revenue and the partial
// refunds; rows counted anyway by the user's choice; a run in which nothing
// counts says why.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "analysis/column_mapping.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/nothing_counted.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

LoadedTablePtr tableOf(const std::string& csv, const std::string& name = "payments.csv") {
    return std::make_shared<const LoadedTable>(loadTableFile(csv, name));
}

LoadedTablePtr layoutFixture(const std::string& name) {
    std::ifstream in(std::string(TALLYRISE_FIXTURES) + "/layouts/" + name, std::ios::binary);
    return tableOf(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), name);
}

// The report as the app makes it: the columns mapped, then `more` on top.
AnalysisReport reportOf(const LoadedTablePtr& table, const OptionValues& more = {}) {
    OptionValues options;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    for (const auto& [id, value] : more) options[id] = value;
    return tallyriseTool().analyze({{"pay", table}}, options);
}

// The check of a run in which nothing counts, with its message.
NothingCounted nothingCounted(const std::string& csv, const OptionValues& more = {}) {
    try {
        reportOf(tableOf(csv), more);
    } catch (const NothingCounted& nothing) {
        return nothing;
    }
    ADD_FAILURE() << "rows counted in:\n" << csv;
    return NothingCounted(DataCheck{});
}

std::vector<std::string> valuesOf(const ValueList& list) {
    std::vector<std::string> values;
    for (const ValueRows& value : list.values) values.push_back(value.value);
    return values;
}

TEST(RowMeaning, EachExportsHeadlineIsTheOneComputedByHand) {
    struct Case {
        const char* file;
        const char* mrr;  // the last month's card
        const char* customers;
    };
    // Each figure is the sum of the last month's rows that are sales which
    // went through, are live and belong to a subscription, yearly payments
    // at a twelfth.
    const Case cases[] = {
        // Feb: ana 52.80 + ida 40.00 (refunded 10.00 later, still paid) = 92.80. Left out: guest's failed
        // 29.00, lea's 120.00 ebook without an invoice, dev's 49.00 test payment, max's abandoned checkout
        // 29.97 (requires_payment_method).
        {"stripe-payments.csv", "92.80", "2"},
        // Feb: cus_1 99.00 + cus_2 99.00 = 198.00; cus_3's 300.00 invoice has no subscription (one-off), the
        // 1,130.00 draft has nothing paid.
        {"stripe-invoices.csv", "198.00", "2"},
        // Feb: carla 19.00 + eva 49.00 = 68.00. Not sales: the conversion 250.00, the bank deposit 500.00, the
        // released hold 75.00; finn's 19.00 is Pending and gus's 19.00 Denied. Read by substrings, the
        // same month came to 912.00.
        {"paypal-activity-en.csv", "68.00", "2"},
        // Feb: jonas 12,00 + mia 1.000,00 = 1,012.00; the conversion of 1.250,00 is no sale, paul's 12,00
        // is Ausstehend (pending).
        {"paypal-activity-de.csv", "1,012.00", "2"},
        // Feb: noor 300.00 + omar 50.00 = 350.00; the refund of 100.00 is written positive, lina's 80.00
        // failed, zaid's 500.00 has no subscription.
        {"chargebee-transactions.csv", "350.00", "2"},
        // Feb: kim 23.80 + ana 47.60 = 71.40; ray's 99.00 web checkout has no subscription, sol's 23.80
        // renewal is past_due.
        {"paddle-billing-transactions.csv", "71.40", "2"},
        // Feb: ray 45.00 + uli 90.00 (submitted for settlement) = 135.00; the credit of 45.00 is a refund,
        // sam's January sale has no subscription, tia's declined sale has no settlement date.
        {"braintree-transactions.csv", "135.00", "2"},
        // Feb: ines 80.00; the refund of 80.00 and the verification of 1.00 are no sales, jo's 40.00 was
        // declined.
        {"recurly-transactions.csv", "80.00", "1"},
        // Feb: tess 10.00 + uma 100.00 / 12 (yearly, from January) = 18.33; vic's 25.00 ebook has no
        // recurrence.
        {"gumroad-sales.csv", "18.33", "2"},
        // Feb: wen 35.00 + xia 60.00 (15.00 refunded later) = 95.00; yan's 35.00 was only authorized.
        {"shopify-orders.csv", "95.00", "2"},
        // Feb: fern 120.00 + gale 80.00 paid of a 200.00 invoice (Partial) = 200.00.
        {"wave-invoices.csv", "200.00", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const AnalysisReport report = reportOf(layoutFixture(c.file));
        EXPECT_EQ(test::shownCard(report.cards.at(0)), "MRR (2026-02) = " + std::string(c.mrr) + " (good)");
        EXPECT_EQ(report.cards.at(2).value, c.customers);
    }
}

TEST(RowMeaning, TheDataCheckListsEachValueWithItsRowsAmountAndFirstRows) {
    const DataCheck check = reportOf(layoutFixture("paypal-activity-en.csv")).dataCheck;
    const RowMeaningCheck& meaning = check.rowMeaning;
    EXPECT_EQ(meaning.types.values,
              (std::vector<ValueRows>{
                  {"General Currency Conversion", "generalcurrencyconversion", LeftOutReason::notSale, false,
                   {1, 250}, {5}},
                  {"Bank Deposit to PP Account", "bankdeposittoppaccount", LeftOutReason::notSale, false,
                   {1, 500}, {6}},
                  {"Reversal of General Account Hold", "reversalofgeneralaccounthold", LeftOutReason::notSale, false,
                   {1, 75}, {11}},
              }));
    EXPECT_EQ(valuesOf(meaning.statuses), (std::vector<std::string>{"Pending", "Denied"}));
    // Negative rows are left out for their amount before their type is read.
    std::vector<std::pair<LeftOutReason, std::size_t>> reasons;
    for (const LeftOutRows& rows : check.leftOut) reasons.emplace_back(rows.reason, rows.count);
    EXPECT_EQ(reasons, (std::vector<std::pair<LeftOutReason, std::size_t>>{{LeftOutReason::negativeAmount, 2},
                                                                          {LeftOutReason::notSale, 3},
                                                                          {LeftOutReason::notPaid, 2}}));

    const RowMeaningCheck stripe = reportOf(layoutFixture("stripe-payments.csv")).dataCheck.rowMeaning;
    EXPECT_EQ(stripe.testMode, (MoneyRows{1, 49}));
    EXPECT_EQ(stripe.oneOff, (MoneyRows{1, 120}));
    EXPECT_FALSE(stripe.oneOffCounted);
    EXPECT_EQ(stripe.partlyRefunded, (MoneyRows{1, 40}));
    EXPECT_EQ(stripe.refunded, 10.0);
    EXPECT_EQ(valuesOf(stripe.statuses), (std::vector<std::string>{"Failed", "requires_payment_method"}));
}

TEST(RowMeaning, ValuesThatFoldAlikeAreOneEntryAndTheListIsBounded) {
    std::string csv = "customer,date,amount,status\n";
    csv += "a,2026-01-05,10,Pending\nb,2026-01-05,20,pending\nc,2026-01-05,30,PENDING\nd,2026-01-05,5,paid\n";
    // 1,500 statuses nobody knows, one row each, after a known one.
    for (int i = 0; i < 1500; ++i) csv += "e,2026-01-06,1,queued " + std::to_string(i) + "\n";
    // Chosen by hand: most of its cells hold no word of a status.
    const RowMeaningCheck meaning = reportOf(tableOf(csv), {{"status", "status"}}).dataCheck.rowMeaning;
    ASSERT_EQ(meaning.statuses.values.size(), kListedValues);
    EXPECT_EQ(meaning.statuses.values[0],
              (ValueRows{"Pending", "pending", LeftOutReason::notPaid, false, {3, 60}, {2, 3, 4}}));
    EXPECT_EQ(meaning.statuses.values[1].value, "queued 0");
    EXPECT_EQ(meaning.statuses.values[1].meaning, LeftOutReason::unknownStatus);
    // Every row is in a listed value or the others.
    EXPECT_EQ(meaning.statuses.others, (MoneyRows{1500 - (kListedValues - 1), 1500.0 - (kListedValues - 1)}));
}

TEST(RowMeaning, CountingAValueAnywayCountsItsRowsAndKeepsItListed) {
    const std::string csv =
        "customer,date,amount,status,kind,recurring\n"
        "a,2026-01-05,10,paid,payment,yes\n"
        "b,2026-01-06,20,Queued,payment,yes\n"
        "c,2026-01-07,30,paid,adjustment,yes\n"
        "d,2026-01-08,40,paid,payment,no\n"
        "e,2026-01-09,50,On Hold,payment,yes\n";
    EXPECT_EQ(reportOf(tableOf(csv)).cards.at(0).value, "10.00");
    const AnalysisReport counted =
        reportOf(tableOf(csv), {{kCountStatusOption, "queued\nOn hold"},
                                {kCountTypeOption, "Adjustment"},
                                {kCountOneOffOption, "1"}});
    // 10 + 20 (Queued) + 30 (an adjustment) + 40 (one-off) + 50 (On Hold).
    EXPECT_EQ(counted.cards.at(0).value, "150.00");
    EXPECT_TRUE(counted.dataCheck.leftOut.empty());
    const RowMeaningCheck& meaning = counted.dataCheck.rowMeaning;
    EXPECT_EQ(meaning.statuses.values,
              (std::vector<ValueRows>{{"Queued", "queued", LeftOutReason::unknownStatus, true, {1, 20}, {3}},
                                      {"On Hold", "onhold", LeftOutReason::notPaid, true, {1, 50}, {6}}}));
    EXPECT_EQ(meaning.types.values,
              (std::vector<ValueRows>{{"adjustment", "adjustment", LeftOutReason::notSale, true, {1, 30}, {4}}}));
    EXPECT_EQ(meaning.oneOff, (MoneyRows{1, 40}));
    EXPECT_TRUE(meaning.oneOffCounted);
    EXPECT_TRUE(counted.dataCheck.statusWarnings.empty()) << "a status counted anyway is no warning";
}

TEST(RowMeaning, WhatEachColumnIsTakenToSay) {
    struct Case {
        const char* note;
        const char* csv;
        const char* mrr;
        std::vector<LeftOutReason> leftOut;
    };
    const Case cases[] = {
        {"a blank status counts",
         "customer,date,amount,status\na,2026-01-05,10,paid\nb,2026-01-06,20,\n", "30.00", {}},
        {"a type column found by its header leaves out only values that name a row that is no sale",
         "customer,date,amount,type\na,2026-01-05,10,Pro plan\nb,2026-01-06,20,refund\nc,2026-01-07,5,\n"
         "d,2026-01-08,7,Monthly fee\n",
         "22.00", {LeftOutReason::notSale}},
        {"a recurring column blank on every row marks nothing one-off",
         "customer,date,amount,subscription_id\na,2026-01-05,10,\nb,2026-01-06,20,\n", "30.00", {}},
        {"a recurring column the file fills marks its blanks one-off",
         "customer,date,amount,subscription_id\na,2026-01-05,10,sub_1\nb,2026-01-06,20,\n", "10.00",
         {LeftOutReason::oneOff}},
        {"a live-mode column of false is test mode",
         "customer,date,amount,livemode\na,2026-01-05,10,true\nb,2026-01-06,20,false\n", "10.00",
         {LeftOutReason::testMode}},
        {"an order's tags mark a subscription only when they name one",
         "Name,Email,Financial Status,Paid at,Fulfillment Status,Total,Lineitem name,Tags\n"
         "#1,a@x.io,paid,2026-01-05,fulfilled,30,Box,\"Subscription, Subscription Recurring Order\"\n"
         "#2,b@x.io,paid,2026-01-06,fulfilled,20,Mug,VIP\n",
         "30.00", {LeftOutReason::oneOff}},
        {"tags that never name a subscription mark nothing one-off",
         "Name,Email,Financial Status,Paid at,Fulfillment Status,Total,Lineitem name,Tags\n"
         "#1,a@x.io,paid,2026-01-05,fulfilled,30,Box,\n#2,b@x.io,paid,2026-01-06,fulfilled,20,Mug,VIP\n",
         "50.00", {}},
        {"an order paid as it was placed is dated by its creation",
         "Name,Email,Financial Status,Paid at,Fulfillment Status,Total,Lineitem name,Created at\n"
         "#1,a@x.io,paid,,fulfilled,30,Box,2026-01-05 10:00:00 +0100\n"
         "#1,a@x.io,,,,,Lid,2026-01-05 10:00:00 +0100\n",
         "30.00", {LeftOutReason::noAmount}},
        {"no status column: statuses are only warned about",
         "customer,date,amount,payment_status\na,2026-01-05,10,paid\nb,2026-01-06,20,Scheduled\n", "30.00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const OptionValues noStatus = std::string(c.note).starts_with("no status") ? OptionValues{{"status", ""}}
                                                                                   : OptionValues{};
        const AnalysisReport report = reportOf(tableOf(c.csv), noStatus);
        EXPECT_EQ(report.cards.at(0).value, c.mrr);
        std::vector<LeftOutReason> reasons;
        for (const LeftOutRows& rows : report.dataCheck.leftOut) reasons.push_back(rows.reason);
        EXPECT_EQ(reasons, c.leftOut);
    }
    const DataCheck blank = reportOf(tableOf("customer,date,amount,status\na,2026-01-05,10,paid\nb,2026-01-06,20,\n"))
                                .dataCheck;
    EXPECT_EQ(blank.rowMeaning.blankStatus, 1u);
    const DataCheck unused =
        reportOf(tableOf("customer,date,amount,subscription_id\na,2026-01-05,10,\n")).dataCheck;
    EXPECT_EQ(unused.rowMeaning.recurringUnused, "subscription_id");
}

TEST(RowMeaning, ARunInWhichNothingCountsSaysWhy) {
    struct Case {
        std::string csv;
        const char* message;
    };
    const std::string header = "customer,date,amount,status\n";
    const Case cases[] = {
        {header + "a,2026-01-05,10,Pending\nb,2026-01-06,20,pending\nc,2026-01-07,30,Pending\n",
         "All 3 payments are Pending: none went through."},
        {header + "a,2026-01-05,10,Pending\n", "The only payment is Pending: it did not go through."},
        {header + "a,2026-01-05,10,queued\nb,2026-01-06,20,queued\n",
         "All 2 payments have the status \u201cqueued\u201d, which does not say they went through."},
        {header + "a,2026-01-05,10,Pending\nb,2026-01-06,20,Failed\nc,,30,paid\nd,2026-01-07,5,voided\n",
         "None of the 4 rows counts: 3 have statuses that say they did not go through (Pending, Failed, voided), "
         "1 has no date."},
        {"customer,date,amount,kind\n"
         "a,2026-01-05,10,refund\nb,2026-01-06,20,refund\nc,2026-01-06,20,refund\nd,,20,sale\n",
         "None of the 4 rows counts: 3 are of the type \u201crefund\u201d, no sale, 1 has no date."},
        {"customer,date,amount,livemode\na,2026-01-05,10,false\nb,2026-01-06,20,false\n",
         "All 2 payments were made in test mode: no money moved."},
        {"customer,date,amount,recurring\na,2026-01-05,10,no\nb,2026-01-06,20,one-time\n",
         "All 2 payments are one-off sales, which are no recurring revenue."},
        // Gumroad writes the recurrence of every subscription sale: a blank one is a product sold once.
        {"Purchase ID,Purchase Email,Sale Price ($),Purchase Date,Recurrence\n"
         "p1,a@x.io,5.00,1/5/2026,\np2,b@x.io,9.00,1/6/2026,\n",
         "All 2 payments are one-off sales, which are no recurring revenue."},
        // Only dates and amounts: the message of a file without payments.
        {"customer,date,amount\na,,10\nb,2026-01-06,-20\n", "No payments with a valid date and amount were found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        // A status column of unknown values is chosen by hand: its cells hold no word of a status.
        const NothingCounted nothing =
            nothingCounted(c.csv, c.csv.starts_with(header) ? OptionValues{{"status", "status"}} : OptionValues{});
        EXPECT_EQ(nothing.message(), c.message);
        EXPECT_EQ(nothing.dataCheck.rowsUsed, 0u);
        EXPECT_FALSE(nothing.dataCheck.columns.empty()) << "the check names the columns it read";
    }
    // Named values are cut short and kept on one line.
    const NothingCounted hostile = nothingCounted(
        header + "a,2026-01-05,10,\"Pen\nding " + std::string(300, 'x') + "\"\n", {{"status", "status"}});
    EXPECT_EQ(hostile.message().find('\n'), std::string::npos);
    EXPECT_LT(hostile.message().size(), 400u);
}

}  // namespace
}  // namespace tallyrise

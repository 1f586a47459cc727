/*
 * Checks how known export files are recognised and what the analysis then makes of them. Fixture
 * files are read from disk, loaded as tables and matched to a layout, and the column given to each
 * role is compared with a table of expected roles. That table is used in both directions: from
 * fixtures to layouts, and from the list of layouts back to fixtures, so a layout without a
 * fixture fails. The later tests mostly map the options automatically, run the whole analysis and
 * look at its data check, or at the error for a file that holds no payments per customer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "analysis/column_mapping.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/column_roles.hpp"
#include "analysis/export_layouts.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"
#include "cell_text.hpp"

namespace tallyrise {
namespace {

using Roles = std::map<std::string, std::string>;  // role name -> column key

// Binary mode hands the loader the file's own bytes, with line ends and encoding untouched. The
// name must exist under layouts: a stream that did not open reads as an empty string here, without
// an error of its own.
LoadedTablePtr layoutFixture(const std::string& name) {
    std::ifstream in(std::string(TALLYRISE_FIXTURES) + "/layouts/" + name, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<const LoadedTable>(loadTableFile(bytes, name));
}

// Turns the recognised columns into a map, so comparing them does not depend on the order they
// were found in. One column may serve several roles, as purchaseemail is both customer and email
// for Gumroad. If a role came twice, the later column would replace the earlier one.
Roles rolesOf(const ColumnRecognition& recognition) {
    Roles roles;
    for (const RoleColumn& column : recognition.columns) roles[std::string(columnRoleName(column.role))] = column.key;
    return roles;
}

// The expected roles are compared as a whole map, so a role that is recognised but not listed
// fails just like a missing one. Columns are given by key, not by header: "Customer ID" has the
// key customerid, and letters outside ASCII drop out, which is why the German currency column is
// whrung.
struct LayoutCase {
    const char* file;
    // Name and language together identify a layout: "PayPal activity download" exists in en, de,
    // es and fr. Several fixtures may point to the same pair, as the two French ones do with their
    // different headers for the gross amount.
    const char* layout;
    const char* language;
    Roles roles;  // every role with a column; empty for a file of no payments per customer
};

// One fixture per layout: the export's real header row over a few rows of
// made-up data. Each names every role the layout must give a column.
const LayoutCase kLayoutCases[] = {
    {"stripe-payments.csv", "Stripe payments export", "en",
     {{"customer", "customerid"}, {"date", "createdutc"}, {"amount", "convertedamount"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customerdescription"}, {"currency", "convertedcurrency"},
      {"recurring", "invoiceid"}, {"refunded", "convertedamountrefunded"}, {"mode", "mode"}}},
    {"stripe-unified-payments.csv", "Stripe payments export", "en",
     {{"customer", "customerid"}, {"date", "createddateutc"}, {"amount", "convertedamount"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customerdescription"}, {"currency", "convertedcurrency"},
      {"recurring", "invoiceid"}, {"refunded", "convertedamountrefunded"}}},
    {"stripe-invoices.csv", "Stripe invoices export", "en",
     {{"customer", "customer"}, {"date", "dateutc"}, {"amount", "amountpaid"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customername"}, {"currency", "currency"},
      {"recurring", "subscription"}}},
    {"stripe-subscriptions.csv", "Stripe subscriptions export", "en", {}},
    {"stripe-customers.csv", "Stripe customers export", "en", {}},
    {"paypal-activity-en.csv", "PayPal activity download", "en",
     {{"customer", "fromemailaddress"}, {"date", "date"}, {"amount", "gross"}, {"status", "status"},
      {"email", "fromemailaddress"}, {"name", "name"}, {"currency", "currency"}, {"rowType", "type"}}},
    {"paypal-activity-de.csv", "PayPal activity download", "de",
     {{"customer", "absenderemailadresse"}, {"date", "datum"}, {"amount", "brutto"}, {"status", "status"},
      {"email", "absenderemailadresse"}, {"name", "name"}, {"currency", "whrung"}, {"rowType", "typ"}}},
    {"paypal-activity-es.csv", "PayPal activity download", "es",
     {{"customer", "correoelectrnicodelremitente"}, {"date", "fecha"}, {"amount", "bruto"}, {"status", "estado"},
      {"email", "correoelectrnicodelremitente"}, {"name", "nombre"}, {"currency", "divisa"}, {"rowType", "tipo"}}},
    {"paypal-activity-fr.csv", "PayPal activity download", "fr",
     {{"customer", "deladresseemail"}, {"date", "date"}, {"amount", "brut"}, {"status", "tat"},
      {"email", "deladresseemail"}, {"name", "nom"}, {"currency", "devise"}, {"rowType", "type"}}},
    {"paypal-activity-fr-older.csv", "PayPal activity download", "fr",
     {{"customer", "deladresseemail"}, {"date", "date"}, {"amount", "avantcommission"}, {"status", "tat"},
      {"email", "deladresseemail"}, {"name", "nom"}, {"currency", "devise"}, {"rowType", "type"}}},
    {"paypal-activity-short.csv", "PayPal activity download (amounts only)", "en",
     {{"customer", "name"}, {"date", "date"}, {"amount", "amount"}, {"status", "status"}, {"name", "name"},
      {"currency", "currency"}, {"rowType", "type"}}},
    {"paypal-statement-en.csv", "PayPal statement", "en",
     {{"customer", "fromemailaddress"}, {"date", "date"}, {"amount", "gross"}, {"email", "fromemailaddress"},
      {"name", "name"}, {"currency", "currency"}, {"rowType", "description"}}},
    {"paypal-statement-de.csv", "PayPal statement", "de",
     {{"customer", "absenderemailadresse"}, {"date", "datum"}, {"amount", "brutto"},
      {"email", "absenderemailadresse"}, {"name", "name"}, {"currency", "whrung"}, {"rowType", "beschreibung"}}},
    {"paypal-statement-es.csv", "PayPal statement", "es",
     {{"customer", "correoelectrnicodelremitente"}, {"date", "fecha"}, {"amount", "bruto"},
      {"email", "correoelectrnicodelremitente"}, {"name", "nombre"}, {"currency", "divisa"},
      {"rowType", "descripcin"}}},
    {"paypal-statement-fr.csv", "PayPal statement", "fr",
     {{"customer", "deladresseemail"}, {"date", "date"}, {"amount", "brut"}, {"email", "deladresseemail"},
      {"name", "nom"}, {"currency", "devise"}, {"rowType", "description"}}},
    {"paddle-classic-transactions.csv", "Paddle transactions export (classic)", "en",
     {{"customer", "customeremail"}, {"date", "date"}, {"amount", "balancegross"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customername"}, {"currency", "balancecurrency"},
      {"recurring", "subscriptionid"}}},
    {"paddle-billing-transactions.csv", "Paddle transactions export", "en",
     {{"customer", "customerid"}, {"date", "billedat"}, {"amount", "grandtotal"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customername"}, {"currency", "currency"}, {"rowType", "origin"},
      {"recurring", "subscriptionid"}}},
    {"chargebee-invoices.csv", "Chargebee invoices export", "en",
     {{"customer", "customerid"}, {"date", "paidon"}, {"amount", "amountpaid"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customercompany"}, {"currency", "currency"},
      {"recurring", "subscriptionid"}}},
    {"chargebee-transactions.csv", "Chargebee transactions export", "en",
     {{"customer", "customerid"}, {"date", "date"}, {"amount", "amount"}, {"status", "status"},
      {"email", "customeremail"}, {"currency", "currency"}, {"rowType", "type"}, {"recurring", "subscriptionid"}}},
    {"recurly-transactions.csv", "Recurly transactions export", "en",
     {{"customer", "accountcode"}, {"date", "transactiondate"}, {"amount", "amount"},
      {"status", "transactionstatus"}, {"email", "accountemail"}, {"name", "accountcompany"},
      {"currency", "currency"}, {"rowType", "transactiontype"}, {"recurring", "subscriptionid"}}},
    {"braintree-transactions.csv", "Braintree transactions export", "en",
     {{"customer", "customerid"}, {"date", "settlementdate"}, {"amount", "amountsubmittedforsettlement"},
      {"status", "transactionstatus"}, {"email", "customeremail"}, {"name", "customercompany"},
      {"currency", "currencyisocode"}, {"rowType", "transactiontype"}, {"recurring", "subscriptionid"},
      {"refunded", "refundedtransactionid"}}},
    {"gumroad-sales.csv", "Gumroad sales export", "en",
     {{"customer", "purchaseemail"}, {"date", "purchasedate"}, {"amount", "saleprice"}, {"interval", "recurrence"},
      {"email", "purchaseemail"}, {"name", "buyername"}, {"recurring", "recurrence"},
      {"refunded", "fullyrefunded"}}},
    {"lemonsqueezy-orders.csv", "Lemon Squeezy orders export", "en",
     {{"customer", "customeremail"}, {"date", "createdat"}, {"amount", "totalusd"}, {"status", "status"},
      {"email", "customeremail"}, {"name", "customername"}, {"refunded", "refunded"}}},
    {"shopify-orders.csv", "Shopify orders export", "en",
     {{"customer", "email"}, {"date", "paidat"}, {"amount", "total"}, {"status", "financialstatus"},
      {"email", "email"}, {"name", "billingname"}, {"currency", "currency"}, {"refunded", "refundedamount"},
      {"recurring", "tags"}}},
    {"appstore-subscriber.txt", "App Store subscriber report", "en",
     {{"customer", "subscriberid"}, {"date", "eventdate"}, {"amount", "customerprice"},
      {"interval", "standardsubscriptionduration"}, {"currency", "customercurrency"}, {"refunded", "refund"}}},
    {"appstore-sales-summary.txt", "App Store sales summary", "en", {}},
    {"appstore-subscription.txt", "App Store subscription report", "en", {}},
    {"googleplay-earnings.csv", "Google Play earnings report", "en",
     {{"customer", "description"}, {"date", "transactiondate"}, {"amount", "amountmerchantcurrency"},
      {"interval", "baseplanid"}, {"currency", "merchantcurrency"}, {"rowType", "transactiontype"},
      {"refunded", "refundtype"}}},
    {"googleplay-sales.csv", "Google Play sales report", "en",
     {{"customer", "ordernumber"}, {"date", "orderchargeddate"}, {"amount", "chargedamount"},
      {"interval", "baseplanid"}, {"status", "financialstatus"}, {"currency", "currencyofsale"}}},
    {"invoiceninja-payments.csv", "Invoice Ninja payments export", "en",
     {{"customer", "client"}, {"date", "paymentdate"}, {"amount", "amount"}, {"status", "status"},
      {"email", "contactemail"}, {"currency", "currency"}}},
    {"invoiceninja-invoices.csv", "Invoice Ninja invoices export", "en",
     {{"customer", "clientname"}, {"date", "invoicedate"}, {"amount", "amount"}, {"status", "status"},
      {"name", "clientname"}, {"currency", "currency"}}},
    {"invoiceninja-v4-invoices.csv", "Invoice Ninja invoices export (v4)", "en",
     {{"customer", "client"}, {"date", "invoicedate"}, {"amount", "paid"}, {"status", "status"}, {"email", "email"}}},
    {"invoiceninja-v4-payments.csv", "Invoice Ninja payments export (v4)", "en",
     {{"customer", "client"}, {"date", "date"}, {"amount", "amount"}}},
    {"invoiceninja-v4-recurring.csv", "Invoice Ninja recurring invoices export (v4)", "en", {}},
    {"invoice2go-invoices.csv", "Invoice2go invoices export", "en",
     {{"customer", "name"}, {"date", "datepaid"}, {"amount", "amountpaidamount"}, {"status", "documentstatus"},
      {"email", "emailrecipient"}, {"currency", "currencycode"}}},
    {"invoicely-invoices.csv", "Invoicely invoices export", "en",
     {{"customer", "client"}, {"date", "date"}, {"amount", "total"}, {"status", "status"}}},
    {"appstore-financial.txt", "App Store financial report", "en", {}},
    {"braintree-fee-report.csv", "Braintree transaction fee report", "en", {}},
    {"stripe-application-fees.csv", "Stripe application fees export", "en", {}},
    {"wave-transactions.csv", "Wave accounting transactions export", "en", {}},
    {"zoho-payments.csv", "Zoho Invoice payments export", "en",
     {{"customer", "customerid"}, {"date", "date"}, {"amount", "amount"}, {"status", "status"}, {"email", "email"},
      {"name", "customername"}, {"currency", "currencycode"}}},
    {"zoho-invoices.csv", "Zoho Invoice invoices export", "en",
     {{"customer", "customerid"}, {"date", "invoicedate"}, {"amount", "total"}, {"status", "invoicestatus"},
      {"name", "customername"}, {"currency", "currencycode"}}},
    {"freshbooks-invoices.csv", "FreshBooks invoices export", "en",
     {{"customer", "clientname"}, {"date", "datepaid"}, {"amount", "amountpaid"}, {"status", "invoicestatus"},
      {"email", "email"}, {"name", "clientname"}, {"currency", "currency"}}},
    {"freshbooks-payments.csv", "FreshBooks payments export", "en",
     {{"customer", "client"}, {"date", "date"}, {"amount", "amount"}, {"currency", "currency"}}},
    {"wave-invoices.csv", "Wave invoices export", "en",
     {{"customer", "customer"}, {"date", "invoicedate"}, {"amount", "amountpaid"}, {"status", "status"},
      {"email", "customeremail"}, {"currency", "currency"}}},
};

TEST(ExportLayouts, EachFixtureIsRecognisedWithTheColumnOfEveryRole) {
    for (const LayoutCase& c : kLayoutCases) {
        // Adds the file name to every failure in this round of the loop; the expectations below do
        // not print it themselves.
        SCOPED_TRACE(c.file);
        const LoadedTablePtr table = layoutFixture(c.file);
        const ColumnRecognition recognition = recognizeColumns(*table, tallyriseTool().options);
        // ASSERT rather than EXPECT, because the next lines read through this pointer. An
        // unrecognised file therefore ends the test, and the cases after it are not run.
        ASSERT_NE(recognition.layout, nullptr);
        EXPECT_EQ(recognition.layout->name, c.layout);
        EXPECT_EQ(recognition.layout->language, c.language);
        // For a file without payments per customer the expected map is empty, so here the layout
        // must be found and yet give no column to a role.
        EXPECT_EQ(rolesOf(recognition), c.roles);
    }
}

// Guards additions to the list of layouts: a new entry needs a fixture in the table above, a
// signature, and either all three required roles or none of them.
TEST(ExportLayouts, EveryLayoutHasAFixtureAndASignatureOfItsOwnHeaders) {
    // Keyed by name and language, so fixtures of the same layout fall together; the two Stripe
    // payments files make one entry. The views point into string literals and stay valid.
    std::set<std::pair<std::string_view, std::string_view>> covered;
    for (const LayoutCase& c : kLayoutCases) covered.emplace(c.layout, c.language);
    for (const ExportLayout& layout : exportLayouts()) {
        SCOPED_TRACE(std::string(layout.name) + " " + std::string(layout.language));
        EXPECT_TRUE(covered.contains({layout.name, layout.language}));
        // The check looks at the first slot alone, so a signature has to be filled from the front.
        EXPECT_FALSE(layout.signature[0].empty());
        // A layout of payments names the three required roles; the others name none.
        const auto names = [&](ColumnRole role) {
            // A slot counts only when it has a header, so one left without a header is not taken
            // for a column, whatever role it holds.
            return std::any_of(std::begin(layout.columns), std::end(layout.columns),
                               [&](const LayoutColumn& column) { return column.role == role && !column.header.empty(); });
        };
        // An empty notPayments marks a layout of payments. The comparisons below use this flag as
        // the expected value, so they work both ways: a payments layout fails when it lacks one of
        // the three roles, and another layout fails when it names one.
        const bool payments = layout.notPayments.empty();
        EXPECT_EQ(names(ColumnRole::customer), payments);
        EXPECT_EQ(names(ColumnRole::date), payments);
        EXPECT_EQ(names(ColumnRole::amount), payments);
    }
}

// Runs the same steps as a real analysis and returns the message instead of throwing. Only
// AnalysisError becomes text; another exception passes through and fails the test. The mapping
// stands outside the try, so an error raised there is not mistaken for the message of the
// analysis.
std::string analysisError(const LoadedTablePtr& table) {
    OptionValues options;
    // Starts from empty options, as if nothing had been chosen by hand. The table goes under the
    // same "pay" name in both calls, so that the mapped columns belong to the table being
    // analysed.
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    try {
        tallyriseTool().analyze({{"pay", table}}, options);
    } catch (const AnalysisError& error) {
        return error.what();
    }
    // Reached when the analysis succeeds. The text begins unlike the expected messages, so an
    // analysis that wrongly goes through fails the comparison.
    return "no error";
}

TEST(ExportLayouts, AFileWithoutPaymentsPerCustomerIsNamedNotGuessed) {
    // rfind with position 0 tries the start of the message alone: it gives 0 when the message
    // begins with this text and npos otherwise. The wording after that start can change without
    // breaking the test.
    EXPECT_EQ(analysisError(layoutFixture("appstore-sales-summary.txt")).rfind("This is an App Store sales summary", 0), 0u);
    EXPECT_EQ(analysisError(layoutFixture("stripe-subscriptions.csv")).rfind("This is a subscriptions list", 0), 0u);
    EXPECT_EQ(analysisError(layoutFixture("stripe-customers.csv")).rfind("This is a customers list", 0), 0u);
}

// Takes the same path as analysisError, but lets an exception out, which the test framework
// reports as a failure. The mapping has to come first, because analyze works from the options it
// fills.
AnalysisReport reportOf(const LoadedTablePtr& table) {
    OptionValues options;
    autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, options);
    return tallyriseTool().analyze({{"pay", table}}, options);
}

TEST(ExportLayouts, TheDataCheckNamesTheLayoutAndWhyEachColumnWasTaken) {
    const DataCheck check = reportOf(layoutFixture("stripe-payments.csv")).dataCheck;
    EXPECT_EQ(check.layout, "Stripe payments export");
    // front() on an empty vector is undefined, so the test must stop here if no column was
    // reported.
    ASSERT_FALSE(check.columns.empty());
    // The customer column is expected first in the list. The entry holds the role, the key, the
    // header as the file spells it and the reason; knownLayout says that the layout gave the
    // column, not a guess from its header or values.
    EXPECT_EQ(check.columns.front(), (ColumnUse{"customer", "customerid", "Customer ID", ColumnReason::knownLayout}));
}

TEST(ExportLayouts, AGuestPaymentIsNamedByItsEmail) {
    // Two of the four Stripe rows have no customer id, only an e-mail; one of
    // them failed and is left out by its status.
    const AnalysisReport report = reportOf(layoutFixture("stripe-payments.csv"));
    // Of the two rows without an id one failed, which leaves 2 - 1 = 1. The count thus covers rows
    // that are kept by their status, not every row that lacks an id.
    EXPECT_EQ(report.dataCheck.customerFallbackRows, 1u);
    EXPECT_EQ(report.dataCheck.customerFallbackHeader, "Customer Email");
    // A row named by its e-mail must not be counted as blank as well; the two counts exclude each
    // other.
    EXPECT_EQ(report.dataCheck.blankCustomer, 0u);
    // A title that opens with the customer's name would begin with a space if that name were
    // empty, so this catches a guest whose e-mail did not reach the findings.
    for (const Finding& finding : report.findings) EXPECT_NE(findingTitle(finding).front(), ' ');
}

// An empty list means there is nothing to warn of. The currency column has to belong to the amount
// column: the layouts pair convertedamount with convertedcurrency and amountmerchantcurrency with
// merchantcurrency. Taking the buyer's currency for either would list two currencies for amounts
// that are all in one.
TEST(ExportLayouts, TheCurrencyWarningReadsTheCurrencyOfTheChosenAmount) {
    // Buyers paid in BRL and INR; the merchant amounts are all in USD.
    EXPECT_TRUE(reportOf(layoutFixture("googleplay-earnings.csv")).dataCheck.currencies.empty());
    // Stripe's converted amounts are in one currency though charged in two.
    EXPECT_TRUE(reportOf(layoutFixture("stripe-payments.csv")).dataCheck.currencies.empty());
    // Google Play's sales report has no amount in one currency: the warning stands.
    EXPECT_EQ(reportOf(layoutFixture("googleplay-sales.csv")).dataCheck.currencies.size(), 2u);
}

// This export puts text above its header row. Taking its first line for the header would lose the
// column names and with them the layout, so the loader has to find the real header and remember
// how many lines it passed over.
TEST(ExportLayouts, TitleLinesAboveTheHeaderAreSkippedAndCounted) {
    const LoadedTablePtr table = layoutFixture("invoiceninja-payments.csv");
    EXPECT_EQ(table->linesAboveHeader(), 3u);
    EXPECT_EQ(table->headers().front(), "Client");
    // Neither the title lines nor the header count as rows.
    EXPECT_EQ(table->rowCount(), 3u);
    // Row numbers refer to the file and start at 1, so that a reported row can be found there: 3
    // skipped lines + 1 header line + 1 = 5 for the first row of data.
    EXPECT_EQ(table->fileRow(0), 5u);  // the header is line 4 of the file
    // The loader's count has to arrive unchanged in the data check, where the reader of the report
    // sees it.
    EXPECT_EQ(reportOf(table).dataCheck.skippedLines, 3u);
}

}  // namespace
}  // namespace tallyrise

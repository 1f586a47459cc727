/*
 * Checks how the columns of a payment CSV are matched to the tool's options, from folding the
 * header text up to choosing the customer, date, amount, interval and status columns. Tables are
 * written inline as text and go through the real loader, and mappings are compared by column key,
 * which is the folded header, so the later tests depend on the folding that the first one pins
 * down. The rest show that cells can overrule a header match, that the quick e-mail check agrees
 * with the full one, that a choice carries its reason, and that headers in many languages map
 * alike.
 */
#include <gtest/gtest.h>

#include "analysis/column_evidence.hpp"
#include "analysis/column_mapping.hpp"
#include "analysis/column_roles.hpp"
#include "analysis/header_folding.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"

namespace tallyrise {
namespace {

// Goes through the table loader instead of building a table by hand, so keys such as "planname"
// for "plan_name" come from real header text. The shared pointer to a const table is the form the
// mapping takes.
LoadedTablePtr tableOf(const std::string& csv) {
    return std::make_shared<const LoadedTable>(loadTableFile(csv, "t.csv"));
}

// Starts from empty option values, so whatever comes back was put there by the mapping and not by
// a preset. An option for which no column was taken comes back as an entry with an empty string,
// not as a missing entry, and the expected maps have to list it that way.
OptionValues mapped(const std::string& csv) {
    OptionValues values;
    autoMapOptionValues(tallyriseTool().options, {{"pay", tableOf(csv)}}, values);
    return values;
}

// Two headers that differ only in case, accents, spacing or punctuation must end up as the same
// key. Letters may expand, as the sharp s does to "ss", and digits stay, as in "amount1". Currency
// signs, brackets and underscores drop out, while Chinese and Cyrillic letters are kept, since
// stripping them would leave such headers with few or no characters to match.
TEST(FoldHeaderText, FoldsCaseAndAccentsAndKeepsLettersOfEveryScript) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"  Customer ID ", "customerid"},
        {"Montant (\u20AC)", "montant"},
        {"\u00C9ch\u00E9ance", "echeance"},
        {"Correo electr\u00F3nico del remitente", "correoelectronicodelremitente"},
        {"W\u00E4hrung", "wahrung"},
        {"Stra\u00DFe", "strasse"},
        {"\u00C6ble \u00D8re", "aebleore"},
        {"M\u00DC\u015ETER\u0130", "musteri"},   // Turkish capital dotted I
        {"Ng\u00E0y thanh to\u00E1n", "ngaythanhtoan"},
        {"\u5BA2\u6237 ID", "\u5BA2\u6237id"},
        {"\u0421\u0443\u043C\u043C\u0430, \u20BD", "\u0441\u0443\u043C\u043C\u0430"},
        {"\uFF21\uFF4D\uFF4F\uFF55\uFF4E\uFF54\uFF11", "amount1"},  // full-width
        {"plan_name", "planname"},
        {"\u212A", "k"},
    };
    // The trace prints the input text, since a failed comparison of two folded strings would not
    // show which header they came from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(foldHeaderText(c.text), c.expected);
    }
}

// Files of no known layout whose first header match is plainly wrong for the
// cells under it: each gets the column a finance user would take.
TEST(RecognizeColumns, MendsAGuessThatTheCellsShowPlainlyWrong) {
    const struct {
        const char* name;
        std::string csv;
        // Lists all five options, with "" for one that must stay open. That way a case about the
        // amount also fails when the mapping wrongly fills the interval or status.
        OptionValues expected;
    } cases[] = {
        {"a fee amount beside the price",
         "Purchase Email,Purchase Date,PayPal Fee Amount,Sale Price\n"
         "a@x.io,2026-01-05,0.64,10.00\nb@x.io,2026-01-06,0.70,12.00\na@x.io,2026-02-05,0.64,10.00",
         {{"customer", "purchaseemail"}, {"date", "purchasedate"}, {"amount", "saleprice"}, {"interval", ""},
          {"status", ""}}},
        {"a discount amount beside the total",
         "Email,Created at,Discount Amount,Total\n"
         "a@x.io,2026-01-05,0.00,35.00\nb@x.io,2026-01-06,5.00,30.00\na@x.io,2026-02-05,0.00,35.00",
         {{"customer", "email"}, {"date", "createdat"}, {"amount", "total"}, {"interval", ""}, {"status", ""}}},
        {"a shipping amount beside the gross",
         "Payer,Date,Shipping and Handling Amount,Gross\n"
         "ann,2026-01-05,0.00,19.00\nbob,2026-01-06,0.00,25.00\nann,2026-02-05,0.00,19.00",
         {{"customer", "payer"}, {"date", "date"}, {"amount", "gross"}, {"interval", ""}, {"status", ""}}},
        {"a column of currency codes",
         "Customer,Date,Net Currency,Total\nacme,2026-01-05,EUR,10\nbolt,2026-01-06,USD,12\nacme,2026-02-05,EUR,10",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "total"}, {"interval", ""}, {"status", ""}}},
        {"a net amount beside the gross",
         "Customer,Date,Net,Gross\nacme,2026-01-05,9.40,10\nbolt,2026-01-06,11.30,12\nacme,2026-02-05,9.40,10",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "gross"}, {"interval", ""}, {"status", ""}}},
        {"an order id is not the customer",
         "Id,Email,Created at,Total\n1001,a@x.io,2026-01-05,10\n1002,b@x.io,2026-01-06,12\n1003,a@x.io,2026-02-05,10",
         {{"customer", "email"}, {"date", "createdat"}, {"amount", "total"}, {"interval", ""}, {"status", ""}}},
        {"a customer number new on every row",
         "Customer Number,Date,Amount,Customer Email\n"
         "5001,2026-01-05,10,a@x.io\n5002,2026-01-06,12,b@x.io\n5003,2026-02-05,10,a@x.io",
         {{"customer", "customeremail"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""},
          {"status", ""}}},
        {"one account on every row",
         "Company Account,Shopper Reference,Creation Date,Gross Credit (GC)\n"
         "Acme,s-1,2026-01-05,10\nAcme,s-2,2026-01-06,12\nAcme,s-1,2026-02-05,10",
         {{"customer", "shopperreference"}, {"date", "creationdate"}, {"amount", "grosscreditgc"},
          {"interval", ""}, {"status", ""}}},
        {"a currency is not the customer",
         "Customer Currency,Subscriber ID,Event Date,Customer Price\n"
         "EUR,3001,2026-01-05,4.99\nUSD,3002,2026-01-06,5.99\nEUR,3001,2026-02-05,4.99",
         {{"customer", "subscriberid"}, {"date", "eventdate"}, {"amount", "customerprice"}, {"interval", ""},
          {"status", ""}}},
        {"a date column of no dates",
         "Customer,Date Range,Created,Amount\nacme,Q1,2026-01-05,10\nbolt,Q1,2026-01-06,12\nacme,Q1,2026-02-05,10",
         {{"customer", "customer"}, {"date", "created"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"a period start is no interval",
         "Customer,Date,Amount,Period Start\n"
         "acme,2026-01-05,10,2026-01-01\nbolt,2026-01-06,120,2026-01-01\nacme,2026-02-05,10,2026-02-01",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"a billing period of numbers is no interval",
         "Customer,Date,Amount,Billing Period\nacme,2026-01-05,10,1\nbolt,2026-01-06,120,12\nacme,2026-02-05,10,1",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"a plan name that names the interval, after a period start",
         "customer,date,amount,period_start,plan_name\n"
         "acme,2026-01-05,10,2026-01-01,basic monthly\nbolt,2026-01-06,120,2026-01-01,pro annual",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", "planname"},
          {"status", ""}}},
        {"a late fee's frequency is no billing interval",
         "Customer,Date,Amount,LateFee Frequency,Billing Frequency\n"
         "acme,2026-01-05,10,Every Month,monthly\nbolt,2026-01-06,120,Every Month,yearly",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", "billingfrequency"},
          {"status", ""}}},
        {"a late fee's frequency alone leaves the interval open",
         "Customer,Date,Amount,LateFee Frequency\nacme,2026-01-05,10,Every Month\nbolt,2026-01-06,120,Every Month",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"a plan name without an interval word",
         "customer,date,amount,plan\nacme,2026-01-05,10,Pro\nbolt,2026-01-06,120,Team",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"an address state is no payment status",
         "Customer,Date,Amount,State\nacme,2026-01-05,10,CA\nbolt,2026-01-06,12,NY\nacme,2026-02-05,10,CA",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"a payment status stays",
         "Customer,Date,Amount,State\nacme,2026-01-05,10,paid\nbolt,2026-01-06,12,failed",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", "state"}}},
        {"nothing fits better: the first match stays",
         "Customer,Date,Fee Amount\nacme,2026-01-05,0.64\nbolt,2026-01-06,0.70",
         {{"customer", "customer"}, {"date", "date"}, {"amount", "feeamount"}, {"interval", ""}, {"status", ""}}},
    };
    // The last case guards the other direction: "Fee Amount" is a poor amount column, but no other
    // column holds amounts, so the header match has to stand and the option must not be emptied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapped(c.csv), c.expected);
    }
}

// The e-mail check counts addresses alone; it must agree with the full look
// at a column's cells, blanks, near-addresses and the rows it reads included.
TEST(MostlyEmails, AgreesWithTheFullLookAtCells) {
    // Builds 300 rows of which the first 130 hold "none" and the other 170 an address. Over the
    // whole column addresses would win with 170 of 300, yet the expected answer is false, which
    // holds only if the check stops early. Any limit up to 260 rows sees at most 130 addresses in
    // 260, and half is not enough.
    std::string late = "Email\n";
    for (int r = 0; r < 300; ++r) late += r < 130 ? "none\n" : "a@x.io\n";
    const struct {
        const char* name;
        std::string csv;
        // True needs more than half of the filled cells to be addresses. Two of four is false,
        // while in the case with blanks two of three filled cells is true, although the column has
        // five rows. A column with nothing filled is false.
        bool expected;
    } cases[] = {
        {"addresses", "Email,N\na@x.io,1\nb@x.io,2\n", true},
        {"half", "Email,N\na@x.io,1\nb,2\nb@x.io,3\nc,4\n", false},
        {"blanks do not count", "Email,N\na@x.io,1\n,2\n,3\nb@x.io,4\nc,5\n", true},
        {"near addresses", "Email,N\na@xio,1\n@x.io,2\na b@x.io,3\n", false},
        {"no filled cells", "Email,N\n,1\n,2\n", false},
        {"only the first rows", late, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedTablePtr table = tableOf(c.csv);
        // The fixed expectation comes first because the comparison after it would also pass if
        // both ways of checking were wrong in the same manner.
        EXPECT_EQ(mostlyEmails(*table, 0), c.expected);
        // Ties the quick check to the general one for the e-mail role. Whoever changes the
        // threshold, the address rule or the number of rows read in one of them has to change the
        // other as well.
        EXPECT_EQ(mostlyEmails(*table, 0), cellsSuit(ColumnRole::email, lookAtCells(*table, 0)));
    }
}

// The first customer cell is blank on purpose: it gives the e-mail column a use as a fallback,
// while the filled second cell keeps "Customer" a usable customer column.
TEST(RecognizeColumns, SaysWhyEachColumnWasTaken) {
    const LoadedTablePtr table = tableOf(
        "Customer,Date,PayPal Fee Amount,Sale Price,Customer Email\n"
        ",2026-01-05,0.64,10.00,a@x.io\nbolt,2026-01-06,0.70,12.00,b@x.io");
    const ColumnRecognition recognition = recognizeColumns(*table, tallyriseTool().options);
    // These headers belong to no known layout, so the choices below come from headers and cells
    // and not from a fixed layout.
    EXPECT_EQ(recognition.layout, nullptr);
    // One blank among two cells is not enough to overrule the header, so the reason stays the
    // header match.
    EXPECT_EQ(recognition.column(ColumnRole::customer)->reason, ColumnReason::header);
    // "PayPal Fee Amount" has the word amount in its header, but "Sale Price" is taken, and the
    // reason has to name the cells as what decided it.
    EXPECT_EQ(*recognition.column(ColumnRole::amount),
              (RoleColumn{ColumnRole::amount, "saleprice", ColumnReason::cells}));
    EXPECT_EQ(recognition.column(ColumnRole::email)->key, "customeremail");
    // Columns are counted from zero: 0 is "Customer", the column passed in, and 4 is "Customer
    // Email", the one that can stand in where the customer cell is blank.
    EXPECT_EQ(customerFallbackColumn(*table, 0), 4u);
}

// The same five columns headed in each language of the interface: customer,
// payment date, amount, billing interval and status, in that order.
TEST(RecognizeColumns, ReadsHeadersInEveryLanguageOfTheInterface) {
    // Neighbouring literals join into one header line, so a comma inside the quotes separates CSV
    // columns and a comma outside them ends the array entry. Dropping an outer comma would fuse
    // two languages into one line. A new language needs its five headers in the order given above,
    // because the expectation goes by position.
    const char* headerLines[] = {
        "customer,payment date,amount,billing interval,status",
        "\u0627\u0644\u0639\u0645\u064A\u0644,\u062A\u0627\u0631\u064A\u062E \u0627\u0644\u062F\u0641\u0639,"
        "\u0627\u0644\u0645\u0628\u0644\u063A,\u0641\u062A\u0631\u0629 \u0627\u0644\u0641\u0648\u062A\u0631\u0629,"
        "\u0627\u0644\u062D\u0627\u0644\u0629",  // ar
        "\u0997\u09CD\u09B0\u09BE\u09B9\u0995,\u09AA\u09C7\u09AE\u09C7\u09A8\u09CD\u099F\u09C7\u09B0 "
        "\u09A4\u09BE\u09B0\u09BF\u0996,\u09AA\u09B0\u09BF\u09AE\u09BE\u09A3,\u09AC\u09BF\u09B2\u09BF\u0982 "
        "\u09AC\u09CD\u09AF\u09AC\u09A7\u09BE\u09A8,\u09B8\u09CD\u099F\u09CD\u09AF\u09BE\u099F\u09BE\u09B8",  // bn
        "Kunde,Zahlungsdatum,Betrag,Abrechnungsintervall,Status",
        "Cliente,Fecha de pago,Importe,Intervalo de facturaci\u00F3n,Estado",
        "Client,Date de paiement,Montant,P\u00E9riodicit\u00E9 de facturation,Statut",
        "\u0917\u094D\u0930\u093E\u0939\u0915,\u092D\u0941\u0917\u0924\u093E\u0928 \u0915\u0940 "
        "\u0924\u093E\u0930\u0940\u0916,\u0930\u093E\u0936\u093F,\u092C\u093F\u0932\u093F\u0902\u0917 "
        "\u0905\u0902\u0924\u0930\u093E\u0932,\u0938\u094D\u0925\u093F\u0924\u093F",  // hi
        "Pelanggan,Tanggal pembayaran,Jumlah,Interval penagihan,Status",
        "\u9867\u5BA2,\u652F\u6255\u65E5,\u91D1\u984D,\u8ACB\u6C42\u9593\u9694,\u30B9\u30C6\u30FC\u30BF\u30B9",
        "\uACE0\uAC1D,\uACB0\uC81C\uC77C,\uAE08\uC561,\uACB0\uC81C \uC8FC\uAE30,\uC0C1\uD0DC",
        "Cliente,Data do pagamento,Valor,Intervalo de cobran\u00E7a,Status",
        "\u041A\u043B\u0438\u0435\u043D\u0442,\u0414\u0430\u0442\u0430 \u043F\u043B\u0430\u0442\u0435\u0436\u0430,"
        "\u0421\u0443\u043C\u043C\u0430,\u041F\u0435\u0440\u0438\u043E\u0434 \u043E\u043F\u043B\u0430\u0442\u044B,"
        "\u0421\u0442\u0430\u0442\u0443\u0441",
        "Mteja,Tarehe ya malipo,Kiasi,Kipindi cha malipo,Hali",
        "M\u00FC\u015Fteri,\u00D6deme tarihi,Tutar,Faturaland\u0131rma aral\u0131\u011F\u0131,Durum",
        "\u06A9\u0633\u0679\u0645\u0631,\u0627\u062F\u0627\u0626\u06CC\u06AF\u06CC \u06A9\u06CC "
        "\u062A\u0627\u0631\u06CC\u062E,\u0631\u0642\u0645,\u0628\u0644\u0646\u06AF \u06A9\u0627 "
        "\u0648\u0642\u0641\u06C1,\u062D\u06CC\u062B\u06CC\u062A",  // ur
        "Kh\u00E1ch h\u00E0ng,Ng\u00E0y thanh to\u00E1n,S\u1ED1 ti\u1EC1n,Chu k\u1EF3 thanh to\u00E1n,"
        "Tr\u1EA1ng th\u00E1i",
        "\u5BA2\u6237,\u4ED8\u6B3E\u65E5\u671F,\u91D1\u989D,\u8BA1\u8D39\u5468\u671F,\u72B6\u6001",
    };
    for (const char* headerLine : headerLines) {
        SCOPED_TRACE(headerLine);
        // The same two rows stand under each header line, with cells that suit their roles:
        // "month" and "year" for the interval, "paid" and "failed" for the status. Unfitting cells
        // could make the mapping turn a column down, and the test would no longer be about the
        // headers.
        const LoadedTablePtr table = tableOf(std::string(headerLine) +
                                             "\nacme,2026-01-05,10,month,paid\nbolt,2026-01-06,120,year,failed");
        OptionValues values;
        autoMapOptionValues(tallyriseTool().options, {{"pay", table}}, values);
        // The keys are read from the table instead of written out, so the expectation only says
        // which position goes with which option and does not repeat the folding of each script.
        const auto& keys = table->keys();
        EXPECT_EQ(values, (OptionValues{{"customer", keys[0]}, {"date", keys[1]}, {"amount", keys[2]},
                                        {"interval", keys[3]}, {"status", keys[4]}}));
    }
}

}  // namespace
}  // namespace tallyrise

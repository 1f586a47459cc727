/*
 * Checks how table columns are guessed for the tool's options, from the order of the keys up to
 * the filled option values. CSV text goes through the real loader, so the expected strings are the
 * keys it derives from the headers, such as "createdutc" for "Created (UTC)". The first tests
 * cover key order and alias matching on their own; the later ones run autoMapOptionValues with the
 * tool's own options and check what is filled, kept or cleared.
 */
#include <gtest/gtest.h>

#include "analysis/column_mapping.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/load_table.hpp"

namespace tallyrise {
namespace {

using Keys = std::vector<std::string>;

LoadedTablePtr tableOf(const std::string& csv) {
    return std::make_shared<const LoadedTable>(loadTableFile(csv, "t.csv"));
}

// The order is part of what is tested: an earlier alias wins over a later one, wherever their
// columns stand in the table.
const Keys kCustomerAliases = {"customer", "customer id", "email", "account"};

// Only plain decimal numbers up to 4294967294 count as indices and sort by value, so "10" follows
// "2". "01", with its leading zero, and 4294967295, one past the limit, stay among the other keys,
// which keep their given order.
TEST(OrderColumnKeys, PutsArrayIndicesFirstByValue) {
    const struct {
        Keys keys;
        Keys expected;
    } cases[] = {
        {{"1", "10", "2", "total"}, {"1", "2", "10", "total"}},
        {{"b", "0", "a", "7"}, {"0", "7", "b", "a"}},
        {{"01", "1", "4294967295", "4294967294", "12345678901"},
         {"1", "4294967294", "01", "4294967295", "12345678901"}},
        {{"column1", "amount_2"}, {"column1", "amount_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        EXPECT_EQ(orderColumnKeys(c.keys), c.expected);
    }
}

// The best match of the preferred alias followed by the aliases, as a column
// option is guessed; "" for none.
std::string firstMatch(const LoadedTable& table, const std::string& preferred, Keys aliases) {
    // The preferred alias may now appear twice, as "customer" does with kCustomerAliases; the
    // repeat comes later and cannot change the front match.
    aliases.insert(aliases.begin(), preferred);
    const Keys found = matchAliases(table, aliases);
    return found.empty() ? std::string() : found.front();
}

// Each alias is tried on all columns before the next one. For "total,net" the alias "net" comes
// before "total", so the second column wins. Containment works both ways: "customer" lies inside
// "customerid", and the key "plan", having four characters, is found inside the alias "plan
// interval".
TEST(MatchAliases, TriesTheExactAliasThenContainmentWithAliasesOutermost) {
    const struct {
        const char* headerLine;
        std::string preferred;
        Keys aliases;
        const char* expected;
    } cases[] = {
        {"Customer ID,Customer", "customer", kCustomerAliases, "customer"},
        {"Customer,Customer ID", "customer", kCustomerAliases, "customer"},
        {"id,Created (UTC),Amount,Customer ID", "customer", kCustomerAliases, "customerid"},
        {"id,Created (UTC),Amount,Customer ID", "date", {"date", "created", "paid at", "payment date"}, "createdutc"},
        {"Billing Email,Account Name", "customer", kCustomerAliases, "billingemail"},
        {"total,net", "amount", {"amount", "net", "total", "paid"}, "net"},
        {"10,2,1", "1", {"1"}, "1"},
        {"12,1", "x", {"x", "1"}, "1"},  // "1" comes before "12" in key order
        {"\u5BA2\u6237,x", "column", {"column"}, "column1"},
        {"x,y", "interval", {"interval", "plan interval", "billing period", "period"}, ""},
        // Keys under four characters match only an alias they hold: "a" and
        // "Id" lie inside too many aliases.
        {"a,b", "interval", {"interval"}, ""},
        {"Id,Email", "customer", kCustomerAliases, "email"},
        {"plan,x", "interval", {"interval", "plan interval"}, "plan"},
        // Headers are compared folded, so accented letters count.
        {"R\u00E9f\u00E9rence,\u00C9ch\u00E9ance", "echeance", {"echeance"}, "chance"},
        {"Correo electr\u00F3nico", "customer", {"correo"}, "correoelectrnico"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headerLine);
        // The single data cell lies under the first header only; the other columns have to match
        // without a value.
        const LoadedTablePtr table = tableOf(std::string(c.headerLine) + "\n1");
        EXPECT_EQ(firstMatch(*table, c.preferred, c.aliases), c.expected);
    }
    // A blank line between the header and the first row must not hide the column.
    EXPECT_EQ(firstMatch(*tableOf("customer\n"
                                   "\n"
                                   "x"),
                          "customer", kCustomerAliases),
              "customer");
}

TEST(MatchAliases, ListsEveryMatchingColumnOnceBestFirst) {
    const LoadedTablePtr table = tableOf("Net,Total Amount,Amount,Gross\n1,2,3,4");
    // "amount" takes its exact column, then "totalamount" by containment, before "net" gets its
    // turn. "total" would find "totalamount" again, but a column already listed is not repeated.
    EXPECT_EQ(matchAliases(*table, {"amount", "net", "total", "gross"}),
              (Keys{"amount", "totalamount", "net", "gross"}));
    EXPECT_EQ(matchAliases(*tableOf("x\n1"), {"amount"}), Keys{});
}

// Loads the CSV as the "pay" table and returns the values after mapping; whatever is passed in
// stands for choices made earlier.
OptionValues mapped(const std::string& csv, OptionValues values = {}) {
    const TableMap tables{{"pay", tableOf(csv)}};
    autoMapOptionValues(tallyriseTool().options, tables, values);
    return values;
}

// An option without a matching column is still written, as an empty string, so each expected map
// names all five options. An earlier choice survives only while its column exists: "email" is kept
// although "customer" would match better, whereas "gone" is cleared because nothing resembles an
// interval.
TEST(AutoMapOptionValues, FillsTheColumnOptionsOfTheTool) {
    const struct {
        const char* name;
        std::string csv;
        OptionValues before;
        OptionValues expected;
    } cases[] = {
        {"sample", tallyriseTool().slots[0].sampleCsv, {},
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", "interval"}, {"status", ""}}},
        {"billing export", "id,Created (UTC),Amount,Customer ID\n1,2,3,4", {},
         {{"customer", "customerid"}, {"date", "createdutc"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"a chosen column that still exists survives",
         "Customer,Email,Date,Amount\na,b,c,d",
         {{"customer", "email"}, {"interval", "gone"}},
         {{"customer", "email"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""}, {"status", ""}}},
        {"nothing resembles a customer", "when,value\n1,2", {},
         {{"customer", ""}, {"date", ""}, {"amount", ""}, {"interval", ""}, {"status", ""}}},
        {"an interval found by containment",
         "Plan Interval,Paid,Date\nyear,1,2", {},
         {{"customer", ""}, {"date", "date"}, {"amount", "paid"}, {"interval", "planinterval"}, {"status", ""}}},
        {"a status column by containment",
         "Customer,Date,Amount,Payment Status\na,b,c,paid", {},
         {{"customer", "customer"}, {"date", "date"}, {"amount", "amount"}, {"interval", ""},
          {"status", "paymentstatus"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole map is compared, so an unexpected extra option fails the case too.
        EXPECT_EQ(mapped(c.csv, c.before), c.expected);
    }
}

TEST(AutoMapOptionValues, ClearsEveryOptionForATableWithoutRows) {
    // The only row under the header holds a single space and does not count as data. Three more
    // headers equal option names, as "customer" does, yet none is mapped, and the earlier "old" is
    // cleared as well.
    const TableMap tables{{"pay", std::make_shared<const LoadedTable>(buildLoadedTable(
                                      {{"customer", "date", "amount", "interval"}, {" "}}, "t.xlsx", "Sheet1"))}};
    OptionValues values{{"date", "old"}};
    autoMapOptionValues(tallyriseTool().options, tables, values);
    EXPECT_EQ(values, (OptionValues{{"customer", ""}, {"date", ""}, {"amount", ""}, {"interval", ""}, {"status", ""}}));
}

TEST(AutoMapOptionValues, LeavesOptionsWithoutATableAlone) {
    // With no table at all, unlike a table without rows, the earlier choice stays and no empty
    // entries are added for the other options.
    OptionValues values{{"customer", "kept"}};
    autoMapOptionValues(tallyriseTool().options, {}, values);
    EXPECT_EQ(values, (OptionValues{{"customer", "kept"}}));
}

}  // namespace
}  // namespace tallyrise

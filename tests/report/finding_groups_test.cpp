// Gathering per-customer findings: the threshold, the order of singles and
// groups, the total of the amounts and what is never gathered.
#include <gtest/gtest.h>

#include "report/finding_groups.hpp"

#include "analysis/number_format.hpp"
#include "cell_text.hpp"

using namespace tallyrise;

namespace {

using test::stoppedPaying;

// Builds lists of findings and checks how groupFindings divides them into singles and groups, both
// of which name findings by their position in the input. The helpers make the two kinds that
// matter: stopped customers, which may be gathered, and general findings, which may not. Where the
// order of display matters, entries() is read from the result to see groups and singles merged
// into one sequence.
Finding stopped(const std::string& customer, std::optional<Cell> amount, Severity severity = Severity::medium) {
    return stoppedPaying(customer, std::move(amount), severity);
}

Finding general(const std::string& title) { return test::generalFinding(Severity::high, title, "detail"); }

// The general finding takes position 0, so the customers are at 1 to count, which is why the
// expected members start at 1.
std::vector<Finding> withStopped(std::size_t count) {
    std::vector<Finding> findings{general("Revenue churn is high")};
    for (std::size_t i = 0; i < count; ++i) findings.push_back(stopped("c" + std::to_string(i), Cell::money(10)));
    return findings;
}

TEST(GroupFindings, MoreThanFiveOfAKindMakeOneGroup) {
    const GroupedFindings five = groupFindings(withStopped(5));
    EXPECT_TRUE(five.groups.empty());
    EXPECT_EQ(five.singles, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));

    const GroupedFindings six = groupFindings(withStopped(6));
    // Stops the test here if no group was made, since groups[0] would then be read out of bounds.
    ASSERT_EQ(six.groups.size(), 1u);
    EXPECT_EQ(six.groups[0].title, "6 customers stopped paying");
    EXPECT_EQ(six.groups[0].total, "60.00");
    EXPECT_EQ(six.groups[0].members, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(six.singles, (std::vector<std::size_t>{0}));
}

TEST(GroupFindings, GeneralFindingsStayOnTheirOwnHoweverMany) {
    std::vector<Finding> findings;
    // Eight alike would be past the threshold if this kind were gathered.
    for (int i = 0; i < 8; ++i) findings.push_back(general("Same"));
    const GroupedFindings grouped = groupFindings(findings);
    EXPECT_TRUE(grouped.groups.empty());
    EXPECT_EQ(grouped.singles.size(), 8u);
}

TEST(GroupFindings, TheGroupStandsWhereItsFirstMemberStood) {
    std::vector<Finding> findings{stopped("a", Cell::money(1)), general("x")};
    // With "a" these make six, just enough for a group. They stand at 2 to 6, after "x" at 1, and
    // "y" follows at 7.
    for (const char* customer : {"b", "c", "d", "e", "f"}) findings.push_back(stopped(customer, Cell::money(1)));
    findings.push_back(general("y"));
    const GroupedFindings grouped = groupFindings(findings);
    ASSERT_EQ(grouped.groups.size(), 1u);
    EXPECT_EQ(grouped.groups[0].members, (std::vector<std::size_t>{0, 2, 3, 4, 5, 6}));
    // In an entry the first value is the group's index, or nullopt for a single, and the second is
    // a position in findings.
    EXPECT_EQ(grouped.entries(), (std::vector<FindingEntry>{{0, 0}, {std::nullopt, 1}, {std::nullopt, 7}}));
}

TEST(GroupFindings, TotalsInCentsAndWeighsTheHighestSeverity) {
    std::vector<Finding> findings;
    // 0.10 + 0.20 is 0.30 exactly when added as cents; an amount counts as
    // shown, so 0.004 adds nothing.
    for (const double amount : {0.1, 0.2, 1000000.05, 0.0, 0.004}) findings.push_back(stopped("a", Cell::money(amount)));
    // The only high one is sixth of seven, so taking the severity of the first or last member
    // would fail. Five of the seven share customer "a", so the threshold counts findings, not
    // distinct customers.
    findings.push_back(stopped("b", std::nullopt, Severity::high));          // counts as zero
    findings.push_back(stopped("c", Cell::money(kNotGiven), Severity::low));  // counts as zero
    const GroupedFindings grouped = groupFindings(findings);
    ASSERT_EQ(grouped.groups.size(), 1u);
    EXPECT_EQ(grouped.groups[0].total, "1,000,000.35");
    EXPECT_EQ(grouped.groups[0].severity, Severity::high);
    EXPECT_TRUE(grouped.singles.empty());
    EXPECT_EQ(grouped.entries(), (std::vector<FindingEntry>{{0, 0}}));
}

TEST(GroupFindings, AmountsWhoseCentsPassADoubleAreAddedAsTheyStand) {
    // 7 x 2e307 is a finite sum, but 2e307 x 100 cents is not.
    std::vector<Finding> findings;
    for (int n = 0; n < 7; ++n) findings.push_back(stopped("a", Cell::money(2e307)));
    const std::string total = cellText(groupFindings(findings).groups.at(0).total);
    // Only the lengths are compared, because seven rounded additions need not give the same digits
    // as the literal 1.4e308.
    EXPECT_EQ(total.size(), formatMoney(1.4e308).size()) << total;  // 309 digits, 102 separators
    // Past the largest double there is no figure to give.
    findings.push_back(stopped("b", Cell::money(1.7e308)));
    // 1.4e308 + 1.7e308 is 3.1e308, above the limit of about 1.8e308. The group itself remains and
    // only its total becomes the dash.
    EXPECT_EQ(groupFindings(findings).groups.at(0).total, "-");
}

TEST(GroupFindings, NoFindingsNoEntries) {
    // An empty input is valid, and entries() may be called on its result.
    const GroupedFindings grouped = groupFindings({});
    EXPECT_TRUE(grouped.groups.empty());
    EXPECT_TRUE(grouped.entries().empty());
}

}  // namespace

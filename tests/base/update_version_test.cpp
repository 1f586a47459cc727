// The version rule of the update check, against the running version 1.0.3.
#include <gtest/gtest.h>

#include <string_view>

#include "base/update_version.hpp"

namespace {

struct Case {
    std::string_view candidate;
    bool newer;
};

constexpr Case kCases[] = {
    {"1.0.4", true},
    {"1.0.3", false},
    {"1.0.3+5", false},   // a build number is a fourth part
    {"1.0.3.1", false},   // so is any fourth part
    {"1.0.10", true},     // numbers, not texts
    {"1.1", true},        // missing parts are 0
    {"2", true},
    {"1.0.4+7", true},
    {"1..4", true},       // an empty part is 0, the rest still count
    {"1.0.2", false},
    {"0.9.9", false},
    {"v1.0.4", false},    // "v1" is not a number: 0.0.4
    {"1.0.4-beta", false},  // "4-beta" is not a number: 1.0.0
    {"-1.0.4", false},
    {" 1.0.4", false},    // the caller trims; inner white space is not a number
    {"1.0.99999999999999999999", false},  // too large for a number: 0
    {"", false},
    {"garbage", false},
    {"<html>", false},
};

TEST(IsNewerVersion, ComparesTheFirstThreeNumberParts) {
    for (const Case& c : kCases)
        EXPECT_EQ(tallyrise::isNewerVersion(c.candidate, "1.0.3"), c.newer) << "candidate \"" << c.candidate << '"';
}

TEST(IsNewerVersion, ReadsTheRunningVersionByTheSameRule) {
    EXPECT_TRUE(tallyrise::isNewerVersion("1.10", "1.9.9"));
    EXPECT_FALSE(tallyrise::isNewerVersion("1.0.3", "1.0.3+4"));
    EXPECT_TRUE(tallyrise::isNewerVersion("0.0.1", "garbage"));
}

// What reaches the dialog: only the leading number, and only when it is newer
// by itself too. Whatever else the server sent stays off the screen.
TEST(OfferedVersion, IsTheLeadingNumberWhenNewer) {
    struct Offer {
        std::string_view text;
        std::string_view offered;
    };
    constexpr Offer kOffers[] = {
        {"1.0.4", "1.0.4"},
        {"1.0.4+7", "1.0.4+7"},
        {"1.0.4+7.2 (nightly)", "1.0.4+7.2"},
        {"1.1", "1.1"},
        {"2", "2"},
        {"2.<img src=\"http://example.test/pixel.png\"><a href=x>y</a>", "2"},
        {"2.0.0<b>", "2.0.0"},
        {"1.0.4.9", "1.0.4"},     // a fourth part is not shown, as it does not count
        {"1.0.4+", "1.0.4"},      // a "+" without a build
        {"1.0.3", ""},
        {"1.0.3+5", ""},
        {"v1.0.4", ""},
        {"<b>2</b>", ""},
        {"1..4", ""},             // newer by the rule, but its number "1" is not
        {"", ""},
    };
    for (const Offer& offer : kOffers)
        EXPECT_EQ(tallyrise::offeredVersion(offer.text, "1.0.3"), offer.offered) << "text \"" << offer.text << '"';
}

}  // namespace

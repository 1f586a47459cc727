// Temporary file names: two writers in one process never get the same name,
// even from different threads, and every name has the short fixed form that
// leaves room beside a target whose own name is near the length limit.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "report/temporary_name.hpp"

using namespace tallyrise;

TEST(TemporaryFileName, NamesFromManyThreadsNeverRepeatAndKeepTheirForm) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5000;
    std::vector<std::vector<std::string>> names(kThreads);
    std::vector<std::thread> threads;
    for (auto& own : names)
        threads.emplace_back([&own] {
            for (int i = 0; i < kPerThread; ++i) own.push_back(temporaryFileName());
        });
    for (auto& thread : threads) thread.join();

    const std::regex form(R"(\.tallyrise-[0-9a-f]{16}\.tmp)");
    std::set<std::string> distinct;
    for (const auto& own : names)
        for (const auto& name : own) {
            EXPECT_TRUE(std::regex_match(name, form)) << name;
            distinct.insert(name);
        }
    EXPECT_EQ(distinct.size(), std::size_t(kThreads * kPerThread));
}

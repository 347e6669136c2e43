// The unique-name generator: prefix, number range, and no name handed out twice.
#include "host/scene/unique_name.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "host/binding/host_globals.h"

namespace {

TEST(UniqueName, IsThePrefixAndANumberFrom1To50Million) {
    std::regex form("Light([1-9][0-9]*)");
    for (int i = 0; i < 1000; ++i) {
        std::string name = host::UniqueName("Light");
        std::smatch number;
        ASSERT_TRUE(std::regex_match(name, number, form)) << name;
        long value = std::stol(number[1]);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 50'000'000);
    }
}

TEST(UniqueName, NeverHandsOutANameTwiceAndRecordsEachOne) {
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        std::string name = host::UniqueName("Node");
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(binding::Globals().usedNames.count(name), 1u);
    }
}

TEST(UniqueName, SkipsNamesThatSomeoneElseMarkedUsed) {
    // Marks the first 100,000 numbers of a prefix used: 10,000 free draws would hit about 20 of them.
    auto& used = binding::Globals().usedNames;
    for (int number = 1; number <= 100'000; ++number) used.insert("Taken" + std::to_string(number));
    for (int i = 0; i < 10'000; ++i) {
        std::string name = host::UniqueName("Taken");
        ASSERT_GT(std::stol(name.substr(5)), 100'000) << name;
    }
}

}  // namespace

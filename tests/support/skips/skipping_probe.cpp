// A GoogleTest program with one case that passes and one that skips, for the test of the skip rule.
#include <gtest/gtest.h>

TEST(SkippingProbe, Passes) { EXPECT_EQ(2 + 2, 4); }

TEST(SkippingProbe, Skips) { GTEST_SKIP() << "needs what this machine lacks"; }

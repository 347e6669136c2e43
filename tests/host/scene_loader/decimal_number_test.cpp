// Numbers of scene descriptions: the decimal prefix of the text, everything else 0.
#include "host/scene_loader/decimal_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Leading whitespace and a sign are accepted, an exponent counts only with digits after it, and
// reading stops at the first other character. Hex, inf and nan read as 0. A value too large gives
// infinity of its sign and one too small gives 0, so 3.4028236e38, just past the largest float,
// gives infinity.
TEST(DecimalNumber, ReadsTheLongestDecimalPrefixAndNothingElse) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1.5", 1.5f},
        {" \t-2.5e1m", -25},
        {"+3", 3},
        {".5", 0.5f},
        {"5.", 5},
        {"2E-1x", static_cast<float>(0.2)},
        {"12 34", 12},
        {"1,5", 1},
        {"1e", 1},
        {"1e+", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"-.e3", 0},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e999", std::numeric_limits<float>::infinity()},
        {"-1e999", -std::numeric_limits<float>::infinity()},
        {"1e-999", 0},
        {"3.4028236e38", std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) EXPECT_EQ(host::ReadDecimalNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace

/*
 * Checks conversions between doubles, ints and text at their edges: halves, overflow, text that is
 * only partly a number, and the switch to exponents.
 */
#include "platform/Numbers.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

// Adding a half and rounding down would turn 0.49999999999999994 into 1, as the sum itself rounds
// to 1. Values beyond an int wrap modulo 2^32, so 4294967301, which is 2^32 + 5, gives 5.
TEST(Numbers, RoundsHalvesUpwardAndTruncatesAnythingToAnInt) {
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(2.5), 3);
    EXPECT_EQ(roundToInt(0.49999999999999994), 0);
    EXPECT_EQ(toInt(-1.9), -1);
    EXPECT_EQ(toInt(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt(4294967301.0), 5);
    EXPECT_EQ(toInt(1e300), 0);
}

TEST(Numbers, ReadsOnlyWholeTextsThatAreNumbers) {
    // Blank text counts as 0, and numbers too large or too small for a double become infinity or
    // 0.
    const std::pair<const char*, double> numbers[] = {
        {" \n", 0},    {"\t12.5 ", 12.5},        {"-.5", -0.5},       {"+3.", 3},   {"1e3", 1000},
        {"0xFf", 255}, {"-Infinity", -INFINITE}, {"1e999", INFINITE}, {"1e-999", 0}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(parseNumber(text), number) << text;
    for (const char* text : {"-", ".", "--1", "+-1", "1,5", "12 ft", "1e", "0x", "0x1.8", "inf"})
        EXPECT_THAT(parseNumber(text), testing::IsNan()) << text;
}

TEST(Numbers, WritesTheShortestText) {
    // The digits are the fewest that read back as the same double, which is why 0.1 + 0.2 needs
    // seventeen.
    const std::pair<double, const char*> cases[] = {{-0.0, "0"},           {12, "12"},
                                                    {0.1, "0.1"},          {0.1 + 0.2, "0.30000000000000004"},
                                                    {100000, "100000"},    {0.000001, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},    {1e21, "1e+21"},
                                                    {NOT_A_NUMBER, "NaN"}, {-INFINITE, "-Infinity"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
}

} // namespace
} // namespace platform

/*
 * Compares the text that FloatText and FixedText make of single-precision values with literal
 * strings, mostly from tables whose failing row prints its float.
 */
#include <gtest/gtest.h>

#include "engine/math/NumberText.h"

namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberText, GeneralFloatFormHasSevenSignificantDigitsAndNoTrailingZeros) {
    const FloatCase cases[] = {
        {2.4999998f, "2.5"}, {2.0f, "2"},          {119.97222f, "119.9722"}, {-0.0f, "0"},
        {0.1f, "0.1"},       {1e-5f, "1E-05"},     {1.4901161e-08f, "1.490116E-08"},
        {185.0f, "185"},     {-2.7777e-2f, "-0.027777"}, {12345678.0f, "1.234568E+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FloatText(c.value).view(), c.text) << c.value;
}

TEST(NumberText, OneDecimalRoundsHalvesAwayFromZeroAndDropsTheSignOfZero) {
    // 0.25f is exact in binary, so it is a true half and shows the rounding direction: 0.3, not
    // 0.2.
    const FloatCase cases[] = {
        {2.0000002f, "2.0"}, {1.1f, "1.1"}, {0.25f, "0.3"}, {-0.25f, "-0.3"}, {-7.5e-8f, "0.0"},
        {9.96f, "10.0"},     {0.0f, "0.0"}, {1.0f, "1.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FixedText(c.value, 1).view(), c.text) << c.value;
}

TEST(NumberText, SensitivityStepsInSinglePrecisionReachTwoPointZeroZeroZeroZeroZeroTwo) {
    float v = 1.0f;
    // Every addition rounds to float, so the error must build up step by step; 1.0f + 1.0f would
    // give exactly 2.
    for (int i = 0; i < 10; ++i) v += 0.1f;
    EXPECT_EQ(v, 2.0000002f);
    EXPECT_EQ(engine::FixedText(v, 1).view(), "2.0");
}

}  // namespace

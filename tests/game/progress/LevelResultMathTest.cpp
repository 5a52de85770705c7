#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/progress/Player.h"

namespace {

TEST(LevelResult, StarBandsAre32BitThresholdsOfTheStartValue) {
    struct Case {
        float start, left;
        int stars;
    } cases[] = {
        {120, 90, 5},   {120, 89.9f, 4}, {120, 72, 4}, {120, 71.9f, 3}, {120, 60, 3}, {120, 59.9f, 2},
        {120, 36, 2},   {120, 35.9f, 1}, {120, 0, 1},
        // 0.6 x 100 in single precision is 60.0000038, and 0.3 x 100 is 30.0000019.
        {100, 60, 3},   {100, 30, 1},
        {0, 0, 5},      {0, 12, 5},      {120, -0.02f, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(StarsForTimeLeft(c.left, c.start), c.stars) << c.start << " " << c.left;
}

TEST(LevelResult, EarningsFollowTheWorkedTable) {
    struct Case {
        float left;
        int kills, level;
        float xp;
        int money;
    } cases[] = {
        {60, 2, 1, 185, 362},
        {0, 0, 1, 2, 5},  // a countdown that ran out counts as one second
        {120.5f, 0, 10, 391, 867},
        {30, 5, 3, 122, 248},
        {-0.3f, 0, 1, 2, 5},
    };
    for (const auto& c : cases) {
        const DeliveryEarnings e = EarningsFor(c.left, c.kills, c.level);
        EXPECT_EQ(e.xp, c.xp) << c.left;
        EXPECT_EQ(e.money, c.money) << c.left;
    }
}

// Kills or a countdown far past anything a level gives once made the int conversions
// overflow (a negative total saved); the results stop at the int limit instead.
TEST(LevelResult, EarningsAndTotalsStopAtTheirLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const DeliveryEarnings e = EarningsFor(86400.0f, kMax, 999);
    EXPECT_EQ(e.money, kMax);
    EXPECT_GT(e.xp, 0.0f);
    EXPECT_EQ(e.xp, std::trunc(e.xp));

    struct Case {
        float value;
        int expected;
    } conversions[] = {{2.9f, 2}, {-2.9f, -2}, {3e9f, kMax}, {-3e9f, kMin}, {2147483648.0f, kMax}, {NAN, 0}};
    for (const auto& c : conversions) EXPECT_EQ(SaturatingInt(c.value), c.expected) << c.value;

    EXPECT_EQ(SaturatingAdd(kMax - 5, 10), kMax);
    EXPECT_EQ(SaturatingAdd(kMin + 5, -10), kMin);
    EXPECT_EQ(SaturatingAdd(362, 185), 547);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<float>::max(), 3e38f), std::numeric_limits<float>::max());
    EXPECT_EQ(SaturatingAdd(185.0f, 2.0f), 187.0f);
}

}  // namespace

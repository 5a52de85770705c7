/*
 * Pins down the conventions of the engine's math helpers: axis directions, the order of Euler
 * angles, rounding, and how rotations are blended. Rotations are mostly checked by turning a
 * vector and comparing the result, because a quaternion and its negative describe the same
 * rotation but differ in their numbers.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace {

using engine::Quat::Euler;
using engine::Quat::EulerAngles;

::testing::AssertionResult Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    // Every component must lie within eps; on failure both vectors are printed.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

TEST(Euler, YawNinetyFacesRightAndPositivePitchLooksDown) {
    // Forward is +Z and right is +X. A pitch of 30 gives y = -sin 30 = -0.5 and z = cos 30 =
    // 0.866.
    EXPECT_TRUE(Near(Euler(0, 90, 0) * glm::vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(Near(Euler(30, 0, 0) * glm::vec3(0, 0, 1), {0, -0.5f, 0.8660254f}));
}

TEST(Euler, AnglesApplyZThenXThenY) {
    // Roll first, then pitch, then yaw: the yaw is applied last, about the world's up.
    const glm::quat q = Euler(20, 30, 40);
    // In a quaternion product the rightmost factor turns the vector first.
    const glm::quat composed = Euler(0, 30, 0) * Euler(20, 0, 0) * Euler(0, 0, 40);
    EXPECT_TRUE(Near(q * glm::vec3(1, 2, 3), composed * glm::vec3(1, 2, 3)));
}

TEST(Euler, AnglesReadBackInZeroToThreeSixty) {
    // Negative angles come back with 360 added: -10 as 350 and -45 as 315.
    const glm::vec3 cases[] = {{20, 30, 40}, {-10, -90, 0}, {0, 359.5f, 0}, {80, 200, 10}, {0, 0, -45}};
    const glm::vec3 expected[] = {{20, 30, 40}, {350, 270, 0}, {0, 359.5f, 0}, {80, 200, 10}, {0, 0, 315}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        glm::vec3 e = EulerAngles(Euler(cases[i]));
        EXPECT_TRUE(Near(e, expected[i], 2e-3f)) << i;
        for (int k = 0; k < 3; ++k) {
            // Near allows an error on either side, so -0.001 for 0 would pass it; the range checks
            // refuse that.
            EXPECT_GE(e[k], 0.0f);
            EXPECT_LT(e[k], 360.0f);
        }
    }
}

TEST(MathHelpers, EngineSemantics) {
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(engine::Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(engine::Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(engine::Mathf::RoundToInt(-2.5f), -2);
    EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(10, 190), 180);  // wrapped into (-180, 180]
    // A vector this short counts as zero instead of being scaled up to unit length.
    EXPECT_EQ(engine::Vec::Normalized(glm::vec3(9e-6f, 0, 0)), glm::vec3(0));
    EXPECT_TRUE(Near(engine::Quat::LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    const glm::quat from = engine::Quat::identity(), to = Euler(0, 90, 0);
    EXPECT_NEAR(engine::Quat::Angle(from, engine::Quat::RotateTowards(from, to, 30)), 30, 1e-3);
    // Just 5 degrees remain, fewer than the 30 allowed, so the result must be exactly the target
    // without overshoot.
    EXPECT_EQ(engine::Quat::RotateTowards(Euler(0, 85, 0), to, 30), to);
    float vel = 0;
    float x = 0;
    // The velocity is carried from call to call. 200 steps of 0.02 s make 4 s, many times the
    // smoothing time of 0.12.
    for (int i = 0; i < 200; ++i) x = engine::Mathf::SmoothDamp(x, 10, vel, 0.12f, engine::Mathf::Infinity, 0.02f);
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(MathHelpers, SlerpTurnsTheShortWayAndBlendsNearlyEqualRotationsLinearly) {
    using engine::Quat::Slerp;
    const glm::vec3 ahead(0, 0, 1);
    // The last row is 0.001 degrees apart, where the sine that slerp divides by is almost zero.
    struct Case {
        glm::quat a, b;
        float t;
        float yaw;  // of the result
    } cases[] = {
        {Euler(0, 0, 0), Euler(0, 90, 0), 0.5f, 45},
        {Euler(0, 0, 0), -Euler(0, 90, 0), 0.5f, 45},   // the same end, written the long way round
        {Euler(0, 350, 0), Euler(0, 10, 0), 0.5f, 0},   // across north, not through south
        {Euler(0, 0, 0), Euler(0, 90, 0), 2.0f, 90},    // t is clamped
        {Euler(0, 30, 0), Euler(0, 30.001f, 0), 0.5f, 30.0005f},
    };
    for (const auto& c : cases) {
        const glm::vec3 d = Slerp(c.a, c.b, c.t) * ahead;
        // The blend must stay a unit quaternion, or it would scale the vectors it turns.
        EXPECT_NEAR(glm::length(Slerp(c.a, c.b, c.t)), 1.0f, 1e-6f);
        EXPECT_TRUE(Near(d, Euler(0, c.yaw, 0) * ahead, 1e-5f)) << c.yaw;
    }
}

}  // namespace

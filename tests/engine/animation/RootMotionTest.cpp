// Root motion and target matching.
#include <glm/geometric.hpp>

#include "AnimatorFixture.h"
#include "engine/math/Quat.h"

namespace courier::test {
namespace {

using engine::Animator;
using engine::AvatarTarget;
using engine::MatchTargetWeightMask;

// Positions are in metres. This is the tolerance for a matched part, while motion from the
// animation alone is held to 1e-4.
constexpr float kMillimetre = 0.001f;

// Compares the length of the difference, not each axis. The bound is inclusive, so a tolerance of
// 0 demands exactly equal positions.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// The right hand of Reach and ReachOut, from the root, at normalized time t.
glm::vec3 ReachHand(float t) { return glm::vec3(0.3f, 1.0f + 0.4f * t, 0.2f + 0.4f * t); }

class RootMotionTest : public AnimatorFixture {
protected:
    // Returns the live transform. A position needed later must be copied before the next step.
    engine::Transform& Place(std::string_view name) { return Find("/" + std::string(name)).transform(); }
    // Steps until layer 0 of `a` is at or past normalized time `t`.
    void StepTo(Animator& a, float t) {
        // Stops on the first frame at or past t, so it can overshoot by up to one frame, about
        // 0.028 of the one-second Reach. A failed ASSERT leaves only this function and the calling
        // test goes on.
        ASSERT_TRUE(StepUntil([&] { return a.GetCurrentAnimatorStateInfo(0).normalizedTime >= t; }, 200));
    }
};

TEST_F(RootMotionTest, AStatesRootMotionMovesAndTurnsTheObjectInItsOwnAxes) {
    LoadAnimated(MakeController(), {"Mover", "Still", "Turner"});
    Place("Mover").SetPosition({2.0f, 0.0f, 3.0f});
    Place("Mover").SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    Place("Still").SetPosition({2.0f, 0.0f, 3.0f});
    // Starts at the same place and plays the same state as Mover, so root motion is the only cause
    // of a difference.
    Anim("Still").applyRootMotion = false;
    Anim("Mover").Play("Reach");
    Anim("Still").Play("Reach");
    Anim("Turner").Play("Turn");
    Step(18);  // half way
    // Reach moves its root by (0, 0.5, 1) in a pass. Facing +x, half of that turns into 0.5 along
    // x and 0.25 up, so (2, 0, 3) becomes (2.5, 0.25, 3).
    ExpectNear(Place("Mover").position(), {2.5f, 0.25f, 3.0f}, 1e-4f, "half way");
    Step(22);  // past the end (Reach then goes on into Idle, which has no root motion)
    // 40 frames are 1.11 s, yet exactly one pass of motion may be added: the time past the end
    // must contribute nothing.
    ExpectNear(Place("Mover").position(), {3.0f, 0.5f, 3.0f}, 1e-4f, "at the end");
    ExpectNear(Place("Still").position(), {2.0f, 0.0f, 3.0f}, 0.0f, "without root motion");
    ExpectNear(Place("Turner").forward(), {1.0f, 0.0f, 0.0f}, 1e-4f, "turned a quarter to the right");
    // Body parts follow the object: Idle's left foot is the rest pose's, turned with it.
    ExpectNear(Anim("Mover").GetBodyPartPosition(AvatarTarget::LeftFoot), glm::vec3(3.0f, 0.5f, 3.0f + 0.1f), 1e-4f,
               "left foot");
    ExpectNear(Anim("Mover").GetBodyPartPosition(AvatarTarget::Root), Place("Mover").position(), 0.0f, "root");
}

TEST_F(RootMotionTest, AMatchBringsThePartToTheTargetExactlyAtTheTargetTime) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.Play("Reach");
    const glm::vec3 target(0.5f, 2.0f, 1.5f);
    a.MatchTarget(target, engine::Quat::identity(), AvatarTarget::RightHand, MatchTargetWeightMask{}, 0.2f, 0.6f);
    EXPECT_TRUE(a.isMatchingTarget());
    // The first frame past 0.19 is the seventh, at 7/36 = 0.194, which is still before the match
    // starts at 0.2.
    StepTo(a, 0.19f);
    ExpectNear(Place("Hero").position(), glm::vec3(0.0f, 0.5f, 1.0f) * a.GetCurrentAnimatorStateInfo(0).normalizedTime,
               1e-4f, "before the start the animation alone moves the root");
    float lastDistance = glm::length(a.GetBodyPartPosition(AvatarTarget::RightHand) - target);
    // The hand is about 1.33 m away here, so the match has a real distance to close and the loop
    // below cannot pass trivially.
    EXPECT_GT(lastDistance, 0.5f);
    // The last step lands on frame 22, at 22/36 = 0.611. The hand must be on the target there,
    // although the frame does not fall on 0.6 itself.
    while (a.GetCurrentAnimatorStateInfo(0).normalizedTime < 0.6f) {
        EXPECT_TRUE(a.isMatchingTarget());
        Step();
        const float d = glm::length(a.GetBodyPartPosition(AvatarTarget::RightHand) - target);
        // Left out for the arriving frame, where the distance should be almost nothing. On the
        // frames before it the hand must come closer each time but not arrive early.
        if (a.GetCurrentAnimatorStateInfo(0).normalizedTime < 0.6f) {
            EXPECT_LT(d, lastDistance) << "the correction is spread over the match";
            EXPECT_GT(d, kMillimetre);
        }
        lastDistance = d;
    }
    ExpectNear(a.GetBodyPartPosition(AvatarTarget::RightHand), target, kMillimetre, "at the target time");
    EXPECT_FALSE(a.isMatchingTarget());
    // Afterwards the animation goes on from where the match left the root.
    const glm::vec3 root = Place("Hero").position();
    Step(3);
    ExpectNear(Place("Hero").position() - root, glm::vec3(0.0f, 0.5f, 1.0f) * (3.0f * kFrame), 1e-4f, "after the match");
}

TEST_F(RootMotionTest, AMatchLeavesAxesOfWeightZeroToTheAnimation) {
    LoadAnimated(MakeController(), {"Matched", "Free"});
    const glm::vec3 target(-0.4f, 3.0f, 2.0f);
    // Both objects start Reach together and are stepped together, so Free shows where the hand
    // would be without a match at the same moment.
    for (const char* n : {"Matched", "Free"}) Anim(n).Play("Reach");
    MatchTargetWeightMask mask;
    // No weight on y. The target's height of 3.0 is far from the roughly 1.45 the animation
    // reaches, so any leak of the match into y would show.
    mask.positionXYZWeight = {1.0f, 0.0f, 1.0f};
    Anim("Matched").MatchTarget(target, engine::Quat::identity(), AvatarTarget::RightHand, mask, 0.1f, 0.5f);
    StepTo(Anim("Matched"), 0.5f);
    const glm::vec3 matched = Anim("Matched").GetBodyPartPosition(AvatarTarget::RightHand);
    const glm::vec3 free = Anim("Free").GetBodyPartPosition(AvatarTarget::RightHand);
    EXPECT_NEAR(matched.x, target.x, kMillimetre);
    EXPECT_NEAR(matched.z, target.z, kMillimetre);
    EXPECT_NEAR(matched.y, free.y, kMillimetre);
}

TEST_F(RootMotionTest, AMatchCanTurnTheRootByItsRotationWeight) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.Play("Reach");
    MatchTargetWeightMask mask;
    // With no weight on position the empty target in the call below does not matter, and only the
    // facing is matched.
    mask.positionXYZWeight = glm::vec3(0.0f);
    mask.rotationWeight = 1.0f;
    const glm::quat facing = engine::Quat::Euler(0.0f, -60.0f, 0.0f);
    a.MatchTarget({}, facing, AvatarTarget::Root, mask, 0.0f, 0.5f);
    StepTo(a, 0.25f);
    const float halfway = engine::Quat::Angle(Place("Hero").rotation(), facing);
    // The root starts 60 degrees away. Half way through the match an even turn would leave about
    // 30, and the wide bounds allow for easing but not for a turn done at once or left to the end.
    EXPECT_GT(halfway, 15.0f);
    EXPECT_LT(halfway, 45.0f);
    StepTo(a, 0.5f);
    EXPECT_LT(engine::Quat::Angle(Place("Hero").rotation(), facing), 0.05f);
}

// The order must match the names in PrintTo, which uses the value as an index.
enum class Interruption { CrossFade, Play, NewMatch, OwnExit };
struct InterruptCase {
    Interruption how;
    // Passed as the last argument of MatchTarget: whether an interrupted match jumps to its end or
    // stops where it is.
    bool completeMatch;
};
void PrintTo(const InterruptCase& c, std::ostream* os) {
    const char* names[] = {"CrossFade", "Play", "NewMatch", "OwnExit"};
    *os << names[static_cast<int>(c.how)] << (c.completeMatch ? " completing" : " stopping");
}

class MatchInterruptionTest : public RootMotionTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(MatchInterruptionTest, AnInterruptedMatchEndsAtOnceAtItsEndOrWhereItIs) {
    // Binds by position, so the order of the fields in InterruptCase matters.
    const auto [how, complete] = GetParam();
    LoadAnimated(MakeController());
    Animator& a = Anim();
    // ReachOut leaves by its own transition at 0.7, before the match ends at 0.9. The other ways
    // interrupt Reach from outside.
    a.Play(how == Interruption::OwnExit ? "ReachOut" : "Reach");
    const glm::vec3 target(0.6f, 2.5f, 2.0f);
    a.MatchTarget(target, engine::Quat::identity(), AvatarTarget::RightHand, MatchTargetWeightMask{}, 0.2f, 0.9f, complete);
    StepTo(a, 0.4f);
    ASSERT_TRUE(a.isMatchingTarget());
    // Nothing is stepped between this copy and the interrupting call, so for a stopped match the
    // root must still be exactly here. OwnExit updates the value as it steps.
    glm::vec3 before = Place("Hero").position();
    switch (how) {
        case Interruption::CrossFade: a.CrossFade("Idle", 0.1f); break;
        case Interruption::Play: a.Play("Idle"); break;
        case Interruption::NewMatch:
            // The far target would show if the new match moved the root at once. No step follows,
            // so the position checked below comes only from how the old match ended.
            a.MatchTarget({9.0f, 9.0f, 9.0f}, engine::Quat::identity(), AvatarTarget::LeftHand, MatchTargetWeightMask{}, 0.5f,
                          0.8f);
            EXPECT_TRUE(a.isMatchingTarget()) << "the new match runs";
            break;
        case Interruption::OwnExit:
            // The state's own transition out at 0.7 comes before the match's end.
            ASSERT_TRUE(StepUntil([&] {
                if (a.IsInTransition(0)) return true;
                // Keeps the last position seen outside the transition. The step that starts the
                // transition moves the root once more, which is added after the loop.
                before = Place("Hero").position();
                return false;
            }, 200));
            before += glm::vec3(0.0f, 0.5f, 1.0f) * (kFrame * 1.0f);  // the last step's own root motion
            break;
    }
    // After NewMatch a match is running, but it is the new one, as checked in the switch.
    if (how != Interruption::NewMatch) {
        EXPECT_FALSE(a.isMatchingTarget());
    }
    if (complete) {
        // The hero is not turned, so the root is the target minus the hand's offset at 0.9: (0.6,
        // 2.5, 2.0) minus (0.3, 1.36, 0.56) gives (0.3, 1.14, 1.44).
        ExpectNear(Place("Hero").position(), target - ReachHand(0.9f), kMillimetre, "jumped to the match's end");
    } else {
        ExpectNear(Place("Hero").position(), before, 1e-4f, "stopped where it was");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, MatchInterruptionTest,
                         ::testing::Values(InterruptCase{Interruption::CrossFade, true},
                                           InterruptCase{Interruption::CrossFade, false},
                                           InterruptCase{Interruption::Play, true},
                                           InterruptCase{Interruption::NewMatch, true},
                                           InterruptCase{Interruption::NewMatch, false},
                                           InterruptCase{Interruption::OwnExit, true},
                                           InterruptCase{Interruption::OwnExit, false}));

TEST_F(RootMotionTest, AMatchIsIgnoredDuringATransitionOrPastItsTime) {
    LoadAnimated(MakeController());
    Animator& a = Anim();
    a.CrossFade("Reach", 0.2f);
    // No step lies between the two calls: the transition already counts from the moment CrossFade
    // returns.
    a.MatchTarget({1, 1, 1}, engine::Quat::identity(), AvatarTarget::RightHand, MatchTargetWeightMask{}, 0.0f, 0.9f);
    EXPECT_FALSE(a.isMatchingTarget());
    StepTo(a, 0.5f);
    // Makes sure that the next request is refused for its time and not because of a transition.
    ASSERT_FALSE(a.IsInTransition(0));
    // The state is at 0.5 or later and this match would end at 0.4. The one after it ends at 0.8
    // and still has time left.
    a.MatchTarget({1, 1, 1}, engine::Quat::identity(), AvatarTarget::RightHand, MatchTargetWeightMask{}, 0.0f, 0.4f);
    EXPECT_FALSE(a.isMatchingTarget());
    a.MatchTarget({1, 1, 1}, engine::Quat::identity(), AvatarTarget::RightHand, MatchTargetWeightMask{}, 0.0f, 0.8f);
    EXPECT_TRUE(a.isMatchingTarget()) << "a match whose start has passed runs from now";
}

}  // namespace
}  // namespace courier::test

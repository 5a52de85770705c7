#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "game/parkour/ParkourSystem.h"
#include "game/support/YardFixture.h"
#include "support/AssetFactory.h"

namespace courier::test {
namespace {

class ParkourSystemTest : public YardFixture {
protected:
    void SetUp() override {
        YardFixture::SetUp();
        parkour = &Get<ParkourSystem>("/Player");
        parkour->OnCantClimbMessageSent.Add([this](const engine::Object&, const engine::EventArgs&) { ++cantClimb; });
        mover = &Get<engine::CharacterMover>("/Player");
    }
    // The move list, reached the way content sets it.
    std::vector<engine::Ref<ParkourAction>>& Moves() {
        const auto* field = engine::TypeRegistry::Get().Find("ParkourSystem")->FindField("parkourActions");
        return *static_cast<std::vector<engine::Ref<ParkourAction>>*>(field->address(*parkour));
    }
    // Stands the player `gap` units in front of the 1-unit box (its face is at z = 20).
    void StandBeforeBox(float gap = 0.5f) { Place({0, 0, 20.0f - gap}); }
    // Runs north at the obstacles (their faces are at z = 20) and presses jump in range;
    // true when a move took control.
    bool RunAndJumpAt(float x) {
        Place({x, 0, 15});
        inputs->move = {0, 1};
        if (!StepUntil([&] { return Position().z > 19.35f; }, 200)) return false;
        inputs->jump = true;
        Step();
        return !mover->enabled();
    }
    // The checks log the obstacle's height above the player.
    int CountHeightLines() { return CountLog(engine::FloatText(1.0f - Position().y).str()); }

    ParkourSystem* parkour = nullptr;
    engine::CharacterMover* mover = nullptr;
    int cantClimb = 0;
};

TEST_F(ParkourSystemTest, AStandingPlayerTriesEveryMoveOnceThenGetsTheCannotClimbEvent) {
    StandBeforeBox();
    ClearLog();
    inputs->jump = true;
    Step();
    EXPECT_EQ(cantClimb, 1);
    EXPECT_FALSE(inputs->jump) << "cleared as soon as a move was tried";
    EXPECT_EQ(CountHeightLines(), 3) << "step up, jump up and climb up are checked; the vault's tag fails";
    EXPECT_TRUE(mover->enabled()) << "no move started";
    Step(10);
    EXPECT_EQ(cantClimb, 1);
}

TEST_F(ParkourSystemTest, WithAnEmptyListTheEventComesEveryFrameWhileJumpStaysSet) {
    Moves().clear();
    StandBeforeBox();
    const float y = Position().y;
    inputs->jump = true;
    Step(4);
    EXPECT_EQ(cantClimb, 4);
    EXPECT_TRUE(inputs->jump);
    EXPECT_NEAR(Position().y, y, 1e-3f) << "facing an obstacle once InParkour is set, no normal jump";
}

TEST_F(ParkourSystemTest, RunningAtTheBoxPlaysTheFirstFittingMoveAndEndsOnTop) {
    EXPECT_TRUE(RunAndJumpAt(0)) << "the move takes control";
    EXPECT_EQ(cantClimb, 0);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("JumpUp") ||
                animator->GetNextAnimatorStateInfo(0).IsName("JumpUp"));
    inputs->move = {0, 0};
    ASSERT_TRUE(StepUntil([&] { return mover->enabled(); }, 200)) << "control comes back";
    Step(20);
    EXPECT_GT(Position().z, 20.0f);
    EXPECT_NEAR(Position().y, 1.0f, 0.05f) << "on top of the box";
    EXPECT_FALSE(inputs->jump);
}

TEST_F(ParkourSystemTest, RunningAtTheLowWallVaultsOverIt) {
    ASSERT_TRUE(RunAndJumpAt(10));
    Step();
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Vault"));
    inputs->move = {0, 0};
    ASSERT_TRUE(StepUntil([&] { return mover->enabled(); }, 200));
    Step(30);
    EXPECT_GT(Position().z, 20.6f) << "beyond the wall";
    EXPECT_LT(Position().y, 0.1f) << "back on the ground";
}

TEST_F(ParkourSystemTest, AWrongStateNameIsAWarningAndControlStillComesBackAfterTheDelay) {
    auto wrong = Make<ParkourAction>(R"({"type": "ParkourAction", "animeName": "NoSuchState", "minHeight": 0,
        "maxHeight": 3, "postActionDelay": 0.5})");
    Moves() = {engine::Ref<ParkourAction>(wrong.get())};
    ASSERT_TRUE(RunAndJumpAt(0));
    Step();
    EXPECT_EQ(CountLogContaining("Animation state name is wrong", engine::LogLevel::Warning), 1);
    // No state entered: no playing loop, only the 0.5 s wait, which stands still when paused.
    engine::Time::timeScale = 0.0f;
    Step(40);
    EXPECT_FALSE(mover->enabled());
    engine::Time::timeScale = 1.0f;
    Step(static_cast<int>(0.5f / kFrame) + 1);
    EXPECT_TRUE(mover->enabled());
    EXPECT_FALSE(inputs->jump);
    inputs->move = {0, 0};
}

TEST_F(ParkourSystemTest, NoObstacleAheadLeavesJumpToTheController) {
    Place({0, 0, 0});
    const float y = Position().y;
    inputs->jump = true;
    Step();
    Step();
    EXPECT_GT(Position().y, y + 0.1f) << "a normal jump";
    EXPECT_EQ(cantClimb, 0);
    EXPECT_FALSE(parkour->InParkour());
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {

// Target matching pins the foot to the top of a box lower and higher than the clip's own
// rise (1 unit): at the match time the foot is at the top, and the player ends on it.
TEST_F(ParkourSystemTest, TargetMatchingPutsTheFootOnTopsOfOtherHeightsAtTheMatchTime) {
    for (const float top : {0.8f, 1.2f}) {
        LoadYard();
        SetUp();
        // The 1-unit box stretched or squashed to the new height, standing on the ground.
        Find("/Yard/Box1").transform().SetLocalScale({1, top, 1});
        Find("/Yard/Box1").transform().SetPosition({0, top * 0.5f, 20.5f});
        engine::Physics::SyncTransforms();
        ASSERT_TRUE(RunAndJumpAt(0)) << top;
        inputs->move = {0, 0};
        const ParkourAction& jumpUp = *Moves()[2];
        ASSERT_EQ(jumpUp.AnimeName(), "JumpUp");
        ASSERT_TRUE(StepUntil([&] {
            return animator->GetCurrentAnimatorStateInfo(0).IsName("JumpUp") && !animator->IsInTransition(0) &&
                   animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= jumpUp.TargetMatchTime();
        }, 200)) << top;
        EXPECT_NEAR(animator->GetBodyPartPosition(engine::AvatarTarget::RightFoot).y, top, 0.03f) << top;
        ASSERT_TRUE(StepUntil([&] { return mover->enabled(); }, 200));
        Step(20);
        EXPECT_NEAR(Position().y, top, 0.05f) << "standing on the top";
    }
}

// Met at an angle, the player turns to face the obstacle by at most RotateSpeed x dt a frame.
TEST_F(ParkourSystemTest, TheMoveTurnsThePlayerTowardTheObstacleAtTheRotateSpeed) {
    Place({-0.5f, 0, 19.3f});
    player->transform().SetRotation(engine::Quat::Euler(0, 30, 0));
    inputs->move = {std::sin(30.0f * engine::Mathf::Deg2Rad), std::cos(30.0f * engine::Mathf::Deg2Rad)};
    inputs->jump = true;
    ASSERT_TRUE(StepUntil([&] { return !mover->enabled(); }, 5)) << "a move starts";
    inputs->move = {0, 0};
    const float step = controller->RotateSpeed() * kFrame;
    std::vector<float> yaws;
    for (int i = 0; i < 8; ++i) {
        yaws.push_back(engine::Quat::EulerAngles(player->transform().rotation()).y);
        Step();
    }
    int fullSteps = 0;
    for (size_t i = 1; i < yaws.size(); ++i) {
        const float turned = -engine::Mathf::DeltaAngle(yaws[i - 1], yaws[i]);
        EXPECT_LE(turned, step + 1e-3f) << "frame " << i;
        EXPECT_GE(turned, -1e-3f) << "only toward the obstacle";
        if (std::abs(turned - step) < 1e-2f) ++fullSteps;
    }
    EXPECT_GE(fullSteps, 1) << "a frame turns by exactly the rotate speed's step";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(yaws.back(), 0.0f), 0.0f, 1e-2f) << "facing the box's face";
}

// A vault struck left or right of the wall's centre plays mirrored or not, with the matching hand.
TEST_F(ParkourSystemTest, TheVaultMirrorsAndPicksTheHandByWhereTheWallWasStruck) {
    struct Case {
        float x;
        bool mirror;
        engine::AvatarTarget hand;
    } cases[] = {{10.5f, false, engine::AvatarTarget::LeftHand}, {9.5f, true, engine::AvatarTarget::RightHand}};
    for (const auto& c : cases) {
        LoadYard();
        SetUp();
        ASSERT_TRUE(RunAndJumpAt(c.x)) << c.x;
        const ParkourAction& vault = *Moves()[1];
        ASSERT_EQ(vault.AnimeName(), "Vault");
        EXPECT_EQ(animator->GetBool("VaultMirror"), c.mirror) << c.x;
        EXPECT_EQ(vault.Mirror, c.mirror) << c.x;
        EXPECT_EQ(vault.MatchBodyParts(), c.hand) << c.x;
        inputs->move = {0, 0};
        ASSERT_TRUE(StepUntil([&] { return mover->enabled(); }, 200));
    }
}

// The jump-up state (0.9 s, left at 88%) plays through its own cross-fade in; the move
// ends when the state is left, and control comes back after the 0.1 s delay.
TEST_F(ParkourSystemTest, AMovePlaysThroughItsCrossFadeInAndEndsWhenItsStateIsLeft) {
    ASSERT_TRUE(RunAndJumpAt(0));
    inputs->move = {0, 0};
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        ++frames;
        return mover->enabled();
    }, 200));
    const float seconds = static_cast<float>(frames) * kFrame;
    EXPECT_GT(seconds, 0.88f * 0.9f + 0.1f - 0.05f) << "not cut short by the cross-fade in";
    EXPECT_LT(seconds, 0.9f + 0.1f + 0.1f);
}

TEST_F(ParkourSystemTest, AJumpPressedDuringAMoveIsClearedWhenItEnds) {
    ASSERT_TRUE(RunAndJumpAt(0));
    inputs->move = {0, 0};
    // Jump pressed again in every frame of the move and its wait: it starts nothing then.
    ASSERT_TRUE(StepUntil([&] {
        if (mover->enabled()) return true;
        inputs->jump = true;
        return false;
    }, 200));
    EXPECT_FALSE(inputs->jump) << "the move's end clears it";
    const float y = Position().y;
    Step(10);
    EXPECT_NEAR(Position().y, y, 0.05f) << "no jump after the move";
}

TEST_F(ParkourSystemTest, AMovingPlayerWithNoFittingMoveTriesThemAllAndGetsNoEvent) {
    auto high = Make<ParkourAction>(R"({"type": "ParkourAction", "animeName": "JumpUp", "minHeight": 2, "maxHeight": 3})");
    auto low = Make<ParkourAction>(R"({"type": "ParkourAction", "animeName": "StepUp", "minHeight": 0, "maxHeight": 0.5})");
    Moves() = {engine::Ref<ParkourAction>(high.get()), engine::Ref<ParkourAction>(low.get())};
    ClearLog();
    EXPECT_FALSE(RunAndJumpAt(0)) << "no move starts";
    EXPECT_EQ(CountHeightLines(), 2) << "both moves were checked";
    EXPECT_FALSE(inputs->jump);
    EXPECT_EQ(cantClimb, 0) << "the player was moving";
    inputs->move = {0, 0};
}

// The veto needs both: the parkour system has met an obstacle, and this frame's scan faces one.
TEST_F(ParkourSystemTest, TheJumpVetoNeedsAMetObstacleAndOneAhead) {
    struct Case {
        const char* what;
        bool parkourRuns;  // its scans set InParkour
        glm::vec3 at;      // before the box's face, or in the open
        bool jumps;
    } cases[] = {
        {"met and ahead", true, {0, 0, 19.5f}, false},
        {"met, then in the open", true, {0, 0, 0}, true},
        {"never met, ahead", false, {0, 0, 19.5f}, true},
    };
    for (const auto& c : cases) {
        LoadYard();
        SetUp();
        parkour->SetEnabled(c.parkourRuns);
        Place({0, 0, 19.5f});  // facing the box: a scan meets it
        Place(c.at);
        ClearLog();
        const float y = Position().y;
        inputs->jump = true;
        Step(3);
        inputs->jump = false;
        EXPECT_EQ(Position().y > y + 0.1f, c.jumps) << c.what;
        EXPECT_EQ(parkour->InParkour(), c.parkourRuns) << c.what;
        Step(40);
    }
}

}  // namespace
}  // namespace courier::test

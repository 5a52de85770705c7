#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"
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

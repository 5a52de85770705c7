#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/storage/Prefs.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

class ControllerTest : public YardFixture {
protected:
    // Walks the player off a platform and counts the hard-landing frames.
    int HardLandingFrames(float platformX) {
        player->transform().SetPosition({platformX, 7.0f, 0});
        StepUntil([&] { return controller->Grounded; }, 200);
        Step(20);
        inputs->move = {1, 0};  // east, off the platform's edge
        int hard = 0;
        for (int i = 0; i < 200; ++i) {
            Step();
            if (controller->FallDamage() == 0.7f) ++hard;
            else EXPECT_EQ(controller->FallDamage(), 0.01f);
            if (Position().y < 0.5f && controller->Grounded) inputs->move = {0, 0};
        }
        return hard;
    }
};

TEST_F(ControllerTest, AJumpLeavesTheGroundAtSixUnitsPerSecondAndTheNextWaitsHalfASecond) {
    Step(30);  // settled, and the first jump timeout has run out
    const float y0 = Position().y;
    inputs->jump = true;
    Step();
    // v = sqrt(1.2 x -2 x -15) = 6, less one frame of gravity, times one frame.
    EXPECT_NEAR(Position().y - y0, (6.0f - 15.0f * kFrame) * kFrame, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return !controller->Grounded; }, 5));
    Step();
    EXPECT_FALSE(inputs->jump) << "the first airborne frame clears the flag";
    float apex = y0;
    ASSERT_TRUE(StepUntil([&] {
        apex = std::max(apex, Position().y);
        return controller->Grounded;
    }, 120));
    EXPECT_NEAR(apex - y0, 1.2f, 0.1f);

    // Back on the ground: a new press within 0.5 s waits for the timeout.
    const float landedY = Position().y;
    inputs->jump = true;
    Step(5);
    EXPECT_NEAR(Position().y, landedY, 1e-3f) << "still in the jump timeout";
    Step(20);
    EXPECT_GT(Position().y, landedY + 0.3f);
}

TEST_F(ControllerTest, AJumpPressedInTheAirIsDroppedAndFreeFallComesAfterFifteenHundredths) {
    Place({20, 5.0f, 0});  // on the 5-unit platform
    player->transform().SetPosition({20, 12.0f, 0});  // lift it into the air
    Step();
    inputs->jump = true;
    Step();
    EXPECT_FALSE(inputs->jump);
    EXPECT_FALSE(animator->GetBool("FreeFall"));
    Step(static_cast<int>(std::ceil(0.15f / kFrame)) + 1);
    EXPECT_TRUE(animator->GetBool("FreeFall"));
    ASSERT_TRUE(StepUntil([&] { return controller->Grounded; }, 200));
    const float landedY = Position().y;
    Step(40);
    EXPECT_NEAR(Position().y, landedY, 1e-3f) << "no jump follows the landing";
}

TEST_F(ControllerTest, ADropOfFiveIsNotAHardLandingAndMoreThanFiveIsForExactlyOneFrame) {
    EXPECT_EQ(controller->FallDamage(), 0.01f);
    EXPECT_EQ(HardLandingFrames(20.0f), 0);  // 5 units
    EXPECT_EQ(HardLandingFrames(30.0f), 1);  // 5.6 units
}

TEST_F(ControllerTest, TheDamageEffectShowsAtAHardLandingAndHidesAfterAboutThirtySixHundredths) {
    auto& damage = Find("/Effects/PlayerDamageVolume");
    Step(15);
    EXPECT_FALSE(damage.activeSelf()) << "hidden 0.36 s into the level";
    player->transform().SetPosition({30, 7.0f, 0});
    StepUntil([&] { return controller->Grounded; }, 200);
    inputs->move = {1, 0};
    ASSERT_TRUE(StepUntil([&] { return controller->FallDamage() == 0.7f; }, 300));
    inputs->move = {0, 0};
    EXPECT_TRUE(damage.activeSelf());
    Step(12);  // 0.33 s
    EXPECT_TRUE(damage.activeSelf());
    Step(2);
    EXPECT_FALSE(damage.activeSelf());
}

TEST_F(ControllerTest, SprintingOnALedgeIsSlowerThanWalking) {
    auto speedAt = [&](glm::vec3 start, bool sprint) {
        Place(start);
        inputs->move = {0, 1};
        inputs->sprint = sprint;
        Step(18);  // the turn and the layer blend settle
        const float z0 = Position().z;
        Step(36);
        inputs->move = {0, 0};
        inputs->sprint = false;
        return Position().z - z0;
    };
    EXPECT_NEAR(speedAt({-20, 0, -15}, true), 1.0f, 0.05f);
    EXPECT_NEAR(speedAt({-20, 0, -15}, false), 2.0f, 0.05f);
    EXPECT_NEAR(speedAt({60, 0, -15}, true), 5.335f, 0.05f);
    EXPECT_TRUE(animator->GetLayerWeight(2) < 0.05f) << "the ledge layer fades out off the ledge";
}

TEST_F(ControllerTest, TheCountdownShowsTheDefaultFloatTextAndHoldsAtZero) {
    Step();
    EXPECT_EQ(Label("/HUD/TimerText"), "119.9722");
    EXPECT_EQ(controller->GameTimer(), 120.0f - kFrame);
    // Run it out quickly with a large time scale.
    engine::Time::timeScale = 3.0f;
    StepUntil([&] { return controller->GameTimer() == 0.0f; }, 2000);
    engine::Time::timeScale = 1.0f;
    const std::string last = Label("/HUD/TimerText");
    EXPECT_LE(std::stof(last), 0.0f) << "the first value at or below 0 stays shown";
    Step(10);
    EXPECT_EQ(Label("/HUD/TimerText"), last);
    EXPECT_EQ(controller->GameTimer(), 0.0f);
}

// A countdown of 1e30 once passed the checks and overflowed the result's conversions.
TEST_F(ControllerTest, TheCountdownIsRefusedAtLoadOutsideZeroToADay) {
    const std::string yard = ReadText(std::filesystem::path(COURIER_TEST_FIXTURES) / "yard.json");
    const std::string given = R"("gameTimer": 120)";
    ASSERT_NE(yard.find(given), std::string::npos);
    for (const char* value : {"1e30", "-1", "86401"}) {
        std::string text = yard;
        text.replace(text.find(given), given.size(), std::string(R"("gameTimer": )") + value);
        engine::Scene scratch("scratch", false);
        std::vector<std::string> errors;
        engine().content().BuildSceneFromText(text, "yard", scratch, errors);
        ASSERT_EQ(errors.size(), 1u) << value;
        EXPECT_NE(errors[0].find("/Player/ThirdPersonController: gameTimer must lie between 0 and 86400 seconds"),
                  std::string::npos)
            << errors[0];
    }
}

TEST_F(ControllerTest, EnemyKillsStartAtZeroForTheLevel) {
    engine::Prefs::SetInt("EnemyDestroyed", 4);
    LoadYard();
    Step();
    EXPECT_EQ(engine::Prefs::GetInt("EnemyDestroyed"), 0);
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {

TEST_F(ControllerTest, FootstepsAndLandingsPlayOnlyFromClipsWeighingMoreThanHalf) {
    Step();
    auto* audio = engine::AudioSystem::Current();
    audio->ClearPlays();
    auto event = [](float weight) {
        engine::AnimationEvent e;
        e.animatorClipInfo.weight = weight;
        return e;
    };
    controller->OnFootstep(event(0.5f));
    controller->OnLand(event(0.5f));
    EXPECT_TRUE(audio->plays().empty());
    controller->OnFootstep(event(0.51f));
    controller->OnLand(event(0.9f));
    ASSERT_EQ(audio->plays().size(), 2u);
    EXPECT_NE(audio->plays()[0].clipPath.find("assets/sounds/Footstep0"), std::string::npos);
    EXPECT_EQ(audio->plays()[1].clipPath, "assets/sounds/Landing.json");
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.5f);
    // At the character mover's centre.
    EXPECT_NEAR(audio->plays()[1].position.y, Position().y + 0.93f, 1e-3f);
}

}  // namespace
}  // namespace courier::test

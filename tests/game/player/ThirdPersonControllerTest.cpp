/*
 * Tests the third-person controller by writing its input flags directly, stepping frames and
 * reading position, animator parameters, HUD text, logs and recorded sounds. Expected values come
 * from frame arithmetic at 1/36 s: timeouts become frame counts, and a walk of 36 frames gives the
 * speed. Platforms and a ledge strip at fixed x positions in the yard scene supply the terrain, so
 * tests choose a situation by where they put the player. Cases about load checks build a separate
 * scratch scene and inspect the collected errors, leaving the running level alone.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/input/PlayerInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/storage/Prefs.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

class ControllerTest : public YardFixture {
protected:
    // Walks the player off a platform and counts the hard-landing frames.
    int HardLandingFrames(float platformX) {
        // Starting at 7 clears either platform, and the drop onto it (2 or 1.4 units) is over
        // before counting begins.
        player->transform().SetPosition({platformX, 7.0f, 0});
        StepUntil([&] { return controller->Grounded; }, 200);
        Step(20);
        inputs->move = {1, 0};  // east, off the platform's edge
        int hard = 0;
        for (int i = 0; i < 200; ++i) {
            Step();
            // Exact comparison works because the value is one of two constants: 0.7 in a
            // hard-landing frame and 0.01 otherwise.
            if (controller->FallDamage() == 0.7f) ++hard;
            else EXPECT_EQ(controller->FallDamage(), 0.01f);
            // The height test tells the yard floor from the platform, where the player is grounded
            // too and must keep walking.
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
    // Grounded may stay true for a few frames after take-off, because the player is still close to
    // the ground.
    ASSERT_TRUE(StepUntil([&] { return !controller->Grounded; }, 5));
    Step();
    EXPECT_FALSE(inputs->jump) << "the first airborne frame clears the flag";
    float apex = y0;
    // The condition also records the highest point, since it runs on each step of the flight.
    ASSERT_TRUE(StepUntil([&] {
        apex = std::max(apex, Position().y);
        return controller->Grounded;
    }, 120));
    // The height follows from v * v / (2 * 15) = 36 / 30 = 1.2.
    EXPECT_NEAR(apex - y0, 1.2f, 0.1f);

    // Back on the ground: a new press within 0.5 s waits for the timeout.
    const float landedY = Position().y;
    inputs->jump = true;
    // 5 frames are 0.14 s. The 20 after them bring the total to 0.69 s, past the half second, with
    // about seven frames left to rise.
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
    // 0.15 s is 5.4 frames, rounded up to 6, plus one for the frame in which the flag is set.
    Step(static_cast<int>(std::ceil(0.15f / kFrame)) + 1);
    EXPECT_TRUE(animator->GetBool("FreeFall"));
    ASSERT_TRUE(StepUntil([&] { return controller->Grounded; }, 200));
    const float landedY = Position().y;
    // 40 frames outlast the half-second jump timeout, so a remembered press would have shown as a
    // jump by now.
    Step(40);
    EXPECT_NEAR(Position().y, landedY, 1e-3f) << "no jump follows the landing";
}

TEST_F(ControllerTest, ADropOfFiveIsNotAHardLandingAndMoreThanFiveIsForExactlyOneFrame) {
    EXPECT_EQ(controller->FallDamage(), 0.01f);
    // The two platforms straddle the limit: a drop of exactly 5 must not count, 5.6 must, and only
    // in the landing frame.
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
    // Stops in the very frame of the landing, so the frame counts below start from the moment the
    // effect appears.
    ASSERT_TRUE(StepUntil([&] { return controller->FallDamage() == 0.7f; }, 300));
    inputs->move = {0, 0};
    EXPECT_TRUE(damage.activeSelf());
    Step(12);  // 0.33 s
    EXPECT_TRUE(damage.activeSelf());
    // 0.36 s is just under 13 frames: 12 frames leave the effect visible, and 14 (0.39 s) have
    // hidden it.
    Step(2);
    EXPECT_FALSE(damage.activeSelf());
}

TEST_F(ControllerTest, SprintingOnALedgeIsSlowerThanWalking) {
    auto speedAt = [&](glm::vec3 start, bool sprint) {
        Place(start);
        inputs->move = {0, 1};
        inputs->sprint = sprint;
        // Measuring starts after this run-up; the following 36 frames are one second, so the
        // distance returned is the speed.
        Step(18);  // the turn and the layer blend settle
        const float z0 = Position().z;
        Step(36);
        inputs->move = {0, 0};
        inputs->sprint = false;
        return Position().z - z0;
    };
    // x = -20 lies on the ledge strip and x = 60 off it. The run at 60 has to come last, because
    // the layer weight checked afterwards must have had time to fade.
    EXPECT_NEAR(speedAt({-20, 0, -15}, true), 1.0f, 0.05f);
    EXPECT_NEAR(speedAt({-20, 0, -15}, false), 2.0f, 0.05f);
    EXPECT_NEAR(speedAt({60, 0, -15}, true), 5.335f, 0.05f);
    EXPECT_TRUE(animator->GetLayerWeight(2) < 0.05f) << "the ledge layer fades out off the ledge";
}

TEST_F(ControllerTest, TheCountdownShowsTheDefaultFloatTextAndHoldsAtZero) {
    Step();
    // 120 - 1/36 = 119.97222, shown with seven significant digits.
    EXPECT_EQ(Label("/HUD/TimerText"), "119.9722");
    EXPECT_EQ(controller->GameTimer(), 120.0f - kFrame);
    // Run it out quickly with a large time scale.
    engine::Time::timeScale = 3.0f;
    // At triple speed 120 s take about 1440 frames, within the limit of 2000.
    StepUntil([&] { return controller->GameTimer() == 0.0f; }, 2000);
    // The time scale is global, so it goes back to 1 before anything else is stepped.
    engine::Time::timeScale = 1.0f;
    const std::string last = Label("/HUD/TimerText");
    // The label keeps the value that crossed zero, which may be slightly negative, while
    // GameTimer() reports exactly 0.
    EXPECT_LE(std::stof(last), 0.0f) << "the first value at or below 0 stays shown";
    Step(10);
    EXPECT_EQ(Label("/HUD/TimerText"), last);
    EXPECT_EQ(controller->GameTimer(), 0.0f);
}

// A countdown of 1e30 once passed the checks and overflowed the result's conversions.
TEST_F(ControllerTest, TheCountdownIsRefusedAtLoadOutsideZeroToADay) {
    const std::string yard = ReadText(std::filesystem::path(COURIER_TEST_FIXTURES) / "yard.json");
    const std::string given = R"("gameTimer": 120)";
    // Without this check, a changed fixture file would make the replace below throw instead of
    // failing with a clear message.
    ASSERT_NE(yard.find(given), std::string::npos);
    for (const char* value : {"1e30", "-1", "86401"}) {
        std::string text = yard;
        text.replace(text.find(given), given.size(), std::string(R"("gameTimer": )") + value);
        // A new scene and error list for each value, so that exactly one error can be expected
        // every time.
        engine::Scene scratch("scratch", false);
        engine::LoadErrors errors;
        engine().content().BuildSceneFromText(text, "yard", scratch, errors);
        ASSERT_EQ(errors.size(), 1u) << value;
        EXPECT_NE(errors[0].find("/Player/ThirdPersonController: gameTimer must lie between 0 and 86400 seconds"),
                  std::string::npos)
            << errors[0];
    }
}

TEST_F(ControllerTest, EnemyKillsStartAtZeroForTheLevel) {
    // Set before the level loads, so the zero read below must come from the level's start and not
    // from an empty store.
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
    // The limit is strict: a weight of exactly 0.5 is silent, 0.51 is heard. During a blend this
    // keeps the weaker clip from adding its own steps.
    controller->OnFootstep(event(0.5f));
    controller->OnLand(event(0.5f));
    EXPECT_TRUE(audio->plays().empty());
    controller->OnFootstep(event(0.51f));
    controller->OnLand(event(0.9f));
    ASSERT_EQ(audio->plays().size(), 2u);
    // Only the start of the path is compared, so any numbered footstep clip that begins this way
    // will do.
    EXPECT_NE(audio->plays()[0].clipPath.find("assets/sounds/Footstep0"), std::string::npos);
    EXPECT_EQ(audio->plays()[1].clipPath, "assets/sounds/Landing.json");
    EXPECT_FLOAT_EQ(audio->plays()[0].volume, 0.5f);
    // At the character mover's centre.
    EXPECT_NEAR(audio->plays()[1].position.y, Position().y + 0.93f, 1e-3f);
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {

TEST_F(ControllerTest, ALandingClipIsOptionalAndATimerLabelIsNeededOnlyWhileACountdownRuns) {
    LoadScene(YardWith("ThirdPersonController", R"({"gameTimer": 0, "gameTimerText": null, "LandingAudioClip": null})"));
    // Loading replaced the scene, so the pointer has to be fetched again before it is used.
    controller = &Get<Movekit::ThirdPersonController>("/Player");
    Step(3);
    auto* audio = engine::AudioSystem::Current();
    audio->ClearPlays();
    engine::AnimationEvent land;
    land.animatorClipInfo.weight = 1.0f;
    controller->OnLand(land);
    EXPECT_TRUE(audio->plays().empty()) << "no clip, no sound";
    EXPECT_EQ(CountLogContaining("MissingReference", engine::LogLevel::Error), 0);

    engine::Scene scratch("scratch", false);
    engine::LoadErrors errors;
    // The same missing label becomes an error once the countdown is not zero.
    engine().content().BuildSceneFromText(YardWith("ThirdPersonController", R"({"gameTimer": 120, "gameTimerText": null})"), "no-label",
                                          scratch, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/Player/ThirdPersonController: gameTimerText is needed while the countdown runs"),
              std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace courier::test

namespace courier::test {
namespace {

// The move input is read in the main camera's yaw: with the camera turned to face +x,
// forward walks along +x and right along -z.
TEST_F(ControllerTest, MovementFollowsTheYawOfATurnedCamera) {
    Step(5);
    controller->SetSensitivity(1.0f);
    Get<engine::PlayerInput>("/Player").SwitchCurrentControlScheme("KeyboardMouse");
    // With sensitivity 1 and the mouse scheme, a look of 90 turns the camera 90 degrees in one
    // frame. It is zeroed after that single step, or every further frame would turn it again.
    inputs->look = {90, 0};
    Step();
    inputs->look = {0, 0};
    Step(40);  // the camera brain settles on the turned target
    struct Case {
        glm::vec2 move;
        glm::vec3 direction;
    } cases[] = {{{0, 1}, {1, 0, 0}}, {{1, 0}, {0, 0, -1}}, {{0, -1}, {-1, 0, 0}}};
    for (const auto& c : cases) {
        Place({-20, 0, 20});
        const glm::vec3 from = Position();
        inputs->move = c.move;
        Step(36);
        inputs->move = {0, 0};
        const glm::vec3 moved = Position() - from;
        // The first check measures travel along the expected direction, with slack for speeding up
        // from rest; the second removes that part and requires almost no sideways drift.
        EXPECT_NEAR(glm::dot(moved, c.direction), 2.0f, 0.2f) << c.move.x << "," << c.move.y;
        EXPECT_NEAR(glm::length(moved - c.direction * glm::dot(moved, c.direction)), 0.0f, 0.1f);
    }
}

// Facing 350 degrees and asked to face 10, the player turns through 0, not back through 180.
TEST_F(ControllerTest, TheTurnTowardTheMoveDirectionTakesTheShortWayRound) {
    Place({-20, 0, 20});
    inputs->move = {std::sin(10.0f * engine::Mathf::Deg2Rad), std::cos(10.0f * engine::Mathf::Deg2Rad)};
    player->transform().SetRotation(engine::Quat::Euler(0, 350, 0));
    for (int i = 0; i < 20; ++i) {
        const float before = engine::Quat::EulerAngles(player->transform().rotation()).y;
        Step();
        const float after = engine::Quat::EulerAngles(player->transform().rotation()).y;
        // DeltaAngle is signed and wraps, so 355 to 2 counts as +7. A step back toward 180 would
        // be negative and fail.
        EXPECT_GE(engine::Mathf::DeltaAngle(before, after), -1e-3f) << "frame " << i;
    }
    EXPECT_NEAR(engine::Mathf::DeltaAngle(engine::Quat::EulerAngles(player->transform().rotation()).y, 10.0f), 0.0f, 0.5f);
}

TEST_F(ControllerTest, NoJumpStartsWhileTheMoverIsDisabledAndOneDoesOnceItIsBack) {
    // Runs out the first jump timeout, so that only the disabled mover can hold the jump back.
    Step(30);
    controller->SetControl(true);
    inputs->jump = true;
    Step(5);
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The flag is cleared in the air, not on the ground, so the waiting press starts the jump once
    // ResetPlayerValues() enables the mover.
    EXPECT_TRUE(inputs->jump) << "still grounded: the flag waits";
    controller->ResetPlayerValues();
    const float y = Position().y;
    Step(3);
    EXPECT_GT(Position().y, y + 0.1f);
}

TEST_F(ControllerTest, AnalogMovementFeedsTheStickLengthAsMotionSpeed) {
    struct Case {
        bool analog;
        glm::vec2 move;
        float motionSpeed;
    } cases[] = {{false, {0.5f, 0}, 1.0f}, {true, {0.5f, 0}, 0.5f}, {true, {0.6f, 0.8f}, 1.0f}, {true, {0, 0}, 0.0f}};
    // Without analog movement half a stick still gives 1; with it, (0.6, 0.8) has length 1 and a
    // centred stick gives 0. One step is enough, since the value is not damped.
    for (const auto& c : cases) {
        inputs->analogMovement = c.analog;
        inputs->move = c.move;
        Step();
        EXPECT_NEAR(animator->GetFloat("MotionSpeed"), c.motionSpeed, 1e-5f) << c.analog << " " << c.move.x;
    }
}

}  // namespace
}  // namespace courier::test

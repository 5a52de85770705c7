/*
 * Checks PlayerInput by the messages it sends. A script feeds the InputSystem, PlayerInput turns
 * the device state into action values and picks a control scheme, and the ActionProbe on the same
 * object logs each message with the scheme of that moment. The log outlives a scene, so SetUp
 * clears it before loading the next one.
 */
#include "ActionProbe.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using Lines = std::vector<std::string>;

// The probe must sit on the same object as the PlayerInput, since it asks its own object for the
// current scheme.
constexpr const char* kPlayerScene = R"({"objects": [{"name": "Player", "components": [
    {"type": "PlayerInput", "actions": "assets/input/PlayerControls.json"},
    {"type": "ActionProbe"}]}]})";

std::string Join(const engine::LoadErrors& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

class PlayerInputTest : public SceneFixture {
protected:
    void SetUp() override {
        ActionLog().clear();
        LoadScene(kPlayerScene);
    }
    engine::InputSystem& input() { return *engine().system<engine::InputSystem>(); }
    void Play(std::string_view script) {
        engine::LoadErrors errors;
        ASSERT_TRUE(input().LoadScriptText(script, "test-script", errors)) << Join(errors);
    }
};

// Frames are 1/36 s: an entry lands in the first frame whose unscaled time reaches it.
TEST_F(PlayerInputTest, ScriptSendsActionValuesAndTheSchemeFollowsTheDevice) {
    Play(R"({"entries": [
        {"time": 0.0, "keysDown": ["W"]},
        {"time": 0.05, "device": "Gamepad", "gamepad": {"leftStick": [1, 0]}},
        {"time": 0.1, "keysDown": ["Space"]},
        {"time": 0.15, "mouseDelta": [10, 5]}]})");
    // The entries land in steps 1, 2, 4 and 6. W stays down throughout, so when Space brings back
    // KeyboardMouse, Move returns to 0,1 without a new press.
    Step(8);
    // Look scales the mouse delta by 0.1 and flips y, so (10, 5) reads 1,-0.5. The delta lasts one
    // frame, hence the 0,0 that follows.
    EXPECT_EQ(ActionLog(), (Lines{"Move 0,1 KeyboardMouse", "Move 1,0 Gamepad", "Move 0,1 KeyboardMouse",
                                  "Jump pressed KeyboardMouse", "Look 1,-0.5 KeyboardMouse", "Look 0,0 KeyboardMouse"}));
    EXPECT_EQ(Get<engine::PlayerInput>("/Player").currentControlScheme(), "KeyboardMouse");
}

TEST_F(PlayerInputTest, AMessageGoesOnlyWhenTheValueChanges) {
    // The release at 0.201 falls into the press's frame, so it waits one frame.
    Play(R"({"entries": [
        {"time": 0.0, "actions": {"Move": [0.5, 0.5]}},
        {"time": 0.2, "actions": {"Jump": true}},
        {"time": 0.201, "actions": {"Jump": false}},
        {"time": 0.3, "actions": {"Move": null}}]})");
    // Step 8 is at 0.222 s, the first to reach both 0.2 and 0.201.
    Step(8);
    EXPECT_EQ(ActionLog(), (Lines{"Move 0.5,0.5 KeyboardMouse", "Jump pressed KeyboardMouse"}));
    Step(1);
    EXPECT_EQ(ActionLog().back(), "Jump released KeyboardMouse");
    // Clearing Move lands in step 11. The frames after it change nothing and must add no line.
    Step(20);
    EXPECT_EQ(ActionLog(), (Lines{"Move 0.5,0.5 KeyboardMouse", "Jump pressed KeyboardMouse",
                                  "Jump released KeyboardMouse", "Move 0,0 KeyboardMouse"}));
}

TEST_F(PlayerInputTest, GamepadSticksHaveADeadZoneAndTriggersPressPastHalfTravel) {
    Play(R"({"entries": [
        {"time": 0.0, "gamepad": {"leftStick": [0, 0.1], "leftTrigger": 0.15}},
        {"time": 0.1, "gamepad": {"leftTrigger": 0.4}},
        {"time": 0.2, "gamepad": {"leftStick": [0, 1], "leftTrigger": 0.6}}]})");
    auto& player = Get<engine::PlayerInput>("/Player");
    // By now only the first entry has played, with stick 0.1 and trigger 0.15.
    Step(3);
    EXPECT_EQ(player.currentControlScheme(), "KeyboardMouse") << "stick and trigger noise is not a use of the gamepad";
    // Step 4 brings the trigger to 0.4: enough to switch the scheme, too little to press Aim.
    Step(2);
    EXPECT_EQ(player.currentControlScheme(), "Gamepad");
    // The message after << is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(ActionLog().empty()) << ActionLog().front();
    Step(4);
    EXPECT_EQ(ActionLog(), (Lines{"Move 0,1 Gamepad", "Aim pressed Gamepad"}));
}

TEST_F(PlayerInputTest, ReEnablingReportsWhatIsStillHeld) {
    Play(R"({"entries": [{"time": 0.0, "keysDown": ["W"]}]})");
    Step(2);
    auto& player = Get<engine::PlayerInput>("/Player");
    player.SetEnabled(false);
    Step(2);
    player.SetEnabled(true);
    Step(1);
    // W never changed, so the second line comes from enabling the component again: its remembered
    // value must not suppress the report.
    EXPECT_EQ(ActionLog(), (Lines{"Move 0,1 KeyboardMouse", "Move 0,1 KeyboardMouse"}));
}

}  // namespace
}  // namespace courier::test

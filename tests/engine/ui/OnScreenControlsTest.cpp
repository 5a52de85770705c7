/*
 * Plays touches and mouse moves over the on-screen controls in kControls and checks the values
 * they send. Each control is bound to a probe with its own label, so a line in CallLog() tells
 * both who sent it and what was sent. The probes write to one shared list in call order, which
 * lets a test compare the order of events as well as their values. As script times are in seconds
 * and Step() counts frames, the Step counts and the times belong together.
 */
#include "CallProbe.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using Lines = std::vector<std::string>;

// Scale 1. The stick is centred at (360, 240), the jump button at (660, 840), the touch
// zone is the right half of the screen, the panel with the trigger spans 0..400 x 600..1000.
constexpr const char* kControls = R"({"objects": [
  {"name": "Stick", "components": [{"type": "CallProbe", "label": "stick"}]},
  {"name": "Zone", "components": [{"type": "CallProbe", "label": "zone"}]},
  {"name": "Jump", "components": [{"type": "CallProbe", "label": "jump"}]},
  {"name": "Panel", "components": [{"type": "CallProbe", "label": "panel"}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Joystick", "components": [{"type": "RectTransform", "anchoredPosition": [-600, -300], "sizeDelta": [200, 200]},
      {"type": "Image"}, {"type": "UIVirtualJoystick", "handleRect": "/Canvas/Joystick/Knob", "joystickRange": 50,
        "joystickOutputEvent": [{"target": "/Stick", "component": "CallProbe", "method": "Vector"}]}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image", "raycastTarget": false}]}]},
    {"name": "LookZone", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}, {"type": "UIVirtualTouchZone",
        "touchZoneOutputEvent": [{"target": "/Zone", "component": "CallProbe", "method": "Vector"}]}]},
    {"name": "JumpButton", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 300], "sizeDelta": [120, 120]},
      {"type": "Image"}, {"type": "UIVirtualButton",
        "buttonStateOutputEvent": [{"target": "/Jump", "component": "CallProbe", "method": "Flag"}],
        "buttonClickOutputEvent": [{"target": "/Jump", "component": "CallProbe", "method": "Hit"}]}]},
    {"name": "DragPanel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [0, 600], "sizeDelta": [400, 400]},
      {"type": "EventTrigger",
        "pointerEnter": [{"target": "/Panel", "component": "CallProbe", "method": "Say", "argument": "enter"}],
        "pointerExit": [{"target": "/Panel", "component": "CallProbe", "method": "Say", "argument": "exit"}],
        "pointerDown": [{"target": "/Panel", "component": "CallProbe", "method": "Say", "argument": "down"}],
        "pointerUp": [{"target": "/Panel", "component": "CallProbe", "method": "Say", "argument": "up"}],
        "beginDrag": [{"target": "/Panel", "component": "CallProbe", "method": "Say", "argument": "begin"}],
        "drag": [{"target": "/Panel", "component": "CallProbe", "method": "Vector"}],
        "endDrag": [{"target": "/Panel", "component": "CallProbe", "method": "Say", "argument": "end"}]}],
     "children": [{"name": "Face", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, {"type": "Image"}]}]}]}]})";

class OnScreenControlsTest : public SceneFixture {
protected:
    void SetUp() override {
        // Emptied before the scene loads, so the exact list comparisons start from nothing and
        // would also show a call made during loading.
        CallLog().clear();
        LoadScene(kControls);
    }
    void Play(std::string_view script) {
        engine::LoadErrors errors;
        ASSERT_TRUE(engine().system<engine::InputSystem>()->LoadScriptText(script, "test-script", errors))
            << (errors.empty() ? "" : errors[0]);
    }
};

TEST_F(OnScreenControlsTest, TheJoystickSendsItsLimitedOffsetAsAVectorInTheUnitSquare) {
    // With a range of 50, the move to x 385 is 25 off centre and gives 0.5. The move to (560, 440)
    // is (200, 200) off centre, about 283 long; it is cut to length 50 in the same direction,
    // (35.355, 35.355), and divided by 50 gives 0.7071 on each axis.
    Play(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 0, "position": [360, 240], "phase": "Began"}]},
        {"time": 0.05, "touches": [{"id": 0, "position": [385, 240], "phase": "Moved"}]},
        {"time": 0.1, "touches": [{"id": 0, "position": [560, 440], "phase": "Moved"}]},
        {"time": 0.15, "touches": [{"id": 0, "phase": "Ended"}]}]})");
    // Stops before the release at 0.15 comes through, so the knob can be checked while it is still
    // held out.
    Step(4);
    // The first 0,0 comes from the press itself, which lands exactly on the stick's centre.
    EXPECT_EQ(CallLog(), (Lines{"stick.Vector 0,0", "stick.Vector 0.5,0", "stick.Vector 0.7071,0.7071"}));
    // The knob moves by the limited offset in canvas units, not by the 0 to 1 value that is sent.
    const glm::vec2 knob = Get<engine::RectTransform>("/Canvas/Joystick/Knob").anchoredPosition;
    EXPECT_NEAR(knob.x, 35.355f, 1e-3f);
    EXPECT_NEAR(knob.y, 35.355f, 1e-3f);
    // Letting go sends a zero vector and centres the knob. Without that last call the receiver
    // would keep the old direction.
    Step(2);
    EXPECT_EQ(CallLog().back(), "stick.Vector 0,0");
    EXPECT_EQ(Get<engine::RectTransform>("/Canvas/Joystick/Knob").anchoredPosition, glm::vec2(0.0f));
}

TEST_F(OnScreenControlsTest, TheTouchZoneSendsDragDeltasAndZeroWhileTheFingerRests) {
    Play(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 3, "position": [1500, 500], "phase": "Began"}]},
        {"time": 0.05, "touches": [{"id": 3, "position": [1520, 505], "phase": "Moved"}]},
        {"time": 0.15, "touches": [{"id": 3, "position": [1530, 505], "phase": "Moved"}]},
        {"time": 0.2, "touches": [{"id": 3, "phase": "Ended"}]}]})");
    Step(1);
    // A press alone sends nothing; the zone reports movement, not position.
    EXPECT_TRUE(CallLog().empty());
    Step(1);
    EXPECT_EQ(CallLog(), (Lines{"zone.Vector 20,5"}));
    Step(1);
    EXPECT_EQ(CallLog().back(), "zone.Vector 0,0") << "a resting finger looks nowhere";
    Step(5);
    // Deltas are counted from the previous position and not from the press: the second move, from
    // 1520 to 1530, gives 10,0 and not 30,5. A zero follows each movement, so a receiver that
    // keeps the last vector stops turning.
    EXPECT_EQ(CallLog(), (Lines{"zone.Vector 20,5", "zone.Vector 0,0", "zone.Vector 10,0", "zone.Vector 0,0",
                                "zone.Vector 0,0"}));
}

TEST_F(OnScreenControlsTest, TheVirtualButtonReportsItsStateAndClicks) {
    // The button spans y 780 to 900. The first touch lifts inside it; the second slides out to y
    // 500 and is then cancelled.
    Play(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 0, "position": [660, 840], "phase": "Began"}]},
        {"time": 0.1, "touches": [{"id": 0, "phase": "Ended"}]},
        {"time": 0.2, "touches": [{"id": 1, "position": [660, 840], "phase": "Began"}]},
        {"time": 0.25, "touches": [{"id": 1, "position": [660, 500], "phase": "Moved"}]},
        {"time": 0.3, "touches": [{"id": 1, "phase": "Canceled"}]}]})");
    Step(12);
    // On release the state goes false before the click is reported. The cancelled touch still
    // sends false, so the button can't stay stuck down, but it gives no Hit.
    EXPECT_EQ(CallLog(), (Lines{"jump.Flag true", "jump.Flag false", "jump.Hit", "jump.Flag true", "jump.Flag false"}));
}

TEST_F(OnScreenControlsTest, AnEventTriggerGetsTheEventsOfItsChildrenInOrder) {
    // DragPanel has no image of its own. The pointer hits its child Face, which fills it, and the
    // events reach the trigger on the parent. The mouse starts outside the panel, so that entering
    // is an event of its own.
    Play(R"({"entries": [
        {"time": 0.0, "mousePosition": [800, 100]},
        {"time": 0.05, "mousePosition": [100, 700]},
        {"time": 0.1, "mouseButtonsDown": [0]},
        {"time": 0.15, "mousePosition": [130, 700]},
        {"time": 0.2, "mouseButtonsUp": [0]},
        {"time": 0.25, "mousePosition": [100, 100]}]})");
    Step(10);
    // The drag starts with the first move after the press, and begin comes before the drag itself.
    // The drag entry has no argument in the scene, so Vector gets the pointer's position on the
    // screen, 130,700, and not a delta. On release, up comes before end.
    EXPECT_EQ(CallLog(), (Lines{"panel.Say enter", "panel.Say down", "panel.Say begin", "panel.Vector 130,700",
                                "panel.Say up", "panel.Say end", "panel.Say exit"}));
}

}  // namespace
}  // namespace courier::test

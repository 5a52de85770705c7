/*
 * Drives the menu in kMenu with scripted touches, mouse, keys and gamepad, then checks which
 * button was clicked, selected or tinted. Input goes from the script through InputSystem to
 * EventSystem, and a clicked button calls Say on the probe, which leaves a line in CallLog().
 * Script times count in seconds while Step() counts frames, so each Step count is chosen to stop
 * between two scripted inputs; changing one without the other moves the checks to a different
 * moment.
 */
#include "CallProbe.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using Lines = std::vector<std::string>;

// A 1920 x 1080 canvas at scale 1: Play is centred at (960, 640), Quit at (960, 440),
// Locked (not interactable) at (1360, 640); Back and Front overlap around (600, 240).
constexpr const char* kMenu = R"({"objects": [
  {"name": "Probe", "components": [{"type": "CallProbe", "label": "ui"}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem", "firstSelectedGameObject": "/Canvas/Play"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [200, 80]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Probe", "component": "CallProbe", "method": "Say", "argument": "play"}]}]},
    {"name": "Quit", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [200, 80]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Probe", "component": "CallProbe", "method": "Say", "argument": "quit"}]}]},
    {"name": "Locked", "components": [{"type": "RectTransform", "anchoredPosition": [400, 100], "sizeDelta": [200, 80]},
      {"type": "Image"}, {"type": "Button", "interactable": false,
        "onClick": [{"target": "/Probe", "component": "CallProbe", "method": "Say", "argument": "locked"}]}]},
    {"name": "Back", "components": [{"type": "RectTransform", "anchoredPosition": [-400, -300], "sizeDelta": [200, 80]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Probe", "component": "CallProbe", "method": "Say", "argument": "back"}]}]},
    {"name": "Front", "components": [{"type": "RectTransform", "anchoredPosition": [-350, -300], "sizeDelta": [200, 80]},
      {"type": "Image"}, {"type": "Button", "onClick": [{"target": "/Probe", "component": "CallProbe", "method": "Say", "argument": "front"}]}]}]},
  {"name": "Popup", "active": false, "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
    {"name": "Shade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image"}]}]}]})";

class EventSystemTest : public SceneFixture {
protected:
    // The call log is static and outlives a test, so it is emptied here; otherwise lines from an
    // earlier test would break the exact list comparisons.
    void SetUp() override {
        CallLog().clear();
        LoadScene(kMenu);
    }
    // ASSERT_TRUE returns from this helper only. After a bad script the test body goes on without
    // input, so the first load error in the message is the one to read, not the failures that
    // follow it.
    void Play(std::string_view script) {
        engine::LoadErrors errors;
        ASSERT_TRUE(engine().system<engine::InputSystem>()->LoadScriptText(script, "test-script", errors))
            << (errors.empty() ? "" : errors[0]);
    }
    // Gives "none" for an empty selection, so tests can compare names without a null check.
    // EventSystem::Current() itself is not checked, so the loaded scene must contain an
    // EventSystem.
    std::string Selected() {
        engine::GameObject* s = engine::EventSystem::Current()->currentSelectedGameObject();
        return s ? s->name() : "none";
    }
};

TEST_F(EventSystemTest, ATapOnAButtonClicksItAndSelectsIt) {
    // Three gestures: a tap on Play, a press on Play that slides to Quit before lifting, and a tap
    // on Locked. The Ended entries give no position, so the finger lifts where it last was.
    Play(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 0, "position": [960, 640], "phase": "Began"}]},
        {"time": 0.1, "touches": [{"id": 0, "phase": "Ended"}]},
        {"time": 0.2, "touches": [{"id": 0, "position": [960, 640], "phase": "Began"}]},
        {"time": 0.25, "touches": [{"id": 0, "position": [960, 440], "phase": "Moved"}]},
        {"time": 0.3, "touches": [{"id": 0, "phase": "Ended"}]},
        {"time": 0.4, "touches": [{"id": 0, "position": [1360, 640], "phase": "Began"}]},
        {"time": 0.45, "touches": [{"id": 0, "phase": "Ended"}]}]})");
    Step(4);
    EXPECT_EQ(CallLog(), (Lines{"ui.Say play"}));
    EXPECT_EQ(Selected(), "Play");
    Step(8);
    EXPECT_EQ(CallLog(), (Lines{"ui.Say play"})) << "released over another button: no click";
    Step(6);
    EXPECT_EQ(CallLog(), (Lines{"ui.Say play"})) << "a button that is not interactable does not click";
    EXPECT_EQ(Selected(), "none") << "pressing what cannot be selected clears the selection";
}

TEST_F(EventSystemTest, TheTopmostTargetTakesThePointer) {
    // Back spans x 460 to 660 and Front 510 to 710 at the same height, so a touch at x 600 is
    // inside both.
    Play(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 0, "position": [600, 240], "phase": "Began"}]},
        {"time": 0.1, "touches": [{"id": 0, "phase": "Ended"}]},
        {"time": 0.3, "touches": [{"id": 0, "position": [960, 640], "phase": "Began"}]},
        {"time": 0.4, "touches": [{"id": 0, "phase": "Ended"}]}]})");
    Step(5);
    EXPECT_EQ(CallLog(), (Lines{"ui.Say front"})) << "the later sibling draws over the earlier one";
    // Popup must be active before the press at 0.3. Its Shade is anchored to the whole screen, so
    // the second tap, aimed at Play, lands on an image without a button: no click, and the
    // selection is cleared.
    Find("/Popup").SetActive(true);
    Step(10);
    EXPECT_EQ(CallLog(), (Lines{"ui.Say front"})) << "a canvas with a higher sorting order covers the menu";
    EXPECT_EQ(Selected(), "none");
}

TEST_F(EventSystemTest, KeysAndTheGamepadMoveTheSelectionAndSubmitIt) {
    // Down goes from Play to Quit and Return submits it; the pad's up goes back to Play, right
    // finds just Locked, and South submits Play. Each direction is released soon after its press,
    // so the delayed repeat does not step in.
    Play(R"({"entries": [
        {"time": 0.05, "keysDown": ["DownArrow"]},
        {"time": 0.1, "keysUp": ["DownArrow"]},
        {"time": 0.15, "keysDown": ["Return"]},
        {"time": 0.2, "keysUp": ["Return"], "gamepad": {"buttonsDown": ["DpadUp"]}},
        {"time": 0.25, "gamepad": {"buttonsUp": ["DpadUp"]}, "keysDown": ["RightArrow"]},
        {"time": 0.3, "keysUp": ["RightArrow"], "gamepad": {"buttonsDown": ["South"]}}]})");
    Step(1);
    EXPECT_EQ(Selected(), "Play") << "the first selected object";
    Step(1);
    EXPECT_EQ(Selected(), "Quit");
    Step(4);
    EXPECT_EQ(CallLog(), (Lines{"ui.Say quit"}));
    Step(2);
    EXPECT_EQ(Selected(), "Play");
    Step(3);
    EXPECT_EQ(Selected(), "Play") << "the button to the right cannot be selected";
    EXPECT_EQ(CallLog(), (Lines{"ui.Say quit", "ui.Say play"}));
}

TEST_F(EventSystemTest, AHeldDirectionRepeatsAfterADelay) {
    Play(R"({"entries": [{"time": 0.0, "keysDown": ["DownArrow"]}]})");
    Step(1);
    EXPECT_EQ(Selected(), "Quit");
    Step(10);
    EXPECT_EQ(Selected(), "Quit") << "half a second before the first repeat";
    // These frames take the hold past the delay. Back and Front are equally far down, but Front is
    // 350 units to the side of Quit and Back 400, so Front wins.
    Step(15);
    EXPECT_EQ(Selected(), "Front") << "the nearest button straight below Quit";
}

// The buttons' look follows the pointer and the selection, with the colours of the content.
TEST_F(EventSystemTest, ButtonsShowNormalHighlightedPressedSelectedAndDisabledColours) {
    auto& quit = Get<engine::Button>("/Canvas/Quit");
    // Quit gets a different colour for each state, so a tint that matches tells exactly which
    // state the button is in.
    quit.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    quit.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    quit.selectedColor = {0.8f, 0.8f, 1, 1};
    // Returns a copy read at the time of the call, so it has to be called again after each Step().
    auto tint = [&](const char* path) { return Get<engine::Image>(path).tint; };
    Play(R"({"entries": [
        {"time": 0.05, "mousePosition": [960, 440]},
        {"time": 0.1, "mouseButtonsDown": [0]},
        {"time": 0.15, "mouseButtonsUp": [0]},
        {"time": 0.2, "mousePosition": [100, 100]}]})");
    Step(1);
    EXPECT_EQ(tint("/Canvas/Play"), glm::vec4(0.96f, 0.96f, 0.96f, 1)) << "Play starts selected";
    EXPECT_EQ(tint("/Canvas/Quit"), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(tint("/Canvas/Locked"), glm::vec4(0.78f, 0.78f, 0.78f, 0.5f));
    Step(2);
    EXPECT_EQ(tint("/Canvas/Quit"), quit.highlightedColor) << "the mouse over it";
    Step(2);
    EXPECT_EQ(tint("/Canvas/Quit"), quit.pressedColor);
    EXPECT_EQ(tint("/Canvas/Play"), glm::vec4(1, 1, 1, 1)) << "the press moved the selection";
    Step(2);
    EXPECT_EQ(tint("/Canvas/Quit"), quit.selectedColor) << "released: selected wins over highlighted";
    // The pointer has now left for (100, 100), and Quit stays selected because moving the mouse
    // away doesn't change the selection.
    Step(2);
    EXPECT_EQ(tint("/Canvas/Quit"), quit.selectedColor);
    // Quit is still selected here, so this also shows that disabled wins over selected.
    quit.interactable = false;
    Step(1);
    EXPECT_EQ(tint("/Canvas/Quit"), quit.disabledColor);
    // The tint multiplies the image's own colour. Quit's image sets none in the scene and counts
    // as white, so the result equals disabledColor.
    EXPECT_EQ(Get<engine::Image>("/Canvas/Quit").shownColor(), glm::vec4(1, 1, 1, 1) * quit.disabledColor);
}

}  // namespace
}  // namespace courier::test

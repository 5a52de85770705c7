// Mistakes in input scripts and input-action assets are refused with their place.
#include <fstream>

#include "engine/content/Content.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// One refused text and what its error must contain. Both pointers are borrowed, so the strings
// behind them must outlive the table.
struct Case {
    const char* text;
    const char* error;  // a part of the first error
};

// front() on an empty vector is undefined, so an empty list gives a placeholder. No expected text
// occurs in it, so the check fails with a readable message.
std::string First(const engine::LoadErrors& errors) { return errors.empty() ? "(no error)" : errors.front(); }

// The fixture supplies the running engine, whose InputSystem and content the tests below use.
class InputContentTest : public SceneFixture {};

TEST_F(InputContentTest, ScriptMistakesNameTheScriptAndTheEntry) {
    // Printing a value this deep in an error once overflowed the stack.
    const std::string deep = R"({"entries": [{"time": 0, "actions": {"Move": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}]}";
    // Positions count from zero. Rows that blame entries[1] have a valid entry 0, which shows that
    // the loader carries state from entry to entry: the previous time, and which fingers are down.
    // The numbers past 32 bits guard against narrowing before the range check: 4294967297 is 2^32
    // + 1 and would become button 1, a valid one. The deep row borrows its text from the string
    // above, which therefore has to be a named variable.
    const Case cases[] = {
        {deep.c_str(), "test-script: lists and objects nest deeper than 64 levels"},
        {R"([])", "test-script: /: an input script is {\"entries\": [...]}"},
        {R"({"entries": [], "speed": 2})", "test-script: /speed: unknown key"},
        {R"({"entries": [{"time": 0, "jump": true}]})", "test-script: /entries[0].jump: unknown key"},
        {R"({"entries": [{"keysDown": ["W"]}]})", "test-script: /entries[0].time: expected seconds >= 0"},
        {R"({"entries": [{"time": 1}, {"time": 0.5}]})", "test-script: /entries[1].time: before the previous entry's time"},
        {R"({"entries": [{"time": 0}, {"time": 0, "keysDown": ["Esc"]}]})", "test-script: /entries[1].keysDown[0]: unknown key \"Esc\""},
        {R"({"entries": [{"time": 0, "keysUp": "W"}]})", "/entries[0].keysUp: expected a list of key names"},
        {R"({"entries": [{"time": 0, "actions": {"Fly": true}}]})", "/entries[0].actions.Fly: no action \"Fly\" in the input actions"},
        {R"({"entries": [{"time": 0, "actions": {"Move": true}}]})", "/entries[0].actions.Move: expected [x, y], got true"},
        {R"({"entries": [{"time": 0, "actions": {"Jump": [1, 0]}}]})", "/entries[0].actions.Jump: a button action takes"},
        {R"({"entries": [{"time": 0, "device": "Joystick"}]})", "/entries[0].device: expected Keyboard, Mouse, Gamepad or Touchscreen"},
        {R"({"entries": [{"time": 0, "mouseButtonsDown": [3]}]})", "/entries[0].mouseButtonsDown[0]: expected 0, 1 or 2"},
        {R"({"entries": [{"time": 0, "touches": [{"id": 0, "position": [1, 2], "phase": "Moved"}]}]})",
         "/entries[0].touches[0]: finger 0 is not down"},
        {R"({"entries": [{"time": 0, "touches": [{"id": 0, "position": [1, 2], "phase": "Began"}]},
                         {"time": 1, "touches": [{"id": 0, "position": [1, 2], "phase": "Began"}]}]})",
         "/entries[1].touches[0]: finger 0 is already down"},
        {R"({"entries": [{"time": 0, "touches": [{"id": 0, "phase": "Began"}]}]})",
         "/entries[0].touches[0].position: a Began touch needs a position"},
        {R"({"entries": [{"time": 0, "touches": [{"id": 12, "position": [1, 2], "phase": "Began"}]}]})",
         "/entries[0].touches[0].id: expected a finger id from 0 to 9"},
        {R"({"entries": [{"time": 0, "touches": [{"id": 4294967296, "position": [1, 2], "phase": "Began"}]}]})",
         "/entries[0].touches[0].id: expected a finger id from 0 to 9"},  // once wrapped round to finger 0
        {R"({"entries": [{"time": 0, "mouseButtonsDown": [4294967297]}]})", "/entries[0].mouseButtonsDown[0]: expected 0, 1 or 2"},
        {R"({"entries": [{"time": 0, "touches": [{"id": 0, "position": [1, 2], "phase": "Down"}]}]})",
         "/entries[0].touches[0].phase: expected Began, Moved, Stationary, Ended or Canceled"},
        {R"({"entries": [{"time": 0, "gamepad": {"leftStick": [0, 2]}}]})", "/entries[0].gamepad.leftStick: stick values run from -1 to 1"},
        {R"({"entries": [{"time": 0, "gamepad": {"buttonsDown": ["A"]}}]})", "/entries[0].gamepad.buttonsDown[0]: unknown gamepad button \"A\""},
        {R"({"entries": [{"time": 0,}]})", "test-script: [json.exception.parse_error"},
        {R"({"entries": [{"time": 0, "scene": 1}]})", "/entries[0].scene: expected a scene name"},
        {R"({"entries": [{"time": 5, "scene": "A"}, {"time": 1}]})", "/entries[1].time: before the previous entry's time"},
    };
    // One InputSystem takes all rows in turn, so a refused script must leave nothing behind that
    // changes how the next one is judged.
    auto& input = *engine().system<engine::InputSystem>();
    for (const Case& c : cases) {
        // A new list for each row; a shared one would keep the first row's error at the front and
        // hide the later ones.
        engine::LoadErrors errors;
        EXPECT_FALSE(input.LoadScriptText(c.text, "test-script", errors)) << c.text;
        // A substring is enough: some rows leave out the script name, and the JSON parser's
        // message goes on with details that are not fixed here.
        EXPECT_NE(First(errors).find(c.error), std::string::npos) << c.text << "\n  gave: " << First(errors);
    }
    // Every load above failed, so there must be no script left with entries to play.
    EXPECT_TRUE(input.scriptFinished()) << "a refused script does not play";
}

TEST_F(InputContentTest, ActionAssetMistakesNameTheFileAndThePlace) {
    // Each text goes inside the "actions" list of the asset written below, so it is one action
    // object, or two with a comma between them in the duplicate-name row. The wrapper defines just
    // the schemes KeyboardMouse and Gamepad, which is why "Touch" is unknown and why KeyboardMouse
    // has no Gamepad device. The dead zone range excludes its upper end: 1 is refused.
    const Case cases[] = {
        {R"({"name": "Jump", "valueType": "Button", "bindings": [], "hold": 1})", "x.json: /actions[0].hold: unknown key"},
        {R"({"name": "Jump", "valueType": "Trigger", "bindings": []})", "x.json: /actions[0].valueType: expected \"Button\" or \"Vector2\""},
        {R"({"name": "Jump", "valueType": "Button", "bindings": [{"scheme": "Touch", "control": "Keyboard/Space"}]})",
         "x.json: /actions[0].bindings[0].scheme: no control scheme \"Touch\""},
        {R"({"name": "Jump", "valueType": "Button", "bindings": [{"scheme": "KeyboardMouse", "control": "Keyboard/Spacebar"}]})",
         "x.json: /actions[0].bindings[0].control: unknown control \"Keyboard/Spacebar\""},
        {R"({"name": "Jump", "valueType": "Button", "bindings": [{"scheme": "KeyboardMouse", "control": "Gamepad/South"}]})",
         "x.json: /actions[0].bindings[0].control: scheme \"KeyboardMouse\" has no Gamepad"},
        {R"({"name": "Jump", "valueType": "Button", "bindings": [{"scheme": "Gamepad", "control": "Gamepad/LeftStick"}]})",
         "x.json: /actions[0].bindings[0].control: a Button action needs a button, key or trigger"},
        {R"({"name": "Move", "valueType": "Vector2", "bindings": [{"scheme": "KeyboardMouse", "control": "Keyboard/W"}]})",
         "x.json: /actions[0].bindings[0].control: a Vector2 action needs a stick, the mouse delta or a composite"},
        {R"({"name": "Move", "valueType": "Vector2", "bindings": [{"scheme": "KeyboardMouse",
             "composite": {"up": "Keyboard/W", "down": "Keyboard/S", "left": "Keyboard/A"}}]})",
         "x.json: /actions[0].bindings[0].composite.right: missing part"},
        {R"({"name": "Move", "valueType": "Vector2", "bindings": [{"scheme": "Gamepad", "control": "Gamepad/LeftStick", "deadzone": 1}]})",
         "x.json: /actions[0].bindings[0].deadzone: expected a number in [0, 1)"},
        {R"({"name": "Jump", "valueType": "Button", "bindings": []}, {"name": "Jump", "valueType": "Button", "bindings": []})",
         "x.json: /actions[1].name: a second action \"Jump\""},
    };
    // A private content root, so the broken assets stay apart from the engine's own content.
    const auto dir = MakeTempDir("actions");
    std::filesystem::create_directories(dir / "assets");
    for (const Case& c : cases) {
        // Each round overwrites the same file. The temporary stream closes at the end of the
        // statement, so the text is complete on disk before LoadAsset reads it.
        std::ofstream(dir / "assets" / "x.json")
            << R"({"type": "InputActionAsset", "controlSchemes": [{"name": "KeyboardMouse", "devices": ["Keyboard", "Mouse"]},
                   {"name": "Gamepad", "devices": ["Gamepad"]}], "actions": [)" << c.text << "]}";
        // A new Content for each round keeps the rows independent: all of them use the same asset
        // path.
        engine::Content content(dir);
        engine::LoadErrors errors;
        // A refused asset gives a null pointer, not a partly filled object.
        EXPECT_EQ(content.LoadAsset("assets/x.json", errors), nullptr) << c.text;
        EXPECT_NE(First(errors).find(c.error), std::string::npos) << c.text << "\n  gave: " << First(errors);
    }
    std::filesystem::remove_all(dir);
}

// Guards the shipped asset rather than the loader: removing an action, or its last binding in one
// of the two schemes, fails here.
TEST_F(InputContentTest, ThePlayerControlsHaveEveryActionForBothSchemes) {
    auto* asset = engine().content().Load<engine::InputActionAsset>("assets/input/PlayerControls.json");
    // Fatal, because the pointer is used on the next lines.
    ASSERT_NE(asset, nullptr);
    EXPECT_GE(asset->FindControlScheme("KeyboardMouse"), 0);
    EXPECT_GE(asset->FindControlScheme("Gamepad"), 0);
    for (const char* name : {"Move", "Look", "Jump", "Sprint", "Aim", "Shoot", "Interact", "Pause"}) {
        const int a = asset->FindAction(name);
        // Also fatal: a name that is not found gives a negative index, which the cast to size_t
        // below would turn into a huge one.
        ASSERT_GE(a, 0) << name;
        // A binding stores its scheme as an index into controlSchemes(). The loop covers indices 0
        // and 1, so it relies on the two schemes found above being the first two in the asset.
        for (int s = 0; s < 2; ++s) {
            const auto& bindings = asset->actions()[static_cast<size_t>(a)].bindings;
            // One binding per scheme is enough; which control it uses is left open.
            EXPECT_TRUE(std::any_of(bindings.begin(), bindings.end(), [&](const auto& b) { return b.scheme == s; }))
                << name << " has no binding in " << asset->controlSchemes()[static_cast<size_t>(s)].name;
        }
    }
}

}  // namespace
}  // namespace courier::test

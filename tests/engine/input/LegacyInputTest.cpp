/*
 * Checks the polled Input interface: keys, touches, axes and the scene clock of scripts. Input
 * comes from a JSON script or from hand-built SDL events, waits in the InputSystem, and becomes
 * visible through Input's static calls after the next Step. A step is 1/36 s, and an entry takes
 * effect in the first frame whose time reaches it, so the expected frame numbers follow from the
 * entry times.
 */
#include <SDL.h>

#include <cstdio>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::Input;
using engine::KeyCode;
using Lines = std::vector<std::string>;

class LegacyInputTest : public SceneFixture {
protected:
    engine::InputSystem& input() { return *engine().system<engine::InputSystem>(); }
    // ASSERT_TRUE needs a function returning void. When it fails it leaves just this helper; the
    // calling test goes on.
    void Play(std::string_view script) {
        engine::LoadErrors errors;
        ASSERT_TRUE(input().LoadScriptText(script, "test-script", errors)) << (errors.empty() ? "" : errors[0]);
    }
    // One letter per frame: '.' up, 'D' went down, 'H' held, 'U' went up.
    std::string KeyFrames(KeyCode k, int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so letter 0 describes the first frame after the
            // call.
            Step();
            const bool down = Input::GetKeyDown(k), held = Input::GetKey(k), up = Input::GetKeyUp(k);
            // The order of the tests matters: on the press frame both down and held are true, and
            // 'D' must win over 'H'. A down without held would not show as 'D'.
            out += down && held ? 'D' : held ? 'H' : up ? 'U' : '.';
        }
        return out;
    }
    // "id phase (x,y) d(dx,dy)" for every touch of the frame.
    std::string Touches() {
        // Indexed by the numeric value of TouchPhase, so the order here must match the enum.
        static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        std::string out;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const engine::Touch t = Input::GetTouch(i);
            char buf[96];
            // Touches after the first are preceded by "; ", which keeps a frame with several
            // fingers on one line.
            std::snprintf(buf, sizeof buf, "%s%d %s (%g,%g) d(%g,%g)", i ? "; " : "", t.fingerId,
                          phases[static_cast<int>(t.phase)], t.position.x, t.position.y, t.deltaPosition.x,
                          t.deltaPosition.y);
            out += buf;
        }
        return out;
    }
};

TEST_F(LegacyInputTest, KeyDownAndKeyUpHoldForExactlyOneFrame) {
    struct Case {
        const char* name;
        const char* script;
        const char* frames;
    };
    // The first letter is the frame at 1/36 s. The press at 0.05 lands at 2/36 = 0.056, letter 1,
    // and the release at 0.2 at 8/36 = 0.222, letter 7. In the tap both times fall in the same
    // frame, so the release is held back one frame; otherwise a poll could miss the key entirely.
    const Case cases[] = {
        {"held for a while", R"({"entries": [{"time": 0.05, "keysDown": ["Escape"]}, {"time": 0.2, "keysUp": ["Escape"]}]})",
         ".DHHHHHU."},
        {"tapped inside one frame", R"({"entries": [{"time": 0.05, "keysDown": ["Escape"]}, {"time": 0.051, "keysUp": ["Escape"]}]})",
         ".DU......"},
    };
    for (const Case& c : cases) {
        // Each case starts the engine anew, so that its letters count from the same point in time.
        StartEngine();
        Play(c.script);
        EXPECT_EQ(KeyFrames(KeyCode::Escape, 9), c.frames) << c.name;
    }
}

TEST_F(LegacyInputTest, ASceneEntryWaitsForItsSceneAndCountsTimeFromItsFirstFrame) {
    LoadScene(R"({"objects": [{"name": "Menu"}]})");
    // The loaded scene is "test-scene"; a later one of the same name starts the level's clock.
    Play(R"({"entries": [{"time": 0.05, "keysDown": ["Return"]}, {"time": 0.1, "keysUp": ["Return"]},
                         {"time": 0.2, "scene": "test-scene", "keysDown": ["Space"]},
                         {"time": 0.25, "keysUp": ["Space"]}]})");
    EXPECT_EQ(KeyFrames(KeyCode::Return, 6), ".DHU..");
    // 30 frames are 0.83 s, well past the entry's 0.2 s, so it is the scene condition that holds
    // it back and not the clock. The later entry without a scene waits behind it.
    EXPECT_EQ(KeyFrames(KeyCode::Space, 30), std::string(30, '.')) << "waits for a new start of its scene";
    LoadScene(R"({"objects": [{"name": "Level"}]})");
    // 0.2 s after the scene's first frame (frame 0 here): frame 8 at 1/36 s a frame.
    EXPECT_EQ(KeyFrames(KeyCode::Space, 10), "........DU");
}

TEST_F(LegacyInputTest, TouchesGoThroughTheirPhasesAcrossFrames) {
    // The entry at 0.07 lands at 3/36 = 0.083, the third line below. Fingers 0 and 1 end without a
    // frame of rest, and finger 2 begins and ends within one frame's time, so its end moves to the
    // next frame.
    Play(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 0, "position": [100, 100], "phase": "Began"}]},
        {"time": 0.07, "touches": [{"id": 0, "position": [130, 90], "phase": "Moved"},
                                   {"id": 1, "position": [500, 500], "phase": "Began"}]},
        {"time": 0.1, "touches": [{"id": 0, "phase": "Ended"}, {"id": 1, "position": [520, 500], "phase": "Canceled"}]},
        {"time": 0.2, "touches": [{"id": 2, "position": [7, 8], "phase": "Began"}]},
        {"time": 0.201, "touches": [{"id": 2, "phase": "Ended"}]}]})");
    Lines frames;
    for (int i = 0; i < 10; ++i) {
        Step();
        frames.push_back(Touches());
    }
    // An ended or cancelled touch is still listed for its last frame and is gone in the one after.
    // With no position given, Ended keeps the last one and has zero delta.
    EXPECT_EQ(frames, (Lines{
                          "0 Began (100,100) d(0,0)",
                          "0 Stationary (100,100) d(0,0)",
                          "0 Moved (130,90) d(30,-10); 1 Began (500,500) d(0,0)",
                          "0 Ended (130,90) d(0,0); 1 Canceled (520,500) d(20,0)",
                          "",
                          "",
                          "",
                          "2 Began (7,8) d(0,0)",
                          "2 Ended (7,8) d(0,0)",
                          "",
                      }));
}

TEST_F(LegacyInputTest, KeyAxesSmoothTowardTheirTargetAndMouseAxesReadTheDelta) {
    Play(R"({"entries": [
        {"time": 0.0, "keysDown": ["D"]},
        {"time": 0.99, "keysUp": ["D"], "keysDown": ["A"]},
        {"time": 1.49, "mouseDelta": [20, -4]}]})");
    Step();
    // The axis moves 3 units per second toward its target, so one frame gives 3/36; the raw axis
    // jumps straight to 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 3.0f / 36.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Full deflection takes 12 frames. After 21 the value must stop at exactly 1 instead of
    // running on to 1.75.
    Step(20);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Step(15);  // frame 36: the reversal snaps through zero
    // The key change at 0.99 lands in frame 36. Without the snap the value would be 1 - 3/36,
    // still positive.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -3.0f / 36.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Frame 54 is at 1.5 s, the first to reach 1.49. Mouse axes scale the delta by 0.1 without
    // smoothing: 20 gives 2 and -4 gives -0.4.
    Step(18);
    EXPECT_FLOAT_EQ(Input::GetAxis("Camera X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Camera Y"), -0.4f);
    Step();
    // A mouse delta counts for a single frame.
    EXPECT_EQ(Input::GetAxis("Camera X"), 0.0f);
}

TEST_F(LegacyInputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    Step();
    EXPECT_EQ(Input::GetAxis("Strafe"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Strafe"), 0.0f);
    // Both calls ask for the same name, and the report is shared between them.
    EXPECT_EQ(CountLogContaining("Input axis \"Strafe\" is not set up", engine::LogLevel::Error), 1);
}

TEST_F(LegacyInputTest, AxisMistakesInProjectSettingsAreReportedWithTheirPlace) {
    const auto dir = MakeTempDir("axes");
    // One good axis and three bad ones, each with a different mistake. A bad axis is dropped
    // alone: the names checked below still include "Good".
    std::ofstream(dir / "project.json") << R"({"inputAxes": [
        {"name": "Good", "positive": "D"},
        {"name": "Bad", "positive": "Dee"},
        {"name": "Both", "positive": "D", "mouseAxis": "X"},
        {"name": "Odd", "mouseAxis": "X", "speed": 2}]})";
    StartEngine(dir);
    EXPECT_EQ(CountLogContaining("project.json: /inputAxes[1].positive: unknown key \"Dee\"", engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLogContaining("project.json: /inputAxes[2]: an axis reads keys", engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLogContaining("project.json: /inputAxes[3].speed: unknown key", engine::LogLevel::Error), 1);
    EXPECT_EQ(input().axes().names(), (Lines{"Good"}));
    std::filesystem::remove_all(dir);
}

TEST_F(LegacyInputTest, SdlEventsFeedKeysTouchesAndTheGamepadWithYUp) {
    engine::InputSystem& in = input();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    in.HandleSdlEvent(e);
    // SDL_Event is a union, so it is cleared before each reuse; otherwise fields of the previous
    // event would show through in the next.
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    in.HandleSdlEvent(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;  // the mouse copy of that touch
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    in.HandleSdlEvent(e);
    e = {};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL reports stick up as negative. The lowest 16-bit value has to come out as exactly +1.
    e.caxis.value = -32768;
    in.HandleSdlEvent(e);
    // All four events were queued before this step and show up together in its frame.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's id 77 is mapped to a small finger number of the engine's own.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL's finger coordinates run from 0 to 1 with y downward. On a 1920 by 1080 screen that
    // gives 0.25 * 1920 = 480 and (1 - 0.25) * 1080 = 810.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(480.0f, 810.0f));
    // SDL also sends a touch as a left click; counting it would make one tap act twice.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(in.state().leftStick(), glm::vec2(0.0f, 1.0f));
    e = {};
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    in.HandleSdlEvent(e);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // No key-up was sent, so Escape stays held while its down flag has lapsed.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace courier::test

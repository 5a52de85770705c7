// Level 1 played with a gamepad through SDL, as a player's pad reaches the game: SDL's
// virtual joystick stands in for the pad, in a window drawn offscreen.
#include <SDL.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/player/MovekitInputs.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class Level1GamepadTest : public SceneFixture {
protected:
    void SetUp() override {
        StartEngine({}, false);
        engine::RenderSystem* render = engine::RenderSystem::Current();
        if (!render || !render->drawing()) GTEST_SKIP() << "no offscreen window: " << (render ? render->startError() : "");
        render->SetFrameSize(160, 120);  // small frames: the pad is what this plays
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) GTEST_SKIP() << "no game controller support in SDL";
        LoadContentScene("1");
        // An offscreen window never has the keyboard focus, and SDL drops pad input without it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "courier test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
        if (!SDL_IsGameController(index)) GTEST_SKIP() << "the virtual joystick has no game controller mapping";
        pad_ = SDL_JoystickOpen(index);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
        Step(3);  // the pad is announced and opened
    }
    void TearDown() override {
        if (pad_) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
            SDL_JoystickClose(pad_);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }
    void Stick(float forward) {
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-forward * 32767.0f));
    }
    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(pad_, b, down ? 1 : 0); }
    glm::vec3 Position() { return Find("/Player").transform().position(); }

    SDL_Joystick* pad_ = nullptr;
};

TEST_F(Level1GamepadTest, TheStickWalksTheButtonsJumpAndSprintAndTheLabelReadsGamepad) {
    auto& inputs = Get<Movekit::MovekitInputs>("/Player");
    Step(20);  // the first jump timeout runs out
    const float groundY = Position().y;
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Step(2);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    float apex = groundY;
    for (int i = 0; i < 30; ++i) {
        Step();
        apex = std::max(apex, Position().y);
    }
    EXPECT_NEAR(apex - groundY, 1.2f, 0.15f) << "South jumps";
    EXPECT_EQ(Get<engine::TextLabel>("/HUD/ControlSchemeText").text(), "Gamepad");

    const glm::vec3 start = Position();
    Stick(1.0f);
    Step(36);
    const float walked = Position().z - start.z;
    EXPECT_NEAR(walked, 2.0f, 0.3f) << "a second of walking";
    Button(SDL_CONTROLLER_BUTTON_LEFTSTICK, true);
    Step(2);
    EXPECT_TRUE(inputs.sprint);
    Button(SDL_CONTROLLER_BUTTON_LEFTSTICK, false);
    Stick(0.0f);
    Step(2);
    EXPECT_FALSE(inputs.sprint);
    EXPECT_EQ(inputs.move, glm::vec2(0, 0));
}

}  // namespace
}  // namespace courier::test

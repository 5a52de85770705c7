#pragma once
// The input module's frame work (frame step 1, system order 100): it advances the device
// snapshot from the queued events (SDL in a window, the input script headless), moves the
// named axes, and lets every enabled PlayerInput send its action messages.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputAxes.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

union SDL_Event;

namespace engine {

class Content;
class PlayerInput;

class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(Content& content);
    ~InputSystem() override;

    // The running engine's input system, or null. Valid while that engine lives.
    static InputSystem* Current() { return current_; }

    void PollInput() override;
    void SceneUnloading(Scene& scene) override;

    // ---- feeding input (applied at the next poll) ----
    // Keyboard, mouse, game controller and touch events of a window's SDL event loop.
    void HandleSdlEvent(const SDL_Event& e);
    void Queue(const InputEvent& e);
    void QueueKey(KeyCode key, bool down);
    // Holds an action at `value` until set again or cleared (what scripts do).
    void SetActionValue(std::string_view action, glm::vec2 value);
    void ClearActionValue(std::string_view action);
    // Loads an input script to play from now on (replacing any other). On a mistake returns
    // false with every error in `errors` ("file: /entries[i].key: reason") and plays on as before.
    bool LoadScript(const std::filesystem::path& file, LoadErrors& errors);
    bool LoadScriptText(std::string_view json, std::string_view label, LoadErrors& errors);
    // True when there is no script or every entry has been applied.
    bool scriptFinished() const { return scriptNext_ >= script_.size(); }

    // ---- reading ----
    // This frame's and the previous frame's snapshots. Valid until the next poll.
    const InputState& state() const { return cur_; }
    const InputState& previousState() const { return prev_; }
    // The device last used in this frame, or None when none was.
    InputDevice lastDeviceThisFrame() const { return lastDevice_; }
    // The value an action is held at by a script or SetActionValue, or null when its
    // bindings drive it. Valid until the next poll.
    const glm::vec2* HeldActionValue(std::string_view action) const;
    // A named axis (see Input::GetAxis).
    float Axis(std::string_view name, bool raw);
    const InputAxes& axes() const { return axes_; }

    // PlayerInput components register while enabled.
    void AddPlayer(PlayerInput& player);
    void RemovePlayer(PlayerInput& player);

private:
    struct ActionSlot {
        std::string name;
        bool held = false;
        bool changed = false;  // this frame
        glm::vec2 value{0.0f};
    };
    struct ScriptEntry {
        double time;
        std::vector<InputEvent> events;
        std::string scene;
    };

    int Slot(std::string_view action);
    void BeginFrame();
    // Applies the event unless it would undo a change of this frame (then false).
    bool Apply(const InputEvent& e);
    bool ApplyTouch(const InputEvent& e);
    // Whether the next script entry is due; a scene entry moves the script's clock.
    bool ScriptEntryDue(const ScriptEntry& entry);
    void Used(InputDevice d) { lastDevice_ = d; }
    std::vector<InputScript::KnownAction> KnownActions();

    static inline InputSystem* current_ = nullptr;
    Content& content_;
    InputState cur_, prev_;
    InputDevice lastDevice_ = InputDevice::None;
    std::vector<InputEvent> queue_;
    bool queueOverflowReported_ = false;
    std::bitset<kKeyCodeCount> keyChanged_;
    std::bitset<kMouseButtonCount> mouseChanged_;
    std::bitset<kGamepadButtonCount> padChanged_;
    std::vector<ActionSlot> actions_;
    std::vector<ScriptEntry> script_;
    size_t scriptNext_ = 0;
    // The script's clock: scene starts seen, and the one its current stretch counts from.
    bool sceneChanged_ = false;
    int sceneStarts_ = 0;
    double sceneStartTime_ = 0.0;
    int scriptSceneStarts_ = 0;     // scene starts seen when the last entry was applied
    double scriptClockStart_ = 0.0;
    size_t scriptClockEntry_ = SIZE_MAX;  // the scene entry that set the clock
    InputAxes axes_;
    std::vector<std::string> reportedAxes_;
    std::vector<PlayerInput*> players_;
    bool playersChanged_ = false;
    // SDL finger ids mapped to small ids 0..kMaxTouches-1 (-1 free).
    std::array<long long, kMaxTouches> sdlFingers_;
    int sdlControllerId_ = -1;
};

}  // namespace engine

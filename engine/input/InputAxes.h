#pragma once
// Named axes from the "inputAxes" section of content/project.json. Each entry feeds one
// named axis from keys, the mouse or a gamepad axis; entries that share a name add up to
// one axis whose value is the entry pushed furthest.
//
//   "inputAxes": [
//     {"name": "Horizontal", "negative": "A", "positive": "D", "altNegative": "LeftArrow",
//      "altPositive": "RightArrow", "gravity": 3, "sensitivity": 3, "dead": 0.001, "snap": true},
//     {"name": "Horizontal", "gamepadAxis": "LeftStickX", "dead": 0.19},
//     {"name": "Camera X", "mouseAxis": "X", "sensitivity": 0.1}]
//
// Keys: the raw value is -1, 0 or 1; the smoothed value moves toward it at `sensitivity`
// per second and back to 0 at `gravity` per second, jumping to 0 first on a reversal
// when `snap` is set. Mouse: the frame's delta in pixels ("X" or "Y") times `sensitivity`.
// Gamepad: the axis value times `sensitivity`, 0 inside `dead`. `invert` flips the sign.
// Smoothing runs on unscaled time, so axes keep working while the game is paused.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/LoadErrors.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputAxisSource {
    enum class Kind : uint8_t { Keys, Mouse, Gamepad };
    Kind kind = Kind::Keys;
    KeyCode positive = KeyCode::None, negative = KeyCode::None;
    KeyCode altPositive = KeyCode::None, altNegative = KeyCode::None;
    int mouseAxis = 0;  // 0 x, 1 y
    GamepadAxis gamepadAxis = GamepadAxis::LeftStickX;
    float gravity = 3.0f;      // units per second back to 0
    float sensitivity = 3.0f;  // keys: units per second toward the target; others: a factor
    float dead = 0.001f;
    bool snap = false;
    bool invert = false;
    float smoothed = 0.0f;     // keys: the value moved over time
};

class InputAxes {
public:
    // Reads the section (absent: no axes). Mistakes go to `errors` as
    // "project.json: /inputAxes[i].key: reason" and leave that entry out.
    void Configure(const nlohmann::json* section, LoadErrors& errors);
    // Moves the axes to this frame's state; dt in unscaled seconds.
    void Update(const InputState& s, float dt);
    // False when no axis has the name.
    bool Find(std::string_view name, float& value, float& raw) const;
    // The axis names, each once. Valid until the next Configure.
    const std::vector<std::string>& names() const { return names_; }

private:
    struct Entry {
        int axis;  // index into names_
        InputAxisSource source;
    };
    std::vector<std::string> names_;
    std::vector<float> values_, raws_;
    std::vector<Entry> entries_;
};

}  // namespace engine

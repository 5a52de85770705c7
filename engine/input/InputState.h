#pragma once
// One frame's snapshot of every device. The input system keeps this frame's and the
// previous frame's; "went down this frame" is !previous && current.
#include <array>
#include <bitset>

#include <glm/vec2.hpp>

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

inline constexpr int kMaxTouches = 10;

struct InputState {
    std::bitset<kKeyCodeCount> keys;
    std::array<bool, kMouseButtonCount> mouseButtons{};
    bool mousePresent = false;        // the mouse has been used (it only points once it has)
    glm::vec2 mousePosition{0.0f};    // pixels, origin bottom-left, y up
    glm::vec2 mouseDelta{0.0f};       // pixels moved this frame, y up
    std::bitset<kGamepadButtonCount> gamepadButtons;
    std::array<float, kGamepadAxisCount> gamepadAxes{};
    std::array<Touch, kMaxTouches> touches{};  // in the order the fingers went down
    int touchCount = 0;

    bool key(KeyCode k) const {
        const int i = static_cast<int>(k);
        return i > 0 && i < kKeyCodeCount && keys.test(static_cast<size_t>(i));
    }
    bool mouseButton(int b) const { return b >= 0 && b < kMouseButtonCount && mouseButtons[static_cast<size_t>(b)]; }
    bool gamepadButton(GamepadButton b) const { return gamepadButtons.test(static_cast<size_t>(b)); }
    float gamepadAxis(GamepadAxis a) const { return gamepadAxes[static_cast<size_t>(a)]; }
    glm::vec2 leftStick() const { return {gamepadAxis(GamepadAxis::LeftStickX), gamepadAxis(GamepadAxis::LeftStickY)}; }
    glm::vec2 rightStick() const { return {gamepadAxis(GamepadAxis::RightStickX), gamepadAxis(GamepadAxis::RightStickY)}; }
    // The touch of this finger, or null. Valid until the next poll.
    const Touch* FindTouch(int fingerId) const {
        for (int i = 0; i < touchCount; ++i)
            if (touches[static_cast<size_t>(i)].fingerId == fingerId) return &touches[static_cast<size_t>(i)];
        return nullptr;
    }
};

}  // namespace engine

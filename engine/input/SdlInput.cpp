// Window input: SDL keyboard, mouse, game controller and touch events turned into the
// input system's events. Screen positions flip to a bottom-left origin.
#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Maps SDL's physical key positions to key codes, so the result does not depend on the keyboard
// layout. The range tests work because both enums list these runs in the same order: D is A + 3 in
// each. Keys without a counterpart give None, which the caller drops.
KeyCode FromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (s - SDL_SCANCODE_KP_1));
    switch (s) {
        // SDL places 0 after 9, while KeyCode places Alpha0 before Alpha1, so zero cannot join the
        // range above. The same holds for the keypad.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        default: return KeyCode::None;
    }
}

// Face buttons are named by position, so SDL's A becomes South. On false, out is left unset and
// must not be read.
bool FromControllerButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
        case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
        case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStickPress; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStickPress; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
        default: return false;
    }
}

// SDL sticks are -32768..32767 with y down; ours run -1..1 with y up. Triggers 0..32767.
bool FromControllerAxis(Uint8 a, Sint16 raw, GamepadAxis& axis, float& value) {
    // The two halves of the range have different lengths. Separate divisors make both ends exact:
    // -32768 gives -1 and 32767 gives 1.
    const float v = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: axis = GamepadAxis::LeftStickX; value = v; return true;
        // SDL reports a stick pushed fully up as -32768, which becomes -1 and is negated to 1.
        case SDL_CONTROLLER_AXIS_LEFTY: axis = GamepadAxis::LeftStickY; value = -v; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: axis = GamepadAxis::RightStickX; value = v; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: axis = GamepadAxis::RightStickY; value = -v; return true;
        // Triggers rest at 0 and have no negative side, so a negative reading is clamped.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: axis = GamepadAxis::LeftTrigger; value = v < 0.0f ? 0.0f : v; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: axis = GamepadAxis::RightTrigger; value = v < 0.0f ? 0.0f : v; return true;
        default: return false;
    }
}

// SDL counts y down from the top edge. With a height of 720, y = 20 becomes 700.
glm::vec2 FromWindowPixels(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::height - y)};
}

}  // namespace

// Translates one SDL event into zero or more queued events. The snapshot is not touched here; the
// result shows after the next PollInput. Event types that are not listed are ignored.
void InputSystem::HandleSdlEvent(const SDL_Event& ev) {
    InputEvent e;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends further key-down events while a key is held. They carry no change
            // of state and would just fill the queue.
            if (ev.key.repeat) return;
            const KeyCode k = FromScancode(ev.key.keysym.scancode);
            if (k != KeyCode::None) QueueKey(k, ev.type == SDL_KEYDOWN);
            return;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return;  // touches count as touches only
            e.kind = InputEvent::Kind::MousePosition;
            e.device = InputDevice::Mouse;
            e.value = FromWindowPixels(ev.motion.x, ev.motion.y);
            Queue(e);
            e.kind = InputEvent::Kind::MouseDelta;
            // The delta comes from SDL's relative motion rather than from the difference of two
            // positions, so it does not depend on the last known position. Its y is negated to
            // match the flipped screen.
            e.value = {static_cast<float>(ev.motion.xrel), static_cast<float>(-ev.motion.yrel)};
            Queue(e);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also send mouse clicks made up from touches, and those would count the same
            // finger twice.
            if (ev.button.which == SDL_TOUCH_MOUSEID) return;
            int b = -1;
            // SDL numbers the buttons left, middle, right, but here right is 1 and middle is 2.
            if (ev.button.button == SDL_BUTTON_LEFT) b = 0;
            else if (ev.button.button == SDL_BUTTON_RIGHT) b = 1;
            else if (ev.button.button == SDL_BUTTON_MIDDLE) b = 2;
            if (b < 0) return;
            // The position goes first, so the pointer is already at the place of the click when
            // the button changes.
            e.kind = InputEvent::Kind::MousePosition;
            e.device = InputDevice::Mouse;
            e.value = FromWindowPixels(ev.button.x, ev.button.y);
            Queue(e);
            e.kind = InputEvent::Kind::MouseButton;
            e.code = b;
            e.pressed = ev.type == SDL_MOUSEBUTTONDOWN;
            Queue(e);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL's finger ids can be any 64-bit value, while Apply accepts 0 to kMaxTouches - 1.
            // sdlFingers_ gives each finger a small id that it keeps until it is lifted.
            const long long sdlId = static_cast<long long>(ev.tfinger.fingerId);
            int id = -1;
            for (int i = 0; i < kMaxTouches; ++i)
                if (sdlFingers_[static_cast<size_t>(i)] == sdlId) id = i;
            // Just a finger-down may claim a free id. If none is free, the finger is ignored, and
            // so are its later motion and lift because they find no entry.
            if (id < 0 && ev.type == SDL_FINGERDOWN)
                for (int i = 0; i < kMaxTouches && id < 0; ++i)
                    if (sdlFingers_[static_cast<size_t>(i)] == -1) {
                        id = i;
                        sdlFingers_[static_cast<size_t>(i)] = sdlId;
                    }
            if (id < 0) return;
            e.kind = InputEvent::Kind::Touch;
            e.device = InputDevice::Touchscreen;
            e.code = id;
            // ApplyTouch takes a position only from events with pressed set. It is set for a lift
            // as well, so the final position still counts.
            e.pressed = true;
            // SDL gives touch positions as fractions of the window. On a 1280 x 720 screen, (0.25,
            // 0.25) becomes (320, 540).
            e.value = {ev.tfinger.x * static_cast<float>(Screen::width), (1.0f - ev.tfinger.y) * static_cast<float>(Screen::height)};
            e.phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began : ev.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            // The id is free again before the lift has been applied. If a new finger takes it
            // within the same frame, ApplyTouch sees the ended touch and holds the new one back
            // until the next frame.
            if (ev.type == SDL_FINGERUP) sdlFingers_[static_cast<size_t>(id)] = -1;
            Queue(e);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // One pad is used at a time: while one is open, further pads are not opened.
            if (sdlControllerId_ < 0 && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
                // In an added event, which is a device index, but in a removed event it is an
                // instance id. The instance id is therefore what gets stored for the comparison
                // below.
                if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which))
                    sdlControllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (ev.cdevice.which == sdlControllerId_) {
                sdlControllerId_ = -1;
                // Let go of everything the pad held.
                for (int b = 0; b < kGamepadButtonCount; ++b) {
                    e.kind = InputEvent::Kind::GamepadButton;
                    e.code = b;
                    e.pressed = false;
                    Queue(e);
                }
                // Axis values carry over from frame to frame, so without these zeros a stick held
                // over at the moment of unplugging would stay there.
                for (int a = 0; a < kGamepadAxisCount; ++a) {
                    e.kind = InputEvent::Kind::GamepadAxis;
                    e.code = a;
                    e.value = glm::vec2(0.0f);
                    Queue(e);
                }
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            // Buttons without a counterpart end here, before b is read, since it has no value in
            // that case.
            if (!FromControllerButton(ev.cbutton.button, b)) return;
            e.kind = InputEvent::Kind::GamepadButton;
            e.device = InputDevice::Gamepad;
            e.code = static_cast<int>(b);
            e.pressed = ev.type == SDL_CONTROLLERBUTTONDOWN;
            Queue(e);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis a;
            float v;
            if (!FromControllerAxis(ev.caxis.axis, ev.caxis.value, a, v)) return;
            e.kind = InputEvent::Kind::GamepadAxis;
            e.device = InputDevice::Gamepad;
            e.code = static_cast<int>(a);
            // Apply reads just x for a gamepad axis; y is filler.
            e.value = {v, 0.0f};
            Queue(e);
            return;
        }
        default:
            return;
    }
}

}  // namespace engine

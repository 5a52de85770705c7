/*
 * Turns the JSON text of an input script into a list of timed entries, each holding the input
 * events to deliver at its time. Parse checks the document's outline, then hands the entries in
 * order to one Parser, which sends each key to the handler for its kind of input. Handlers append
 * events, or report a mistake, skip the bad value and go on, so one run can list many mistakes.
 * Order matters, because finger state, action slots and the previous time carry over from entry to
 * entry. A single mistake rejects the whole script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/content/JsonValues.h"
#include "engine/content/JsonText.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

using nlohmann::json;

namespace {

// Lives for one Parse call. It holds references to the caller's action list and error sink and to
// the script's own name list, so it must not outlive them.
struct Parser {
    std::string label;
    const std::vector<InputScript::KnownAction>& known;
    LoadErrors& errors;
    std::vector<std::string>& actionNames;
    // Which fingers are down after the touches read so far. It spans all entries, and an entry
    // that waits for a scene does not reset it, so a finger held across a scene change still has
    // to end.
    std::array<bool, kMaxTouches> fingerDown{};

    void Error(const std::string& where, const std::string& reason) { errors.Add(label, where, reason); }

    bool Vec2(const json& j, const std::string& where, glm::vec2& out) {
        // Text is refused even where ParseVec would take it, so a script can only write a vector
        // in its JSON form.
        if (ParseVec(j, &out[0], 2) && !j.is_string()) return true;
        Error(where, "expected [x, y], got " + j.dump());
        return false;
    }

    // Gives an action its slot on first mention and the same slot afterwards, so events that set
    // and clear one action carry the same code. Slots are positions in actionNames, which is why
    // names are only ever appended while parsing.
    int ActionSlot(const std::string& name) {
        for (size_t i = 0; i < actionNames.size(); ++i)
            if (actionNames[i] == name) return static_cast<int>(i);
        actionNames.push_back(name);
        return static_cast<int>(actionNames.size() - 1);
    }

    void Actions(const json& j, const std::string& where, std::vector<InputEvent>& out) {
        if (!j.is_object()) return Error(where, "expected {\"Action\": value}");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string aw = where + "." + it.key();
            const InputScript::KnownAction* action = nullptr;
            // There is no early exit, so if a name is listed twice the last one decides the value
            // type.
            for (const auto& k : known)
                if (k.name == it.key()) action = &k;
            if (!known.empty() && !action) {
                Error(aw, "no action \"" + it.key() + "\" in the input actions");
                continue;
            }
            InputEvent e;
            e.code = ActionSlot(it.key());
            const json& v = *it;
            // Null is handled before the value type is looked at, so it works for button and
            // vector actions alike.
            if (v.is_null()) {
                e.kind = InputEvent::Kind::ClearAction;
                out.push_back(e);
                continue;
            }
            e.kind = InputEvent::Kind::Action;
            // Without a known action the shape of the value decides: [0, 1] is read as a vector,
            // while 0.5 is read as a button and stored as (0.5, 0). With a known button action,
            // [0, 1] is a mistake.
            const bool button = action ? action->type == InputActionType::Button : !v.is_array();
            if (button) {
                if (v.is_boolean()) e.value = {v.get<bool>() ? 1.0f : 0.0f, 0.0f};
                else if (v.is_number()) e.value = {v.get<float>(), 0.0f};
                else {
                    Error(aw, "a button action takes true, false, a number or null, got " + v.dump());
                    continue;
                }
            } else if (!Vec2(v, aw, e.value)) {
                continue;
            }
            out.push_back(e);
        }
    }

    void Keys(const json& j, const std::string& where, bool down, std::vector<InputEvent>& out) {
        if (!j.is_array()) return Error(where, "expected a list of key names");
        for (size_t i = 0; i < j.size(); ++i) {
            // An item that is not text becomes None, so it shares the error path of an unknown
            // name.
            const KeyCode k = j[i].is_string() ? KeyCodeFromName(j[i].get<std::string>()) : KeyCode::None;
            if (k == KeyCode::None) {
                Error(where + "[" + std::to_string(i) + "]", "unknown key " + j[i].dump());
                continue;
            }
            InputEvent e;
            e.kind = InputEvent::Kind::Key;
            e.device = InputDevice::Keyboard;
            e.code = static_cast<int>(k);
            e.pressed = down;
            out.push_back(e);
        }
    }

    void MouseButtons(const json& j, const std::string& where, bool down, std::vector<InputEvent>& out) {
        if (!j.is_array()) return Error(where, "expected a list of mouse buttons (0 left, 1 right, 2 middle)");
        for (size_t i = 0; i < j.size(); ++i) {
            int button = -1;
            if (!IntOf(j[i], button) || button < 0 || button >= kMouseButtonCount) {
                Error(where + "[" + std::to_string(i) + "]", "expected 0, 1 or 2, got " + j[i].dump());
                continue;
            }
            InputEvent e;
            e.kind = InputEvent::Kind::MouseButton;
            e.device = InputDevice::Mouse;
            e.code = button;
            e.pressed = down;
            out.push_back(e);
        }
    }

    void Touches(const json& j, const std::string& where, std::vector<InputEvent>& out) {
        if (!j.is_array()) return Error(where, "expected a list of touches");
        for (size_t i = 0; i < j.size(); ++i) {
            const json& t = j[i];
            const std::string tw = where + "[" + std::to_string(i) + "]";
            if (!t.is_object()) {
                Error(tw, "expected {\"id\": ..., \"position\": [x, y], \"phase\": ...}");
                continue;
            }
            for (auto it = t.begin(); it != t.end(); ++it)
                if (it.key() != "id" && it.key() != "position" && it.key() != "phase") Error(tw + "." + it.key(), "unknown key");
            InputEvent e;
            e.kind = InputEvent::Kind::Touch;
            e.device = InputDevice::Touchscreen;
            // The range check must come before fingerDown is indexed with the id below. With ten
            // touches, ids 0 to 9 pass.
            if (!t.contains("id") || !IntOf(t["id"], e.code) || e.code < 0 || e.code >= kMaxTouches) {
                Error(tw + ".id", "expected a finger id from 0 to " + std::to_string(kMaxTouches - 1));
                continue;
            }
            const std::string phase = t.contains("phase") && t["phase"].is_string() ? t["phase"].get<std::string>() : "";
            if (phase == "Began") e.phase = TouchPhase::Began;
            else if (phase == "Moved") e.phase = TouchPhase::Moved;
            else if (phase == "Stationary") e.phase = TouchPhase::Stationary;
            else if (phase == "Ended") e.phase = TouchPhase::Ended;
            else if (phase == "Canceled") e.phase = TouchPhase::Canceled;
            else {
                Error(tw + ".phase", "expected Began, Moved, Stationary, Ended or Canceled");
                continue;
            }
            const bool needsPosition = e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved;
            // Stationary, Ended and Canceled may leave the position out. Then pressed stays false
            // and value stays (0, 0), so a reader must check pressed before using value as a
            // position.
            if (t.contains("position")) {
                if (!Vec2(t["position"], tw + ".position", e.value)) continue;
                e.pressed = true;  // carries a position
            } else if (needsPosition) {
                Error(tw + ".position", "a " + phase + " touch needs a position");
                continue;
            }
            // Each finger must go Began, then any Moved or Stationary, then Ended or Canceled. A
            // second Ended is refused because the first cleared the flag. A touch rejected above
            // never gets here, so a Began with a bad position also makes the finger's later Moved
            // report that it is not down.
            bool& down = fingerDown[static_cast<size_t>(e.code)];
            if (e.phase == TouchPhase::Began && down) {
                Error(tw, "finger " + std::to_string(e.code) + " is already down");
                continue;
            }
            if (e.phase != TouchPhase::Began && !down) {
                Error(tw, "finger " + std::to_string(e.code) + " is not down");
                continue;
            }
            down = e.phase != TouchPhase::Ended && e.phase != TouchPhase::Canceled;
            out.push_back(e);
        }
    }

    void Gamepad(const json& j, const std::string& where, std::vector<InputEvent>& out) {
        if (!j.is_object()) return Error(where, "expected a gamepad object");
        // A stick becomes two events, one per axis: leftStick [0, 1] gives LeftStickX 0 and
        // LeftStickY 1.
        auto axis = [&](GamepadAxis a, float v) {
            InputEvent e;
            e.kind = InputEvent::Kind::GamepadAxis;
            e.device = InputDevice::Gamepad;
            e.code = static_cast<int>(a);
            e.value = {v, 0.0f};
            out.push_back(e);
        };
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            const std::string gw = where + "." + k;
            if (k == "leftStick" || k == "rightStick") {
                glm::vec2 v;
                if (!Vec2(*it, gw, v)) continue;
                if (v.x < -1.0f || v.x > 1.0f || v.y < -1.0f || v.y > 1.0f) {
                    Error(gw, "stick values run from -1 to 1");
                    continue;
                }
                const bool left = k == "leftStick";
                axis(left ? GamepadAxis::LeftStickX : GamepadAxis::RightStickX, v.x);
                axis(left ? GamepadAxis::LeftStickY : GamepadAxis::RightStickY, v.y);
            } else if (k == "leftTrigger" || k == "rightTrigger") {
                // The type test has to come first, since reading a float from a JSON value that is
                // not a number throws.
                if (!it->is_number() || it->get<float>() < 0.0f || it->get<float>() > 1.0f) {
                    Error(gw, "expected a number from 0 to 1");
                    continue;
                }
                axis(k == "leftTrigger" ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger, it->get<float>());
            } else if (k == "buttonsDown" || k == "buttonsUp") {
                if (!it->is_array()) {
                    Error(gw, "expected a list of button names");
                    continue;
                }
                for (size_t i = 0; i < it->size(); ++i) {
                    const json& name = (*it)[i];
                    // Set only when the lookup succeeds; the continue below keeps it from being
                    // read unset.
                    GamepadButton b;
                    if (!name.is_string() || !GamepadButtonFromName(name.get<std::string>(), b)) {
                        Error(gw + "[" + std::to_string(i) + "]", "unknown gamepad button " + name.dump());
                        continue;
                    }
                    InputEvent e;
                    e.kind = InputEvent::Kind::GamepadButton;
                    e.device = InputDevice::Gamepad;
                    e.code = static_cast<int>(b);
                    e.pressed = k == "buttonsDown";
                    out.push_back(e);
                }
            } else {
                Error(gw, "unknown key");
            }
        }
    }

    void Entry(const json& j, const std::string& where, double previousTime, InputScript::Entry& out) {
        if (!j.is_object()) return Error(where, "expected an entry object");
        // A bad time leaves out.time at 0 and parsing goes on, so mistakes in the entry's other
        // keys are still reported.
        if (!j.contains("time") || !j["time"].is_number() || j["time"].get<double>() < 0.0) {
            Error(where + ".time", "expected seconds >= 0");
        } else {
            out.time = j["time"].get<double>();
            // A scene entry starts a new clock.
            const bool newClock = j.contains("scene");
            if (out.time < previousTime && !newClock) Error(where + ".time", "before the previous entry's time");
        }
        InputDevice device = InputDevice::None;
        bool explicitDevice = false;
        // The JSON library iterates object keys in alphabetical order, not in the order written.
        // Events therefore queue as actions, gamepad, keysDown, keysUp and so on, and a key listed
        // under both keysDown and keysUp is pressed before it is released.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            const std::string kw = where + "." + k;
            if (k == "time" || k == "comment") {
                if (k == "comment" && !it->is_string()) Error(kw, "expected text");
            } else if (k == "scene") {
                if (!it->is_string() || it->get<std::string>().empty()) Error(kw, "expected a scene name");
                else out.scene = it->get<std::string>();
            } else if (k == "device") {
                // The name table also contains "None", so a successful lookup is not enough.
                if (!it->is_string() || !InputDeviceFromName(it->get<std::string>(), device) || device == InputDevice::None)
                    Error(kw, "expected Keyboard, Mouse, Gamepad or Touchscreen");
                explicitDevice = true;
            } else if (k == "actions") Actions(*it, kw, out.events);
            else if (k == "keysDown") Keys(*it, kw, true, out.events);
            else if (k == "keysUp") Keys(*it, kw, false, out.events);
            else if (k == "mouseButtonsDown") MouseButtons(*it, kw, true, out.events);
            else if (k == "mouseButtonsUp") MouseButtons(*it, kw, false, out.events);
            else if (k == "mousePosition" || k == "mouseDelta") {
                InputEvent e;
                e.kind = k == "mousePosition" ? InputEvent::Kind::MousePosition : InputEvent::Kind::MouseDelta;
                e.device = InputDevice::Mouse;
                if (Vec2(*it, kw, e.value)) out.events.push_back(e);
            } else if (k == "touches") Touches(*it, kw, out.events);
            else if (k == "gamepad") Gamepad(*it, kw, out.events);
            else Error(kw, "unknown key");
        }
        // Added after the loop so that it follows the entry's other events: with device Gamepad
        // and a keysDown list, the key events name the keyboard and this one then names the
        // gamepad. Action events carry no device, so for an entry with only actions this is the
        // sole mention of one.
        if (explicitDevice && device != InputDevice::None) {
            InputEvent e;
            e.kind = InputEvent::Kind::DeviceUsed;
            e.device = device;
            out.events.push_back(e);
        }
    }
};

}  // namespace

bool InputScript::Parse(std::string_view text, std::string_view label, const std::vector<KnownAction>& known,
                        LoadErrors& errors) {
    entries_.clear();
    actionNames_.clear();
    largest_ = 0;
    // The sink may already hold mistakes from other content, so success is judged by whether it
    // grew during this call.
    const size_t before = errors.size();
    json doc;
    // Broken JSON ends the parse here, as there is no document left to check.
    if (std::string reason; !ParseJsonText(text, doc, reason)) {
        errors.Add(std::string(label) + ": " + reason);
        return false;
    }
    Parser p{std::string(label), known, errors, actionNames_};
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        p.Error("/", "an input script is {\"entries\": [...]}");
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "description") {
            if (!it->is_string()) p.Error("/description", "expected text");
        } else if (it.key() != "entries") {
            p.Error("/" + it.key(), "unknown key");
        }
    }
    const json& list = doc["entries"];
    entries_.reserve(list.size());
    double previous = 0.0;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry entry;
        p.Entry(list[i], "/entries[" + std::to_string(i) + "]", previous, entry);
        // The maximum keeps one early entry from lowering the bar: after times 2.0 and 1.0, a
        // following 1.5 is reported too. A scene entry replaces the value instead, so 2.0, then
        // 0.5 with a scene, then 2.1 is accepted.
        previous = entry.scene.empty() ? std::max(previous, entry.time) : entry.time;
        // Has to be read before the entry is moved into the list, which takes its events away.
        largest_ = std::max(largest_, entry.events.size());
        entries_.push_back(std::move(entry));
    }
    // All or nothing: a caller never gets a timeline with the faulty parts left out.
    if (errors.size() != before) {
        entries_.clear();
        return false;
    }
    return true;
}

}  // namespace engine

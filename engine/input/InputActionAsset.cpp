/*
 * Loads input actions from JSON and evaluates them against an input snapshot. The loader reads the
 * schemes first, then the actions, turning scheme names into indices and control texts into
 * InputControl values, and checks that they fit together. Evaluate later uses those indices: it
 * looks only at the bindings of the requested scheme and reduces them to one vector. Evaluation
 * keeps no state between calls, so the same snapshot gives the same answer.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/content/JsonValues.h"
#include "engine/core/Reflection.h"

namespace engine {

using nlohmann::json;

// ---- controls ----

InputDevice InputControl::device() const {
    switch (kind) {
        case Kind::Key: return InputDevice::Keyboard;
        case Kind::MouseButton:
        case Kind::MouseDelta: return InputDevice::Mouse;
        case Kind::GamepadButton:
        case Kind::GamepadTrigger:
        case Kind::GamepadStick: return InputDevice::Gamepad;
    }
    return InputDevice::None;
}

float InputControl::Actuation(const InputState& s) const {
    switch (kind) {
        case Kind::Key: return s.key(static_cast<KeyCode>(code)) ? 1.0f : 0.0f;
        case Kind::MouseButton: return s.mouseButton(code) ? 1.0f : 0.0f;
        case Kind::GamepadButton: return s.gamepadButton(static_cast<GamepadButton>(code)) ? 1.0f : 0.0f;
        case Kind::GamepadTrigger: return s.gamepadAxis(static_cast<GamepadAxis>(code));
        case Kind::MouseDelta:
        case Kind::GamepadStick: {
            // Actuation and Vector call each other: this one delegates the vector kinds, Vector's
            // default delegates the scalar ones. A new vector kind needs its own case in Vector,
            // or the two would recurse without end. The length isn't capped: a mouse delta of (3,
            // 4) gives 5.
            const glm::vec2 v = Vector(s);
            return std::sqrt(v.x * v.x + v.y * v.y);
        }
    }
    return 0.0f;
}

glm::vec2 InputControl::Vector(const InputState& s) const {
    switch (kind) {
        case Kind::MouseDelta: return s.mouseDelta;
        case Kind::GamepadStick: return code == 0 ? s.leftStick() : s.rightStick();
        // A scalar control is placed in x, so a key that is down reads (1, 0).
        default: return {Actuation(s), 0.0f};
    }
}

bool ParseInputControl(std::string_view text, InputControl& out) {
    // Splits at the first slash and matches the device name exactly, including case. The output is
    // written only when the whole text is understood, so a false return leaves it as it was.
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view device = text.substr(0, slash);
    const std::string_view name = text.substr(slash + 1);
    using K = InputControl::Kind;
    if (device == "Keyboard") {
        const KeyCode k = KeyCodeFromName(name);
        if (k == KeyCode::None) return false;
        out = {K::Key, static_cast<int>(k)};
        return true;
    }
    if (device == "Mouse") {
        if (name == "Delta") out = {K::MouseDelta, 0};
        else if (name == "LeftButton") out = {K::MouseButton, 0};
        else if (name == "RightButton") out = {K::MouseButton, 1};
        else if (name == "MiddleButton") out = {K::MouseButton, 2};
        else return false;
        return true;
    }
    if (device == "Gamepad") {
        // Left unset on purpose of the call below: it is read only after GamepadButtonFromName has
        // returned true.
        GamepadButton b;
        if (name == "LeftStick") out = {K::GamepadStick, 0};
        else if (name == "RightStick") out = {K::GamepadStick, 1};
        else if (name == "LeftTrigger") out = {K::GamepadTrigger, static_cast<int>(GamepadAxis::LeftTrigger)};
        else if (name == "RightTrigger") out = {K::GamepadTrigger, static_cast<int>(GamepadAxis::RightTrigger)};
        else if (GamepadButtonFromName(name, b)) out = {K::GamepadButton, static_cast<int>(b)};
        else return false;
        return true;
    }
    // Touchscreen ends here too: a scheme may list that device, but no control text refers to it.
    return false;
}

// ---- evaluation ----

bool InputControlScheme::Uses(InputDevice d) const {
    return std::find(devices.begin(), devices.end(), d) != devices.end();
}

int InputActionAsset::FindAction(std::string_view name) const {
    // Returns the index that Evaluate takes as its action. If a name occurs twice, the earlier
    // action is found.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].name == name) return static_cast<int>(i);
    return -1;
}

int InputActionAsset::FindControlScheme(std::string_view name) const {
    for (size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i].name == name) return static_cast<int>(i);
    return -1;
}

int InputActionAsset::SchemeForDevice(InputDevice d) const {
    // File order decides: a device listed in two schemes belongs to the earlier one.
    for (size_t i = 0; i < schemes_.size(); ++i)
        if (schemes_[i].Uses(d)) return static_cast<int>(i);
    return -1;
}

namespace {

glm::vec2 StickWithDeadzone(glm::vec2 v, float deadzone) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // The centre has to leave here, because the last step divides by the length.
    if (len <= deadzone || len <= 0.0f) return glm::vec2(0.0f);
    // Stretches the travel beyond the dead zone over the full range, so the value starts from 0 at
    // the edge instead of jumping. With a dead zone of 0.15, a length of 0.575 becomes 0.425 /
    // 0.85 = 0.5. The cap holds lengths over 1 to 1, and the direction is kept.
    const float rescaled = std::min((len - deadzone) / (1.0f - deadzone), 1.0f);
    return v * (rescaled / len);
}

glm::vec2 BindingVector(const InputBinding& b, const InputState& s) {
    glm::vec2 v;
    if (b.composite) {
        // Opposite parts cancel out: left and right held together give x = 0.
        v = {b.right.Actuation(s) - b.left.Actuation(s), b.up.Actuation(s) - b.down.Actuation(s)};
        const float len2 = v.x * v.x + v.y * v.y;
        // Only lengths above 1 are shortened, so partly pulled triggers keep their smaller value.
        // Up and right together give (1, 1), which becomes about (0.71, 0.71), no faster than a
        // single key.
        if (len2 > 1.0f) v /= std::sqrt(len2);
    } else if (b.control.kind == InputControl::Kind::GamepadStick) {
        v = StickWithDeadzone(b.control.Vector(s), b.deadzone);
    } else {
        v = b.control.Vector(s);
    }
    // Scaling comes last, after the dead zone and the normalising, so the result may be longer
    // than 1 and a negative scale flips an axis.
    return v * b.scale;
}

}  // namespace

glm::vec2 InputActionAsset::Evaluate(int action, int scheme, const InputState& s) const {
    // The action must be a valid index. A -1 from FindAction has to be caught by the caller, as
    // the cast would turn it into a huge index.
    const InputAction& a = actions_[static_cast<size_t>(action)];
    if (a.type == InputActionType::Button) {
        // One binding at half travel or more is enough: a trigger at 0.5 reads as pressed, at 0.49
        // as released. Scale and dead zone play no part for buttons.
        for (const InputBinding& b : a.bindings)
            if (b.scheme == scheme && b.control.Actuation(s) >= 0.5f) return {1.0f, 0.0f};
        return glm::vec2(0.0f);
    }
    glm::vec2 best(0.0f);
    float bestLen2 = 0.0f;
    for (const InputBinding& b : a.bindings) {
        if (b.scheme != scheme) continue;
        const glm::vec2 v = BindingVector(b, s);
        const float len2 = v.x * v.x + v.y * v.y;
        // Lengths are compared after scaling, so scale also affects which binding wins: a stick at
        // 0.5 with scale 2 beats one at 0.8 with scale 1. The strict comparison lets the earlier
        // binding win a tie. Squared lengths order the same way and need no root.
        if (len2 > bestLen2) {
            best = v;
            bestLen2 = len2;
        }
    }
    return best;
}

// ---- loading ----

struct InputActionAssetLoader {
    // Mistakes are reported here with their JSON path and loading goes on where it can, so one run
    // lists many of them. The struct is a friend of the asset and fills its lists directly.
    AssetLoadContext& ctx;
    InputActionAsset& asset;

    static void CheckKeys(AssetLoadContext& ctx, const json& obj, const std::string& where,
                          std::initializer_list<const char*> allowed) {
        // The value must be a JSON object, since key() exists only for object iterators. An empty
        // path stands for the root: an unknown key x is reported as "/x" there and as
        // "/actions[0].x" inside the first action.
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
                ctx.Error((where.empty() ? "/" : where + ".") + it.key(), "unknown key");
    }

    void Schemes(const json& list) {
        if (!list.is_array() || list.empty()) return ctx.Error("/controlSchemes", "expected a list of control schemes");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& s = list[i];
            const std::string where = "/controlSchemes[" + std::to_string(i) + "]";
            if (!s.is_object()) {
                ctx.Error(where, "expected {\"name\": ..., \"devices\": [...]}");
                continue;
            }
            CheckKeys(ctx, s, where, {"name", "devices"});
            InputControlScheme scheme;
            if (!s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
                ctx.Error(where + ".name", "expected a scheme name");
            else
                scheme.name = s["name"].get<std::string>();
            // Looked up before this scheme is added, otherwise it would find itself.
            if (asset.FindControlScheme(scheme.name) >= 0) ctx.Error(where + ".name", "a second scheme \"" + scheme.name + "\"");
            if (!s.contains("devices") || !s["devices"].is_array() || s["devices"].empty()) {
                ctx.Error(where + ".devices", "expected a list of devices");
            } else {
                for (size_t d = 0; d < s["devices"].size(); ++d) {
                    const json& name = s["devices"][d];
                    InputDevice dev;
                    // The order of the tests matters: the conversion to a string needs a string,
                    // and dev has a value to compare only once the name lookup has succeeded.
                    if (!name.is_string() || !InputDeviceFromName(name.get<std::string>(), dev) || dev == InputDevice::None)
                        ctx.Error(where + ".devices[" + std::to_string(d) + "]",
                                  "unknown device " + name.dump() + " (Keyboard, Mouse, Gamepad or Touchscreen)");
                    else
                        scheme.devices.push_back(dev);
                }
            }
            // Added even after errors above, so bindings that name this scheme still resolve and
            // don't cause follow-on errors. Entries that aren't objects are skipped, so an index
            // here can differ from the position in the JSON; bindings look schemes up by name and
            // aren't affected.
            asset.schemes_.push_back(std::move(scheme));
        }
    }

    bool Control(const json& j, const std::string& where, int scheme, InputControl& out) {
        if (!j.is_string() || !ParseInputControl(j.get<std::string>(), out)) {
            ctx.Error(where, "unknown control " + j.dump() + " (\"Device/Control\", as \"Keyboard/W\" or \"Gamepad/LeftStick\")");
            return false;
        }
        // A negative scheme means its name was already reported as wrong, so the device check is
        // skipped. Otherwise the control must be on one of the scheme's devices: "Gamepad/South"
        // is refused in a scheme with only Keyboard and Mouse. The output is already filled in at
        // that point, so callers must go by the return value.
        if (scheme >= 0 && !asset.schemes_[static_cast<size_t>(scheme)].Uses(out.device())) {
            ctx.Error(where, "scheme \"" + asset.schemes_[static_cast<size_t>(scheme)].name + "\" has no " +
                                 std::string(InputDeviceName(out.device())));
            return false;
        }
        return true;
    }

    void Binding(const json& b, const std::string& where, InputAction& action) {
        if (!b.is_object()) return ctx.Error(where, "expected a binding object");
        CheckKeys(ctx, b, where, {"scheme", "control", "composite", "scale", "deadzone"});
        InputBinding binding;
        // Replaces the default of 0, which would tie a binding with an unresolved scheme to the
        // first scheme.
        binding.scheme = -1;
        if (!b.contains("scheme") || !b["scheme"].is_string()) {
            ctx.Error(where + ".scheme", "expected the name of a control scheme");
        } else {
            binding.scheme = asset.FindControlScheme(b["scheme"].get<std::string>());
            if (binding.scheme < 0) ctx.Error(where + ".scheme", "no control scheme " + b["scheme"].dump());
        }
        const bool hasControl = b.contains("control");
        const bool hasComposite = b.contains("composite");
        // Equal flags mean that both keys are present or both are missing; either is an error.
        if (hasControl == hasComposite) return ctx.Error(where, "a binding has either \"control\" or \"composite\"");
        if (hasControl) {
            // Leaving here drops the binding, so its scale and dead zone aren't checked in this
            // run.
            if (!Control(b["control"], where + ".control", binding.scheme, binding.control)) return;
            if (action.type == InputActionType::Button && binding.control.isVector())
                return ctx.Error(where + ".control", "a Button action needs a button, key or trigger");
            if (action.type == InputActionType::Vector2 && !binding.control.isVector())
                return ctx.Error(where + ".control", "a Vector2 action needs a stick, the mouse delta or a composite");
        } else {
            if (action.type != InputActionType::Vector2)
                return ctx.Error(where + ".composite", "only Vector2 actions have composites");
            const json& c = b["composite"];
            const std::string cw = where + ".composite";
            if (!c.is_object()) return ctx.Error(cw, "expected {\"up\": ..., \"down\": ..., \"left\": ..., \"right\": ...}");
            CheckKeys(ctx, c, cw, {"up", "down", "left", "right"});
            binding.composite = true;
            // Pairs each JSON key with the field it fills. The pointers lead into the local
            // binding, which is copied into the action only after they have been used.
            std::pair<const char*, InputControl*> parts[] = {
                {"up", &binding.up}, {"down", &binding.down}, {"left", &binding.left}, {"right", &binding.right}};
            for (auto& [key, slot] : parts) {
                if (!c.contains(key)) {
                    ctx.Error(cw + "." + key, "missing part");
                    continue;
                }
                // A bad part is reported without leaving, so all four parts are checked in one
                // run.
                if (Control(c[key], cw + "." + key, binding.scheme, *slot) && slot->isVector())
                    ctx.Error(cw + "." + key, "a composite part is a button, key or trigger");
            }
        }
        if (b.contains("scale")) {
            const json& s = b["scale"];
            // A single number applies to both axes; a pair is written straight into x and y.
            if (s.is_number()) binding.scale = glm::vec2(s.get<float>());
            else if (!ParseVec(s, &binding.scale[0], 2)) ctx.Error(where + ".scale", "expected a number or [x, y]");
            if (action.type == InputActionType::Button) ctx.Error(where + ".scale", "Button actions are not scaled");
        }
        if (b.contains("deadzone")) {
            const json& d = b["deadzone"];
            // 1 is excluded because StickWithDeadzone divides by 1 - deadzone. The type test comes
            // first, as reading a non-number as float would throw.
            if (!d.is_number() || d.get<float>() < 0.0f || d.get<float>() >= 1.0f)
                ctx.Error(where + ".deadzone", "expected a number in [0, 1)");
            else
                binding.deadzone = d.get<float>();
        }
        action.bindings.push_back(binding);
    }

    void Actions(const json& list) {
        if (!list.is_array() || list.empty()) return ctx.Error("/actions", "expected a list of actions");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& a = list[i];
            const std::string where = "/actions[" + std::to_string(i) + "]";
            if (!a.is_object()) {
                ctx.Error(where, "expected an action object");
                continue;
            }
            CheckKeys(ctx, a, where, {"name", "valueType", "bindings"});
            InputAction action;
            if (!a.contains("name") || !a["name"].is_string() || a["name"].get<std::string>().empty()) {
                ctx.Error(where + ".name", "expected an action name");
            } else {
                action.name = a["name"].get<std::string>();
                // The duplicate is reported but still added below; FindAction goes on returning
                // the first one.
                if (asset.FindAction(action.name) >= 0) ctx.Error(where + ".name", "a second action \"" + action.name + "\"");
            }
            // A missing or non-string type becomes empty text and so ends in the error branch
            // below. The type has to be settled before the bindings are read, because Binding
            // checks each control against it.
            const std::string type = a.contains("valueType") && a["valueType"].is_string() ? a["valueType"].get<std::string>() : "";
            if (type == "Button") action.type = InputActionType::Button;
            else if (type == "Vector2") action.type = InputActionType::Vector2;
            else ctx.Error(where + ".valueType", "expected \"Button\" or \"Vector2\"");
            if (!a.contains("bindings") || !a["bindings"].is_array()) {
                ctx.Error(where + ".bindings", "expected a list of bindings");
            } else {
                for (size_t k = 0; k < a["bindings"].size(); ++k)
                    Binding(a["bindings"][k], where + ".bindings[" + std::to_string(k) + "]", action);
            }
            asset.actions_.push_back(std::move(action));
        }
    }

    static std::unique_ptr<Asset> Load(const AssetSource& src, AssetLoadContext& ctx) {
        auto asset = std::make_unique<InputActionAsset>();
        // The source must carry parsed JSON; the pointer isn't tested.
        const json& doc = *src.json;
        CheckKeys(ctx, doc, "", {"type", "controlSchemes", "actions"});
        InputActionAssetLoader loader{ctx, *asset};
        if (!doc.contains("controlSchemes")) ctx.Error("/controlSchemes", "missing");
        else loader.Schemes(doc["controlSchemes"]);
        if (!doc.contains("actions")) ctx.Error("/actions", "missing");
        else loader.Actions(doc["actions"]);
        return asset;
    }
};

namespace {
// Runs during static initialisation, which makes the loader known without an explicit call.
[[maybe_unused]] const bool kLoaderRegistered = RegisterAssetLoader("InputActionAsset", &InputActionAssetLoader::Load);
}  // namespace

}  // namespace engine

COURIER_TYPE(engine::InputActionAsset)

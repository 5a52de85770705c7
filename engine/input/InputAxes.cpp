/*
 * Turns the axis list of the project settings into named values. Configure checks the list and
 * builds entries, where entries of the same name share one axis index; Update then computes each
 * entry from the snapshot and keeps the strongest per axis, and Find reads the results. Configure
 * also sizes the result arrays, so it has to run before Update. Key smoothing is the one thing
 * carried from frame to frame, and it lives in the entries.
 */
#include "engine/input/InputAxes.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/ProjectSettings.h"
#include "engine/math/Mathf.h"

namespace engine {

using nlohmann::json;

namespace {

// Checked with the rest of project.json, so that --validate reports axis mistakes.
[[maybe_unused]] const bool kSection = RegisterProjectSection("inputAxes", [](const json* section, LoadErrors& errors) {
    // The scratch object is thrown away; only the errors it adds matter here.
    InputAxes scratch;
    scratch.Configure(section, errors);
});

// The main and the alternative key count as one: holding both still gives 1.
float KeyValue(const InputState& s, KeyCode a, KeyCode b) { return s.key(a) || s.key(b) ? 1.0f : 0.0f; }

}  // namespace

void InputAxes::Configure(const json* section, LoadErrors& errors) {
    // Starting from empty lists makes a second call replace the axes, smoothing included. A null
    // section leaves no axes and is no error.
    names_.clear();
    entries_.clear();
    if (section) {
        if (!section->is_array()) {
            errors.Add("project.json: /inputAxes: expected a list of axes");
            section = nullptr;
        }
    }
    for (size_t i = 0; section && i < section->size(); ++i) {
        const json& e = (*section)[i];
        const std::string where = "project.json: /inputAxes[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            errors.Add(where + ": expected an axis object");
            continue;
        }
        // Remembers the error count so that an entry with a mistake is left out below while later
        // entries are still read.
        const size_t before = errors.size();
        InputAxisSource src;
        bool keys = false, mouse = false, pad = false;
        std::string name;
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            const json& v = *it;
            const std::string fw = where + "." + k;
            auto key = [&](KeyCode& out) {
                // Set even for an unknown key name, so the check for exactly one source below
                // doesn't report the same entry again.
                keys = true;
                out = v.is_string() ? KeyCodeFromName(v.get<std::string>()) : KeyCode::None;
                if (out == KeyCode::None) errors.Add(fw + ": unknown key " + v.dump());
            };
            auto number = [&](float& out) {
                if (!v.is_number()) errors.Add(fw + ": expected a number");
                else out = v.get<float>();
            };
            auto flag = [&](bool& out) {
                if (!v.is_boolean()) errors.Add(fw + ": expected true or false");
                else out = v.get<bool>();
            };
            if (k == "name") {
                if (!v.is_string() || v.get<std::string>().empty()) errors.Add(fw + ": expected an axis name");
                else name = v.get<std::string>();
            } else if (k == "positive") key(src.positive);
            else if (k == "negative") key(src.negative);
            else if (k == "altPositive") key(src.altPositive);
            else if (k == "altNegative") key(src.altNegative);
            else if (k == "mouseAxis") {
                mouse = true;
                if (v == "X") src.mouseAxis = 0;
                else if (v == "Y") src.mouseAxis = 1;
                else errors.Add(fw + ": expected \"X\" or \"Y\"");
            } else if (k == "gamepadAxis") {
                pad = true;
                if (!v.is_string() || !GamepadAxisFromName(v.get<std::string>(), src.gamepadAxis))
                    errors.Add(fw + ": unknown gamepad axis " + v.dump());
            } else if (k == "gravity") number(src.gravity);
            else if (k == "sensitivity") number(src.sensitivity);
            else if (k == "dead") number(src.dead);
            else if (k == "snap") flag(src.snap);
            else if (k == "invert") flag(src.invert);
            else errors.Add(fw + ": unknown key");
        }
        if (name.empty() && !e.contains("name")) errors.Add(where + ".name: missing");
        // The flags add up as integers: keys together with a mouse axis make 2, no source makes 0,
        // and both are refused. Several key fields still count once.
        if (keys + mouse + pad != 1)
            errors.Add(where + ": an axis reads keys, \"mouseAxis\" or \"gamepadAxis\" (exactly one of them)");
        if (errors.size() != before) continue;
        src.kind = keys ? InputAxisSource::Kind::Keys : mouse ? InputAxisSource::Kind::Mouse : InputAxisSource::Kind::Gamepad;
        // Keys keep the default sensitivity, which is a speed for them. For mouse and gamepad it
        // is a plain factor, so 1 passes the reading through unchanged.
        if (!keys && !e.contains("sensitivity")) src.sensitivity = 1.0f;
        // Two entries named "Horizontal", one for keys and one for a gamepad, get the same index
        // and so one shared result.
        int axis = -1;
        for (size_t n = 0; n < names_.size(); ++n)
            if (names_[n] == name) axis = static_cast<int>(n);
        if (axis < 0) {
            axis = static_cast<int>(names_.size());
            names_.push_back(name);
        }
        entries_.push_back(Entry{axis, src});
    }
    values_.assign(names_.size(), 0.0f);
    raws_.assign(names_.size(), 0.0f);
}

void InputAxes::Update(const InputState& s, float dt) {
    // The results must start from zero, because the loop only replaces a value with a stronger
    // one; last frame's peak would otherwise stay.
    std::fill(values_.begin(), values_.end(), 0.0f);
    std::fill(raws_.begin(), raws_.end(), 0.0f);
    for (Entry& e : entries_) {
        InputAxisSource& src = e.source;
        float value = 0.0f, raw = 0.0f;
        switch (src.kind) {
            case InputAxisSource::Kind::Keys: {
                // Opposite keys held together give 0, and the value then falls back by gravity as
                // if both were released.
                raw = KeyValue(s, src.positive, src.altPositive) - KeyValue(s, src.negative, src.altNegative);
                if (raw != 0.0f) {
                    // With snap, a reversal restarts from 0: at 0.6 with the opposite key pressed,
                    // the value heads for -1 from 0 instead of first working off the 0.6.
                    if (src.snap && src.smoothed != 0.0f && (raw > 0.0f) != (src.smoothed > 0.0f)) src.smoothed = 0.0f;
                    // Sensitivity is change per unit of dt: at 3 and a dt of 0.1 the value runs 0,
                    // 0.3, 0.6, 0.9, 1.
                    src.smoothed = Mathf::MoveTowards(src.smoothed, raw, src.sensitivity * dt);
                } else {
                    src.smoothed = Mathf::MoveTowards(src.smoothed, 0.0f, src.gravity * dt);
                }
                // The dead zone affects the output only. Applied to the stored value, it would
                // reset small steps each frame and the axis might never get going.
                value = std::fabs(src.smoothed) < src.dead ? 0.0f : src.smoothed;
                break;
            }
            case InputAxisSource::Kind::Mouse:
                // Not multiplied by dt, since the delta is already the movement of one frame.
                value = raw = s.mouseDelta[src.mouseAxis] * src.sensitivity;
                break;
            case InputAxisSource::Kind::Gamepad: {
                const float v = s.gamepadAxis(src.gamepadAxis);
                // Beyond the dead zone the reading isn't rescaled: with dead at 0.2 and
                // sensitivity 1, 0.19 gives 0 and 0.25 gives 0.25.
                value = raw = std::fabs(v) < src.dead ? 0.0f : v * src.sensitivity;
                break;
            }
        }
        if (src.invert) {
            value = -value;
            raw = -raw;
        }
        const size_t a = static_cast<size_t>(e.axis);
        // Strength is compared without the sign, so -0.8 beats 0.5, and a tie keeps the earlier
        // entry. Value and raw are chosen separately and may come from different entries.
        if (std::fabs(value) > std::fabs(values_[a])) values_[a] = value;
        if (std::fabs(raw) > std::fabs(raws_[a])) raws_[a] = raw;
    }
}

bool InputAxes::Find(std::string_view name, float& value, float& raw) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) {
            value = values_[i];
            raw = raws_[i];
            return true;
        }
    // The outputs are left untouched for an unknown name.
    return false;
}

}  // namespace engine

// Reading animator controllers from JSON. The format, key by key (every key not listed
// is an error):
//
// {
//   "type": "AnimatorController",
//   "parameters": [{"name": "Speed", "type": "Float" | "Int" | "Bool" | "Trigger", "default": 0}],
//   "restPose": {"Body": [0, 1, 0], "LeftHand": [-0.25, 0.85, 0], ...},      optional
//   "layers": [{
//     "name": "Base Layer", "weight": 1, "defaultState": "Locomotion",       first state by default
//     "states": [{
//       "name": "Vault",
//       "speed": 1, "speedParameter": "MotionSpeed",                          optional multiplier
//       "loop": false, "mirror": false, "mirrorParameter": "VaultMirror",     mirror read on entry
//       -- one motion, given in the state itself:
//       "length": 1.0,                                                        seconds, required
//       "events": [{"time": 0.5, "function": "OnFootstep", "float": 0, "int": 0}],
//       "rootMotion": {"position": [[0, [0, 0, 0]], [1, [0, 0, 2]]],         [normalized time, metres]
//                      "yaw": [[0, 0], [1, 90]]},                             [normalized time, degrees]
//       "bodyParts": {"LeftHand": [[0.35, [-0.2, 0.3, 0.25]]], ...},          offsets from the root
//       -- or a blend of motions by a float parameter (thresholds ascending):
//       "blendParameter": "Speed",
//       "motions": [{"name": "Walk", "threshold": 2, "length": 1.0, "events": [...],
//                    "rootMotion": {...}, "bodyParts": {...}}],
//       "transitions": [{"to": "Locomotion",
//                        "conditions": [{"parameter": "Jump", "mode": "If"}],
//                        "duration": 0.25, "fixedDuration": true,              seconds (false: fraction of the source's length)
//                        "exitTime": 0.9,                                      present: waits for this normalized time
//                        "offset": 0}]                                         destination's start time
//     }],
//     "anyStateTransitions": [{"to": "Dying", "conditions": [...], "canTransitionToSelf": false, ...}]
//   }]
// }
//
// Condition modes: "If" / "IfNot" for bools and triggers, "Greater" / "Less" (with a
// "threshold") for floats and ints, "Equals" / "NotEqual" for ints.
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/JsonValues.h"
#include "engine/content/JsonText.h"
#include "engine/core/Reflection.h"

namespace engine {

using nlohmann::json;

// Both hashes are tested on each state, so one id finds a state by its plain name or by its
// layer-qualified path. The lowest index wins. ReadLayer rejects a repeated name within a layer,
// and -1 tells the caller that nothing matched.
int AnimatorLayerDef::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// A linear scan that returns an index into parameters_, or -1. ReadParameters also calls it while
// the list is still growing, to catch a second entry with the same hash, so it sees just the
// parameters accepted so far.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

namespace {

// The humanoid standing pose used where a motion gives no curve (metres from the root).
constexpr std::array<glm::vec3, kAvatarTargetCount> kDefaultRestPose = {
    glm::vec3(0.0f, 0.0f, 0.0f),      // root
    glm::vec3(0.0f, 1.0f, 0.0f),      // body (hips)
    glm::vec3(-0.1f, 0.0f, 0.0f),     // left foot
    glm::vec3(0.1f, 0.0f, 0.0f),      // right foot
    glm::vec3(-0.25f, 0.85f, 0.05f),  // left hand
    glm::vec3(0.25f, 0.85f, 0.05f),   // right hand
};

// The position of a name here is the index used for restPose_ and for a motion's bodyParts, so the
// order has to match that of kDefaultRestPose. "Root" has to stay at index 0, because ReadMotion
// recognises it by that number.
constexpr std::array<const char*, kAvatarTargetCount> kPartNames = {"Root",     "Body",     "LeftFoot",
                                                                    "RightFoot", "LeftHand", "RightHand"};

// Renders a JSON value for an error message and keeps it to 60 characters: a 60-character dump is
// shown whole, while one of 61 is cut to its first 57 characters plus "...".
std::string Shown(const json& j) {
    std::string s = j.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

}  // namespace

// Walks the JSON document once and fills an AnimatorController in place. Problems are collected as
// pairs of path and reason instead of stopping the walk, so one load can report many of them.
// Values stored after an error do no harm, since Read hands out a controller only when the error
// list is empty.
class AnimatorControllerReader {
public:
    using Errors = std::vector<std::pair<std::string, std::string>>;
    // The list is borrowed and has to outlive the reader. It also has to start empty: Read takes
    // any entry in it as a failure, whoever put it there.
    explicit AnimatorControllerReader(Errors& errors) : errors_(errors) {}

    // Read, with any surprise of the JSON library turned into an error instead of an escape.
    std::unique_ptr<AnimatorController> SafeRead(const json& doc) {
        // Only the JSON library's own exceptions are turned into errors; others, such as a failed
        // allocation, pass through to the caller. Errors found before the throw stay in the list
        // ahead of this one.
        try {
            return Read(doc);
        } catch (const json::exception& e) {
            Error("/", std::string("unreadable controller: ") + e.what());
            return nullptr;
        }
    }

    // Builds the controller in dependency order: parameters come before layers, because states and
    // conditions store parameter indices that ParameterRef looks up in the finished list. Reading
    // layers first would make each such reference fail with "no parameter".
    std::unique_ptr<AnimatorController> Read(const json& doc) {
        auto c = std::make_unique<AnimatorController>();
        c_ = c.get();
        // Set before the JSON is looked at, so a "restPose" that lists just some parts replaces
        // those and leaves the rest at the humanoid defaults.
        c->restPose_ = kDefaultRestPose;
        // Checked before Keys, which asks each iterator for its key; the JSON library throws on
        // that for anything but an object.
        if (!doc.is_object()) {
            Error("/", "expected an object");
            return nullptr;
        }
        Keys(doc, "", {"type", "parameters", "restPose", "layers"});
        if (doc.contains("parameters")) ReadParameters(doc["parameters"]);
        if (doc.contains("restPose")) ReadRestPose(doc["restPose"]);
        // The order of the tests matters: operator[] on a const JSON object needs the key to
        // exist, so contains has to come first. The same pattern recurs throughout the reader.
        if (!doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty()) {
            Error("/layers", "expected a list of at least one layer");
        } else {
            const json& layers = doc["layers"];
            for (size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], i);
        }
        // One recorded error anywhere discards the whole controller, so callers get either a fully
        // checked one or null, never a half-filled one.
        return errors_.empty() ? std::move(c) : nullptr;
    }

private:
    void Error(std::string where, std::string reason) { errors_.emplace_back(std::move(where), std::move(reason)); }

    // Reports each key of `j` that is not in `allowed`, which catches misspelt optional keys that
    // would otherwise be silently ignored. `j` has to be an object. At the top level `where` is
    // empty, so an unknown key "foo" is reported at ".foo".
    void Keys(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* k : allowed) known = known || it.key() == k;
            if (!known) Error(where + "." + it.key(), "unknown key");
        }
    }

    // The string under `key`, or "" when there is none or it is not a string.
    static std::string TextOf(const json& j, const char* key) {
        // Missing and wrongly typed values both become "", so callers that compare against fixed
        // words reach their final else branch and report a single error for either case.
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    }

    // Builds one path segment for error messages, by name where there is one and by index
    // otherwise. Item 2 of "states" becomes "/states/Vault" if it is named Vault and "/states[2]"
    // if its name is missing, empty or not a string. It accepts non-objects, so callers can label
    // an item before checking its type.
    static std::string Label(const json& j, const char* listName, size_t index) {
        if (j.is_object() && j.contains("name") && j["name"].is_string() && !j["name"].get<std::string>().empty())
            return "/" + std::string(listName) + "/" + j["name"].get<std::string>();
        return "/" + std::string(listName) + "[" + std::to_string(index) + "]";
    }

    // False means either absent or of the wrong type, and only the second records an error.
    // Callers with a required field therefore test contains as well, so that a wrong type is not
    // also reported as missing. `out` is written only on success, which lets the defaults in the
    // definition structs survive.
    bool Number(const json& j, const char* key, const std::string& where, float& out) {
        if (!j.contains(key)) return false;
        if (!j[key].is_number()) {
            Error(where + "." + key, "expected a number, got " + Shown(j[key]));
            return false;
        }
        out = j[key].get<float>();
        return true;
    }

    // An absent key is no error and leaves `out` at the default its owner gave it. Numbers such as
    // 0 and 1 are not accepted as booleans.
    void Bool(const json& j, const char* key, const std::string& where, bool& out) {
        if (!j.contains(key)) return;
        if (!j[key].is_boolean()) return Error(where + "." + key, "expected true or false, got " + Shown(j[key]));
        out = j[key].get<bool>();
    }

    // Follows the same contract as Number, with one more rule: an empty string counts as an error,
    // so a true result guarantees a usable name.
    bool String(const json& j, const char* key, const std::string& where, std::string& out) {
        if (!j.contains(key)) return false;
        if (!j[key].is_string() || j[key].get<std::string>().empty()) {
            Error(where + "." + key, "expected a name, got " + Shown(j[key]));
            return false;
        }
        out = j[key].get<std::string>();
        return true;
    }

    // Writes components as it goes, so on failure `out` may be partly overwritten. For [1, 2, "x"]
    // the first two are already stored when it returns false. Callers have to record an error in
    // that case, which they do.
    static bool Vec3(const json& j, glm::vec3& out) {
        if (!j.is_array() || j.size() != 3) return false;
        for (size_t i = 0; i < 3; ++i) {
            if (!j[i].is_number()) return false;
            out[static_cast<int>(i)] = j[i].get<float>();
        }
        return true;
    }

    // A parameter named by `key` that must have one of the given types; -1 when absent.
    int ParameterRef(const json& j, const char* key, const std::string& where,
                     std::initializer_list<AnimatorParameterType> types, const char* typeText) {
        std::string name;
        // -1 stands for both "key absent" and "reference rejected". Optional references can use
        // the result as it is, while required ones need their own contains test to report an
        // absent key, since nothing is recorded for it here.
        if (!String(j, key, where, name)) return -1;
        const int index = c_->FindParameter(AnimatorHash(name));
        if (index < 0) {
            Error(where + "." + key, "no parameter \"" + name + "\"");
            return -1;
        }
        // The type is checked at load time, so a stored index refers to a parameter of a kind the
        // field or condition mode can use.
        const auto type = c_->parameters_[static_cast<size_t>(index)].type;
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            Error(where + "." + key, "parameter \"" + name + "\" is not " + typeText);
            return -1;
        }
        return index;
    }

    void ReadParameters(const json& list) {
        if (!list.is_array()) return Error("/parameters", "expected a list of parameters");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& p = list[i];
            const std::string where = Label(p, "parameters", i);
            if (!p.is_object()) {
                Error(where, "expected an object");
                continue;
            }
            Keys(p, where, {"name", "type", "default"});
            AnimatorParameter param;
            if (!String(p, "name", where, param.name)) {
                // String has already reported a name that is present but unusable, so only the
                // absent case is added here. The same pairing is used for the other required
                // names.
                if (!p.contains("name")) Error(where + ".name", "missing required field");
                continue;
            }
            param.hash = AnimatorHash(param.name);
            // Parameters are identified by hash alone, so two different names that happen to share
            // a hash are turned down here as well. Accepting both would leave the later one out of
            // reach, as FindParameter stops at the first match.
            if (c_->FindParameter(param.hash) >= 0) {
                Error(where + ".name", "a second parameter \"" + param.name + "\"");
                continue;
            }
            const std::string type = TextOf(p, "type");
            if (type == "Float") param.type = AnimatorParameterType::Float;
            else if (type == "Int") param.type = AnimatorParameterType::Int;
            else if (type == "Bool") param.type = AnimatorParameterType::Bool;
            else if (type == "Trigger") param.type = AnimatorParameterType::Trigger;
            else {
                // The parameter is dropped, so references to it further down add their own "no
                // parameter" errors to this one.
                Error(where + ".type", "expected \"Float\", \"Int\", \"Bool\" or \"Trigger\"");
                continue;
            }
            // Without a "default" the value that AnimatorParameter starts with is kept. The JSON
            // type has to suit the declared type: 1 is refused as the default of a Bool, and true
            // as that of a Float.
            if (p.contains("default")) {
                const json& d = p["default"];
                switch (param.type) {
                    case AnimatorParameterType::Float:
                        if (d.is_number()) param.defaultFloat = d.get<float>();
                        else Error(where + ".default", "expected a number, got " + Shown(d));
                        break;
                    case AnimatorParameterType::Int:
                        if (!IntOf(d, param.defaultInt)) Error(where + ".default", "expected an integer, got " + Shown(d));
                        break;
                    case AnimatorParameterType::Bool:
                    case AnimatorParameterType::Trigger:
                        if (d.is_boolean()) param.defaultBool = d.get<bool>();
                        else Error(where + ".default", "expected true or false, got " + Shown(d));
                        break;
                }
            }
            // Reached even after a bad default, so that later references to this parameter still
            // resolve and the log shows the real mistake without follow-on errors. The index it
            // gets here is what states and conditions store.
            c_->parameters_.push_back(std::move(param));
        }
    }

    // The comparison is exact and case-sensitive. Callers have to tell 0, which is Root, from -1,
    // which is unknown.
    int PartIndex(const std::string& name) {
        for (int i = 0; i < kAvatarTargetCount; ++i)
            if (name == kPartNames[static_cast<size_t>(i)]) return i;
        return -1;
    }

    void ReadRestPose(const json& j) {
        if (!j.is_object()) return Error("/restPose", "expected an object of body parts");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const int part = PartIndex(it.key());
            if (part < 0) {
                Error("/restPose." + it.key(), "unknown body part (one of: Root, Body, LeftFoot, RightFoot, LeftHand, RightHand)");
                continue;
            }
            // Writes straight into the controller's pose. A failed read may leave a mix of old and
            // new components, which never gets out because the recorded error discards the
            // controller.
            if (!Vec3(*it, c_->restPose_[static_cast<size_t>(part)]))
                Error("/restPose." + it.key(), "expected [x, y, z], got " + Shown(*it));
        }
    }

    // Shared by curves of plain numbers (yaw) and of vectors (root position and body parts). Bad
    // keys are reported and skipped one by one, so a single pass lists all of them; the keys that
    // are kept lie in 0 to 1 and never go back in time.
    template <class V>
    void ReadCurve(const json& j, const std::string& where, Curve<V>& out) {
        if (!j.is_array() || j.empty()) return Error(where, "expected a list of [time, value] keys");
        out.keys.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            const json& k = j[i];
            const std::string kw = where + "[" + std::to_string(i) + "]";
            CurveKey<V> key;
            bool ok = k.is_array() && k.size() == 2 && k[0].is_number();
            if (ok) {
                key.time = k[0].get<float>();
                // Has to be decided at compile time: each branch assigns to key.value in a way
                // that compiles for only one of the two value types.
                if constexpr (std::is_same_v<V, float>) {
                    ok = k[1].is_number();
                    if (ok) key.value = k[1].get<float>();
                } else {
                    ok = Vec3(k[1], key.value);
                }
            }
            if (!ok) {
                Error(kw, std::is_same_v<V, float> ? "expected [time, degrees], got " + Shown(k)
                                                   : "expected [time, [x, y, z]], got " + Shown(k));
                continue;
            }
            if (key.time < 0.0f || key.time > 1.0f) {
                Error(kw, "key time must be a normalized time from 0 to 1");
                continue;
            }
            // Compared with the last key that was kept, not the last one listed. Equal times are
            // allowed: 0, 0.5, 0.5, 1 passes, while in 0, 0.6, 0.4 the third key is an error.
            if (!out.keys.empty() && key.time < out.keys.back().time) {
                Error(kw, "key times must not go back");
                continue;
            }
            out.keys.push_back(key);
        }
    }

    // Reads one motion, either from an entry of a "motions" list or, with `inState`, from the
    // state object itself. In the second case ReadState has already checked the keys and set the
    // name, and the threshold keeps its default because there is nothing to blend.
    void ReadMotion(const json& j, const std::string& where, AnimationMotion& m, bool inState) {
        if (!inState) {
            Keys(j, where, {"name", "threshold", "length", "events", "rootMotion", "bodyParts"});
            String(j, "name", where, m.name);
            Number(j, "threshold", where, m.threshold);
        }
        // Three outcomes are kept apart so that each gives one error: a wrong type is reported
        // inside Number, an absent key here, and a zero or negative length by the next branch.
        if (!Number(j, "length", where, m.length)) {
            if (!j.contains("length")) Error(where + ".length", "missing required field");
        } else if (!(m.length > 0.0f)) {
            Error(where + ".length", "must be more than 0 seconds");
        }
        if (j.contains("events")) {
            const json& ev = j["events"];
            if (!ev.is_array()) {
                Error(where + ".events", "expected a list of events");
            } else {
                for (size_t i = 0; i < ev.size(); ++i) {
                    const json& e = ev[i];
                    const std::string ew = where + ".events[" + std::to_string(i) + "]";
                    if (!e.is_object()) {
                        Error(ew, "expected an object");
                        continue;
                    }
                    Keys(e, ew, {"time", "function", "float", "int"});
                    AnimationEventDef def;
                    if (!Number(e, "time", ew, def.time)) {
                        if (!e.contains("time")) Error(ew + ".time", "missing required field");
                        // An event lacking a usable time or function is left out, but the loop
                        // goes on to check the ones after it.
                        continue;
                    }
                    if (def.time < 0.0f || def.time > 1.0f) {
                        Error(ew + ".time", "must be a normalized time from 0 to 1");
                        continue;
                    }
                    if (!String(e, "function", ew, def.function)) {
                        if (!e.contains("function")) Error(ew + ".function", "missing required field");
                        continue;
                    }
                    Number(e, "float", ew, def.floatParameter);
                    if (e.contains("int")) {
                        if (!IntOf(e["int"], def.intParameter)) Error(ew + ".int", "expected an integer, got " + Shown(e["int"]));
                    }
                    m.events.push_back(std::move(def));
                }
                // Events may be listed in any order in the JSON and are stored by ascending time.
                // The sort is stable, so events at the same time keep the order in which they were
                // written: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
                std::stable_sort(m.events.begin(), m.events.end(),
                                 [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
            }
        }
        if (j.contains("rootMotion")) {
            const json& rm = j["rootMotion"];
            const std::string rw = where + ".rootMotion";
            if (!rm.is_object()) {
                Error(rw, "expected {\"position\": keys, \"yaw\": keys}");
            } else {
                Keys(rm, rw, {"position", "yaw"});
                if (rm.contains("position")) ReadCurve(rm["position"], rw + ".position", m.rootPosition);
                if (rm.contains("yaw")) ReadCurve(rm["yaw"], rw + ".yaw", m.rootYaw);
            }
        }
        if (j.contains("bodyParts")) {
            const json& bp = j["bodyParts"];
            const std::string bw = where + ".bodyParts";
            if (!bp.is_object()) {
                Error(bw, "expected an object of body parts");
            } else {
                for (auto it = bp.begin(); it != bp.end(); ++it) {
                    const int part = PartIndex(it.key());
                    // Covers two mistakes at once: 0 is Root, from which the offsets are measured,
                    // and -1 is an unknown name. The message is chosen from the same value.
                    if (part <= 0) {
                        Error(bw + "." + it.key(), part == 0 ? "the root has no offset from itself"
                                                             : "unknown body part (one of: Body, LeftFoot, RightFoot, LeftHand, RightHand)");
                        continue;
                    }
                    ReadCurve(*it, bw + "." + it.key(), m.bodyParts[static_cast<size_t>(part)]);
                }
            }
        }
    }

    // `stateNames` has one entry per state of the layer, in the same order, so the position of a
    // name is the state's index. `anyState` allows the extra "canTransitionToSelf" key. `out` is
    // filled as far as possible even when errors are recorded.
    void ReadTransition(const json& t, const std::string& where, const AnimatorLayerDef& layer,
                        const std::vector<std::string>& stateNames, bool anyState, AnimatorTransition& out) {
        if (!t.is_object()) return Error(where, "expected an object");
        if (anyState)
            Keys(t, where, {"to", "conditions", "duration", "fixedDuration", "exitTime", "offset", "canTransitionToSelf"});
        else
            Keys(t, where, {"to", "conditions", "duration", "fixedDuration", "exitTime", "offset"});
        std::string to;
        if (!String(t, "to", where, to)) {
            if (!t.contains("to")) Error(where + ".to", "missing required field");
        } else {
            auto it = std::find(stateNames.begin(), stateNames.end(), to);
            // With the names Locomotion and Vault, "to": "Vault" gives destination 1. The search
            // covers only this layer, so a transition cannot lead into another one.
            if (it == stateNames.end()) Error(where + ".to", "no state \"" + to + "\" in layer \"" + layer.name + "\"");
            else out.destination = static_cast<int>(it - stateNames.begin());
        }
        if (t.contains("conditions")) {
            const json& cs = t["conditions"];
            if (!cs.is_array()) {
                Error(where + ".conditions", "expected a list of conditions");
            } else {
                for (size_t i = 0; i < cs.size(); ++i) {
                    const json& c = cs[i];
                    const std::string cw = where + ".conditions[" + std::to_string(i) + "]";
                    if (!c.is_object()) {
                        Error(cw, "expected an object");
                        continue;
                    }
                    Keys(c, cw, {"parameter", "mode", "threshold"});
                    TransitionCondition cond;
                    const std::string mode = TextOf(c, "mode");
                    using T = AnimatorParameterType;
                    // Stays -1 unless ParameterRef accepts the reference. Each mode passes the
                    // parameter types it can test, so "Equals" on a Float is refused here, while
                    // "Greater" takes both Float and Int.
                    int param = -1;
                    bool numeric = false;
                    if (mode == "If" || mode == "IfNot") {
                        cond.mode = mode == "If" ? ConditionMode::If : ConditionMode::IfNot;
                        param = ParameterRef(c, "parameter", cw, {T::Bool, T::Trigger}, "a bool or a trigger");
                    } else if (mode == "Greater" || mode == "Less") {
                        cond.mode = mode == "Greater" ? ConditionMode::Greater : ConditionMode::Less;
                        param = ParameterRef(c, "parameter", cw, {T::Float, T::Int}, "a float or an int");
                        numeric = true;
                    } else if (mode == "Equals" || mode == "NotEqual") {
                        cond.mode = mode == "Equals" ? ConditionMode::Equals : ConditionMode::NotEqual;
                        param = ParameterRef(c, "parameter", cw, {T::Int}, "an int");
                        numeric = true;
                    } else {
                        Error(cw + ".mode", "expected \"If\", \"IfNot\", \"Greater\", \"Less\", \"Equals\" or \"NotEqual\"");
                        continue;
                    }
                    // ParameterRef says nothing about an absent key, so it is reported here. A
                    // wrong name or type has already been reported there and does not get a second
                    // error.
                    if (!c.contains("parameter")) Error(cw + ".parameter", "missing required field");
                    // Number does the storing as part of the test and runs only for modes that
                    // compare with a value. A threshold of the wrong type is reported by Number,
                    // and only an absent one by the line below.
                    if (numeric && !Number(c, "threshold", cw, cond.threshold) && !c.contains("threshold"))
                        Error(cw + ".threshold", "missing required field");
                    if (param < 0) continue;
                    cond.parameter = param;
                    out.conditions.push_back(cond);
                }
            }
        }
        if (Number(t, "duration", where, out.duration) && out.duration < 0.0f) Error(where + ".duration", "must not be negative");
        Bool(t, "fixedDuration", where, out.fixedDuration);
        // The presence of the key is what switches the exit time on, so an explicit 0 differs from
        // leaving it out. Values above 1 are accepted, unlike for "offset", which has to lie
        // within 0 to 1.
        if (Number(t, "exitTime", where, out.exitTime)) {
            out.hasExitTime = true;
            if (out.exitTime < 0.0f) Error(where + ".exitTime", "must not be negative");
        }
        if (Number(t, "offset", where, out.offset) && (out.offset < 0.0f || out.offset > 1.0f))
            Error(where + ".offset", "must be a normalized time from 0 to 1");
        if (anyState) Bool(t, "canTransitionToSelf", where, out.canTransitionToSelf);
        if (!out.hasExitTime && out.conditions.empty() && !t.contains("conditions"))
            Error(where, "a transition needs conditions or an exit time");
    }

    // Works in passes over the states: collect the names, read the states, then read the
    // transitions. `names` and `layer.states` have to stay the same length and order, because the
    // indices stored for destinations and for the default state are positions in `names`.
    void ReadLayer(const json& l, size_t index) {
        const std::string where = Label(l, "layers", index);
        if (!l.is_object()) return Error(where, "expected an object");
        Keys(l, where, {"name", "weight", "defaultState", "states", "anyStateTransitions"});
        AnimatorLayerDef layer;
        if (!String(l, "name", where, layer.name)) {
            if (!l.contains("name")) Error(where + ".name", "missing required field");
        }
        // Only layers already stored are compared, so the later of two equal names gets the error.
        // Nameless layers are skipped, as their missing name has its own error.
        for (const auto& other : c_->layers_)
            if (!layer.name.empty() && other.name == layer.name) Error(where + ".name", "a second layer \"" + layer.name + "\"");
        if (Number(l, "weight", where, layer.defaultWeight) && (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f))
            Error(where + ".weight", "must be from 0 to 1");
        if (!l.contains("states") || !l["states"].is_array() || l["states"].empty()) {
            Error(where + ".states", "expected a list of at least one state");
            // Stored even though it has no states, so that a later layer with the same name is
            // still recognised as a duplicate.
            c_->layers_.push_back(std::move(layer));
            return;
        }
        const json& states = l["states"];
        // Names first, so that transitions may lead to states listed after them.
        std::vector<std::string> names;
        for (size_t i = 0; i < states.size(); ++i) {
            const json& s = states[i];
            std::string name;
            if (s.is_object() && s.contains("name") && s["name"].is_string()) name = s["name"].get<std::string>();
            if (!name.empty() && std::find(names.begin(), names.end(), name) != names.end())
                Error(where + Label(s, "states", i) + ".name", "a second state \"" + name + "\" in this layer");
            // Pushed even when the name is empty or a duplicate. Skipping an entry would shift the
            // later names against their states and make transitions point to the wrong one.
            names.push_back(name);
        }
        // ReadState returns a definition for malformed entries too, which keeps one element per
        // JSON entry. The layer's name has to be set by now, since it goes into each state's full
        // path hash.
        for (size_t i = 0; i < states.size(); ++i) layer.states.push_back(ReadState(states[i], where + Label(states[i], "states", i), layer));
        for (size_t i = 0; i < states.size(); ++i) {
            const json& s = states[i];
            if (!s.is_object() || !s.contains("transitions")) continue;
            const std::string tw = where + Label(s, "states", i) + ".transitions";
            const json& ts = s["transitions"];
            if (!ts.is_array()) {
                Error(tw, "expected a list of transitions");
                continue;
            }
            for (size_t k = 0; k < ts.size(); ++k) {
                AnimatorTransition t;
                ReadTransition(ts[k], tw + "[" + std::to_string(k) + "]", layer, names, false, t);
                // Transitions keep their JSON order. Indexing by `i` relies on the earlier loop
                // having added exactly one state per entry.
                layer.states[i].transitions.push_back(std::move(t));
            }
        }
        if (l.contains("anyStateTransitions")) {
            const json& ts = l["anyStateTransitions"];
            if (!ts.is_array()) {
                Error(where + ".anyStateTransitions", "expected a list of transitions");
            } else {
                for (size_t k = 0; k < ts.size(); ++k) {
                    AnimatorTransition t;
                    ReadTransition(ts[k], where + ".anyStateTransitions[" + std::to_string(k) + "]", layer, names, true, t);
                    layer.anyStateTransitions.push_back(std::move(t));
                }
            }
        }
        std::string defaultState;
        // Without the key, AnimatorLayerDef's own initial index stays in place. A given name has
        // to match a state's plain name; the "Layer.State" form is not looked up here.
        if (String(l, "defaultState", where, defaultState)) {
            auto it = std::find(names.begin(), names.end(), defaultState);
            if (it == names.end()) Error(where + ".defaultState", "no state \"" + defaultState + "\" in this layer");
            else layer.defaultState = static_cast<int>(it - names.begin());
        }
        c_->layers_.push_back(std::move(layer));
    }

    // Reads everything in a state except its transitions, which need the names of all states and
    // are added by ReadLayer. Without errors the result holds at least one motion: exactly one for
    // a plain state, or the listed ones for a blend.
    AnimatorStateDef ReadState(const json& s, const std::string& where, const AnimatorLayerDef& layer) {
        AnimatorStateDef st;
        if (!s.is_object()) {
            Error(where, "expected an object");
            // The blank definition holds the place of this entry, so the states after it keep
            // their indices.
            return st;
        }
        Keys(s, where, {"name", "speed", "speedParameter", "loop", "mirror", "mirrorParameter", "length", "events",
                        "rootMotion", "bodyParts", "blendParameter", "motions", "transitions"});
        if (!String(s, "name", where, st.name) && !s.contains("name")) Error(where + ".name", "missing required field");
        st.shortNameHash = AnimatorHash(st.name);
        // For state Vault in layer "Base Layer" the short hash is that of "Vault" and this one
        // that of "Base Layer.Vault". FindState accepts either.
        st.fullPathHash = AnimatorHash(layer.name + "." + st.name);
        Number(s, "speed", where, st.speed);
        using T = AnimatorParameterType;
        st.speedParameter = ParameterRef(s, "speedParameter", where, {T::Float}, "a float");
        Bool(s, "loop", where, st.loop);
        Bool(s, "mirror", where, st.mirror);
        st.mirrorParameter = ParameterRef(s, "mirrorParameter", where, {T::Bool}, "a bool");
        // Either key alone marks the state as a blend, so giving just one of them reports the
        // other as missing instead of treating the state as a plain one.
        const bool blend = s.contains("motions") || s.contains("blendParameter");
        if (blend) {
            // These keys pass the Keys check above because plain states use them. In a blend they
            // would never be read, so they are refused instead of being dropped without notice.
            for (const char* inlineKey : {"length", "events", "rootMotion", "bodyParts"})
                if (s.contains(inlineKey))
                    Error(where + "." + inlineKey, "a blended state keeps this in each of its motions");
            st.blendParameter = ParameterRef(s, "blendParameter", where, {T::Float}, "a float");
            if (!s.contains("blendParameter")) Error(where + ".blendParameter", "missing required field");
            // A null pointer stands for an absent list, which avoids applying operator[] to a
            // missing key. The upper limit on the size matters at run time: Animator keeps its
            // motion weights in a fixed array of kMaxMotionsPerState floats.
            const json* motions = s.contains("motions") ? &s["motions"] : nullptr;
            if (!motions || !motions->is_array() || motions->empty() ||
                motions->size() > static_cast<size_t>(AnimatorController::kMaxMotionsPerState)) {
                Error(where + ".motions", "expected a list of 1 to " + std::to_string(AnimatorController::kMaxMotionsPerState) + " motions");
            } else {
                for (size_t i = 0; i < motions->size(); ++i) {
                    const json& m = (*motions)[i];
                    const std::string mw = where + Label(m, "motions", i);
                    AnimationMotion motion;
                    if (!m.is_object()) {
                        Error(mw, "expected an object");
                        continue;
                    }
                    ReadMotion(m, mw, motion, false);
                    if (!m.contains("threshold")) Error(mw + ".threshold", "missing required field");
                    // Strictly rising, so two neighbouring thresholds always differ: 0, 2, 5
                    // passes, while 0, 2, 2 is an error at the third motion. The first motion has
                    // nothing to be compared with.
                    if (!st.motions.empty() && !(motion.threshold > st.motions.back().threshold))
                        Error(mw + ".threshold", "thresholds must rise from one motion to the next");
                    st.motions.push_back(std::move(motion));
                }
            }
        } else {
            AnimationMotion motion;
            motion.name = st.name;
            ReadMotion(s, where, motion, true);
            st.motions.push_back(std::move(motion));
        }
        return st;
    }

    // Doubles as the success flag, since Read checks whether it is empty.
    Errors& errors_;
    // Borrowed from the unique_ptr inside Read, which sets it before any helper runs. It is good
    // only for the duration of that call.
    AnimatorController* c_ = nullptr;
};

// Loads from text in two stages. Text that does not parse gives a single error without a path,
// while problems in the structure are collected first and then passed on with their paths under
// `label`. On success nothing is added to `errors`.
std::unique_ptr<AnimatorController> AnimatorController::FromJsonText(std::string_view text, std::string_view label,
                                                                     LoadErrors& errors) {
    json doc;
    std::string reason;
    if (!ParseJsonText(text, doc, reason)) {
        errors.Add(std::string(label) + ": " + reason);
        return nullptr;
    }
    AnimatorControllerReader::Errors found;
    // The reader is a temporary that lasts for this one statement; `found` is declared before it
    // and outlives it, so the messages can still be copied out afterwards.
    auto c = AnimatorControllerReader(found).SafeRead(doc);
    for (const auto& [where, reason] : found) errors.Add(label, where, reason);
    return c;
}

namespace {
// Registration happens as a side effect of initialising this constant, which nothing reads. The
// loader runs the same reader as FromJsonText, so both ways in apply the same rules, but it starts
// from an already parsed document: `src.json` has to point to one.
[[maybe_unused]] const bool controllerLoader =
    RegisterAssetLoader("AnimatorController", [](const AssetSource& src, AssetLoadContext& ctx) -> std::unique_ptr<Asset> {
        AnimatorControllerReader::Errors found;
        auto c = AnimatorControllerReader(found).SafeRead(*src.json);
        for (const auto& [where, reason] : found) ctx.Error(where, reason);
        return c;
    });
}  // namespace

}  // namespace engine

COURIER_TYPE(engine::AnimatorController)

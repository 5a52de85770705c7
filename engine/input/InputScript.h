#pragma once
// An input script: a JSON timeline that feeds input to a headless run (`courier --input
// FILE`) or a test. Times are seconds of unscaled run time, so a script keeps playing
// while the game is paused; an entry takes effect in the first frame whose unscaled time
// has reached it. Entries are in time order. An entry that names a scene waits for that
// scene to start (after the entry before it); from it on, times count from the first
// frame of that scene, so a script plays a level the same however long the load took.
//
//   {"description": "walk forward, jump, pause",
//    "entries": [
//      {"time": 0.0, "device": "Keyboard", "actions": {"Move": [0, 1]}},
//      {"time": 1.0, "actions": {"Jump": true}},
//      {"time": 1.1, "actions": {"Jump": false, "Move": null}},
//      {"time": 2.0, "keysDown": ["Escape"]},
//      {"time": 0.5, "scene": "2", "keysUp": ["Escape"], "comment": "0.5 s into scene 2"},
//      {"time": 2.1, "keysUp": ["Escape"]},
//      {"time": 3.0, "touches": [{"id": 0, "position": [960, 540], "phase": "Began"}]},
//      {"time": 3.2, "touches": [{"id": 0, "position": [990, 540], "phase": "Moved"}]},
//      {"time": 3.4, "touches": [{"id": 0, "phase": "Ended"}]},
//      {"time": 4.0, "device": "Gamepad", "gamepad": {"leftStick": [0, 1], "buttonsDown": ["South"]}},
//      {"time": 5.0, "mousePosition": [100, 200], "mouseButtonsDown": [0], "mouseDelta": [12, -3]}]}
//
// Entry keys (all but "time" optional):
//   "time"              seconds, >= 0, not before the previous entry
//   "comment"           text, ignored
//   "scene"             a scene name: wait for it to start, then count time from its first frame
//   "device"            "Keyboard", "Mouse", "Gamepad" or "Touchscreen": the device the entry
//                       comes from (the control scheme follows it); without it the device is
//                       that of the entry's keys, mouse, gamepad or touches, if any
//   "actions"           {"Action": value}: the action holds this value until the script changes
//                       it; true/false or a number for buttons, [x, y] for vectors, null hands
//                       the action back to its bindings
//   "keysDown", "keysUp"            key names, held from "keysDown" until "keysUp"
//   "mousePosition"     [x, y] pixels, kept;  "mouseDelta": [dx, dy] pixels, this frame only
//   "mouseButtonsDown", "mouseButtonsUp"    0 left, 1 right, 2 middle
//   "touches"           [{"id": 0-9, "position": [x, y], "phase": "Began" | "Moved" |
//                       "Stationary" | "Ended" | "Canceled"}]; position is required for Began
//                       and Moved; a finger that is not mentioned is Stationary
//   "gamepad"           {"leftStick": [x, y], "rightStick": [x, y], "leftTrigger": t,
//                        "rightTrigger": t, "buttonsDown": [...], "buttonsUp": [...]}, kept
// Screen positions are pixels from the bottom-left corner, y up. A change that would undo
// one made in the same frame (a key's release, a finger's end) waits for the next frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadErrors.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputScript {
public:
    struct Entry {
        double time = 0.0;
        std::string scene;  // empty: no wait for a scene
        std::vector<InputEvent> events;
    };
    // The actions a script may name, with their value types (from the input-action assets).
    struct KnownAction {
        std::string name;
        InputActionType type;
    };

    // Parses the script; every mistake goes to `errors` as "label: /entries[i].key: reason".
    // With `known` empty, action names are not checked against assets.
    bool Parse(std::string_view json, std::string_view label, const std::vector<KnownAction>& known,
               LoadErrors& errors);

    // The parsed timeline. Valid until the next Parse.
    const std::vector<Entry>& entries() const { return entries_; }
    // Names of the actions the script sets; InputEvent::code of Action events indexes this.
    // Valid until the next Parse.
    const std::vector<std::string>& actionNames() const { return actionNames_; }
    // The largest number of events in one entry.
    size_t largestEntry() const { return largest_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::string> actionNames_;
    size_t largest_ = 0;
};

}  // namespace engine

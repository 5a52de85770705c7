#pragma once
// Legacy input: one snapshot of the devices per frame, taken in frame step 1. "Down this
// frame" is up in the previous snapshot and down in this one, so it holds for exactly one
// frame. Screen positions are pixels with the origin at the bottom-left corner, y up.
// Without a running engine everything reads as released, zero or absent.
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // A named axis of project.json "inputAxes", smoothed (keys) or as read; 0 for an unknown
    // name, which is logged once.
    static float GetAxis(std::string_view name);
    // The same axis without smoothing: -1, 0 or 1 for keys.
    static float GetAxisRaw(std::string_view name);

    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKeyUp(KeyCode key);    // went up this frame

    static glm::vec3 mousePosition();     // pixels, z 0
    static glm::vec2 mouseDelta();        // pixels moved this frame
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    // The touch at index 0 .. touchCount() - 1, in the order the fingers went down; a
    // default Touch for an index out of range.
    static Touch GetTouch(int index);
};

}  // namespace engine

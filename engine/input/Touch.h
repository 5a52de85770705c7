#pragma once
// One finger on the screen, as the legacy touch API reports it for the current frame.
// Positions are screen pixels with the origin at the bottom-left corner, y up.
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;                 // stable while the finger is down; reused after it lifts
    glm::vec2 position{0.0f};         // pixels
    glm::vec2 deltaPosition{0.0f};    // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

#pragma once
// Pointer events of the UI: the event system sends them to components that take them
// (on the object under the pointer, or the nearest parent with a taker).
#include <glm/vec2.hpp>

namespace engine {

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int pointerId = -1;              // -1 the mouse, else the finger id
    glm::vec2 position{0.0f};        // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};           // pixels moved since the previous frame
    glm::vec2 pressPosition{0.0f};   // where the pointer went down
};

// Mixed into components that take pointer events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Which events this component takes; the others go on to its parents.
    virtual bool WantsPointerEvent(PointerEventType type) const = 0;
    virtual void OnPointerEvent(PointerEventType type, const PointerEventData& data) = 0;
};

}  // namespace engine

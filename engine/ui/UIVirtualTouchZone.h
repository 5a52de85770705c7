#pragma once
// An on-screen area for dragging (camera look): while a pointer that went down on it is
// dragged, touchZoneOutputEvent gets how far it moved since the previous drag event, in
// canvas units times magnitudeMultiplier; a frame in which the held pointer does not move
// sends (0, 0) once, and so does the release. The optional handle (a child anchored at
// the zone's pivot) marks the press point.
#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/PersistentCalls.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIVirtualTouchZone : public Component, public PointerHandler {
public:
    Ref<RectTransform> containerRect;  // the zone (default: this object's)
    Ref<RectTransform> handleRect;     // optional marker, placed at the press point
    bool clampToMagnitude = false;     // limit the output's length to 1
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    PersistentCalls touchZoneOutputEvent;  // called with a vector

    bool WantsPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

    static void Reflect(TypeBuilder<UIVirtualTouchZone>& t);

protected:
    void Update() override;

private:
    void Output(glm::vec2 v);
    bool held_ = false;
    bool movedThisFrame_ = false;
    glm::vec2 last_{0.0f};     // the pointer at the previous event, pixels
    glm::vec2 output_{0.0f};   // the value sent last
};

}  // namespace engine

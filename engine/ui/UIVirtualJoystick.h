#pragma once
// An on-screen stick: while a pointer that went down on it is held, joystickOutputEvent
// gets the pointer's offset from the container's centre, limited to joystickRange canvas
// units and divided by it, so each part lies in [-1, 1]; releasing sends (0, 0). The
// handle follows the limited offset.
#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/PersistentCalls.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIVirtualJoystick : public Component, public PointerHandler {
public:
    Ref<RectTransform> containerRect;  // the stick's area (default: this object's)
    Ref<RectTransform> handleRect;     // optional knob, anchored at the container's centre
    float joystickRange = 50.0f;       // canvas units from the centre to full deflection
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    PersistentCalls joystickOutputEvent;  // called with a vector

    bool WantsPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

    static void Reflect(TypeBuilder<UIVirtualJoystick>& t);

private:
    void Output(glm::vec2 v);
};

}  // namespace engine

/*
 * Turns a held pointer into a stick deflection. Each Down or Drag measures the pointer afresh from
 * the centre of the area, so no state is carried between events, and Up recentres the handle and
 * sends zero.
 */
#include "engine/ui/UIVirtualJoystick.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

void UIVirtualJoystick::Reflect(TypeBuilder<UIVirtualJoystick>& t) {
    t.Field("containerRect", &UIVirtualJoystick::containerRect)
        .Field("handleRect", &UIVirtualJoystick::handleRect)
        .Field("joystickRange", &UIVirtualJoystick::joystickRange)
        .Field("magnitudeMultiplier", &UIVirtualJoystick::magnitudeMultiplier)
        .Field("invertXOutputValue", &UIVirtualJoystick::invertXOutputValue)
        .Field("invertYOutputValue", &UIVirtualJoystick::invertYOutputValue)
        .Field("joystickOutputEvent", &UIVirtualJoystick::joystickOutputEvent);
}

bool UIVirtualJoystick::WantsPointerEvent(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Drag || type == PointerEventType::Up;
}

void UIVirtualJoystick::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    // Handled before the area and range checks, so a release still sends zero when those would
    // return early.
    if (type == PointerEventType::Up) {
        if (RectTransform* handle = handleRect.tryGet()) handle->anchoredPosition = glm::vec2(0.0f);
        Output(glm::vec2(0.0f));
        return;
    }
    const RectTransform* area = containerRect ? containerRect.tryGet() : gameObject().FindComponent<RectTransform>();
    if (!area || joystickRange <= 0.0f) return;
    // Dividing by the scale factor gives canvas units: 60 pixels at scale 2 are 30 units.
    glm::vec2 offset = (data.position - area->rect().center()) / area->scaleFactor();
    const float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Shortens the offset but keeps its direction: (60, 80) with range 50 becomes (30, 40), which
    // is sent as (0.6, 0.8).
    if (len > joystickRange) offset *= joystickRange / len;
    if (RectTransform* handle = handleRect.tryGet()) handle->anchoredPosition = offset;
    Output(offset / joystickRange * magnitudeMultiplier);
}

void UIVirtualJoystick::Output(glm::vec2 v) {
    // The multiplier can push a part past 1. Each is limited separately, so (1.2, 1.6) becomes (1,
    // 1).
    v = {Mathf::Clamp(v.x, -1.0f, 1.0f), Mathf::Clamp(v.y, -1.0f, 1.0f)};
    if (invertXOutputValue) v.x = -v.x;
    if (invertYOutputValue) v.y = -v.y;
    joystickOutputEvent.Invoke(v);
}

}  // namespace engine

COURIER_TYPE(engine::UIVirtualJoystick)

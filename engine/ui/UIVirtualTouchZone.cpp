/*
 * Reports pointer movement as a stream of differences. Down stores the starting point, each Drag
 * sends the distance from the last point and moves that point along, and Up sends zero. Update
 * runs between these events and sends the zero for a pointer held still, using the flag set by
 * Drag and the last value sent.
 */
#include "engine/ui/UIVirtualTouchZone.h"

#include <cmath>

#include "engine/core/Reflection.h"

namespace engine {

void UIVirtualTouchZone::Reflect(TypeBuilder<UIVirtualTouchZone>& t) {
    t.Field("containerRect", &UIVirtualTouchZone::containerRect)
        .Field("handleRect", &UIVirtualTouchZone::handleRect)
        .Field("clampToMagnitude", &UIVirtualTouchZone::clampToMagnitude)
        .Field("magnitudeMultiplier", &UIVirtualTouchZone::magnitudeMultiplier)
        .Field("invertXOutputValue", &UIVirtualTouchZone::invertXOutputValue)
        .Field("invertYOutputValue", &UIVirtualTouchZone::invertYOutputValue)
        .Field("touchZoneOutputEvent", &UIVirtualTouchZone::touchZoneOutputEvent);
}

bool UIVirtualTouchZone::WantsPointerEvent(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Drag || type == PointerEventType::Up;
}

void UIVirtualTouchZone::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    const RectTransform* area = containerRect ? containerRect.tryGet() : gameObject().FindComponent<RectTransform>();
    // Without an area the movement is passed on in unscaled pixels.
    const float scale = area ? area->scaleFactor() : 1.0f;
    switch (type) {
        case PointerEventType::Down:
            held_ = true;
            // The first drag is measured from the press, so pressing alone causes no jump and
            // sends nothing.
            last_ = data.position;
            if (RectTransform* handle = handleRect.tryGet(); handle && area) handle->anchoredPosition = area->ScreenToLocal(data.position);
            break;
        case PointerEventType::Drag:
            movedThisFrame_ = true;
            // Moving from 100 to 112 at scale 2 with multiplier 1 sends 6. last_ must be updated
            // after this.
            Output((data.position - last_) / scale * magnitudeMultiplier);
            last_ = data.position;
            break;
        case PointerEventType::Up:
            held_ = false;
            Output(glm::vec2(0.0f));
            break;
        default:
            break;
    }
}

void UIVirtualTouchZone::Update() {
    // Pointer events come before Update: no drag since the last Update means a resting finger.
    if (held_ && !movedThisFrame_ && output_ != glm::vec2(0.0f)) Output(glm::vec2(0.0f));
    movedThisFrame_ = false;
}

void UIVirtualTouchZone::Output(glm::vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Keeps the direction: (3, 4) becomes (0.6, 0.8), while shorter vectors pass unchanged.
    if (clampToMagnitude && len > 1.0f) v /= len;
    if (invertXOutputValue) v.x = -v.x;
    if (invertYOutputValue) v.y = -v.y;
    output_ = v;
    touchZoneOutputEvent.Invoke(v);
}

}  // namespace engine

COURIER_TYPE(engine::UIVirtualTouchZone)

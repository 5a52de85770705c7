/*
 * Keeps a number within a range and maps it to and from a position along the control. Pointer
 * events, navigation steps and outside calls to SetValue all pass through that method, which
 * clamps, stores, redraws and then notifies. One axis, chosen by vertical() and flipped by
 * reversed(), serves both reading the pointer and placing the anchors, so input and picture agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/ui/internal/SelectableFields.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kDirections = RegisterEnum<Slider::Direction>(
    {{"LeftToRight", static_cast<int>(Slider::Direction::LeftToRight)},
     {"RightToLeft", static_cast<int>(Slider::Direction::RightToLeft)},
     {"BottomToTop", static_cast<int>(Slider::Direction::BottomToTop)},
     {"TopToBottom", static_cast<int>(Slider::Direction::TopToBottom)}});
}  // namespace

void Slider::Reflect(TypeBuilder<Slider>& t) {
    ReflectSelectable(t);
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    // Reflection binds the "value" field to value_ itself, so a number set that way skips Clamp
    // until here. No event is sent.
    value_ = Clamp(value_);
    ShowValue();
}

float Slider::Clamp(float v) const {
    // The limits may be given in descending order: 10 to 0 still clamps to 0..10, while Lerp in
    // SetNormalizedValue keeps running from 10 down to 0.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    ShowValue();
}

void Slider::SetValue(float v) {
    // Read through value(), so the old number is compared as the present limits and rounding show
    // it.
    const float before = value();
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the fraction is 0.
    return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

bool Slider::OnMove(glm::vec2 dir) {
    const float along = vertical() ? dir.y : dir.x;
    const float across = vertical() ? dir.x : dir.y;
    // A cross-axis or diagonal move is refused and changes nothing.
    if (along == 0.0f || across != 0.0f) return false;
    if (!IsInteractable()) return true;
    // A range of 0 to 50 moves by 5 per unit of input, or by 1 with wholeNumbers.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value() + (reversed() ? -along : along) * step);
    return true;
}

bool Slider::TakesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::BeginDrag || type == PointerEventType::Drag;
}

void Slider::OnControlPointerEvent(PointerEventType type, const PointerEventData& data) {
    // BeginDrag is accepted by TakesPointerEvent but moves nothing; Down and Drag set the value.
    if (type == PointerEventType::BeginDrag || !IsInteractable()) return;
    const RectTransform* area = gameObject().FindComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->rect();
    const int axis = vertical() ? 1 : 0;
    if (r.size[axis] <= 0.0f) return;
    // With the area starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when
    // reversed.
    float t = Mathf::Clamp01((data.position[axis] - r.min[axis]) / r.size[axis]);
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    // Just the anchors on the slider's axis are written. Reversed at t = 0.3, the fill spans 0.7
    // to 1 and the handle sits at 0.7.
    if (RectTransform* fill = fillRect.tryGet()) {
        fill->anchorMin[axis] = reversed() ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed() ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.tryGet()) {
        const float at = reversed() ? 1.0f - t : t;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

}  // namespace engine

COURIER_TYPE(engine::Slider)

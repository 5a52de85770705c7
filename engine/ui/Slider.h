#pragma once
// A value control from minValue to maxValue: the value is always clamped into the range
// (and rounded with wholeNumbers); every change calls the bound onValueChanged calls with
// the new value. Dragging along it, or left/right (up/down) navigation while it is
// selected, moves it. Its fill rectangle stretches to the value, its handle sits at it.
#include "engine/core/PersistentCalls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    PersistentCalls onValueChanged;  // called with a float

    // The value, clamped into [minValue, maxValue] (and rounded with wholeNumbers).
    float value() const { return Clamp(value_); }
    // Sets the value (clamped); calls onValueChanged when the clamped value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    bool OnMove(glm::vec2 direction) override;

    static void Reflect(TypeBuilder<Slider>& t);

protected:
    bool TakesPointerEvent(PointerEventType type) const override;
    void OnControlPointerEvent(PointerEventType type, const PointerEventData& data) override;
    void Awake() override;

private:
    float Clamp(float v) const;
    bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace engine

/*
 * Translates pointer events into calls on two bound events.
 */
#include "engine/ui/UIVirtualButton.h"

#include "engine/core/Reflection.h"

namespace engine {

void UIVirtualButton::OnPointerEvent(PointerEventType type, const PointerEventData&) {
    // Press and release share one event and differ in its argument, so a listener can store it as
    // the held state; the click carries no argument.
    if (type == PointerEventType::Down) buttonStateOutputEvent.Invoke(true);
    else if (type == PointerEventType::Up) buttonStateOutputEvent.Invoke(false);
    else if (type == PointerEventType::Click) buttonClickOutputEvent.Invoke();
}

void UIVirtualButton::Reflect(TypeBuilder<UIVirtualButton>& t) {
    t.Field("buttonStateOutputEvent", &UIVirtualButton::buttonStateOutputEvent)
        .Field("buttonClickOutputEvent", &UIVirtualButton::buttonClickOutputEvent);
}

}  // namespace engine

COURIER_TYPE(engine::UIVirtualButton)

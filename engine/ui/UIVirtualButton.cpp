#include "engine/ui/UIVirtualButton.h"

#include "engine/core/Reflection.h"

namespace engine {

void UIVirtualButton::OnPointerEvent(PointerEventType type, const PointerEventData&) {
    if (type == PointerEventType::Down) buttonStateOutputEvent.Invoke(true);
    else if (type == PointerEventType::Up) buttonStateOutputEvent.Invoke(false);
    else if (type == PointerEventType::Click) buttonClickOutputEvent.Invoke();
}

}  // namespace engine

COURIER_TYPE(engine::UIVirtualButton)

/*
 * Pointer clicks, submit and direct calls all go through Press, so its IsInteractable check covers
 * each route before onClick is invoked.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflection.h"
#include "engine/ui/internal/SelectableFields.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& t) {
    ReflectSelectable(t);
    t.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnControlPointerEvent(PointerEventType type, const PointerEventData&) {
    if (type == PointerEventType::Click) Press();
}

}  // namespace engine

COURIER_TYPE(engine::Button)

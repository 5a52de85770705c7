/*
 * Forwards each pointer event to the list of bound calls kept for it. The event system first asks
 * WantsPointerEvent, which is true only for a list with calls in it, then delivers through
 * OnPointerEvent.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Reflection.h"

namespace engine {

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& t) {
    t.Field("pointerEnter", &EventTrigger::pointerEnter)
        .Field("pointerExit", &EventTrigger::pointerExit)
        .Field("pointerDown", &EventTrigger::pointerDown)
        .Field("pointerUp", &EventTrigger::pointerUp)
        .Field("pointerClick", &EventTrigger::pointerClick)
        .Field("beginDrag", &EventTrigger::beginDrag)
        .Field("drag", &EventTrigger::drag)
        .Field("endDrag", &EventTrigger::endDrag);
}

// Both the question and the delivery go through this one mapping, so they cannot disagree about
// which list belongs to an event.
const PersistentCalls& EventTrigger::Calls(PointerEventType type) const {
    switch (type) {
        case PointerEventType::Enter: return pointerEnter;
        case PointerEventType::Exit: return pointerExit;
        case PointerEventType::Down: return pointerDown;
        case PointerEventType::Up: return pointerUp;
        case PointerEventType::Click: return pointerClick;
        case PointerEventType::BeginDrag: return beginDrag;
        case PointerEventType::Drag: return drag;
        case PointerEventType::EndDrag: return endDrag;
    }
    // Reached only by a value outside the enumerators; a reference must still be returned.
    return pointerDown;
}

void EventTrigger::OnPointerEvent(PointerEventType type, const PointerEventData& data) { Calls(type).Invoke(data.position); }

}  // namespace engine

COURIER_TYPE(engine::EventTrigger)

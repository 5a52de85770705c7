#pragma once
// Bound calls per pointer event of its object (and of children that take no such event
// themselves). Each call without a fixed argument gets the pointer's screen position as a
// vector. An event with no calls is left to the parents.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/PersistentCalls.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
public:
    PersistentCalls pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag;

    bool WantsPointerEvent(PointerEventType type) const override { return !Calls(type).empty(); }
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

    static void Reflect(TypeBuilder<EventTrigger>& t);

private:
    const PersistentCalls& Calls(PointerEventType type) const;
};

}  // namespace engine

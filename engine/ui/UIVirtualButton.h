#pragma once
// An on-screen button: buttonStateOutputEvent gets true when a pointer goes down on it
// and false when that pointer is released; buttonClickOutputEvent is called on a click
// (released over the button).
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/PersistentCalls.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UIVirtualButton : public Component, public PointerHandler {
public:
    PersistentCalls buttonStateOutputEvent;  // called with a bool
    PersistentCalls buttonClickOutputEvent;

    bool WantsPointerEvent(PointerEventType type) const override {
        return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click;
    }
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

    static void Reflect(TypeBuilder<UIVirtualButton>& t);
};

}  // namespace engine

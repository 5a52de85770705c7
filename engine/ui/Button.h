#pragma once
// A pressable control: a pointer click on it, or submit while it is selected, calls its
// bound onClick calls (when interactable).
#include "engine/core/PersistentCalls.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    PersistentCalls onClick;

    // Clicks the button as a pointer would (nothing when not interactable).
    void Press();

    void OnSubmit() override { Press(); }

    static void Reflect(TypeBuilder<Button>& t);

protected:
    bool TakesPointerEvent(PointerEventType type) const override { return type == PointerEventType::Click; }
    void OnControlPointerEvent(PointerEventType type, const PointerEventData& data) override;
};

}  // namespace engine

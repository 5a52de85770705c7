#pragma once
// An on/off control: a click or submit flips it; every change of isOn calls the bound
// onValueChanged calls with the new state. Its `graphic` (a checkmark) shows while on.
#include "engine/core/PersistentCalls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    PersistentCalls onValueChanged;  // called with a bool

    bool isOn() const { return isOn_; }
    // Sets the state; calls onValueChanged when it changes.
    void SetIsOn(bool on);
    // Sets the state without calling anything.
    void SetIsOnWithoutNotify(bool on);

    void OnSubmit() override;

    static void Reflect(TypeBuilder<Toggle>& t);

protected:
    bool TakesPointerEvent(PointerEventType type) const override { return type == PointerEventType::Click; }
    void OnControlPointerEvent(PointerEventType type, const PointerEventData& data) override;
    void Awake() override { ShowState(); }

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace engine

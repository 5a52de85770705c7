/*
 * Holds an on/off state that a click or a submit flips through the same path, OnSubmit and then
 * SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Reflection.h"
#include "engine/ui/internal/SelectableFields.h"

namespace engine {

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    ReflectSelectable(t);
    t.Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // Setting the present state again neither touches the graphic nor notifies.
    if (on == isOn_) return;
    // State and graphic change before the event, so a bound call that reads isOn() sees the new
    // state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnControlPointerEvent(PointerEventType type, const PointerEventData&) {
    if (type == PointerEventType::Click) OnSubmit();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.tryGet()) g->SetEnabled(isOn_);
}

}  // namespace engine

COURIER_TYPE(engine::Toggle)

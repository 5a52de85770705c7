#pragma once
// Base of UI controls that can hold the event system's selection: keyboard and gamepad
// navigation moves the selection between them and submit presses the selected one.
#include <glm/vec2.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class Selectable : public Component, public PointerHandler {
public:
    enum class Navigation { None, Automatic, Explicit };

    bool interactable = true;
    Navigation navigation = Navigation::Automatic;
    // Explicit navigation targets (used when navigation is Explicit).
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    // Interactable and enabled on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // Makes this the event system's current selection.
    void Select();
    bool isSelected() const;
    // The selectable that navigation in a screen direction (unit, y up) reaches from here,
    // or null. Valid until the end of the frame.
    Selectable* FindSelectable(glm::vec2 direction) const;

    // Navigation and submit while selected. OnMove returns true when it used the move
    // itself (a slider's value) instead of letting the selection move.
    virtual bool OnMove(glm::vec2 /*direction*/) { return false; }
    virtual void OnSubmit() {}

    bool WantsPointerEvent(PointerEventType) const override { return false; }
    void OnPointerEvent(PointerEventType, const PointerEventData&) override {}

    // Fields every selectable shares, for the Reflect of each control.
    template <class T>
    static void ReflectSelectable(TypeBuilder<T>& t) {
        t.Field("interactable", &Selectable::interactable)
            .Field("navigation", &Selectable::navigation)
            .Field("selectOnUp", &Selectable::selectOnUp)
            .Field("selectOnDown", &Selectable::selectOnDown)
            .Field("selectOnLeft", &Selectable::selectOnLeft)
            .Field("selectOnRight", &Selectable::selectOnRight)
            .Method("Select", &Selectable::Select);
    }
    static void Reflect(TypeBuilder<Selectable>& t) { ReflectSelectable(t); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

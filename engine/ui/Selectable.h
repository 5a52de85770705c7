#pragma once
// Base of UI controls that can hold the event system's selection: keyboard and gamepad
// navigation moves the selection between them and submit presses the selected one.
// Its colour transition tints targetGraphic (default: the Graphic on its own object) by
// its state, the first that holds of: disabled, pressed, selected, highlighted (a pointer
// over it), normal.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"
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
    // Colour transition.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    // The state the colour transition shows now.
    State currentState() const;
    // Sets the target graphic's tint to the colour of the current state (the UI system
    // does this for every enabled selectable once per frame, after routing pointers).
    void RefreshTint();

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

    // Pointer events: the selectable follows enter, exit, down and up for its colour
    // transition, and hands what the control takes to OnControlPointerEvent.
    bool WantsPointerEvent(PointerEventType type) const final;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) final;

    static void Reflect(TypeBuilder<Selectable>& t);

protected:
    // The pointer events the control itself takes (a click, a drag), and their handling.
    virtual bool TakesPointerEvent(PointerEventType) const { return false; }
    virtual void OnControlPointerEvent(PointerEventType, const PointerEventData&) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine

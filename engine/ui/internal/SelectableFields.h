#pragma once
// The fields every selectable shares, for the Reflect of each control (Button, Toggle,
// Slider and Selectable itself).
#include "engine/core/Reflection.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
void ReflectSelectable(TypeBuilder<T>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("navigation", &Selectable::navigation)
        .Field("selectOnUp", &Selectable::selectOnUp)
        .Field("selectOnDown", &Selectable::selectOnDown)
        .Field("selectOnLeft", &Selectable::selectOnLeft)
        .Field("selectOnRight", &Selectable::selectOnRight)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Method("Select", &Selectable::Select);
}

}  // namespace engine

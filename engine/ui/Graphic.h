#pragma once
// Base of UI elements that draw: a colour, and whether pointers stop at it. A graphic
// takes part in pointer raycasts while it is enabled on an active object with a
// RectTransform under an enabled canvas.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // Multiplied into `color` when drawn; a Selectable's colour transition sets it.
    glm::vec4 tint{1.0f};

    glm::vec4 shownColor() const { return color * tint; }

    // The RectTransform of the same object, or null. Valid until the end of the frame.
    RectTransform* rectTransform() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

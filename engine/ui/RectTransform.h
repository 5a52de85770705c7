#pragma once
// The layout rectangle of a UI element, inside the rectangle of the nearest parent that
// has one (or the whole canvas). Anchors are fractions of the parent rectangle; the pivot
// is a fraction of this one. Sizes and positions are canvas units; rect() converts to
// screen pixels. The object's Transform plays no part in UI layout.
#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};  // the pivot, from the anchors' reference point
    glm::vec2 sizeDelta{100.0f};       // size beyond the anchors' span

    // The rectangle in screen pixels (origin bottom-left), from this frame's layout.
    Rect rect() const;
    // The same in the canvas's units.
    Rect canvasRect() const;
    // Width and height in canvas units.
    glm::vec2 size() const { return canvasRect().size; }
    // The canvas this element belongs to (on this object or the nearest parent), or null.
    // Valid until the end of the frame.
    Canvas* canvas() const;
    // Screen pixels per canvas unit (1 outside a canvas).
    float scaleFactor() const;
    // A screen point in canvas units, measured from this rectangle's pivot.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;

    static void Reflect(TypeBuilder<RectTransform>& t);
};

}  // namespace engine

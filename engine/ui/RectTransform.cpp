/*
 * Computes UI rectangles on demand from anchors, pivot and offsets. canvasRect calls itself
 * through ParentArea up to the canvas, and rect scales the result to pixels. Nothing is cached, so
 * a changed field shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().FindComponent<Canvas>()) return c;
    return nullptr;
}

float RectTransform::scaleFactor() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

namespace {

// The rectangle this element lays out in, in canvas units.
Rect ParentArea(const GameObject& self) {
    for (const Transform* t = self.transform().parent(); t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        // Parents with neither component are skipped, so plain grouping objects do not affect
        // layout.
        if (const auto* r = g.FindComponent<RectTransform>()) return r->canvasRect();
        if (const auto* c = g.FindComponent<Canvas>()) return c->area();
    }
    return Rect{{0.0f, 0.0f}, {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}};
}

}  // namespace

Rect RectTransform::canvasRect() const {
    // The canvas object's own rectangle is the whole canvas.
    if (const Canvas* c = gameObject().FindComponent<Canvas>()) return c->area();
    const Rect parent = ParentArea(gameObject());
    // In an 800 by 600 parent at the origin, the default anchors put lo and hi both at (400, 300).
    // With sizeDelta 100 the size is 100 by 100 and the corner (350, 250). Anchors 0 to 1 with
    // sizeDelta -20 give 780 by 580.
    const glm::vec2 lo = parent.min + anchorMin * parent.size;
    const glm::vec2 hi = parent.min + anchorMax * parent.size;
    const glm::vec2 size = hi - lo + sizeDelta;
    const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
    return Rect{pivotPoint - size * pivot, size};
}

Rect RectTransform::rect() const {
    const Rect r = canvasRect();
    const float s = scaleFactor();
    return Rect{r.min * s, r.size * s};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const Rect r = canvasRect();
    // The point is brought to canvas units first, because the rectangle and its pivot are in them.
    return screenPoint / scaleFactor() - (r.min + r.size * pivot);
}

}  // namespace engine

COURIER_TYPE(engine::RectTransform)

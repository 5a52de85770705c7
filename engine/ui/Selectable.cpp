/*
 * Tracks pointer state for a control, tints its graphic to match and finds the neighbour that
 * navigation moves to. Events from the event system set the inside and down flags, and
 * currentState combines these with interactability and the selection. RefreshTint then writes the
 * matching colour into the target graphic. The selection itself lives in the event system, not
 * here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Reflection.h"
#include "engine/ui/internal/SelectableFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kModes = RegisterEnum<Selectable::Navigation>(
    {{"None", static_cast<int>(Selectable::Navigation::None)},
     {"Automatic", static_cast<int>(Selectable::Navigation::Automatic)},
     {"Explicit", static_cast<int>(Selectable::Navigation::Explicit)}});

// A true result also guarantees a RectTransform on the object, which FindSelectable relies on.
bool Navigable(const Selectable& s) {
    if (!s.IsInteractable() || s.navigation == Selectable::Navigation::None) return false;
    const RectTransform* r = s.gameObject().FindComponent<RectTransform>();
    const Canvas* c = r ? r->canvas() : nullptr;
    return c && c->isActiveAndEnabled();
}
}  // namespace

void Selectable::Reflect(TypeBuilder<Selectable>& t) { ReflectSelectable(t); }

void Selectable::OnEnable() {
    // A graphic assigned beforehand is kept; with none on the object the target stays empty and
    // RefreshTint does nothing.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().FindComponent<Graphic>());
    if (UiSystem* ui = UiSystem::Current()) ui->Add(*this);
}

void Selectable::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Remove(*this);
    // A disabled component is sent no Exit or Up, so flags left set would show it as pressed or
    // highlighted when enabled again.
    pointerInside_ = pointerDown_ = false;
}

bool Selectable::WantsPointerEvent(PointerEventType type) const {
    switch (type) {
        case PointerEventType::Enter:
        case PointerEventType::Exit:
        case PointerEventType::Down:
        case PointerEventType::Up: return true;
        // Click and drag events are claimed only if the derived control wants them; otherwise they
        // go on to a parent, such as a list being dragged by its buttons.
        default: return TakesPointerEvent(type);
    }
}

void Selectable::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    if (type == PointerEventType::Enter) pointerInside_ = true;
    if (type == PointerEventType::Exit) pointerInside_ = false;
    if (type == PointerEventType::Down) pointerDown_ = true;
    if (type == PointerEventType::Up) pointerDown_ = false;
    // The flags are updated first, so the control's handler sees the new state in currentState.
    if (TakesPointerEvent(type)) OnControlPointerEvent(type, data);
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (isSelected()) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.tryGet();
    if (!g) return;
    switch (currentState()) {
        case State::Normal: g->tint = normalColor; break;
        case State::Highlighted: g->tint = highlightedColor; break;
        case State::Pressed: g->tint = pressedColor; break;
        case State::Selected: g->tint = selectedColor; break;
        case State::Disabled: g->tint = disabledColor; break;
    }
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&gameObject());
}

bool Selectable::isSelected() const {
    const EventSystem* es = EventSystem::Current();
    return es && es->currentSelectedGameObject() == &gameObject();
}

Selectable* Selectable::FindSelectable(glm::vec2 dir) const {
    if (navigation == Navigation::None) return nullptr;
    if (navigation == Navigation::Explicit) {
        // Vertical is tested first, so up or down wins if both axes are set.
        const Ref<Selectable>& target = dir.y > 0.5f ? selectOnUp : dir.y < -0.5f ? selectOnDown
                                       : dir.x < 0.0f ? selectOnLeft : selectOnRight;
        Selectable* s = target.tryGet();
        // An explicit target that cannot be used ends the search; there is no fallback to the
        // automatic one.
        return s && s->IsInteractable() ? s : nullptr;
    }
    const RectTransform* mine = gameObject().FindComponent<RectTransform>();
    const UiSystem* ui = UiSystem::Current();
    if (!mine || !ui) return nullptr;
    const Rect from = mine->rect();
    // Start from the edge of this control that faces the direction.
    const glm::vec2 origin = from.center() + dir * from.size * 0.5f;
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : ui->selectables()) {
        // Selectables with navigation None can still be selected by a press, but automatic
        // navigation passes over them.
        if (s == this || !Navigable(*s)) continue;
        const RectTransform* r = s->gameObject().FindComponent<RectTransform>();
        const glm::vec2 offset = r->rect().center() - origin;
        const float along = offset.x * dir.x + offset.y * dir.y;
        const float dist2 = offset.x * offset.x + offset.y * offset.y;
        // Drops candidates behind or exactly beside the starting edge, and keeps the division
        // below from dividing by zero.
        if (along <= 0.0f || dist2 <= 0.0f) continue;
        // Near and straight ahead wins over far or off to the side.
        const float score = along / dist2;
        // Going right, a control 100 px straight ahead scores 100 / 10000 = 0.01, while one 50 px
        // ahead and 100 px aside scores 50 / 12500 = 0.004 and loses. On equal scores the one
        // listed first stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace engine

COURIER_TYPE(engine::Selectable)

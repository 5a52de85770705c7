#include "engine/ui/Selectable.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
[[maybe_unused]] const bool kModes = RegisterEnum<Selectable::Navigation>(
    {{"None", static_cast<int>(Selectable::Navigation::None)},
     {"Automatic", static_cast<int>(Selectable::Navigation::Automatic)},
     {"Explicit", static_cast<int>(Selectable::Navigation::Explicit)}});

bool Navigable(const Selectable& s) {
    if (!s.IsInteractable() || s.navigation == Selectable::Navigation::None) return false;
    const RectTransform* r = s.gameObject().FindComponent<RectTransform>();
    const Canvas* c = r ? r->canvas() : nullptr;
    return c && c->isActiveAndEnabled();
}
}  // namespace

void Selectable::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Add(*this);
}

void Selectable::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Remove(*this);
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
        const Ref<Selectable>& target = dir.y > 0.5f ? selectOnUp : dir.y < -0.5f ? selectOnDown
                                       : dir.x < 0.0f ? selectOnLeft : selectOnRight;
        Selectable* s = target.tryGet();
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
        if (s == this || !Navigable(*s)) continue;
        const RectTransform* r = s->gameObject().FindComponent<RectTransform>();
        const glm::vec2 offset = r->rect().center() - origin;
        const float along = offset.x * dir.x + offset.y * dir.y;
        const float dist2 = offset.x * offset.x + offset.y * offset.y;
        if (along <= 0.0f || dist2 <= 0.0f) continue;
        // Near and straight ahead wins over far or off to the side.
        const float score = along / dist2;
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

}  // namespace engine

COURIER_TYPE(engine::Selectable)

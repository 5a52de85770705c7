/*
 * Adds each graphic to the UI system's list while enabled, which is the list that
 * EventSystem::Raycast searches for pointer targets.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().FindComponent<RectTransform>(); }

void Graphic::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Add(*this);
}

void Graphic::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Remove(*this);
}

}  // namespace engine

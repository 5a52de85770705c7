/*
 * Four methods, exposed by name through Reflect, each activate one side of a toggle and deactivate
 * the other. The sprint methods switch two pairs of objects, the aim methods one pair, and neither
 * touches the other's objects. None looks at the current state first, so calling the same method
 * twice leaves the same picture.
 */
#include "game/ui/ToggleForSprint.h"

#include "engine/core/Reflection.h"

// Each shows first, then hides.
void ToggleForSprint::SprintToggleOn() {
    // Both On objects change in the same call, so the two pairs stay in step.
    uiButtonSprintOn->SetActive(true);
    uiButtonSprintOn1->SetActive(true);
    uiButtonSprintOff->SetActive(false);
    uiButtonSprintOff1->SetActive(false);
}

void ToggleForSprint::SprintToggleOff() {
    uiButtonSprintOff->SetActive(true);
    uiButtonSprintOff1->SetActive(true);
    uiButtonSprintOn->SetActive(false);
    uiButtonSprintOn1->SetActive(false);
}

void ToggleForSprint::AimToggleOn() {
    uiButtonAimOn->SetActive(true);
    uiButtonAimOff->SetActive(false);
}

void ToggleForSprint::AimToggleOff() {
    uiButtonAimOff->SetActive(true);
    uiButtonAimOn->SetActive(false);
}

void ToggleForSprint::Reflect(engine::TypeBuilder<ToggleForSprint>& t) {
    using T = ToggleForSprint;
    using engine::Need;
    // All six are Required, because the methods use them without a null check.
    t.Field("uiButtonSprintOn", &T::uiButtonSprintOn, Need::Required)
        .Field("uiButtonSprintOn1", &T::uiButtonSprintOn1, Need::Required)
        .Field("uiButtonSprintOff", &T::uiButtonSprintOff, Need::Required)
        .Field("uiButtonSprintOff1", &T::uiButtonSprintOff1, Need::Required)
        .Field("uiButtonAimOn", &T::uiButtonAimOn, Need::Required)
        .Field("uiButtonAimOff", &T::uiButtonAimOff, Need::Required)
        .Method("SprintToggleOn", &T::SprintToggleOn)
        .Method("SprintToggleOff", &T::SprintToggleOff)
        .Method("AimToggleOn", &T::AimToggleOn)
        .Method("AimToggleOff", &T::AimToggleOff);
}

COURIER_TYPE(ToggleForSprint)

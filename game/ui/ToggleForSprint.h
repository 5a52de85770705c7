#pragma once
// Swaps the on and off buttons of the sprint toggle (two pairs) and of the aim toggle.
// It changes no input and stores nothing: the toggles start as the scene has them.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ToggleForSprint : public engine::Component {
public:
    void SprintToggleOn();
    void SprintToggleOff();
    void AimToggleOn();
    void AimToggleOff();

    static void Reflect(engine::TypeBuilder<ToggleForSprint>& t);

private:
    engine::Ref<engine::GameObject> uiButtonSprintOn;
    engine::Ref<engine::GameObject> uiButtonSprintOn1;
    engine::Ref<engine::GameObject> uiButtonSprintOff;
    engine::Ref<engine::GameObject> uiButtonSprintOff1;
    engine::Ref<engine::GameObject> uiButtonAimOn;
    engine::Ref<engine::GameObject> uiButtonAimOff;
};

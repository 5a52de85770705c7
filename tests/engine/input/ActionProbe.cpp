/*
 * Turns input-action messages into text lines, so that a test can compare a whole sequence at
 * once. Handlers registered by name pass their value to Note, which appends to one list that
 * outlives scenes and must be cleared before each test.
 */
#include "ActionProbe.h"

#include <cstdio>

#include "engine/core/Reflection.h"
#include "engine/input/PlayerInput.h"

namespace courier::test {

std::vector<std::string>& ActionLog() {
    static std::vector<std::string> log;
    return log;
}

void ActionProbe::Reflect(engine::TypeBuilder<ActionProbe>& t) {
    t.Method("OnMove", &ActionProbe::OnMove)
        .Method("OnLook", &ActionProbe::OnLook)
        .Method("OnJump", &ActionProbe::OnJump)
        .Method("OnSprint", &ActionProbe::OnSprint)
        .Method("OnAim", &ActionProbe::OnAim)
        .Method("OnShoot", &ActionProbe::OnShoot)
        .Method("OnInteract", &ActionProbe::OnInteract)
        .Method("OnPause", &ActionProbe::OnPause);
}

void ActionProbe::Note(const char* action, engine::InputValue v, bool vector) {
    char value[64];
    // %g drops trailing zeros: (0, 1) is logged as "0,1" and 0.5 as "0.5".
    if (vector) std::snprintf(value, sizeof value, "%g,%g", v.GetVector2().x, v.GetVector2().y);
    else std::snprintf(value, sizeof value, "%s", v.isPressed() ? "pressed" : "released");
    // The scheme is read from a PlayerInput on the same object; without one the line ends in "-".
    auto player = GetComponent<engine::PlayerInput>();
    ActionLog().push_back(std::string(action) + " " + value + " " + (player ? player->currentControlScheme() : "-"));
}

}  // namespace courier::test

COURIER_TYPE(courier::test::ActionProbe)

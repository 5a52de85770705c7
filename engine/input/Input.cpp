/*
 * Forwards each query to the current InputSystem, or answers with a neutral value when there is
 * none. Held state and positions come from the current snapshot, while the Down and Up queries
 * compare it with the previous one. No state is kept here.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

float Input::GetAxis(std::string_view name) {
    InputSystem* s = InputSystem::Current();
    return s ? s->Axis(name, false) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    InputSystem* s = InputSystem::Current();
    return s ? s->Axis(name, true) : 0.0f;
}

bool Input::GetKey(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->state().key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    // A key held over two snapshots gives true on the first (now down, before up) and false on the
    // second (down in both).
    return s && s->state().key(key) && !s->previousState().key(key);
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && !s->state().key(key) && s->previousState().key(key);
}

glm::vec3 Input::mousePosition() {
    InputSystem* s = InputSystem::Current();
    return s ? glm::vec3(s->state().mousePosition, 0.0f) : glm::vec3(0.0f);
}

glm::vec2 Input::mouseDelta() {
    InputSystem* s = InputSystem::Current();
    return s ? s->state().mouseDelta : glm::vec2(0.0f);
}

bool Input::GetMouseButton(int button) {
    InputSystem* s = InputSystem::Current();
    return s && s->state().mouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = InputSystem::Current();
    return s && s->state().mouseButton(button) && !s->previousState().mouseButton(button);
}

bool Input::GetMouseButtonUp(int button) {
    InputSystem* s = InputSystem::Current();
    return s && !s->state().mouseButton(button) && s->previousState().mouseButton(button);
}

int Input::touchCount() {
    InputSystem* s = InputSystem::Current();
    return s ? s->state().touchCount : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* s = InputSystem::Current();
    // Negative indices are refused before the cast to size_t, which would turn them into huge
    // ones. With two touches, 0 and 1 are read and 2 gives a default Touch.
    if (!s || index < 0 || index >= s->state().touchCount) return Touch{};
    return s->state().touches[static_cast<size_t>(index)];
}

}  // namespace engine

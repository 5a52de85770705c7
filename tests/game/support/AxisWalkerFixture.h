#pragma once
// A walker with the axis controller on flat ground (layer "Ground", top at y = 0), the
// orbit camera pair on the main camera, and a shelf on a layer that is not ground. The
// axes are fed from a gamepad so that their values are exact from the next frame on.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/CamerController.h"
#include "game/player/PlayerController.h"
#include "support/SceneFixture.h"

namespace courier::test {

// Holds a gamepad axis at a value from the next frame on.
inline void QueueStick(engine::GamepadAxis axis, float value) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::GamepadAxis;
    e.device = engine::InputDevice::Gamepad;
    e.code = static_cast<int>(axis);
    e.value = {value, 0.0f};
    engine::InputSystem::Current()->Queue(e);
}

class AxisWalkerFixture : public SceneFixture {
protected:
    void SetUp() override {
        LoadFixture("axis-walker.json");
        walker = &Find("/Walker");
        controller = &Get<PlayerController>("/Walker");
        camera = &Get<CamerController>("/MainCamera");
        animator = &Get<engine::Animator>("/Walker");
        mover = &Get<engine::CharacterMover>("/Walker");
    }

    void Walk(float h, float v) {
        QueueStick(engine::GamepadAxis::LeftStickX, h);
        QueueStick(engine::GamepadAxis::LeftStickY, v);
    }
    void Look(float x, float y) {
        QueueStick(engine::GamepadAxis::RightStickX, x);
        QueueStick(engine::GamepadAxis::RightStickY, y);
    }

    // A member as content sets it (or the component keeps it), by its registered name.
    template <class V>
    static V& Member(engine::Component& c, std::string_view type, std::string_view name) {
        const auto* field = engine::TypeRegistry::Get().Find(type)->FindField(name);
        return *static_cast<V*>(field->address(c));
    }
    float& Yaw() { return Member<float>(*camera, "CamerController", "mouseInputRotY"); }
    float& Pitch() { return Member<float>(*camera, "CamerController", "mouseInputRotX"); }

    glm::vec3 Position() const { return walker->transform().position(); }

    engine::GameObject* walker = nullptr;
    PlayerController* controller = nullptr;
    CamerController* camera = nullptr;
    engine::Animator* animator = nullptr;
    engine::CharacterMover* mover = nullptr;
};

}  // namespace courier::test

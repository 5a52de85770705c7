#pragma once
// Sends the actions of an input-action asset to the components of its own object: in
// frame step 1, whenever an action's value changes, every component with a method
// "On<Action>" (OnMove, OnLook, OnJump...) gets it with an InputValue. The actions read
// the bindings of the current control scheme, which switches to the scheme of the device
// last used; an action held by the input script takes the script's value instead.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

class InputSystem;

class PlayerInput : public Component {
public:
    Ref<InputActionAsset> actions;
    std::string defaultControlScheme = "KeyboardMouse";

    // The name of the current control scheme ("" without actions). Valid while the asset lives.
    const std::string& currentControlScheme() const;
    // Switches to the named scheme; false (and no change) when the asset has none such.
    bool SwitchCurrentControlScheme(std::string_view scheme);

    // The input system's step for this component: scheme switch and messages.
    void Poll(InputSystem& input);

    static void Reflect(TypeBuilder<PlayerInput>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();

    const InputActionAsset* bound_ = nullptr;  // the asset the tables below were made for
    int scheme_ = -1;
    std::vector<std::string> messages_;  // "On" + action name
    std::vector<glm::vec2> sent_;        // the value each action last reported
};

}  // namespace engine

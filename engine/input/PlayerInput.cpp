/*
 * Turns an asset's actions into messages on the component's own object. Bind builds per-action
 * tables for the current asset, and Poll, run by InputSystem each frame, picks the control scheme,
 * evaluates each action and sends a message when its value differs from the last one sent.
 */
#include "engine/input/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

void PlayerInput::Reflect(TypeBuilder<PlayerInput>& t) {
    t.Field("actions", &PlayerInput::actions, Need::Required).Field("defaultControlScheme", &PlayerInput::defaultControlScheme);
}

const std::string& PlayerInput::currentControlScheme() const {
    static const std::string none;
    const InputActionAsset* asset = actions.tryGet();
    // scheme_ indexes the schemes of bound_, so it means nothing if the asset was swapped and Bind
    // has not run yet.
    if (!asset || asset != bound_ || scheme_ < 0) return none;
    return asset->controlSchemes()[static_cast<size_t>(scheme_)].name;
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view scheme) {
    Bind();
    const InputActionAsset* asset = actions.tryGet();
    const int s = asset ? asset->FindControlScheme(scheme) : -1;
    if (s < 0) return false;
    scheme_ = s;
    return true;
}

// Does nothing while the asset is unchanged, so Poll can call it every frame. messages_ and sent_
// run parallel to asset->actions().
void PlayerInput::Bind() {
    const InputActionAsset* asset = actions.tryGet();
    if (asset == bound_) return;
    bound_ = asset;
    messages_.clear();
    sent_.clear();
    scheme_ = -1;
    if (!asset) return;
    for (const auto& a : asset->actions()) messages_.push_back("On" + a.name);
    sent_.assign(asset->actions().size(), glm::vec2(0.0f));
    scheme_ = asset->FindControlScheme(defaultControlScheme);
    if (scheme_ < 0) {
        Log::Error(gameObject().path() + "/PlayerInput.defaultControlScheme: no control scheme \"" + defaultControlScheme +
                   "\" in " + asset->assetPath());
        scheme_ = asset->controlSchemes().empty() ? -1 : 0;
    }
}

void PlayerInput::Awake() { Bind(); }

void PlayerInput::OnEnable() {
    // Forgets old values, so an action still held when the component is enabled is sent again.
    std::fill(sent_.begin(), sent_.end(), glm::vec2(0.0f));
    if (InputSystem* input = World::Current().system<InputSystem>()) input->AddPlayer(*this);
}

void PlayerInput::OnDisable() {
    if (InputSystem* input = World::Current().system<InputSystem>()) input->RemovePlayer(*this);
}

void PlayerInput::Poll(InputSystem& input) {
    Bind();
    const InputActionAsset* asset = bound_;
    if (!asset || scheme_ < 0) return;
    const InputDevice device = input.lastDeviceThisFrame();
    // The scheme changes only if the current one does not use the device and another does.
    if (device != InputDevice::None && !asset->controlSchemes()[static_cast<size_t>(scheme_)].Uses(device)) {
        const int s = asset->SchemeForDevice(device);
        if (s >= 0 && s != scheme_) {
            scheme_ = s;
            Log::Info(gameObject().path() + "/PlayerInput: control scheme " + asset->controlSchemes()[static_cast<size_t>(s)].name);
        }
    }
    const auto& list = asset->actions();
    for (size_t i = 0; i < list.size(); ++i) {
        glm::vec2 v;
        if (const glm::vec2* held = input.HeldActionValue(list[i].name)) {
            // Buttons held by a script become 0 or 1, with 0.5 counting as pressed.
            v = list[i].type == InputActionType::Button ? glm::vec2(held->x >= 0.5f ? 1.0f : 0.0f, 0.0f) : *held;
        } else {
            v = asset->Evaluate(static_cast<int>(i), scheme_, input.state());
        }
        if (v == sent_[i]) continue;
        // Stored before sending, because a handler may rebind and resize these tables.
        sent_[i] = v;
        gameObject().SendMessage(messages_[i], InputValue{v});
        if (bound_ != asset) return;  // a handler changed the actions
    }
}

}  // namespace engine

COURIER_TYPE(engine::PlayerInput)

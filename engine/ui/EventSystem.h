#pragma once
// Routes input to the UI, once per frame in frame step 1. The mouse (once used) and every
// touch are pointers: each one goes down on, drags and releases over the topmost raycast
// target under it (highest canvas sorting order, then the element later in the
// hierarchy), whose nearest taker of each event gets it. A press selects the interactable
// selectable it lands on (or clears the selection); a release over the pressed object is a
// click; moving a held pointer dragThreshold pixels begins a drag. The arrow keys, the
// gamepad's d-pad and left stick move the selection (holding repeats), Return, keypad
// Enter and the gamepad's South button submit it. Everything runs on unscaled time, so the
// UI works while the game is paused.
#include <array>

#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class InputSystem;
class Selectable;

class EventSystem : public Component {
public:
    Ref<GameObject> firstSelectedGameObject;  // selected when the event system is enabled
    float dragThreshold = 10.0f;              // pixels
    bool sendNavigationEvents = true;

    // The event system enabled most recently, or null. Valid until the end of the frame.
    static EventSystem* Current();
    // The selected object, or null. Valid until the end of the frame.
    GameObject* currentSelectedGameObject() const { return selected_.tryGet(); }
    void SetSelectedGameObject(GameObject* obj);
    // The object of the topmost raycast target under a screen point, or null. Valid until
    // the end of the frame.
    GameObject* Raycast(glm::vec2 screenPoint) const;

    // The frame's routing (called by the UI system).
    void Process(const InputSystem& input);

    static void Reflect(TypeBuilder<EventSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        bool down = false;
        bool dragging = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<GameObject> hovered, pressTarget, clickTarget, dragTarget;
    };

    void Hover(Pointer& p, GameObject* hit, const PointerEventData& data);
    void Press(Pointer& p, GameObject* hit, const PointerEventData& data);
    void Move(Pointer& p, const PointerEventData& data);
    void Release(Pointer& p, GameObject* hit, const PointerEventData& data, bool canceled);
    void Navigate(const InputState& now, const InputState& before);

    Ref<GameObject> selected_;
    std::array<Pointer, 1 + kMaxTouches> pointers_{};  // 0 the mouse, 1 + finger id the touches
    glm::ivec2 heldDirection_{0};
    float repeatTimer_ = 0.0f;
};

}  // namespace engine

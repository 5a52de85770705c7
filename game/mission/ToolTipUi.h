#pragma once
// The tooltip box: a one-line hint in a box sized to its text, shown when the rifle runs
// dry or the player presses jump in front of an obstacle while standing still, and hidden
// 3 seconds after it was shown. It sits on the box object itself.
#include <string_view>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
struct EventArgs;
class RectTransform;
class TextLabel;
}  // namespace engine
class ParkourSystem;
class TppShooterController;

class ToolTipUi : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ParkourSystem_OnCantClimbMessageSent(const engine::Object& sender, const engine::EventArgs& e);
    void ShooterController_OnNoAmmoMessageSent(const engine::Object& sender, const engine::EventArgs& e);
    void SetText(std::string_view toolTip);

    engine::Ref<engine::TextLabel> textMessage;                // child "Text"
    engine::Ref<engine::RectTransform> backgroundRectTransform;  // child "Background"
    bool activateTime = false;                                 // the hide countdown runs
    float timer = 3.0f;                                        // seconds until the box hides
    engine::Ref<engine::GameObject> playerObj;                 // the object named "Player"
    engine::Ref<TppShooterController> shooterController;
    engine::Ref<ParkourSystem> parkourSystem;
};

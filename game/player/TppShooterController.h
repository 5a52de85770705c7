#pragma once
// The player's rifle. After every frame's updates it reads the auto-aim and on-screen
// control switches, casts the aim ray through the screen centre, switches the aim
// presentation (aim camera, crosshair, rifle, rig, animator aim layer, fire buttons) on
// or off, hands the controller its look speed, turns the aiming player toward the aim
// point and fires from a 30-bullet magazine that refills by itself, shows the count,
// raises the no-ammo event and picks an enemy as the auto-aim target.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"

namespace engine {
class Animator;
class AudioSource;
class CameraBrain;
class Collider;
class Feedbacks;
class Rig;
class TextLabel;
class Toggle;
class VirtualCamera;
}  // namespace engine

namespace Movekit {
class MovekitInputs;
class ThirdPersonController;
}  // namespace Movekit

class TppShooterController : public engine::Component {
public:
    engine::Event<const engine::Object&, const engine::EventArgs&> OnNoAmmoMessageSent;

    // What the player controller reads.
    bool OnAim() const { return onAim; }
    bool IsAutoAimContinue() const { return isAutoAimContinue; }
    engine::Ref<engine::GameObject> TargetForAutoAim() const { return targetForAutoAim; }

    // Shows or hides both groups of on-screen controls.
    void MobileControlsSettings(bool mobileSet);
    // Sets the auto-aim switch until the next step reads the toggle again.
    void AutoAimSettings(bool autiAimSet) { isAutoAimTotal = autiAimSet; }

    static void Reflect(engine::TypeBuilder<TppShooterController>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ReloadStep(float interval);
    void AutoAimForEnemy();
    // The auto-aim target while the previous step kept one, else the last aim ray hit.
    glm::vec3 AimPoint() const;

    engine::Ref<engine::Toggle> togglrForAutoAim;
    engine::Ref<engine::Toggle> togglrForMobileControls;
    engine::Ref<engine::GameObject> MobileControlsG;
    engine::Ref<engine::GameObject> MobileControlsG2;
    engine::Ref<engine::CameraBrain> mainBrain;
    engine::Ref<engine::VirtualCamera> aimVirtualCamera;
    engine::Ref<engine::VirtualCamera> followVirtualCamera;
    float normalSensitivity = 0.0f;  // look-speed factor out of aim mode; the scene sets it
    float aimSensitivity = 0.0f;     // look-speed factor in aim mode; the scene sets it
    engine::LayerMask aimMask;
    engine::Ref<engine::GameObject> refObj;
    engine::Ref<engine::GameObject> bulletObj;
    engine::Ref<engine::GameObject> spawnObj;
    engine::Ref<engine::Rig> rigPlayer;
    engine::Ref<engine::GameObject> rifleGun;
    engine::Ref<engine::GameObject> aimPointerCrosshair;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<Movekit::MovekitInputs> movekitInputs;
    engine::Ref<Movekit::ThirdPersonController> thirdPersonController;
    glm::vec3 worldAimposition{0.0f};
    bool onAim = false;
    bool isAiming = false;
    bool isAutoAimContinue = false;
    float bulletCount = 0.0f;
    engine::Ref<engine::GameObject> shootButton;
    engine::Ref<engine::GameObject> leftShootButton;
    engine::Ref<engine::TextLabel> bulletText;
    engine::Ref<engine::TextLabel> bulletText3;
    engine::Ref<engine::TextLabel> bulletText2;
    float timer = 0.5f;                // seconds to the next shot while fire is held in aim
    float timerTwo = 0.3f;             // seconds to the next bullet back
    float enemyDetectionTimer = 0.5f;  // seconds to the next enemy examined
    engine::Ref<engine::GameObject> targetForAutoAim;
    bool isAutoAimTotal = true;
    float distance2 = 0.0f;            // distance to the target when it was chosen
    bool isledgeWalking = false;
    engine::Ref<engine::AudioSource> gunShotSount;
    engine::Ref<engine::AudioSource> gunHandlingSount;  // reload sound: held, not played
    engine::Ref<engine::Feedbacks> shootingFeedbacks;

    // Room for what the auto-aim sphere finds in one step.
    std::array<engine::Collider*, 256> overlaps_{};
};

/*
 * One LateUpdate step drives everything here, and its order matters. Toggles and the aim ray are
 * read first, then the aim or non-aim branch sets the presentation, firing and refill, then the
 * count is shown. The enemy search comes last, so a target it picks cannot affect the step that
 * found it. The result reaches the player controller through the sensitivity set here and the aim
 * state it can read back.
 */
#include "game/player/TppShooterController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/fx/Feedbacks.h"
#include "engine/math/Mathf.h"
#include "engine/math/NumberText.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/player/MovekitInputs.h"
#include "game/player/ThirdPersonController.h"

namespace {

constexpr float kMagazine = 30.0f;

// v divided by its length, or zero when it is too short to have a direction.
glm::vec3 DirectionOf(glm::vec3 v) {
    // The length test keeps a zero vector from being divided by zero, which would spread NaN into
    // rotations.
    const float length = engine::Vec::Magnitude(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

// One step of a layer weight toward a goal at a rate of 11 per second.
void EaseLayerWeight(engine::Animator& animator, int layer, float goal, float dt) {
    // The step is a share of the remaining gap: at dt 0.02 the share is 0.22, so a weight of 0
    // heading for 1 goes to 0.22 and then about 0.39. The clamp stops a frame longer than 1/11 s
    // from overshooting the goal.
    const float w = animator.GetLayerWeight(layer);
    animator.SetLayerWeight(layer, w + (goal - w) * engine::Mathf::Clamp(dt * 11.0f, 0.0f, 1.0f));
}

}  // namespace

void TppShooterController::Awake() {
    movekitInputs = GetComponent<Movekit::MovekitInputs>();
    thirdPersonController = GetComponent<Movekit::ThirdPersonController>();
    playerAnimator = GetComponent<engine::Animator>();
    bulletCount = kMagazine;
    followVirtualCamera->gameObject().SetActive(false);
    isAiming = false;
    aimPointerCrosshair->SetActive(false);
}

void TppShooterController::LateUpdate() {
    const float dt = engine::Time::deltaTime;

    isAutoAimTotal = togglrForAutoAim->isOn();
    MobileControlsSettings(togglrForMobileControls->isOn());
    isledgeWalking = thirdPersonController->IsLedgeWalking();

    // The aim ray keeps its last hit when it meets nothing.
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(
        glm::vec3(static_cast<float>(engine::Screen::width / 2), static_cast<float>(engine::Screen::height / 2), 0.0f));
    engine::RaycastHit hit;
    // On a hit, refObj is moved to the same point that AimPoint later returns, so the two stay
    // together.
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, 999.0f, aimMask)) {
        refObj->transform().SetPosition(hit.point);
        worldAimposition = hit.point;
    }

    // Ledge walking overrides a held aim button. Leaving aim also drops the auto-aim target, so
    // the next aim starts a fresh choice.
    if (movekitInputs->aim && !isledgeWalking) {
        isAiming = true;
    } else {
        isAiming = false;
        targetForAutoAim.reset();
    }

    if (!isAiming) {
        aimVirtualCamera->gameObject().SetActive(false);
        aimPointerCrosshair->SetActive(false);
        thirdPersonController->SetSensitivity(normalSensitivity);
        EaseLayerWeight(*playerAnimator, 1, 0.0f, dt);
        rigPlayer->weight = 0.0f;
        rifleGun->SetActive(false);
        // Out of aim a bullet returns about every 0.3 s, so an empty magazine needs roughly 9 s.
        // Aiming without firing uses 0.5 s, roughly 15 s, and while fire is held in aim nothing
        // refills.
        ReloadStep(0.3f);
        if (shootButton) {
            shootButton->SetActive(false);
            leftShootButton->SetActive(false);
            if (bulletText3) bulletText3->gameObject().SetActive(false);
        }
        onAim = false;
    } else {
        aimPointerCrosshair->SetActive(!targetForAutoAim);
        // Nothing sets it back: from the first aim on, every shot change blends this fast.
        mainBrain->defaultBlendTime = 0.2f;
        aimVirtualCamera->gameObject().SetActive(true);
        thirdPersonController->SetSensitivity(aimSensitivity);

        const glm::vec3 lookPoint = AimPoint();
        const glm::vec3 playerPosition = transform().position();
        // Height is left out so that a target above or below turns the player without tilting
        // them.
        const glm::vec3 flat = DirectionOf(glm::vec3(lookPoint.x - playerPosition.x, 0.0f, lookPoint.z - playerPosition.z));

        EaseLayerWeight(*playerAnimator, 1, 1.0f, dt);

        glm::vec3 facing = transform().forward();
        // At dt 0.016 the facing covers 0.32 of the gap to the aim direction; from 0.05 s a frame
        // it gets there in one step.
        facing = facing + (flat - facing) * engine::Mathf::Clamp(dt * 20.0f, 0.0f, 1.0f);
        // A facing that cancels out exactly has no direction to turn to: keep the old one.
        if (engine::Vec::SqrMagnitude(facing) > 1e-10f) transform().SetRotation(engine::Quat::LookRotation(facing));

        onAim = true;
        rigPlayer->weight = 1.0f;
        rifleGun->SetActive(true);
        if (shootButton) {
            shootButton->SetActive(true);
            leftShootButton->SetActive(true);
            if (bulletText3) bulletText3->gameObject().SetActive(true);
        }

        if (movekitInputs->shoot) {
            const glm::vec3 muzzle = spawnObj->transform().position();
            // Aimed from the muzzle rather than along the camera ray, because the two start at
            // different places and a parallel shot would miss the aim point.
            const glm::vec3 fireDirection = DirectionOf(AimPoint() - muzzle);
            // Runs only while fire is held in aim, so the starting 0.5 s delays just the first
            // shot. After that the 0.1 s reset caps the rate at ten shots a second. On an empty
            // magazine it keeps falling below zero, so a refilled bullet can leave on the first
            // held frame.
            timer -= dt;
            if (timer <= 0.0f && bulletCount > 0.0f) {
                if (gunShotSount) gunShotSount->Play();
                if (shootingFeedbacks) shootingFeedbacks->PlayFeedbacks();
                Instantiate(*bulletObj, muzzle, engine::Quat::LookRotation(fireDirection, glm::vec3(0.0f, 1.0f, 0.0f)));
                bulletCount -= 1.0f;
                timer = 0.1f;
            }
        } else {
            ReloadStep(0.5f);
        }
    }

    const engine::NumberText count = engine::FixedText(bulletCount, 0);
    bulletText->SetText(count);
    if (bulletText3) bulletText3->SetText(count);
    bulletText2->SetText(count);

    // Set before the search below. A target found in step N hides the crosshair in N+1 but is
    // first aimed at in N+2, once this flag has seen it.
    isAutoAimContinue = static_cast<bool>(targetForAutoAim);

    // Raised in every step that ends with no bullets, not once per emptying, so listeners must
    // cope with repeats while fire stays held.
    if (bulletCount <= 0.0f && !OnNoAmmoMessageSent.empty()) OnNoAmmoMessageSent.Raise(*this, engine::EventArgs::Empty);

    AutoAimForEnemy();
}

glm::vec3 TppShooterController::AimPoint() const {
    if (isAutoAimContinue && targetForAutoAim) return targetForAutoAim->transform().position();
    return worldAimposition;
}

void TppShooterController::ReloadStep(float interval) {
    // While the magazine is full the countdown runs on below zero, so the first bullet
    // after a long burst comes back at once.
    timerTwo -= engine::Time::deltaTime;
    if (timerTwo <= 0.0f && bulletCount < kMagazine) {
        bulletCount += 1.0f;
        timerTwo = interval;
    }
}

void TppShooterController::AutoAimForEnemy() {
    // Reads isAiming as set earlier in the same step, so no target can be picked after aim was
    // released.
    if (!isAutoAimTotal || !isAiming) return;
    const glm::vec3 playerPosition = transform().position();
    const int found = engine::Physics::OverlapSphereNonAlloc(playerPosition, 15.0f, overlaps_);
    float best = 30.0f;
    for (int i = 0; i < found; ++i) {
        engine::GameObject& candidate = overlaps_[static_cast<size_t>(i)]->gameObject();
        if (!candidate.CompareTag("Enemy")) continue;
        // Counted down once per enemy collider visited, so about one examination per 0.5 s.
        enemyDetectionTimer -= engine::Time::deltaTime;
        // Enemies visited before the countdown ends are skipped unmeasured, so a nearer one may
        // wait some steps for its turn.
        if (enemyDetectionTimer > 0.0f) continue;
        const float d = engine::Vec::Distance(playerPosition, candidate.transform().position());
        // A held target gives way only to a closer enemy: one chosen at 12 units yields to an
        // enemy at 9 but not to one at 13.
        if (d < best && (!targetForAutoAim || d < distance2)) {
            targetForAutoAim = candidate;
            distance2 = d;
            best = d;
            engine::Log::Info("EnemyDetected");
        }
        // Restarts after any measurement, whether or not that enemy was taken.
        enemyDetectionTimer = 0.5f;
    }
}

// LateUpdate calls this with the toggle's value each step, so a call from elsewhere lasts only
// until the next one.
void TppShooterController::MobileControlsSettings(bool mobileSet) {
    MobileControlsG->SetActive(mobileSet);
    MobileControlsG2->SetActive(mobileSet);
}

void TppShooterController::Reflect(engine::TypeBuilder<TppShooterController>& t) {
    using T = TppShooterController;
    using engine::Need;
    // bulletText3, gunShotSount and shootingFeedbacks are not marked Required, which is why each
    // use of them is guarded by a test.
    t.Field("togglrForAutoAim", &T::togglrForAutoAim, Need::Required)
        .Field("togglrForMobileControls", &T::togglrForMobileControls, Need::Required)
        .Field("MobileControlsG", &T::MobileControlsG, Need::Required)
        .Field("MobileControlsG2", &T::MobileControlsG2, Need::Required)
        .Field("mainBrain", &T::mainBrain, Need::Required)
        .Field("aimVirtualCamera", &T::aimVirtualCamera, Need::Required)
        .Field("followVirtualCamera", &T::followVirtualCamera, Need::Required)
        .Field("normalSensitivity", &T::normalSensitivity, Need::Required)
        .Field("aimSensitivity", &T::aimSensitivity, Need::Required)
        .Field("aimMask", &T::aimMask, Need::Required)
        .Field("refObj", &T::refObj, Need::Required)
        .Field("bulletObj", &T::bulletObj, Need::Required)
        .Field("spawnObj", &T::spawnObj, Need::Required)
        .Field("rigPlayer", &T::rigPlayer, Need::Required)
        .Field("rifleGun", &T::rifleGun, Need::Required)
        .Field("aimPointerCrosshair", &T::aimPointerCrosshair, Need::Required)
        .Field("shootButton", &T::shootButton)
        .Field("leftShootButton", &T::leftShootButton)
        .Field("bulletText", &T::bulletText, Need::Required)
        .Field("bulletText3", &T::bulletText3)
        .Field("bulletText2", &T::bulletText2, Need::Required)
        .Field("gunShotSount", &T::gunShotSount)
        .Field("gunHandlingSount", &T::gunHandlingSount)
        .Field("shootingFeedbacks", &T::shootingFeedbacks)
        .Method("MobileControlsSettings", &T::MobileControlsSettings)
        .Method("AutoAimSettings", &T::AutoAimSettings);
}

COURIER_TYPE(TppShooterController)

/*
 * Keeps the player's health in the slider itself, read and written through Bar and SetBar, with 1
 * as full. Triggers change it directly or by raising an event that Start has tied to a handler
 * here, and LateUpdate does the same for hard landings. Update hides hit and heal feedback once
 * its shared timer runs out. LateUpdate looks for a landing before it looks for death, then runs
 * the game-over sequence: animation, controls off, effect fading in, and at last the canvas with
 * time stopped.
 */
#include "game/enemies/HealthSystem.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/fx/Feedbacks.h"
#include "engine/fx/Volume.h"
#include "engine/math/NumberText.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/player/ThirdPersonController.h"
#include "game/progress/Player.h"

namespace {
constexpr int kLastScaledLevel = 14;     // from the next level on, projectiles cost the same
constexpr float kDeathLevel = 0.02f;     // the bar at or below which the player dies
constexpr float kHardLanding = 0.7f;     // the controller's one-frame hard-landing signal
constexpr float kFallGuard = 3.0f;       // seconds in which a further hard landing is ignored
constexpr float kHitShown = 0.2f;        // seconds a hit's feedback stays
constexpr float kHealShown = 1.2f;       // seconds a heal's feedback stays
constexpr float kHeal = 0.3f;
constexpr float kWeightStep = 0.01f;     // game-over effect weight added per frame
}  // namespace

ProjectileDamage ProjectileDamageAt(int level) {
    if (level <= kLastScaledLevel) {
        // Level 5 gives a scale of 1.5: the bar loses 0.015 and the text shows 1.5. Level 14 gives
        // 2.4, just under the fixed cost that follows.
        const float scale = static_cast<float>(level) * 0.1f + 1.0f;
        return {scale * -0.01f, scale * 0.01f * 100.0f, true};
    }
    return {-0.024999999f, 2.4999998f, false};
}

void HealthSystem::Start() {
    // The text is used without a test of its own because the check in Reflect refuses
    // healthGainEffects without it.
    if (healthGainEffects) healthGainOrLoseText->gameObject().SetActive(false);
    SetBar(1.0f);
    HealthChanged.Add(*this, [this](const engine::Object& s, const engine::EventArgs& e) { OnHealthChanged(s, e); });
    HealthChangedOnFall.Add(*this,
                            [this](const engine::Object& s, const engine::EventArgs& e) { OnHealthChangedOnFall(s, e); });
    playerAnimator = GetComponent<engine::Animator>();
    playerController = GetComponent<engine::CharacterMover>();
    player = GetComponent<Player>();
    gameOverCanvas->gameObject().SetActive(false);
    volumeTryAgaingVolume = volumeTryAgaing->GetComponent<engine::Volume>();
}

void HealthSystem::Update() {
    timer2 -= engine::Time::deltaTime;
    // actionTake means feedback is on screen; without it the timer just runs on below zero and
    // nothing is switched off.
    if (timer2 <= 0.0f && actionTake) {
        GlobalVolumePlayerDamage->SetActive(false);
        if (healthGainEffects) volumeolumePlayerHealthGain->SetActive(false);
        if (healthGainOrLoseText) healthGainOrLoseText->gameObject().SetActive(false);
        actionTake = false;
    }
}

void HealthSystem::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("EnemyBullet")) {
        HealthChanged.Raise(*this, engine::EventArgs::Empty);
        Destroy(other.gameObject());
    }
    if (other.CompareTag("ElectricFence")) {
        // Takes away a whole bar, so even full health is emptied.
        SetBar(Bar() - 1.0f);
        ShowChange("-100");
        if (fallDamageEffects) fallDamageEffects->PlayFeedbacks();
        playerElectricAudio->Play();
    }
    if (other.CompareTag("DeathWall")) {
        ShowChange("-100");
        SetBar(Bar() - 1.0f);
    }
    // Without healthGainEffects the pickup does nothing and stays where it is.
    if (other.CompareTag("HealthGain") && healthGainEffects) {
        SetBar(Bar() + kHeal);
        ShowChange("+50");
        volumeolumePlayerHealthGain->SetActive(true);
        healthGainEffects->PlayFeedbacks();
        // A heal at 0.85 would reach 1.15, so it is brought back to full.
        if (Bar() > 1.0f) SetBar(1.0f);
        actionTake = true;
        timer2 = kHealShown;
        Destroy(other.gameObject());
    }
}

void HealthSystem::OnHealthChanged(const engine::Object& /*sender*/, const engine::EventArgs& /*e*/) {
    // A player whose bar is empty takes no more hits; written as a negation, the test also stops
    // on NaN.
    if (!(Bar() > 0.0f)) return;
    const ProjectileDamage hit = ProjectileDamageAt(player->ThisLevel());
    ShowChange("-" + engine::FloatText(hit.shownAmount));
    SetBar(Bar() + hit.barChange);
    if (hit.damageScreen) GlobalVolumePlayerDamage->SetActive(true);
    if (fallDamageEffects) fallDamageEffects->PlayFeedbacks();
    // Hits and heals share this timer, so a hit during a heal's 1.2 s cuts all the feedback short
    // to 0.2 s.
    timer2 = kHitShown;
    actionTake = true;
}

void HealthSystem::OnHealthChangedOnFall(const engine::Object& /*sender*/, const engine::EventArgs& /*e*/) {
    if (!(Bar() > 0.0f)) return;
    if (healthGainOrLoseText) {
        ShowChange("-50");
        timer2 = kHitShown;
        actionTake = true;
    }
    SetBar(Bar() - 0.5f);
    // Set means the fall has already been charged; LateUpdate then ignores landings until its
    // guard time is over.
    applyFallDamage = true;
}

void HealthSystem::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    // Fetched every frame and used unchecked, so the controller must sit on this same object.
    reduceHealth = GetComponent<Movekit::ThirdPersonController>()->FallDamage();

    timer -= dt;
    if (timer <= 0.0f) applyFallDamage = false;

    // The comparison is exact, so the controller has to report the very float 0.7; a computed
    // value close to it would not count.
    if (reduceHealth == kHardLanding && !applyFallDamage) {
        HealthChangedOnFall.Raise(*this, engine::EventArgs::Empty);
        timer = kFallGuard;
    }

    // isDying works as an armed flag: it must be true for death to start, and clearing it below
    // keeps this block from running again on the next frame.
    if (Bar() <= kDeathLevel && isDying) {
        playerAnimator->SetTrigger("Dying");
        playerController->SetEnabled(false);
        bagPlayer->SetActive(false);
        isDying = false;
        isGameReallyOver = true;
        volumeTryAgaing->SetActive(true);
    }

    if (isGameReallyOver) {
        gameOverTimer -= dt;
        // Added per frame, not per second: a weight starting at 0 needs about 100 frames, so its
        // duration depends on the frame rate.
        if (volumeTryAgaingVolume->weight < 1.0f) volumeTryAgaingVolume->weight += kWeightStep;
        if (gameOverTimer <= 0.0f) {
            if (auto* events = engine::EventSystem::Current())
                events->SetSelectedGameObject(&playAgainBtn2->gameObject());
            gameOverCanvas->gameObject().SetActive(true);
            // Time stays stopped as far as this class goes; nothing here sets the scale back.
            engine::Time::timeScale = 0.0f;
            gameOverTimer = 2.5f;
            // Ends the sequence, so the canvas and the time scale are set once per death.
            isGameReallyOver = false;
        }
    }
}

void HealthSystem::ShowChange(std::string_view text) {
    // The text is optional, so callers may report a change without testing for it.
    if (!healthGainOrLoseText) return;
    healthGainOrLoseText->gameObject().SetActive(true);
    healthGainOrLoseText->SetText(text);
}

float HealthSystem::Bar() const { return playerHealthBar->value(); }

void HealthSystem::SetBar(float v) { playerHealthBar->SetValue(v); }

void HealthSystem::Reflect(engine::TypeBuilder<HealthSystem>& t) {
    using T = HealthSystem;
    using engine::Need;
    t.Field("playerHealthBar", &T::playerHealthBar, Need::Required)
        .Field("fallDamageEffects", &T::fallDamageEffects)
        .Field("healthGainEffects", &T::healthGainEffects)
        .Field("GlobalVolumePlayerDamage", &T::GlobalVolumePlayerDamage, Need::Required)
        .Field("volumeolumePlayerHealthGain", &T::volumeolumePlayerHealthGain)
        .Field("playerElectricAudio", &T::playerElectricAudio)
        .Field("bagPlayer", &T::bagPlayer, Need::Required)
        .Field("volumeTryAgaing", &T::volumeTryAgaing, Need::Required)
        .Field("gameOverCanvas", &T::gameOverCanvas, Need::Required)
        .Field("playAgainBtn2", &T::playAgainBtn2, Need::Required)
        .Field("healthGainOrLoseText", &T::healthGainOrLoseText)
        .Check([](const T& h) -> std::string {
            // Start and the heal use both of these unchecked whenever healthGainEffects is set, so
            // content lacking either is refused here.
            if (h.healthGainEffects && (!h.healthGainOrLoseText || !h.volumeolumePlayerHealthGain))
                return "healthGainEffects needs healthGainOrLoseText and volumeolumePlayerHealthGain";
            // LateUpdate reads the weight of this Volume without a test, so it has to exist from
            // the start.
            if (h.volumeTryAgaing && !h.volumeTryAgaing->GetComponent<engine::Volume>()) return "volumeTryAgaing needs a Volume";
            return "";
        });
}

COURIER_TYPE(HealthSystem)

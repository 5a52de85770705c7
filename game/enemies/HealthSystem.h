#pragma once
// The player's health: a bar from 0 to 1 that starts full. Drone projectiles cost a little
// (more as the player progresses), electric fences and death walls all of it, a hard
// landing half of it; pick-ups heal. Each change shows as a short text with its screen
// effect. At 0.02 or below the player dies: the dying animation plays, the character
// stops, and 2.5 s later the game-over screen opens and time stops.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Canvas;
class CharacterMover;
class Feedbacks;
class Slider;
class TextLabel;
class Volume;
}  // namespace engine
class Player;

// The bar change and its text for a drone projectile at level progress `level`.
struct ProjectileDamage {
    float barChange;    // added to the bar (negative)
    float shownAmount;  // the number in the change text, after "-"
    bool damageScreen;  // whether the damage screen effect shows
};
ProjectileDamage ProjectileDamageAt(int level);

class HealthSystem : public engine::Component {
public:
    engine::Event<const engine::Object&, const engine::EventArgs&> HealthChanged;
    engine::Event<const engine::Object&, const engine::EventArgs&> HealthChangedOnFall;

    // A hard landing: half the bar, and the fall guard closes.
    void OnHealthChangedOnFall(const engine::Object& sender, const engine::EventArgs& e);

    static void Reflect(engine::TypeBuilder<HealthSystem>& t);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // A drone projectile hit.
    void OnHealthChanged(const engine::Object& sender, const engine::EventArgs& e);
    void ShowChange(std::string_view text);
    float Bar() const;
    void SetBar(float v);

    float reduceHealth = 0.01f;
    engine::Ref<engine::Slider> playerHealthBar;
    bool applyFallDamage = false;
    float timer = 0.0f;   // seconds left of the fall guard
    float timer2 = 0.2f;  // seconds to hiding the current hit or heal feedback
    engine::Ref<engine::Feedbacks> fallDamageEffects;
    engine::Ref<engine::Feedbacks> healthGainEffects;
    engine::Ref<engine::GameObject> GlobalVolumePlayerDamage;
    engine::Ref<engine::GameObject> volumeolumePlayerHealthGain;
    engine::Ref<Player> player;
    bool actionTake = false;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::AudioSource> playerElectricAudio;
    engine::Ref<engine::GameObject> bagPlayer;
    engine::Ref<engine::GameObject> volumeTryAgaing;
    engine::Ref<engine::Volume> volumeTryAgaingVolume;
    engine::Ref<engine::CharacterMover> playerController;
    bool isDying = true;
    float gameOverTimer = 2.5f;  // seconds from death to the game-over screen
    bool isGameReallyOver = false;
    engine::Ref<engine::Canvas> gameOverCanvas;
    engine::Ref<engine::Button> playAgainBtn2;
    engine::Ref<engine::TextLabel> healthGainOrLoseText;
};

#pragma once
// The level's task: find the package and walk into it, carry it to the delivery zone
// beside the buyer, hand it over by walking into the zone; three seconds later the
// level-complete screen replaces the banner and game time stops.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Button;
class Feedbacks;
class TextLabel;
}  // namespace engine

class MainMission : public engine::Component {
public:
    // False from the level's start, true from the hand-over on.
    bool IsDelivered() const { return isDelivered; }

    static void Reflect(engine::TypeBuilder<MainMission>& t);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool canCollect = false;
    bool isCollected = false;
    bool canDeliver = false;
    bool isDelivered = false;
    engine::Ref<engine::GameObject> collectObj;
    engine::Ref<engine::GameObject> deliverObj;
    engine::Ref<engine::GameObject> levelCompletedGameObj;
    engine::Ref<engine::GameObject> levelCompletedCanvas;
    engine::Ref<engine::GameObject> deliveryBag;
    engine::Ref<engine::TextLabel> mainTaskText;
    engine::Ref<engine::AudioSource> packageCollectAudio;
    engine::Ref<engine::AudioSource> packageDeliveredAudio;
    engine::Ref<engine::Feedbacks> packageCollectedEffect;
    engine::Ref<engine::Feedbacks> packageDeliveredEffect;
    engine::Ref<engine::GameObject> collectGlobalVolume;
    engine::Ref<engine::GameObject> deliverGlobalVolume;
    engine::Ref<engine::TextLabel> completeText;
    bool levelCompleted = false;
    bool endThis = true;
    bool effectPlayed = false;
    bool effectPlayed2 = false;
    float levelCompletTimer = 3.0f;  // seconds
    float effectTimer = 0.5f;        // seconds
    float effectTimer2 = 0.5f;       // seconds
    engine::Ref<engine::Button> playAgainBtn;
};

/*
 * Runs a fetch-and-deliver task on a set of flags: trigger contacts raise them, and LateUpdate
 * turns them into what is shown, played and activated. Its steps go from the earliest stage of the
 * task to the latest, so within one frame a later step overwrites what an earlier one set.
 * One-shot latches keep the effects from restarting while their timers run down in game time.
 * After the hand-over a countdown opens the final screen and stops time.
 */
#include "game/mission/MainMission.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/fx/Feedbacks.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"

namespace {
constexpr const char* kCollectText = "<color=#FF1E00>Find</color> and collect the <color=#FF1E00>package</color>";
constexpr const char* kDeliverText = "Deliver the <color=#FFC54D>package</color> to the<color=#FFC54D> buyer</color>";
constexpr const char* kDeliveredText = "<color=#53BF9D>package delivered</color>";
}  // namespace

// The mission is armed only when the package, the zone and the task line are all assigned.
// Otherwise canCollect stays false, and LateUpdate returns early on the same three references.
void MainMission::Awake() {
    if (collectObj && deliverObj && mainTaskText) {
        canCollect = true;
        isCollected = false;
        canDeliver = false;
        isDelivered = false;
        deliverObj->SetActive(false);
    }
}

void MainMission::Start() {
    if (levelCompletedGameObj) levelCompletedGameObj->SetActive(false);
    levelCompletedCanvas->SetActive(false);
    collectGlobalVolume->SetActive(false);
    deliverGlobalVolume->SetActive(false);
}

// Only records the contact; LateUpdate acts on it. The order of pick-up and delivery rests on
// deliverObj staying inactive until the package has been taken.
void MainMission::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("collectObj")) {
        // Logged before the flag is raised, so the first pick-up reads False.
        engine::Log::Info(std::string("is collected = ") + (isCollected ? "True" : "False"));
        isCollected = true;
    } else if (other.CompareTag("deliverObj")) {
        isDelivered = true;
    }
}

void MainMission::LateUpdate() {
    const float dt = engine::Time::deltaTime;

    // Runs before the hand-over step, so the wait starts the frame after the hand-over.
    if (levelCompleted && endThis) {
        if (levelCompletedGameObj) levelCompletedGameObj->SetActive(true);
        levelCompletTimer -= dt;
        if (levelCompletTimer <= 0.0f) {
            if (levelCompletedGameObj) levelCompletedGameObj->SetActive(false);
            levelCompletedCanvas->SetActive(true);
            // Ends the countdown for good. Left open, this block would set the time scale to 0
            // again every frame, even after other code had restored it.
            endThis = false;
            engine::Time::timeScale = 0.0f;
        }
    }

    if (!collectObj || !deliverObj || !mainTaskText) return;

    // Repeats every frame until the pick-up. In the frame that handles the pick-up it still runs
    // once, and the next step then hides the package and shows the bag, so that step must stay
    // below this one.
    if (canCollect) {
        mainTaskText->SetText(kCollectText);
        collectObj->SetActive(true);
        deliveryBag->SetActive(false);
    }

    if (isCollected) {
        canCollect = false;
        collectObj->SetActive(false);
        canDeliver = true;
        deliveryBag->SetActive(true);
        // The contact flag stays up, so without this latch the sound and the effect would start
        // anew every frame. The timer below is outside the latch because it has to count in each
        // frame.
        if (!effectPlayed) {
            collectGlobalVolume->SetActive(true);
            packageCollectedEffect->PlayFeedbacks();
            packageCollectAudio->Play();
            effectPlayed = true;
        }
        effectTimer -= dt;
        if (effectTimer <= 0.0f) collectGlobalVolume->SetActive(false);
    }

    // Also true in the frame of the pick-up, since the step above has just set it: the zone opens
    // and the text changes without a frame's delay.
    if (canDeliver) {
        deliverObj->SetActive(true);
        mainTaskText->SetText(kDeliverText);
    }

    // The flags are never cleared, so this step has the last word every frame from now on.
    if (isDelivered) {
        mainTaskText->SetText(kDeliveredText);
        deliverObj->SetActive(false);
        deliveryBag->SetActive(false);
        levelCompleted = true;
        if (!effectPlayed2) {
            // The button is selected at the hand-over, about three seconds before
            // levelCompletedCanvas opens.
            if (auto* events = engine::EventSystem::Current())
                events->SetSelectedGameObject(&playAgainBtn->gameObject());
            completeText->SetText("Delivered");
            deliverGlobalVolume->SetActive(true);
            if (packageDeliveredEffect) packageDeliveredEffect->PlayFeedbacks();
            if (packageDeliveredAudio) packageDeliveredAudio->Play();
            effectPlayed2 = true;
        }
        // Must run out before the 3 s countdown does: once the time scale is 0, deltaTime is 0 too
        // and the volume would stay on. At 0.5 s it is off well before that.
        effectTimer2 -= dt;
        if (effectTimer2 <= 0.0f) deliverGlobalVolume->SetActive(false);
    }
}

void MainMission::Reflect(engine::TypeBuilder<MainMission>& t) {
    using T = MainMission;
    using engine::Need;
    // The package, the zone and the task line may be missing: the mission then only hides
    // its screens, which is the designed fallback.
    t.Field("collectObj", &T::collectObj)
        .Field("deliverObj", &T::deliverObj)
        .Field("levelCompletedGameObj", &T::levelCompletedGameObj)
        .Field("levelCompletedCanvas", &T::levelCompletedCanvas, Need::Required)
        .Field("deliveryBag", &T::deliveryBag, Need::Required)
        .Field("mainTaskText", &T::mainTaskText)
        .Field("packageCollectAudio", &T::packageCollectAudio, Need::Required)
        .Field("packageDeliveredAudio", &T::packageDeliveredAudio)
        .Field("packageCollectedEffect", &T::packageCollectedEffect, Need::Required)
        .Field("packageDeliveredEffect", &T::packageDeliveredEffect)
        .Field("collectGlobalVolume", &T::collectGlobalVolume, Need::Required)
        .Field("deliverGlobalVolume", &T::deliverGlobalVolume, Need::Required)
        .Field("completeText", &T::completeText, Need::Required)
        .Field("playAgainBtn", &T::playAgainBtn, Need::Required);
}

COURIER_TYPE(MainMission)

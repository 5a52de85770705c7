/*
 * Fills a box with one of two fixed hints and puts it away after a countdown. Awake resolves the
 * box's children and the player's two components, and Start hides the box and subscribes to their
 * events. Both handlers go through SetText, which sets activateTime; Update counts only while that
 * flag is set.
 */
#include "game/mission/ToolTipUi.h"

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/parkour/ParkourSystem.h"
#include "game/player/TppShooterController.h"

namespace {
constexpr const char* kCantClimbText =
    "press <color=#FFE9AE><b>Jump</b></color> button while <color=#FFE9AE><b>Moving forward</b></color> to climb up.";
constexpr const char* kNoAmmoText = "<color=#FF1E00><b>No Ammo</b></color>. Wait for <color=#59CE8F><b>auto-reload</b></color>.";
constexpr float kShownFor = 3.0f;         // seconds
const glm::vec2 kPadding{21.0f, 21.0f};   // canvas units: 10.5 on each side of the text

// Returns an empty reference when the child is absent, so Awake can test both parts in one place.
template <class T>
engine::Ref<T> OnChild(const engine::Transform& box, const char* name) {
    const engine::Transform* child = box.Find(name);
    return child ? child->gameObject().GetComponent<T>() : engine::Ref<T>();
}
}  // namespace

void ToolTipUi::Awake() {
    textMessage = OnChild<engine::TextLabel>(transform(), "Text");
    backgroundRectTransform = OnChild<engine::RectTransform>(transform(), "Background");
    if (!textMessage || !backgroundRectTransform)
        engine::Log::Error(describe() + ": the tooltip needs a child \"Text\" with a label and a child \"Background\" with a rectangle");
    playerObj = engine::GameObject::Find("Player");
    if (playerObj) {
        shooterController = playerObj->GetComponent<TppShooterController>();
        parkourSystem = playerObj->GetComponent<ParkourSystem>();
    }
}

void ToolTipUi::Start() {
    // Needs both player components found in Awake, since the subscriptions below go straight
    // through them.
    gameObject().SetActive(false);
    // Tied to this box: a handler whose box is gone is skipped, never called.
    shooterController->OnNoAmmoMessageSent.Add(*this, [this](const engine::Object& sender, const engine::EventArgs& e) {
        ShooterController_OnNoAmmoMessageSent(sender, e);
    });
    parkourSystem->OnCantClimbMessageSent.Add(*this, [this](const engine::Object& sender, const engine::EventArgs& e) {
        ParkourSystem_OnCantClimbMessageSent(sender, e);
    });
}

void ToolTipUi::Update() {
    if (!activateTime) return;
    timer -= engine::Time::deltaTime;
    if (timer <= 0.0f) {
        // Rearmed here because SetText leaves the timer alone. A hint raised 2 s after the first
        // therefore stays up for about 1 s, while one raised after the box has hidden gets the
        // full 3 s.
        timer = kShownFor;
        gameObject().SetActive(false);
        activateTime = false;
    }
}

void ToolTipUi::ParkourSystem_OnCantClimbMessageSent(const engine::Object&, const engine::EventArgs&) {
    SetText(kCantClimbText);
}

void ToolTipUi::ShooterController_OnNoAmmoMessageSent(const engine::Object&, const engine::EventArgs&) {
    SetText(kNoAmmoText);
}

void ToolTipUi::SetText(std::string_view toolTip) {
    // Switched on afresh every time, also when it is up already.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    gameObject().SetActive(true);
    textMessage->SetText(toolTip);
    // Lays the text out at once, so the size read next belongs to this hint and not to the
    // previous one.
    textMessage->ForceMeshUpdate();
    const glm::vec2 textSize = textMessage->renderedSize();
    // A text measuring 200 by 30 gets a background of 221 by 51.
    backgroundRectTransform->sizeDelta = textSize + kPadding;
    // The countdown goes on: a second hint does not keep the box up longer.
    activateTime = true;
}

COURIER_TYPE(ToolTipUi)

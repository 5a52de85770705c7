/*
 * Decides what an NPC says and shows when someone interacts with it. Interact picks a line, an
 * icon and an animation trigger, Say turns them into a bubble and a reaction, and the head then
 * turns to the interactor. Update itself calls Interact only for a buyer, once the package is
 * delivered and the player has come near. The buyer's mood compares the game timer, copied every
 * frame, with the value Awake kept. The player's object must carry both the ThirdPersonController
 * and the MainMission, since Update reads them every frame.
 */
#include "game/mission/NpcInteractable.h"

#include <array>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/math/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/mission/MainMission.h"
#include "game/mission/NpcHeadLook.h"
#include "game/mission/NpcHealth.h"
#include "game/player/ThirdPersonController.h"

namespace {

using Icon = ChatBUbble::IconType;

constexpr float kNoticeRadius = 3.0f;          // units: the player counts as near
constexpr int kMaxNearColliders = 64;
const glm::vec3 kBubbleOffset{-0.3f, 2.0f, 0.0f};  // from the NPC's position
const glm::vec3 kLookHeight{0.0f, 1.6f, 0.0f};     // above the interactor's position

// "(x.xx, y.yy, z.zz)", without building strings.
void LogPosition(glm::vec3 p) {
    std::array<char, 160> buf{};
    size_t n = 0;
    // Puts at most 159 characters in all into the buffer and drops the rest, so very long numbers
    // are cut short instead of running past the end.
    auto put = [&](std::string_view s) {
        for (char c : s)
            if (n + 1 < buf.size()) buf[n++] = c;
    };
    put("(");
    put(engine::FixedText(p.x, 2));
    put(", ");
    put(engine::FixedText(p.y, 2));
    put(", ");
    put(engine::FixedText(p.z, 2));
    put(")");
    engine::Log::Info(std::string_view(buf.data(), n));
}

// A slot past the end gives an empty line. The view points into the stored string, so it holds
// only while the list is unchanged.
std::string_view Line(const std::vector<std::string>& lines, size_t slot) {
    return slot < lines.size() ? std::string_view(lines[slot]) : std::string_view();
}

}  // namespace

void NpcInteractable::Awake() {
    _animator = GetComponent<engine::Animator>();
    npcHeadLook = GetComponent<NpcHeadLook>();
    thirdPersonController = playerGameObject->GetComponent<Movekit::ThirdPersonController>();
    mainMission = playerGameObject->GetComponent<MainMission>();
    toldThemOnce = false;
    // Taken once, as the full amount against which Interact measures the buyer's mood.
    initialGameTimer = thirdPersonController->GameTimer();
    engine::Log::Info(engine::FloatText(initialGameTimer));
}

void NpcInteractable::Start() {
    const int lines = static_cast<int>(dialogueNpc.size());
    // Chosen once per start, so a passer-by gives the same reaction at every Interact.
    dialogueNumber = lines < 2 ? 0 : engine::Random::Range(0, lines);
    npcHealth = GetComponent<NpcHealth>();
}

void NpcInteractable::Update() {
    // Both copies are refreshed before the call to Interact below, so the buyer judges by this
    // frame's timer.
    gameTimer = thirdPersonController->GameTimer();
    isPackDelivered = mainMission->IsDelivered();

    std::array<engine::Collider*, kMaxNearColliders> near{};
    const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), kNoticeRadius, near);
    // Only the first count entries are filled; the rest of the array is null.
    for (int i = 0; i < count; ++i)
        if (near[static_cast<size_t>(i)]->CompareTag("Player")) playerEnteredHere = true;

    // The latch remembers an approach from before the hand-over; after it, the player
    // being near sets it again every frame, so the buyer keeps facing them.
    if (playerEnteredHere && isPackDelivered && isCustomer) {
        Interact(playerGameObject->transform());
        playerEnteredHere = false;
    }
    // While NpcHealth is off its Update does not run, so a hit costs the buyer nothing until the
    // hand-over. A buyer therefore needs an NpcHealth on the same object.
    if (isCustomer) npcHealth->SetEnabled(isPackDelivered);
}

// A second way to set the latch that the sphere test in Update sets; tryGet may come back empty,
// so the object is tested before its tag.
void NpcInteractable::OnCollisionEnter(const engine::Collision& collision) {
    if (const engine::GameObject* other = collision.gameObject.tryGet(); other && other->CompareTag("Player"))
        playerEnteredHere = true;
}

// A passer-by speaks by its dialogue number, or says only the override line when that is set; a
// buyer speaks by the timer. The head turns on every call, whether or not anything was said.
void NpcInteractable::Interact(engine::Transform& interactorTransform) {
    engine::Log::Info(engine::IntText(dialogueNumber));

    if (!isCustomer && !overrideDialogueNpc) {
        switch (dialogueNumber) {
            case 0:
                Say(Line(dialogueNpc, 1), Icon::Neutral, "Neutral");
                engine::Log::Info("Neutral");
                break;
            case 1:
                Say(Line(dialogueNpc, 0), Icon::Happy, "Happy");
                engine::Log::Info("Happy");
                break;
            case 2: Say(Line(dialogueNpc, 2), Icon::Dissappointed, "Dissappointed"); break;
            case 3: Say(Line(dialogueNpc, 3), Icon::Angry, "Angry"); break;
            default: break;  // a fifth line or more: the head turns, nothing is said
        }
    }

    // Update calls Interact every frame while the player stays near after the hand-over; this
    // latch keeps the mood line to a single bubble.
    if (isCustomer && !toldThemOnce) {
        // The same bands as the level's stars.
        const float t = gameTimer, start = initialGameTimer;
        // Tested from the highest bound down, so each band needs only its lower one, and a timer
        // exactly on a bound gets the better mood. With a start of 100, a timer of 62 fails 75,
        // passes 60 and speaks slot 1; 50 is Neutral, 30 Dissappointed and 29 NotHappy.
        if (t >= start * 0.75f) {
            Say(Line(dialogueCustormerNpc, 0), Icon::Happy, "Excited");
            engine::Log::Info("Excited");
        } else if (t >= start * 0.6f) {
            Say(Line(dialogueCustormerNpc, 1), Icon::Happy, "Happy");
            engine::Log::Info("Happy");
        } else if (t >= start * 0.5f) {
            Say(Line(dialogueCustormerNpc, 2), Icon::Neutral, "Neutral");
        } else if (t >= start * 0.3f) {
            Say(Line(dialogueCustormerNpc, 3), Icon::Dissappointed, "Dissappointed");
        } else {
            Say(Line(dialogueCustormerNpc, 4), Icon::Angry, "NotHappy");
        }
        toldThemOnce = true;
    }

    if (overrideDialogueNpc) Say(overrideDialogueCustormerNpc, iconType, reactionAnimation);

    // Aims at head height instead of the feet: an interactor at (2, 0, 5) puts the target at (2,
    // 1.6, 5).
    npcHeadLook->LookAtPosition(interactorTransform.position() + kLookHeight);
    LogPosition(interactorTransform.position());
}

// The bubble first, then the trigger.
void NpcInteractable::Say(std::string_view line, ChatBUbble::IconType icon, std::string_view trigger) {
    // The offset is added along the world axes and does not turn with the NPC: one at (4, 0, 7)
    // gets its bubble at (3.7, 2, 7).
    ChatBUbble::Create(transform(), transform().position() + kBubbleOffset, icon, line);
    // An empty name means a line without an animation, as when reactionAnimation is left blank.
    if (!trigger.empty()) _animator->SetTrigger(trigger);
}

void NpcInteractable::Reflect(engine::TypeBuilder<NpcInteractable>& t) {
    using T = NpcInteractable;
    using engine::Need;
    t.Field("playerGameObject", &T::playerGameObject, Need::Required)
        .Field("dialogueNpc", &T::dialogueNpc)
        .Field("dialogueCustormerNpc", &T::dialogueCustormerNpc)
        .Field("overrideDialogueCustormerNpc", &T::overrideDialogueCustormerNpc)
        .Field("iconType", &T::iconType)
        .Field("reactionAnimation", &T::reactionAnimation)
        .Field("dialogueNumber", &T::dialogueNumber)  // re-chosen before the first frame
        .Field("isCustomer", &T::isCustomer)
        .Field("overrideDialogueNpc", &T::overrideDialogueNpc)
        // Every line a reaction can show must be there: a passer-by's slot 1 shows first.
        .Check([](const T& c) {
            // The lowest mood band reads slot 4, so a list of four lines would leave that bubble
            // blank.
            if (c.isCustomer && c.dialogueCustormerNpc.size() < 5)
                return std::string("a buyer (isCustomer) needs five dialogueCustormerNpc lines, one per mood");
            if (!c.isCustomer && !c.overrideDialogueNpc && c.dialogueNpc.size() < 2)
                return std::string("a passer-by needs at least two dialogueNpc lines");
            return std::string();
        });
}

COURIER_TYPE(NpcInteractable)

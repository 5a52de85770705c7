#pragma once
// An NPC's reactions: a passer-by answers with one of its lines, chosen at level start;
// the level's buyer tells its mood once, from the share of the countdown left, and reacts
// by itself at the hand-over if the player came near it; any NPC may say a fixed override
// line every time. Each reaction shows a speech bubble, sets an animator trigger and turns
// the head toward whoever talked.
#include <string>
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "game/mission/ChatBUbble.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace Movekit {
class ThirdPersonController;
}
class MainMission;
class NpcHeadLook;
class NpcHealth;

class NpcInteractable : public engine::Component {
public:
    // Reacts to whoever talks (the player, or the buyer itself after the hand-over).
    void Interact(engine::Transform& interactorTransform);

    static void Reflect(engine::TypeBuilder<NpcInteractable>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Say(std::string_view line, ChatBUbble::IconType icon, std::string_view trigger);

    engine::Ref<engine::GameObject> playerGameObject;
    engine::Ref<Movekit::ThirdPersonController> thirdPersonController;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<NpcHeadLook> npcHeadLook;
    std::vector<std::string> dialogueNpc;          // a passer-by's lines
    std::vector<std::string> dialogueCustormerNpc; // the buyer's lines, one per mood band
    std::string overrideDialogueCustormerNpc;
    ChatBUbble::IconType iconType = ChatBUbble::IconType::Happy;  // with the override line
    std::string reactionAnimation;                 // trigger set with the override line
    int dialogueNumber = 0;
    bool isCustomer = false;
    bool overrideDialogueNpc = false;
    float initialGameTimer = 0.0f;  // seconds: the countdown's start value
    engine::Ref<MainMission> mainMission;
    bool isPackDelivered = false;
    bool playerEnteredHere = false;  // the player came within 3 units or touched the NPC
    engine::Ref<NpcHealth> npcHealth;
    bool toldThemOnce = false;
    float gameTimer = 0.0f;  // seconds
};

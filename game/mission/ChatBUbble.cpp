/*
 * Builds a speech bubble in two stages: instantiating the template lets Awake look up the child
 * objects by name, and Setup then fills them with the text, the background size and the icon.
 * Create drives both stages and books the removal. The template must carry a ChatBUbble and
 * children named Background, Icon and Text with the matching components, because Setup writes
 * straight to them.
 */
#include "game/mission/ChatBUbble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/Gameassets.h"

namespace {

constexpr float kLifetime = 5.0f;  // seconds of game time

// The numbers repeat the enum's own values, so a mood added or renumbered there needs the same
// change here.
const bool kIconTypes = engine::RegisterEnum<ChatBUbble::IconType>(
    {{"Happy", 0}, {"Neutral", 1}, {"Dissappointed", 2}, {"Angry", 3}});

// A missing child gives an empty reference instead of a dereferenced null.
template <class T>
engine::Ref<T> OnChild(const engine::Transform& t, std::string_view name) {
    engine::Transform* child = t.Find(name);
    return child ? child->gameObject().GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

void ChatBUbble::Awake() {
    backgroudSpriteRenderer = OnChild<engine::SpriteRenderer>(transform(), "Background");
    iconSpriteRenderer = OnChild<engine::SpriteRenderer>(transform(), "Icon");
    quillane = OnChild<engine::TextLabel>(transform(), "Text");
}

void ChatBUbble::Create(engine::Transform& parent, glm::vec3 localposition, IconType iconType, std::string_view text) {
    engine::GameObject& bubble = Instantiate(*Gameassets::gameassets->pfBubbleChat, parent);
    // Set after parenting and in world space, so the parent's own position is not added a second
    // time.
    bubble.transform().SetPosition(localposition);
    bubble.FindComponent<ChatBUbble>()->Setup(text, iconType);
    Destroy(bubble, kLifetime);
}

void ChatBUbble::Setup(std::string_view text, IconType icon) {
    quillane->SetText(text);
    // The size read next is that of the rendered text, so the mesh has to be rebuilt first for the
    // new line to count.
    quillane->ForceMeshUpdate();
    const glm::vec2 textSize = quillane->renderedLocalSize();
    // A little wider and taller than the text; its left edge stays at the bubble's origin.
    backgroudSpriteRenderer->size = {textSize.x + 0.1f, textSize.y + 0.5f};
    // Text 2.0 wide gives a background 2.1 wide, centred at 1.05 and so reaching from 0 to 2.1.
    backgroudSpriteRenderer->transform().SetLocalPosition({backgroudSpriteRenderer->size.x * 0.5f, 0.0f, 0.0f});
    iconSpriteRenderer->sprite = GetIconSprite(icon);
}

engine::Ref<engine::Sprite> ChatBUbble::GetIconSprite(IconType icon) const {
    switch (icon) {
        case IconType::Neutral: return neutralIconSprite;
        case IconType::Dissappointed: return dissappointedIconSprite;
        case IconType::Angry: return angryIconSprite;
        // Happy has no case of its own: it lands here together with any value outside the enum.
        default: return happyIconSprite;
    }
}

void ChatBUbble::Reflect(engine::TypeBuilder<ChatBUbble>& t) {
    using engine::Need;
    t.Field("happyIconSprite", &ChatBUbble::happyIconSprite, Need::Required)
        .Field("neutralIconSprite", &ChatBUbble::neutralIconSprite, Need::Required)
        .Field("dissappointedIconSprite", &ChatBUbble::dissappointedIconSprite, Need::Required)
        .Field("angryIconSprite", &ChatBUbble::angryIconSprite, Need::Required);
}

COURIER_TYPE(ChatBUbble)

#pragma once
// A speech bubble above an NPC's head: a line of rich text, a background sized to the
// text that grows to the right, and a mood icon. Made from the template that Gameassets
// holds, a child of the NPC, gone 5 s (of game time) after it was made.
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine

class ChatBUbble : public engine::Component {
public:
    enum class IconType : int32_t { Happy = 0, Neutral = 1, Dissappointed = 2, Angry = 3 };

    // A new bubble under `parent`, at the world position `localposition`, with the icon
    // and the line; it removes itself 5 s later.
    static void Create(engine::Transform& parent, glm::vec3 localposition, IconType iconType, std::string_view text);

    static void Reflect(engine::TypeBuilder<ChatBUbble>& t);

protected:
    void Awake() override;

private:
    void Setup(std::string_view text, IconType icon);
    engine::Ref<engine::Sprite> GetIconSprite(IconType icon) const;

    engine::Ref<engine::Sprite> happyIconSprite;
    engine::Ref<engine::Sprite> neutralIconSprite;
    engine::Ref<engine::Sprite> dissappointedIconSprite;
    engine::Ref<engine::Sprite> angryIconSprite;
    engine::Ref<engine::SpriteRenderer> backgroudSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> iconSpriteRenderer;
    engine::Ref<engine::TextLabel> quillane;
};

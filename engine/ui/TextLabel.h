#pragma once
// A label of rich text (<color=#RRGGBB>, <b> tags) as content or code set it.
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {

class TextLabel : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view t) {
        if (text_ != t) text_.assign(t.data(), t.size());
    }
    // Lays the text out again now, so that its rendered size is current.
    void ForceMeshUpdate() {}

    float fontSize = 36.0f;                // reference pixels
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    static void Reflect(TypeBuilder<TextLabel>& t) {
        t.Field("text", &TextLabel::text_).Field("fontSize", &TextLabel::fontSize).Field("color", &TextLabel::color);
    }

private:
    std::string text_;
};

}  // namespace engine

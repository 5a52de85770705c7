#pragma once
// A label of rich text (<color=#RRGGBB>, <b> tags) as content or code set it.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {

class TextLabel : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view t) {
        if (text_ != t) {
            text_.assign(t.data(), t.size());
            layoutDirty_ = true;
        }
    }
    // Lays the text out again now, so that its rendered size is current.
    void ForceMeshUpdate();
    // The size of the laid-out text in the label's units (reference pixels): the widest
    // line and the height of its lines, from the font's real metrics (headless too).
    glm::vec2 renderedSize() const;

    float fontSize = 36.0f;                // reference pixels
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    static void Reflect(TypeBuilder<TextLabel>& t) {
        t.Field("text", &TextLabel::text_).Field("fontSize", &TextLabel::fontSize).Field("color", &TextLabel::color);
    }

private:
    std::string text_;
    mutable bool layoutDirty_ = true;
    mutable float laidOutFontSize_ = 0.0f;
    mutable glm::vec2 renderedSize_{0.0f};
};

}  // namespace engine

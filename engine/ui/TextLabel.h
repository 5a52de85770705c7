#pragma once
// A label of rich text (<color=#RRGGBB>, <b> tags) as content or code set it. Under a
// canvas it is drawn in its RectTransform's rectangle; outside one it is text in the world
// (see ui/UiPainter.h). Its size is measured with the real font (headless too).
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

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
    // The same in its object's local units: as renderedSize() under a canvas; for text in
    // the world, divided by the label units to a local unit (ui/UiPainter.h).
    glm::vec2 renderedLocalSize() const;
    // The width lines wrap at, in the label's units (0: no wrapping).
    float wrapWidth() const;

    float fontSize = 36.0f;                // reference pixels
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::TopLeft;  // within its rectangle
    bool wordWrapping = false;             // wrap at its rectangle's width

    // The enabled labels on active objects. Valid until a label is enabled or disabled.
    static std::span<TextLabel* const> enabledLabels();

    static void Reflect(TypeBuilder<TextLabel>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    mutable bool layoutDirty_ = true;
    mutable float laidOutFontSize_ = 0.0f;
    mutable float laidOutWrap_ = 0.0f;
    mutable glm::vec2 renderedSize_{0.0f};
    RegistrySlot listed_;
};

}  // namespace engine

/*
 * Measures labels and lists the enabled ones. A measurement is kept together with the font size
 * and wrap width it was made with, and renderedSize() repeats it when either differs or the text
 * was marked dirty. Callers therefore need not lay the text out themselves after changing a public
 * field.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// Numbered row by row from the top left, in the order of the TextAlignment enumerators.
const bool kAlignments = RegisterEnum<TextAlignment>({{"TopLeft", 0},
                                                      {"Top", 1},
                                                      {"TopRight", 2},
                                                      {"Left", 3},
                                                      {"Center", 4},
                                                      {"Right", 5},
                                                      {"BottomLeft", 6},
                                                      {"Bottom", 7},
                                                      {"BottomRight", 8}});

ComponentRegistry<TextLabel>& List() {
    static ComponentRegistry<TextLabel> list(ListOrder::Any, 1024);
    return list;
}

}  // namespace

void TextLabel::OnEnable() { List().Add(this, listed_); }

void TextLabel::OnDisable() { List().Remove(listed_); }

std::span<TextLabel* const> TextLabel::enabledLabels() { return List().items(); }

float TextLabel::wrapWidth() const {
    // Zero stands for no wrapping, and is also the answer when wrapping is on but the object has
    // no RectTransform.
    if (!wordWrapping) return 0.0f;
    const RectTransform* rect = gameObject().FindComponent<RectTransform>();
    return rect ? rect->size().x : 0.0f;
}

void TextLabel::ForceMeshUpdate() {
    TextStyle style;
    style.fontSize = fontSize;
    style.wrapWidth = wrapWidth();
    renderedSize_ = LayoutText(text_, style).size;
    // These two record what the layout was made with, so that renderedSize() can notice a later
    // change, such as fontSize going from 36 to 48.
    laidOutFontSize_ = fontSize;
    laidOutWrap_ = style.wrapWidth;
    layoutDirty_ = false;
}

// May run a full layout although it is const; the cached members it updates are mutable.
glm::vec2 TextLabel::renderedSize() const {
    // Content sets the text field directly, so a label never laid out is dirty too.
    if (layoutDirty_ || laidOutFontSize_ != fontSize || laidOutWrap_ != wrapWidth())
        const_cast<TextLabel*>(this)->ForceMeshUpdate();
    return renderedSize_;
}

glm::vec2 TextLabel::renderedLocalSize() const {
    // The search starts at the label's own object and climbs to the root, so a Canvas at any level
    // above, or on the object itself, keeps the size undivided.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().FindComponent<Canvas>()) return renderedSize();
    return renderedSize() / UiPainter::kWorldLabelUnits;
}

void TextLabel::Reflect(TypeBuilder<TextLabel>& t) {
    t.Field("text", &TextLabel::text_)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("color", &TextLabel::color)
        .Field("alignment", &TextLabel::alignment)
        .Field("wordWrapping", &TextLabel::wordWrapping);
}

}  // namespace engine

COURIER_TYPE(engine::TextLabel)

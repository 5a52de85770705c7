#include "engine/ui/TextLabel.h"

#include "engine/render/TextLayout.h"

namespace engine {

void TextLabel::ForceMeshUpdate() {
    TextStyle style;
    style.fontSize = fontSize;
    renderedSize_ = LayoutText(text_, style).size;
    laidOutFontSize_ = fontSize;
    layoutDirty_ = false;
}

glm::vec2 TextLabel::renderedSize() const {
    // Content sets the text field directly, so a label never laid out is dirty too.
    if (layoutDirty_ || laidOutFontSize_ != fontSize) const_cast<TextLabel*>(this)->ForceMeshUpdate();
    return renderedSize_;
}

}  // namespace engine

COURIER_TYPE(engine::TextLabel)

#pragma once
// The root of a screen-space UI: every RectTransform under it lays out in its units, which
// are screen pixels divided by its scale factor. Deactivating the canvas object hides the
// whole UI under it (and takes it out of pointer raycasts).
#include <glm/vec2.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};  // pixels the layout was made for
    float matchWidthOrHeight = 0.5f;                   // 0: follow the width, 1: the height
    float constantScale = 1.0f;                        // ConstantPixelSize: pixels per unit
    int sortingOrder = 0;                              // higher draws on top and takes pointers first

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The whole canvas in its own units: (0, 0) to the screen size over the scale factor.
    Rect area() const;

    static void Reflect(TypeBuilder<Canvas>& t);
};

}  // namespace engine

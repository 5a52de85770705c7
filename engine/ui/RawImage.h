#pragma once
// A UI rectangle that shows a render texture (what a camera drew into it: the minimap),
// times its colour.
#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    Ref<RenderTexture> texture;  // none: a plain colour rectangle
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height of the texture part shown

    static void Reflect(TypeBuilder<RawImage>& t);
};

}  // namespace engine

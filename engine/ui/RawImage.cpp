/*
 * Registers the fields of a textured rectangle for reflection, including the color and
 * raycastTarget inherited from Graphic.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Reflection.h"

namespace engine {

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Field("color", &RawImage::color)
        .Field("raycastTarget", &RawImage::raycastTarget)
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine

COURIER_TYPE(engine::RawImage)

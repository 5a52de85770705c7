#pragma once
// An off-screen picture that a camera can draw into instead of the screen (the minimap).
// Content: {"type": "RenderTexture", "width": 256, "height": 256}. The renderer owns the
// GPU side; this is the size it is made with.
#include "engine/content/Asset.h"
#include "engine/core/TypeBuilderFwd.h"

namespace engine {

class RenderTexture : public Asset {
public:
    static constexpr int kMaxSize = 4096;  // pixels, either side

    RenderTexture() = default;
    RenderTexture(int w, int h) : width(w), height(h) {}

    int width = 256;   // pixels
    int height = 256;  // pixels

    static void Reflect(TypeBuilder<RenderTexture>& t);
};

}  // namespace engine

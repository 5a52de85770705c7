/*
 * Derives pixels per canvas unit from the screen size and the scale settings, and from that the
 * layout area; both are computed afresh on each call, so a new screen size needs no notification.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Exists so that RegisterEnum runs during static initialization; its value is never read.
[[maybe_unused]] const bool kModes = RegisterEnum<Canvas::ScaleMode>(
    {{"ConstantPixelSize", static_cast<int>(Canvas::ScaleMode::ConstantPixelSize)},
     {"ScaleWithScreenSize", static_cast<int>(Canvas::ScaleMode::ScaleWithScreenSize)}});
}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("constantScale", &Canvas::constantScale)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
    // A reference side of zero or less cannot be divided by, so it falls back to the constant
    // scale, or to 1 when that is not positive either.
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return constantScale > 0.0f ? constantScale : 1.0f;
    // For a 3840x1080 screen and a 1920x1080 reference, w is 2 and h is 1; a match of 0.5 gives
    // 2^0.5, about 1.41, and an area of about 2715 by 764 units.
    const float w = static_cast<float>(Screen::width) / referenceResolution.x;
    const float h = static_cast<float>(Screen::height) / referenceResolution.y;
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    if (m == 0.0f) return w;
    if (m == 1.0f) return h;
    // Blend in log space, so that doubling one side counts as much as halving the other.
    return std::exp2(std::log2(w) * (1.0f - m) + std::log2(h) * m);
}

Rect Canvas::area() const {
    const float s = scaleFactor();
    return Rect{{0.0f, 0.0f}, {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s}};
}

}  // namespace engine

COURIER_TYPE(engine::Canvas)

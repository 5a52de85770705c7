/*
 * Registers the image's enums and fields for reflection and keeps the fill amount within 0 to 1
 * for its readers.
 */
#include "engine/ui/Image.h"

#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// The constants exist only for their initializers, which register the enum names at program start;
// nothing reads the values.
[[maybe_unused]] const bool kTypes = RegisterEnum<Image::Type>(
    {{"Simple", static_cast<int>(Image::Type::Simple)}, {"Filled", static_cast<int>(Image::Type::Filled)}});
[[maybe_unused]] const bool kMethods = RegisterEnum<Image::FillMethod>(
    {{"Horizontal", static_cast<int>(Image::FillMethod::Horizontal)},
     {"Vertical", static_cast<int>(Image::FillMethod::Vertical)},
     {"Radial360", static_cast<int>(Image::FillMethod::Radial360)}});
}  // namespace

// fillAmount is bound to the private field itself, so loading does not pass through SetFillAmount
// and its clamp.
void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("imageType", &Image::imageType)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount_);
}

// Content may write any number; reading clamps, so the stored value never leaks out.
float Image::fillAmount() const { return Mathf::Clamp01(fillAmount_); }

// Out-of-range amounts go to the nearest end: 1.5 stores 1 and -0.2 stores 0.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace engine

COURIER_TYPE(engine::Image)

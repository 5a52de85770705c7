#pragma once
// A coloured UI rectangle; a filled image shows only the fillAmount part of itself
// (a progress bar).
#include "engine/core/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type imageType = Type::Simple;  // ("type" names the component in content)
    FillMethod fillMethod = FillMethod::Horizontal;

    // The part shown when filled, always within [0, 1].
    float fillAmount() const;
    void SetFillAmount(float amount);

    static void Reflect(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine

#pragma once
// Punches an object's scale: grows it by `punch` and back over the duration (a half sine).
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/fx/FeedbackEffect.h"

namespace engine {

class ScalePunchFeedback : public FeedbackEffect {
public:
    Ref<GameObject> target;           // none: this object
    glm::vec3 punch{0.2f, 0.2f, 0.2f};  // added to the local scale at the peak

    static void Reflect(TypeBuilder<ScalePunchFeedback>& t);
    void Begin() override;
    void Advance(float t) override;
    void Finish() override;

private:
    Ref<GameObject> punched_;
    glm::vec3 baseScale_{1.0f};
};

}  // namespace engine

#pragma once
// One timed effect of a feedback sequence. Effects are components on the object that
// carries the Feedbacks; it plays them, in component order, each `delay` seconds after
// PlayFeedbacks and for `duration` seconds (scaled time).
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

class FeedbackEffect : public Component {
public:
    float delay = 0.0f;     // seconds from PlayFeedbacks to the start
    float duration = 0.2f;  // seconds it lasts; 0: an instant

    static void Reflect(TypeBuilder<FeedbackEffect>& t);

    // Called by Feedbacks: at the start.
    virtual void Begin() = 0;
    // Once per frame while it lasts (end of frame, before the cameras); t is seconds since
    // the start, 0 to duration.
    virtual void Advance(float /*t*/) {}
    // At the end, or when the sequence stops early: puts back what the effect changed.
    virtual void Finish() {}
};

}  // namespace engine

#pragma once
// A feedback sequence: the FeedbackEffect components of this object (camera shake,
// screen flash, sound, scale punch...), played together by one call, each at its own
// delay and for its own duration. The effects system moves the sequences on at the end
// of every frame (order 390), before the cameras place themselves.
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"
#include "engine/fx/FeedbackEffect.h"

namespace engine {

class Feedbacks : public Component {
public:
    static void Reflect(TypeBuilder<Feedbacks>& t);

    // Starts the sequence from its beginning (an effect that is still running is finished
    // first). Effects without a delay start within the call. Does nothing while this
    // component is disabled or its object inactive.
    void PlayFeedbacks();
    // Finishes every running effect now and drops the waiting ones.
    void StopFeedbacks();
    // True from PlayFeedbacks until the last effect has finished.
    bool isPlaying() const { return playing_; }
    // Seconds from PlayFeedbacks to the end of the last enabled effect.
    float totalDuration() const;

    // Moves every playing sequence on to the current time (the effects system's step).
    static void AdvanceAll();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    enum class Phase { Waiting, Running, Done };
    struct Slot {
        FeedbackEffect* effect;
        ObjectHandle handle;
        Phase phase;
    };
    // Starts what is due at `elapsed` seconds; with `advance`, moves running effects on.
    void Step(double elapsed, bool advance);
    void Unlist();

    std::vector<Slot> slots_;
    double startTime_ = 0.0;
    bool playing_ = false;
    RegistrySlot listed_;
};

}  // namespace engine

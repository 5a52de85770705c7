#pragma once
// Plays a sound effect once at the start (heard the same everywhere).
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/fx/FeedbackEffect.h"

namespace engine {

class SoundFeedback : public FeedbackEffect {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;  // 0 to 1, before the sound manager's effects volume
    float pitch = 1.0f;

    static void Reflect(TypeBuilder<SoundFeedback>& t);
    void Begin() override;
};

}  // namespace engine

/*
 * Begin copies the settings into a one-shot voice, placed at this object, and hands it to the
 * current audio system; there is no per-frame work.
 */
#include "engine/fx/SoundFeedback.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"

namespace engine {

void SoundFeedback::Reflect(TypeBuilder<SoundFeedback>& t) {
    t.Field("clip", &SoundFeedback::clip, Need::Required)
        .Field("volume", &SoundFeedback::volume)
        .Field("pitch", &SoundFeedback::pitch);
}

void SoundFeedback::Begin() {
    AudioSystem* audio = AudioSystem::Current();
    const AudioClip* c = clip.tryGet();
    // With no audio system or no clip the effect does nothing and reports nothing.
    if (!audio || !c) return;
    AudioVoice v;
    v.oneShot = true;
    v.volume = volume;
    v.pitch = pitch;
    v.position = transform().position();
    audio->Play(*c, v, false);
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::SoundFeedback, engine::FeedbackEffect)

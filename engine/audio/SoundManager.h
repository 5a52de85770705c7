#pragma once
// The two master volumes: one for sound effects, one for music. Every playing source of
// a kind follows its volume from the frame it changes. A component so that content can
// point settings screens at it; the volumes themselves are shared by all.
#include "engine/core/Component.h"

namespace engine {

class SoundManager : public Component {
public:
    // 0 to 1 (values above 1 play as 1); both start at 1 with every engine.
    static float effectsVolume() { return effects_; }
    static void SetEffectsVolume(float volume) { effects_ = volume; }
    static float musicVolume() { return music_; }
    static void SetMusicVolume(float volume) { music_ = volume; }
    // Back to 1 and 1 (the audio system does this at start).
    static void Reset() { effects_ = music_ = 1.0f; }

private:
    static inline float effects_ = 1.0f;
    static inline float music_ = 1.0f;
};

}  // namespace engine

#pragma once
// A component that plays sounds from its object: its clip (Play, from the start) and
// any number of one-shots over it. Volume and pitch changes reach the sounds already
// playing at the end of the frame. Disabling the source, or deactivating or removing
// its object, stops its sounds.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioKind.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;             // 0 to 1
    float pitch = 1.0f;              // playback speed; 2 plays an octave up in half the time
    bool loop = false;
    bool playOnAwake = true;         // plays the clip whenever the source becomes enabled and active
    AudioKind kind = AudioKind::Effect;
    float spatialBlend = 0.0f;       // 0: heard the same everywhere; 1: fades with distance from the main camera

    static void Reflect(TypeBuilder<AudioSource>& t);
    ~AudioSource() override;

    // Plays the clip from its start (restarting it if it plays); one-shots go on.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Holds the clip where it is; UnPause goes on from there, Play starts it again.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever else plays, at volume x volumeScale.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // True while the clip or a one-shot of this source sounds (a paused clip does not).
    bool isPlaying() const;
    // Seconds into the clip (0 when it does not play).
    float time() const;

    // Plays a clip once at a point in the world (at full volume within 1 unit of the main
    // camera, fading with distance beyond), as a sound effect.
    static void PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume = 1.0f);

    // The audio system's end-of-frame update of a voice of this source.
    void RefreshVoice(AudioVoice& v) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioVoice Settings(float volumeScale, bool oneShot) const;
    VoiceId main_;
};

}  // namespace engine

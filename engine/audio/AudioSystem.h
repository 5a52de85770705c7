#pragma once
// The audio module's frame work (order 500, end of frame, after the cameras): it sets
// every voice's gain from its source, the sound manager's volumes and, for sounds in the
// world, the distance from the main camera; then the device plays or, when silent, moves
// the voices on by the frame's real time. It also keeps a history of what started.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioKind.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioSource;

// One sound that started playing.
struct PlayRecord {
    const AudioClip* clip = nullptr;
    std::string_view clipPath;     // the clip's content file; empty for clips made in code
    float volume = 1.0f;           // as asked: source volume x one-shot scale, or the call's volume
    float gain = 1.0f;             // what reached the mix at the start (kind volume and distance applied)
    float pitch = 1.0f;
    glm::vec3 position{0.0f};      // where it sounded (the source's position, or the point)
    bool atPoint = false;          // played with PlayClipAtPoint
    bool oneShot = false;          // PlayOneShot or PlayClipAtPoint
    bool loop = false;
    AudioKind kind = AudioKind::Effect;
    int64_t frame = 0;             // Time::frameCount when it started
    float time = 0.0f;             // Time::time when it started
};

class AudioSystem : public EngineSystem {
public:
    static constexpr size_t kPlayHistory = 4096;
    static constexpr float kMinDistance = 1.0f;  // units; nearer sounds play at full volume

    // headless: the silent device; otherwise SDL's (falling back to silent).
    explicit AudioSystem(bool headless);
    ~AudioSystem() override;

    // The running engine's audio, or null; valid while that engine lives.
    static AudioSystem* Current();

    // The latest plays, oldest first (at most kPlayHistory; older ones are dropped).
    // Valid until the next play or ClearPlays.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // How many plays of this clip the history holds.
    int CountPlays(const AudioClip& clip) const;

    const char* deviceName() const { return device_->name(); }
    bool silent() const { return device_->silent(); }
    // The voices; valid while this system lives.
    AudioMixer& mixer() { return mixer_; }

    // Starts a voice (sources and the static calls use this); records it.
    VoiceId Play(const AudioClip& clip, AudioVoice settings, bool atPoint);
    // The left/right gains of a voice with these settings, as of now.
    void ComputeGains(AudioVoice& v) const;

    void EndFrame() override;

private:
    void UpdateListener();

    AudioMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<PlayRecord> plays_;
    bool hasListener_ = false;
    glm::vec3 listenerPosition_{0.0f};
    glm::vec3 listenerRight_{1.0f, 0.0f, 0.0f};
};

}  // namespace engine

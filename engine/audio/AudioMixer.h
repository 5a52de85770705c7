#pragma once
// Mixes up to kVoices playing clips into a stereo float stream. The main thread starts,
// stops and adjusts voices; an audio device's thread (or the silent device, on the main
// thread) renders or advances them. Every access takes the mixer's lock.
#include <array>
#include <cstdint>
#include <mutex>

#include <glm/vec3.hpp>

#include "engine/audio/AudioKind.h"

namespace engine {

class AudioClip;

struct VoiceId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no voice
    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

// One playing clip. The audio thread reads the sound fields and moves the cursor; the
// rest is the main thread's bookkeeping.
struct AudioVoice {
    const AudioClip* clip = nullptr;  // null: the voice is free
    uint32_t generation = 1;
    double cursor = 0.0;              // sample frames into the clip
    float pitch = 1.0f;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    bool loop = false;
    bool paused = false;
    // bookkeeping
    const void* owner = nullptr;      // the source that plays it; null for sounds at a point
    bool oneShot = false;
    float volume = 1.0f;              // asked-for volume (source volume x one-shot scale)
    float scale = 1.0f;               // a one-shot's scale of its source's volume
    AudioKind kind = AudioKind::Effect;
    float spatialBlend = 0.0f;        // 0: heard the same everywhere, 1: fades with distance
    glm::vec3 position{0.0f};
    uint64_t serial = 0;              // start order, for taking the oldest voice when all are busy
};

class AudioMixer {
public:
    static constexpr int kVoices = 64;

    explicit AudioMixer(int outputRate = 44100) : outputRate_(outputRate) {}
    int outputRate() const { return outputRate_; }
    // Before the device starts rendering.
    void SetOutputRate(int rate) { outputRate_ = rate; }

    // Starts a voice from the beginning of its clip. When every voice is busy the oldest
    // voice that does not loop makes room; with none, nothing starts (no id).
    VoiceId Start(const AudioVoice& settings);
    void Stop(VoiceId id);
    void StopOwner(const void* owner);
    void StopClip(const AudioClip& clip);
    void StopAll();
    void SetPaused(VoiceId id, bool paused);
    // Started and not yet finished (paused voices count).
    bool IsActive(VoiceId id) const;
    // Sounding: active and not paused.
    bool IsPlaying(VoiceId id) const;
    // Whether any voice of this owner is sounding.
    bool OwnerPlaying(const void* owner) const;
    // Seconds into the voice's clip; 0 when it is not active.
    float Time(VoiceId id) const;
    int activeVoices() const;

    // Calls f(AudioVoice&) for every active voice, under the lock; the reference is valid
    // during the call only.
    template <class F>
    void ForEachActive(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (AudioVoice& v : voices_)
            if (v.clip) f(v);
    }

    // Mixes `frames` stereo frames into `out` (which it overwrites) and moves the voices on.
    void Render(float* out, int frames);
    // Moves the voices on by `seconds` without making sound (the silent device).
    void Advance(double seconds);

private:
    const AudioVoice* Find(VoiceId id) const;
    void Free(AudioVoice& v);

    mutable std::mutex mutex_;
    std::array<AudioVoice, kVoices> voices_{};
    int outputRate_;
    uint64_t serial_ = 0;
};

}  // namespace engine

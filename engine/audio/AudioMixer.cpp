/*
 * Keeps a fixed table of voices and mixes the active ones into stereo. A voice is active while it
 * has a clip; its id pairs the slot with a generation that changes on each release, so an old id
 * finds nothing. Start fills a slot, Render or Advance moves its cursor, and the slot is released
 * by a stop, at the end of a clip that does not loop, or to make room. The lock is not recursive,
 * so the public methods take it and the private helpers rely on it being held.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// Frame times come as floats: a clip whose cursor is this close to its end has ended.
constexpr double kEndSlack = 1e-3;  // sample frames
}  // namespace

// The caller holds the lock. Raising the generation makes ids already handed out stale; 0 is
// skipped on wrapping because it means no voice.
void AudioMixer::Free(AudioVoice& v) {
    v.clip = nullptr;
    v.owner = nullptr;
    ++v.generation;
    if (v.generation == 0) v.generation = 1;
}

// The caller holds the lock, and the pointer is good only while it does.
const AudioVoice* AudioMixer::Find(VoiceId id) const {
    if (!id || id.index >= voices_.size()) return nullptr;
    const AudioVoice& v = voices_[id.index];
    return v.clip && v.generation == id.generation ? &v : nullptr;
}

VoiceId AudioMixer::Start(const AudioVoice& settings) {
    // An empty clip is refused because Render reads frame 0 before it tests for the end.
    if (!settings.clip || settings.clip->samples() == 0) return {};
    std::lock_guard<std::mutex> lock(mutex_);
    AudioVoice* slot = nullptr;
    for (AudioVoice& v : voices_)
        if (!v.clip) {
            slot = &v;
            break;
        }
    if (!slot)
        for (AudioVoice& v : voices_)
            if (!v.loop && (!slot || v.serial < slot->serial)) slot = &v;
    if (!slot) return {};
    if (slot->clip) Free(*slot);
    // Copying the settings would also copy their generation and could bring a stale id back to
    // life, so the slot's own is put back.
    const uint32_t generation = slot->generation;
    *slot = settings;
    slot->generation = generation;
    slot->cursor = 0.0;
    slot->serial = ++serial_;
    return VoiceId{static_cast<uint32_t>(slot - voices_.data()), generation};
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Find(id)) Free(voices_[id.index]);
}

void AudioMixer::StopOwner(const void* owner) {
    // Sounds at a point have a null owner, so a null here must not match them.
    if (!owner) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (AudioVoice& v : voices_)
        if (v.clip && v.owner == owner) Free(v);
}

void AudioMixer::StopClip(const AudioClip& clip) {
    // Waits for a Render in progress, so once this returns no voice reads the clip and its samples
    // can be freed.
    std::lock_guard<std::mutex> lock(mutex_);
    for (AudioVoice& v : voices_)
        if (v.clip == &clip) Free(v);
}

void AudioMixer::StopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (AudioVoice& v : voices_)
        if (v.clip) Free(v);
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Find(id)) voices_[id.index].paused = paused;
}

bool AudioMixer::IsActive(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return Find(id) != nullptr;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const AudioVoice* v = Find(id);
    return v && !v->paused;
}

bool AudioMixer::OwnerPlaying(const void* owner) const {
    if (!owner) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    for (const AudioVoice& v : voices_)
        if (v.clip && v.owner == owner && !v.paused) return true;
    return false;
}

float AudioMixer::Time(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const AudioVoice* v = Find(id);
    return v ? static_cast<float>(v->cursor / v->clip->frequency()) : 0.0f;
}

int AudioMixer::activeVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return v.clip; }));
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (AudioVoice& v : voices_) {
        if (!v.clip || v.paused) continue;
        const AudioClip& clip = *v.clip;
        const float* data = clip.data().data();
        const int channels = clip.channels();
        const double length = clip.samples();
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz moves 0.5. A
        // negative pitch counts as 0 and holds the cursor still.
        const double step = static_cast<double>(std::max(v.pitch, 0.0f)) * clip.frequency() / outputRate_;
        bool finished = false;
        for (int i = 0; i < frames; ++i) {
            const size_t a = static_cast<size_t>(v.cursor);
            size_t b = a + 1;
            // The last frame has no successor: a loop blends into frame 0, any other voice holds
            // the last value.
            if (b >= static_cast<size_t>(length)) b = v.loop ? 0 : a;
            const float frac = static_cast<float>(v.cursor - static_cast<double>(a));
            float left, right;
            if (channels == 1) {
                left = right = data[a] + (data[b] - data[a]) * frac;
            } else {
                left = data[2 * a] + (data[2 * b] - data[2 * a]) * frac;
                right = data[2 * a + 1] + (data[2 * b + 1] - data[2 * a + 1]) * frac;
            }
            out[2 * i] += left * v.gainLeft;
            out[2 * i + 1] += right * v.gainRight;
            v.cursor += step;
            if (v.cursor >= length - kEndSlack) {
                if (!v.loop) {
                    finished = true;
                    break;
                }
                // Keeps the overshoot so the loop stays in time: 100.5 in a clip of 100 frames
                // goes on at 0.5.
                v.cursor = std::fmod(v.cursor, length);
            }
        }
        if (finished) Free(v);
    }
    // Clamped after all voices are added, so loud voices can still cancel one another before the
    // limit applies.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Moves cursors by the same pitch rule and end test as Render, but in one jump: 0.5 s at pitch 2
// in a 22050 Hz clip is 22050 frames. The output rate plays no part.
void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (AudioVoice& v : voices_) {
        if (!v.clip || v.paused) continue;
        const double length = v.clip->samples();
        v.cursor += seconds * static_cast<double>(std::max(v.pitch, 0.0f)) * v.clip->frequency();
        if (v.cursor >= length - kEndSlack) {
            if (v.loop) v.cursor = std::fmod(v.cursor, length);
            else Free(v);
        }
    }
}

}  // namespace engine

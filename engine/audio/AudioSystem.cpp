/*
 * Starts voices and keeps their left and right gains current. Play works out the gains before the
 * mixer gets the voice, so it starts at the right level, and logs the start; EndFrame refreshes
 * the active voices from their sources and recomputes their gains before the device gets its turn.
 * Both update the listener first, because ComputeGains reads the camera position stored there.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

AudioSystem* current = nullptr;

const bool kRegistered =
    RegisterSystem(500, [](const SystemSetup& e) { return std::make_unique<AudioSystem>(e.headless); });

}  // namespace

AudioSystem::AudioSystem(bool headless) {
    SoundManager::Reset();
    if (!headless) device_ = OpenSdlAudioDevice(mixer_);
    // Covers both a headless run and a failed open, so device_ is never null after this.
    if (!device_) device_ = MakeSilentAudioDevice();
    plays_.reserve(kPlayHistory);
    current = this;
}

AudioSystem::~AudioSystem() {
    // A newer system may have taken over the pointer; it must not be cleared under that one.
    if (current == this) current = nullptr;
    device_.reset();  // the device's thread stops before the voices go
}

AudioSystem* AudioSystem::Current() { return current; }

int AudioSystem::CountPlays(const AudioClip& clip) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& r) { return r.clip == &clip; }));
}

void AudioSystem::UpdateListener() {
    Camera* cam = Camera::main().tryGet();
    hasListener_ = cam != nullptr;
    if (!cam) return;
    listenerPosition_ = cam->transform().position();
    listenerRight_ = cam->transform().right();
}

// With full volumes and blend 1, a sound 4 units straight to the right fades to 0.25 and pans 0.6:
// right gain 0.25, left gain 0.1.
void AudioSystem::ComputeGains(AudioVoice& v) const {
    const float master = v.kind == AudioKind::Music ? SoundManager::musicVolume() : SoundManager::effectsVolume();
    float gain = Mathf::Clamp01(v.volume) * Mathf::Clamp01(master);
    float pan = 0.0f;
    const float blend = Mathf::Clamp01(v.spatialBlend);
    if (blend > 0.0f && hasListener_) {
        const glm::vec3 to = v.position - listenerPosition_;
        const float d = glm::length(to);
        // Fades as 1 / distance beyond kMinDistance, and leans toward the side it is on.
        const float fade = d > kMinDistance ? kMinDistance / d : 1.0f;
        gain *= Mathf::LerpUnclamped(1.0f, fade, blend);
        // Next to the listener there is no usable direction, and dividing by d could divide by
        // zero.
        if (d > 1e-4f) pan = glm::dot(to / d, listenerRight_) * 0.6f * blend;
    }
    v.gainLeft = gain * (1.0f - std::max(pan, 0.0f));
    v.gainRight = gain * (1.0f - std::max(-pan, 0.0f));
}

VoiceId AudioSystem::Play(const AudioClip& clip, AudioVoice settings, bool atPoint) {
    settings.clip = &clip;
    UpdateListener();
    ComputeGains(settings);
    const VoiceId id = mixer_.Start(settings);
    // Drops the oldest 2048 at once, so the shift is paid once in 2048 plays rather than at each.
    if (plays_.size() == kPlayHistory) plays_.erase(plays_.begin(), plays_.begin() + kPlayHistory / 2);
    PlayRecord r;
    r.clip = &clip;
    r.clipPath = clip.assetPath();
    r.volume = settings.volume;
    r.gain = std::max(settings.gainLeft, settings.gainRight);
    r.pitch = settings.pitch;
    r.position = settings.position;
    r.atPoint = atPoint;
    r.oneShot = settings.oneShot;
    r.loop = settings.loop;
    r.kind = settings.kind;
    r.frame = Time::frameCount;
    r.time = Time::time;
    plays_.push_back(r);
    return id;
}

void AudioSystem::EndFrame() {
    UpdateListener();
    mixer_.ForEachActive([&](AudioVoice& v) {
        // A voice without an owner keeps its starting settings; its gains still follow the camera
        // and master volumes.
        if (const auto* src = static_cast<const AudioSource*>(v.owner)) src->RefreshVoice(v);
        ComputeGains(v);
    });
    device_->Frame(mixer_, Time::unscaledDeltaTime);
}

}  // namespace engine

/*
 * Plays clips on behalf of a game object, through voices in the audio system's mixer. Each voice
 * carries the source's address as its owner: the main voice, whose id is kept, and any number of
 * one-shots, whose ids are not. Calls that work by owner reach them all, while those that work by
 * id touch the main voice alone. Without a current audio system the calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

const bool kKinds = RegisterEnum<AudioKind>({{"Effect", static_cast<int>(AudioKind::Effect)},
                                             {"Music", static_cast<int>(AudioKind::Music)}});

}  // namespace

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("kind", &AudioSource::kind)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() {
    // Voices hold this address as their owner, so they are stopped before it can belong to another
    // object.
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().StopOwner(this);
}

void AudioSource::OnEnable() {
    // Runs on every enabling, so a source switched off and on again starts its clip from the
    // beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().StopOwner(this);
    main_ = {};
}

// Fills a voice from the source's present values; the clip is left for the caller to pass.
// One-shots do not loop, whatever the source's setting.
AudioVoice AudioSource::Settings(float volumeScale, bool oneShot) const {
    AudioVoice v;
    v.owner = this;
    v.oneShot = oneShot;
    v.scale = oneShot ? volumeScale : 1.0f;
    v.volume = volume * v.scale;
    v.pitch = pitch;
    v.loop = oneShot ? false : loop;
    v.kind = kind;
    v.spatialBlend = spatialBlend;
    v.position = transform().position();
    return v;
}

// Brings a voice already started up to date with the source, leaving its clip, cursor and pause
// alone.
void AudioSource::RefreshVoice(AudioVoice& v) const {
    // A one-shot keeps the scale it was given on top of the source's volume.
    v.volume = volume * v.scale;
    v.pitch = pitch;
    if (!v.oneShot) v.loop = loop;
    v.kind = kind;
    v.spatialBlend = spatialBlend;
    v.position = transform().position();
}

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " + describe());
        return;
    }
    // Only the main voice is replaced; one-shots play on. A paused main voice is dropped as well,
    // so Play restarts it where UnPause would resume it.
    audio->mixer().Stop(main_);
    main_ = audio->Play(*clip, Settings(1.0f, false), false);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().StopOwner(this);
    // The main voice has just been stopped by owner along with the one-shots, so its id is
    // cleared.
    main_ = {};
}

void AudioSource::Pause() {
    // Acts on the main voice only, so one-shots keep sounding. An id that is empty or finished
    // changes nothing.
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().SetPaused(main_, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().SetPaused(main_, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " + describe());
        return;
    }
    audio->Play(oneShot, Settings(volumeScale, true), false);
}

// Counts one-shots too, so this can be true while time(), which follows the main voice, gives 0.
bool AudioSource::isPlaying() const {
    AudioSystem* audio = AudioSystem::Current();
    return audio && audio->mixer().OwnerPlaying(this);
}

float AudioSource::time() const {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->mixer().Time(main_) : 0.0f;
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    // No owner is set, so the sound belongs to no source and stopping or destroying one does not
    // cut it off.
    AudioVoice v;
    v.oneShot = true;
    v.volume = volume;
    v.spatialBlend = 1.0f;
    v.position = position;
    audio->Play(clip, v, true);
}

}  // namespace engine

COURIER_TYPE(engine::AudioSource)

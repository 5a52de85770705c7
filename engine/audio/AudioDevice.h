#pragma once
// Where the mix goes: the sound card through SDL, or nowhere (headless runs and tests).
#include <memory>

namespace engine {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // "silent", or "sdl:" and SDL's driver name.
    virtual const char* name() const = 0;
    virtual bool silent() const = 0;
    // Once per frame on the main thread, after the voices' gains are set.
    virtual void Frame(AudioMixer& mixer, float realSeconds) = 0;
};

// Plays nothing; moves the voices on by the frame's real time, so what plays and for how
// long is the same as with a sound card.
std::unique_ptr<AudioDevice> MakeSilentAudioDevice();
// Opens the default SDL audio device, rendering from `mixer` on SDL's audio thread. If
// that fails it tries SDL's dummy driver; null (with a warning logged) when both fail.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(AudioMixer& mixer);

}  // namespace engine

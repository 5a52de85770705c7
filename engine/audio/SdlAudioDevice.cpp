/*
 * Plays the mixer through SDL, which calls Callback from its own thread whenever it needs samples;
 * Callback has the mixer render straight into SDL's buffer. Opening tries SDL's usual choice of
 * driver, then the dummy one, and gives null if both fail. SDL holds the mixer's raw address, so
 * the mixer must outlive the device.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice(SDL_AudioDeviceID id, std::string name) : id_(id), name_(std::move(name)) {}
    ~SdlAudioDevice() override {
        SDL_CloseAudioDevice(id_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* name() const override { return name_.c_str(); }
    bool silent() const override { return false; }
    // The callback already moves the voices on as it renders; advancing them here too would count
    // the time twice.
    void Frame(AudioMixer&, float) override {}

private:
    SDL_AudioDeviceID id_;
    std::string name_;
};

void Callback(void* mixer, Uint8* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    static_cast<AudioMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

SDL_AudioDeviceID TryOpen(AudioMixer& mixer, SDL_AudioSpec& have, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &mixer;
    // Only the frequency may differ from the request; SDL converts the rest, so Callback can count
    // on stereo floats.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        why = SDL_GetError();
        // Undoes the init above, so that a second try starts the subsystem afresh and picks up a
        // changed driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return id;
}

// Whether the machine has any ALSA playback device at all.
bool AnyAlsaPcm() {
    std::error_code ec;
    // If the folder cannot be opened, ec takes the error and the loop has no entries, which gives
    // false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().rfind("pcmC", 0) == 0) return true;
    return false;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(AudioMixer& mixer) {
    SDL_AudioSpec have{};
    std::string why;
    // Without a sound card ALSA's library prints its failures straight to stderr before SDL
    // moves on; leave it out of SDL's list of drivers then, unless the player named one.
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if ((!chosen || !*chosen) && !AnyAlsaPcm())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,jack,dummy", SDL_HINT_OVERRIDE);
    SDL_AudioDeviceID id = TryOpen(mixer, have, why);
    if (id == 0) {
        Log::Warning("No sound device (" + why + "); using SDL's dummy audio driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        id = TryOpen(mixer, have, why);
        if (id == 0) {
            Log::Warning("SDL's dummy audio driver failed too (" + why + "); sound is off");
            return nullptr;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The device opens paused, so the rate is set before the first callback renders anything.
    mixer.SetOutputRate(have.freq);
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<SdlAudioDevice>(id, std::string("sdl:") + (driver ? driver : "unknown"));
}

}  // namespace engine

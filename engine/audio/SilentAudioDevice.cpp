/*
 * Moves the mixer's voices on by each frame's real time without playing them, so their positions
 * keep pace with the clock.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

class SilentAudioDevice : public AudioDevice {
public:
    const char* name() const override { return "silent"; }
    bool silent() const override { return true; }
    void Frame(AudioMixer& mixer, float realSeconds) override { mixer.Advance(realSeconds); }
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

}  // namespace engine

#pragma once
// A sound: float samples in [-1, 1], mono or stereo (interleaved), at its own rate.
// Content gives clips as .wav files, or as a short synthesis description in a JSON file
// of type "SynthClip" (see SynthClip.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    // A clip made by code; `interleaved` holds channels x frames samples.
    AudioClip(std::vector<float> interleaved, int channels, int frequency);
    ~AudioClip() override;

    float length() const;                   // seconds
    int frequency() const { return frequency_; }  // sample frames per second
    int channels() const { return channels_; }    // 1 or 2
    int samples() const { return frames_; }       // sample frames
    // The samples, interleaved. Valid while the clip lives.
    const std::vector<float>& data() const { return data_; }

private:
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 22050;
    int frames_ = 0;
};

// Reads a RIFF WAV file from memory into a clip; on failure returns null and says why.
std::unique_ptr<AudioClip> DecodeWav(const std::string& bytes, std::string& reason);

}  // namespace engine

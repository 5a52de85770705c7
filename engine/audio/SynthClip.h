#pragma once
// Sounds made from a short description instead of a recording. A JSON asset:
//
//   {"type": "SynthClip", "sampleRate": 22050,
//    "wave": "sine", "frequency": 660, "endFrequency": 440, "duration": 0.2, "volume": 0.8,
//    "cutoff": 4000, "seed": 1,
//    "envelope": {"attack": 0.005, "decay": 0.05, "sustain": 0.4, "release": 0.05}}
//
// or, for a sound of several parts (at most 16), "layers": [{...one part..., "start": 0.1}, ...] in
// place of the part's keys at the top. A part: wave "sine", "square", "triangle", "saw"
// or "noise"; frequency in Hz, swept exponentially to endFrequency over the part (not
// used by noise); duration in seconds; volume 0 to 1; an optional one-pole low-pass at
// cutoff Hz; seed for the noise; envelope times in seconds, sustain as a level 0 to 1.
// The clip is mono and as long as its longest part (start + duration).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct SynthEnvelope {
    float attack = 0.005f;  // seconds from silence to full
    float decay = 0.0f;     // seconds from full to the sustain level
    float sustain = 1.0f;   // level held until the release
    float release = 0.02f;  // seconds from the sustain level to silence, ending with the part
};

struct SynthPart {
    SynthWave wave = SynthWave::Sine;
    float frequency = 440.0f;     // Hz
    float endFrequency = 0.0f;    // Hz; 0: no sweep
    float start = 0.0f;           // seconds into the clip
    float duration = 0.1f;        // seconds
    float volume = 1.0f;
    float cutoff = 0.0f;          // Hz; 0: no low-pass
    uint32_t seed = 1;
    SynthEnvelope envelope;
};

struct SynthDescription {
    int sampleRate = 22050;
    std::vector<SynthPart> parts;
};

// The samples of a description: mono, at its sample rate, clamped to [-1, 1].
std::vector<float> Synthesize(const SynthDescription& d);
// The envelope's level at `t` seconds into a part of `duration` seconds.
float EnvelopeLevel(const SynthEnvelope& e, float t, float duration);
// Reads a description; every mistake goes to `errors` as "where: reason" with `where` a
// JSON path such as "/layers[1]/envelope/attack". False when there were mistakes.
bool ParseSynth(const nlohmann::json& j, SynthDescription& out, std::vector<std::pair<std::string, std::string>>& errors);

}  // namespace engine

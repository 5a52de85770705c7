/*
 * Turns a JSON description into mono samples in two steps: ParseSynth checks it and fills a
 * SynthDescription, gathering mistakes instead of stopping at the first, and Synthesize adds the
 * parts into one buffer. The loader registered here runs the second step only if the first found
 * no mistakes, since synthesis relies on the ranges checked in parsing. Noise comes from each
 * part's own seed, so it is the same at every load.
 */
#include "engine/audio/SynthClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/content/JsonValues.h"
#include "engine/math/NumberText.h"

namespace engine {
namespace {

using nlohmann::json;
using Errors = std::vector<std::pair<std::string, std::string>>;

constexpr double kTwoPi = 6.283185307179586;
constexpr float kMaxDuration = 10.0f;  // seconds
constexpr size_t kMaxLayers = 16;      // each part costs up to kMaxDuration of synthesis at load

// In the order of SynthWave: ParsePart casts the index found here to the enum, so both lists must
// change together.
const char* const kWaveNames[] = {"sine", "square", "triangle", "saw", "noise"};

// Writes `out` only when the value passes, so a rejected one leaves the field's default for the
// checks that follow.
bool Number(const json& j, const std::string& where, float lo, float hi, float& out, Errors& errors) {
    if (!j.is_number()) {
        errors.emplace_back(where, "expected a number");
        return false;
    }
    const double v = j.get<double>();
    // Written as a negated range test so that NaN fails it too.
    if (!(v >= lo && v <= hi)) {
        errors.emplace_back(where, "must be from " + FloatText(lo) + " to " + FloatText(hi).str());
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

void ParseEnvelope(const json& j, const std::string& where, SynthEnvelope& e, Errors& errors) {
    if (!j.is_object()) {
        errors.emplace_back(where, "expected an object");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string w = where + "/" + it.key();
        if (it.key() == "attack") Number(*it, w, 0.0f, kMaxDuration, e.attack, errors);
        else if (it.key() == "decay") Number(*it, w, 0.0f, kMaxDuration, e.decay, errors);
        else if (it.key() == "sustain") Number(*it, w, 0.0f, 1.0f, e.sustain, errors);
        else if (it.key() == "release") Number(*it, w, 0.0f, kMaxDuration, e.release, errors);
        else errors.emplace_back(w, "unknown key");
    }
}

// Reads the part keys of `j`; other keys are left to the caller (`extra` says which).
void ParsePart(const json& j, const std::string& where, bool allowStart, const std::vector<std::string>& extra,
               SynthPart& p, Errors& errors) {
    bool hasDuration = false, hasWave = false, hasEnvelope = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const std::string w = where + "/" + k;
        if (std::find(extra.begin(), extra.end(), k) != extra.end()) continue;
        if (k == "wave") {
            // Set even if the value turns out wrong, so a bad wave is reported once and not also
            // as missing.
            hasWave = true;
            const auto* names = std::begin(kWaveNames);
            const auto found = it->is_string() ? std::find(names, std::end(kWaveNames), it->get<std::string>()) : std::end(kWaveNames);
            if (found == std::end(kWaveNames)) errors.emplace_back(w, "expected one of sine, square, triangle, saw, noise");
            else p.wave = static_cast<SynthWave>(found - names);
        } else if (k == "frequency") {
            Number(*it, w, 20.0f, 20000.0f, p.frequency, errors);
        } else if (k == "endFrequency") {
            Number(*it, w, 20.0f, 20000.0f, p.endFrequency, errors);
        } else if (k == "duration") {
            hasDuration = true;
            Number(*it, w, 0.005f, kMaxDuration, p.duration, errors);
        } else if (k == "volume") {
            Number(*it, w, 0.0f, 1.0f, p.volume, errors);
        } else if (k == "cutoff") {
            Number(*it, w, 20.0f, 20000.0f, p.cutoff, errors);
        } else if (k == "seed") {
            // Negative and fractional numbers are not unsigned in the parsed JSON, so this one
            // test refuses them along with values beyond 32 bits.
            if (!it->is_number_unsigned() || it->get<uint64_t>() > 0xFFFFFFFFull) errors.emplace_back(w, "expected a whole number from 0");
            else p.seed = static_cast<uint32_t>(it->get<uint64_t>());
        } else if (k == "start" && allowStart) {
            Number(*it, w, 0.0f, kMaxDuration, p.start, errors);
        } else if (k == "envelope") {
            hasEnvelope = true;
            ParseEnvelope(*it, w, p.envelope, errors);
        } else {
            errors.emplace_back(w, "unknown key");
        }
    }
    if (!hasWave) errors.emplace_back(where + "/wave", "every part names its wave");
    if (!hasDuration) errors.emplace_back(where + "/duration", "every part gives its duration");
    const SynthEnvelope& e = p.envelope;
    if (hasEnvelope) {
        // Keys left out of a given envelope keep their defaults and still count: an attack of 0.09
        // in a part of 0.1 seconds fails, as the default release of 0.02 brings the sum to 0.11.
        // The small margin absorbs float rounding.
        if (e.attack + e.decay + e.release > p.duration + 1e-6f)
            errors.emplace_back(where + "/envelope", "attack, decay and release are longer than the duration");
    } else {
        // The default ramps fit any duration.
        p.envelope.attack = std::min(p.envelope.attack, p.duration / 4.0f);
        // A part of 0.01 seconds gets 0.0025 for each ramp, in place of 0.005 and 0.02, leaving
        // half of it at full level.
        p.envelope.release = std::min(p.envelope.release, p.duration / 4.0f);
    }
    if (p.start + p.duration > kMaxDuration) errors.emplace_back(where, "the part ends after 10 seconds");
}

// A small generator of its own, so a sound never moves the game's random numbers.
uint32_t XorShift(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Adds one part to `out`, which must already have its full length. Each sample is the raw wave,
// then the low-pass, then volume and envelope, so the filter works on the wave at full strength.
void Render(const SynthPart& p, int rate, std::vector<float>& out) {
    const size_t first = static_cast<size_t>(std::lround(p.start * rate));
    const size_t count = static_cast<size_t>(std::lround(p.duration * rate));
    const double f0 = p.frequency;
    const double f1 = p.endFrequency > 0.0f ? p.endFrequency : p.frequency;
    // The share of the gap to the new sample that the filter closes each step: a cutoff of 1000 Hz
    // at a rate of 22050 gives about 0.25. Without a cutoff it is 1, which passes samples
    // unchanged.
    const double alpha = p.cutoff > 0.0f ? 1.0 - std::exp(-kTwoPi * p.cutoff / rate) : 1.0;
    uint32_t state = p.seed != 0 ? p.seed : 0x9E3779B9u;
    double phase = 0.0;  // cycles
    double filtered = 0.0;
    // Start and length are rounded apart from their sum, so a part can reach one sample past the
    // end: 10.5 and 40.5 samples become 11 and 41, while the buffer gets 51.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Equal times give equal ratios: from 880 to 220 Hz, the halfway point is 440. Both ends
        // must be above 0.
        const double f = f0 * std::pow(f1 / f0, t / p.duration);
        double v = 0.0;
        const double ph = phase - std::floor(phase);
        switch (p.wave) {
            case SynthWave::Sine: v = std::sin(kTwoPi * ph); break;
            case SynthWave::Square: v = ph < 0.5 ? 1.0 : -1.0; break;
            case SynthWave::Triangle: v = ph < 0.5 ? 4.0 * ph - 1.0 : 3.0 - 4.0 * ph; break;
            case SynthWave::Saw: v = 2.0 * ph - 1.0; break;
            // Maps the whole 32-bit range onto -1 to 1.
            case SynthWave::Noise: v = static_cast<double>(XorShift(state)) / 2147483647.5 - 1.0; break;
        }
        // Summing the phase step by step keeps the wave unbroken while the frequency changes;
        // computing it as f * t would bend the sweep.
        phase += f / rate;
        filtered += alpha * (v - filtered);
        out[first + i] += static_cast<float>(filtered * p.volume * EnvelopeLevel(p.envelope, static_cast<float>(t), p.duration));
    }
}

const bool kLoader = RegisterAssetLoader("SynthClip", [](const AssetSource& src, AssetLoadContext& ctx) {
    SynthDescription d;
    Errors errors;
    ParseSynth(*src.json, d, errors);
    // A mistake about the whole document has an empty path, shown as "/".
    for (const auto& [where, reason] : errors) ctx.Error(where.empty() ? "/" : where, reason);
    if (!errors.empty()) return std::unique_ptr<Asset>();
    return std::unique_ptr<Asset>(std::make_unique<AudioClip>(Synthesize(d), 1, d.sampleRate));
});

}  // namespace

// With attack 0.1, decay 0.1, sustain 0.5 and release 0.2 over 1 second, the level is 0.5 at 0.05,
// 0.75 at 0.15, holds 0.5 until 0.8 and is 0.25 at 0.9. Stages of zero length are skipped by the
// comparisons, so none divides by zero.
float EnvelopeLevel(const SynthEnvelope& e, float t, float duration) {
    if (t < 0.0f || t >= duration) return 0.0f;
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0f + (e.sustain - 1.0f) * (t / e.decay);
    const float untilRelease = duration - e.attack - e.decay - e.release;
    t -= e.decay;
    if (t < untilRelease || e.release <= 0.0f) return e.sustain;
    return e.sustain * std::max(0.0f, 1.0f - (t - untilRelease) / e.release);
}

bool ParseSynth(const json& j, SynthDescription& out, Errors& errors) {
    // The list may already hold errors from elsewhere; only those added here decide the result.
    const size_t before = errors.size();
    out = SynthDescription{};
    if (!j.is_object()) {
        errors.emplace_back("", "expected an object");
        return false;
    }
    if (j.contains("sampleRate")) {
        const json& r = j["sampleRate"];
        int rate = 0;
        if (!IntOf(r, rate) || rate < 8000 || rate > 48000)
            errors.emplace_back("/sampleRate", "expected a whole number from 8000 to 48000");
        else out.sampleRate = rate;
    }
    if (j.contains("layers")) {
        // With layers, part keys at the top would have no effect, so they are reported rather than
        // ignored.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "type" && it.key() != "sampleRate" && it.key() != "layers")
                errors.emplace_back("/" + it.key(), "a sound with layers describes its parts in them");
        const json& layers = j["layers"];
        if (!layers.is_array() || layers.empty() || layers.size() > kMaxLayers) {
            errors.emplace_back("/layers", "expected a list of 1 to " + std::to_string(kMaxLayers) + " parts");
        } else {
            for (size_t i = 0; i < layers.size(); ++i) {
                const std::string where = "/layers[" + std::to_string(i) + "]";
                if (!layers[i].is_object()) {
                    errors.emplace_back(where, "expected an object");
                    continue;
                }
                SynthPart p;
                ParsePart(layers[i], where, true, {}, p, errors);
                // Stored even when it has mistakes, so `out` is fit for Synthesize only when the
                // result is true.
                out.parts.push_back(p);
            }
        }
    } else {
        SynthPart p;
        ParsePart(j, "", false, {"type", "sampleRate"}, p, errors);
        out.parts.push_back(p);
    }
    return errors.size() == before;
}

std::vector<float> Synthesize(const SynthDescription& d) {
    float end = 0.0f;
    for (const SynthPart& p : d.parts) end = std::max(end, p.start + p.duration);
    std::vector<float> out(static_cast<size_t>(std::lround(end * d.sampleRate)), 0.0f);
    for (const SynthPart& p : d.parts) Render(p, d.sampleRate, out);
    // Clamped after all parts are added, so overlapping parts can cancel first; two peaks of 0.8
    // together make 1.6 and are cut to 1.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace engine

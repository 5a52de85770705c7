/*
 * Turns the bytes of a WAV file into a clip of float samples and registers that decoding with the
 * asset loaders. Chunk sizes are checked first, then SDL parses the file and converts its format,
 * and last the samples are checked and clamped. A failure at any of these stages leaves a reason
 * and a null clip, which the loader reports as an asset error. Playing voices point at a clip's
 * samples, so a clip stops its voices when it is destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/content/AssetLoaders.h"
#include "engine/core/Reflection.h"

namespace engine {

AudioClip::AudioClip(std::vector<float> interleaved, int channels, int frequency)
    : data_(std::move(interleaved)), channels_(channels), frequency_(frequency) {
    // Counts whole frames only: 7 stereo values make 3 frames, and the odd value at the end is not
    // played. Zero channels give no frames instead of a division by zero.
    frames_ = channels_ > 0 ? static_cast<int>(data_.size() / static_cast<size_t>(channels_)) : 0;
}

AudioClip::~AudioClip() {
    // Nothing may go on reading these samples.
    if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().StopClip(*this);
}

float AudioClip::length() const {
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f;
}

namespace {

// SDL allocates what a chunk's header claims before it reads the chunk, so a claim past the
// end of the file is refused before SDL sees it. Returns the reason, or "" when all fit.
std::string ChunkPastTheEnd(const std::string& bytes) {
    // The RIFF header takes 12 bytes: the tag, a size that is not checked here, and the form type.
    // The first chunk follows it.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return "not a RIFF WAVE file";
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        uint32_t size = 0;
        // Chunk sizes are stored low byte first, so the bytes are gathered from the last to the
        // first. The cast to unsigned keeps bytes above 127 from spreading their sign.
        for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(bytes[pos + 4 + static_cast<size_t>(i)]);
        // The loop condition leaves at least 8 bytes from pos, so the subtraction cannot wrap. In
        // a 100-byte file a chunk at byte 36 may claim up to 56.
        if (size > bytes.size() - pos - 8) {
            std::string id = bytes.substr(pos, 4);
            const bool printable = std::all_of(id.begin(), id.end(), [](char c) { return c >= ' ' && c <= '~'; });
            return "the " + (printable ? "\"" + id + "\" chunk" : std::string("chunk at byte ") + std::to_string(pos)) +
                   " claims " + std::to_string(size) + " bytes, more than the file holds";
        }
        // Chunks start on even offsets: one of 5 bytes takes 8 + 5 + 1 = 14. If the last pad byte
        // is absent, pos passes the end and the loop stops.
        pos += 8 + size + (size & 1u);
    }
    return {};
}

}  // namespace

std::unique_ptr<AudioClip> DecodeWav(const std::string& bytes, std::string& reason) {
    if (std::string bad = ChunkPastTheEnd(bytes); !bad.empty()) {
        reason = "not a readable WAV file (" + bad + ")";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        reason = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too, so no path here closes it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        reason = std::string("not a readable WAV file (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The buffer is SDL's to free from here on, so later failures set the reason and fall through
    // to the one SDL_FreeWAV instead of returning.
    std::unique_ptr<AudioClip> clip;
    if (spec.channels != 1 && spec.channels != 2) {
        reason = "only mono and stereo sounds are supported";
    } else if (spec.freq < 4000 || spec.freq > 192000) {
        reason = "sample rate " + std::to_string(spec.freq) + " is out of range";
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
            reason = std::string("cannot convert the samples (") + SDL_GetError() + ")";
        } else {
            // SDL converts in place and the samples may grow on the way, so the buffer has
            // len_mult times the input's size.
            std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
            SDL_memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
                reason = std::string("cannot convert the samples (") + SDL_GetError() + ")";
            } else {
                // When the file already holds floats of this layout no conversion runs and len_cvt
                // is not used; the input length stands.
                const size_t bytesOut = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
                std::vector<float> samples(bytesOut / sizeof(float));
                SDL_memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
                // Float files may go past full scale; the mixer expects [-1, 1] and real numbers.
                const auto bad = std::find_if(samples.begin(), samples.end(), [](float v) { return !std::isfinite(v); });
                // The search for bad values has to come before this: clamping turns an infinity
                // into 1 or -1 and would hide it.
                for (float& v : samples) v = std::clamp(v, -1.0f, 1.0f);
                if (samples.size() < static_cast<size_t>(spec.channels)) reason = "the file holds no samples";
                else if (bad != samples.end())
                    reason = "sample " + std::to_string(bad - samples.begin()) + " is not a number";
                else clip = std::make_unique<AudioClip>(std::move(samples), spec.channels, spec.freq);
            }
        }
    }
    SDL_FreeWAV(buffer);
    return clip;
}

namespace {

// Registration happens as the constant is initialized. On failure the null clip is passed on as a
// null asset, after the reason is logged to the context.
const bool kWavLoader = RegisterAssetLoader(".wav", [](const AssetSource& src, AssetLoadContext& ctx) {
    std::string reason;
    std::unique_ptr<AudioClip> clip = DecodeWav(*src.bytes, reason);
    if (!clip) ctx.Error("/", reason);
    return std::unique_ptr<Asset>(std::move(clip));
});

// Registers the type name only to answer it with an error that tells the content's author which
// forms a sound can take.
const bool kNoPlainClips = RegisterAssetLoader("AudioClip", [](const AssetSource&, AssetLoadContext& ctx) {
    ctx.Error("/", "a sound is a .wav file or a \"SynthClip\" description");
    return std::unique_ptr<Asset>();
});

}  // namespace
}  // namespace engine

COURIER_TYPE(engine::AudioClip)

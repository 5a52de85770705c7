// WAV files on arbitrary bytes: a file decodes to a clip the mixer can play, or is refused
// with a reason, never crashes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const std::unique_ptr<engine::AudioClip> clip = engine::DecodeWav(bytes, reason);
    if (!clip) {
        if (reason.empty()) std::abort();
        return 0;
    }
    if (clip->channels() != 1 && clip->channels() != 2) std::abort();
    if (clip->samples() <= 0 || clip->data().size() < static_cast<size_t>(clip->samples() * clip->channels()))
        std::abort();
    if (clip->frequency() < 4000 || clip->frequency() > 192000) std::abort();
    for (float v : clip->data())
        if (!(v >= -1.0f && v <= 1.0f)) std::abort();  // what AudioClip promises the mixer
    return 0;
}

/*
 * Checks sound clips from their two sources, JSON descriptions that are synthesised and WAV bytes
 * that are decoded, first directly and then through the engine's content. Descriptions go through
 * Parse and Synthesize into an AudioClip, while the WAV tests build their files in memory.
 * WavFloat and the oversized chunk test patch the header that Wav16 writes, so they depend on its
 * fixed byte offsets. Bad input is judged by the place and reason reported, not only by the
 * failure. The broken content files are written to a temporary folder before the engine is started
 * on it.
 */
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "../render/TempContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthClip.h"
#include "engine/content/Content.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::AudioClip;
using nlohmann::json;

// For descriptions that must be valid. ASSERT cannot be used in a function that returns a value,
// so after a failure the description is returned as it stands and the test goes on.
engine::SynthDescription Parse(const char* text) {
    engine::SynthDescription d;
    std::vector<std::pair<std::string, std::string>> errors;
    EXPECT_TRUE(engine::ParseSynth(json::parse(text), d, errors)) << text;
    return d;
}

TEST(SynthClipTest, AClipIsAsLongAsItsLongestPart) {
    struct Case {
        const char* text;
        float length;
    };
    // In the layered case the parts end at 0.1, 0.25 + 0.3 = 0.55 and 0.1 + 0.1 = 0.2. The longest
    // is in the middle, so taking the last part or adding up the durations would give a wrong
    // length.
    const Case cases[] = {
        {R"({"wave": "sine", "frequency": 440, "duration": 0.2})", 0.2f},
        {R"({"sampleRate": 8000, "wave": "noise", "duration": 0.05})", 0.05f},
        {R"({"layers": [{"wave": "sine", "duration": 0.1}, {"wave": "saw", "start": 0.25, "duration": 0.3},
                        {"wave": "square", "start": 0.1, "duration": 0.1}]})", 0.55f},
    };
    for (const Case& c : cases) {
        const engine::SynthDescription d = Parse(c.text);
        const AudioClip clip(engine::Synthesize(d), 1, d.sampleRate);
        // A clip holds whole samples, so its length may differ from the description by up to one
        // sample.
        EXPECT_NEAR(clip.length(), c.length, 1.0f / d.sampleRate) << c.text;
        EXPECT_EQ(clip.frequency(), d.sampleRate);
        EXPECT_EQ(clip.channels(), 1);
    }
}

TEST(SynthClipTest, ATonePlaysItsFrequencyInsideItsEnvelope) {
    const engine::SynthDescription d = Parse(R"({"wave": "sine", "frequency": 441, "duration": 0.5, "volume": 0.5,
        "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.1}})");
    const std::vector<float> s = engine::Synthesize(d);
    int crossings = 0;
    // Counts changes of sign between neighbours. Zero counts as positive, so the silent first
    // sample adds no crossing before the wave rises.
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
    EXPECT_NEAR(crossings, 2 * 441 / 2, 2) << "two zero crossings per cycle for half a second";
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // The envelope reaches 1 at the end of the attack, so the loudest sample shows the volume of
    // 0.5 itself.
    EXPECT_NEAR(peak, 0.5f, 0.01f);

    // A description without layers is held as a single part.
    const engine::SynthEnvelope& e = d.parts[0].envelope;
    struct Point {
        float t, level;
    };
    // Levels leave the volume out. Half the attack gives 0.5, half the decay from 1 to 0.5 gives
    // 0.75, and the sustain holds 0.5 until the release starts at 0.4. Half way through the
    // release, at 0.45, it is 0.25.
    for (const Point p : {Point{0.0f, 0.0f}, Point{0.05f, 0.5f}, Point{0.1f, 1.0f}, Point{0.15f, 0.75f},
                          Point{0.3f, 0.5f}, Point{0.45f, 0.25f}, Point{0.5f, 0.0f}})
        EXPECT_NEAR(engine::EnvelopeLevel(e, p.t, 0.5f), p.level, 1e-4f) << "at " << p.t;
}

TEST(SynthClipTest, MistakesInADescriptionSayWhereTheyAre) {
    struct Case {
        const char* text;
        const char* where;
        const char* reason;
    };
    // Each limit is passed by a little where it can be: attack and release add up to 0.11 in a
    // sound of 0.1, and the long list has 17 parts. 4294975296 is 2^32 + 8000, which looks like a
    // valid rate if it is cut to 32 bits.
    const Case cases[] = {
        {R"({"frequency": 440, "duration": 0.1})", "/wave", "every part names its wave"},
        {R"({"wave": "sine"})", "/duration", "every part gives its duration"},
        {R"({"wave": "hum", "duration": 0.1})", "/wave", "expected one of sine, square, triangle, saw, noise"},
        {R"({"wave": "sine", "duration": 0.1, "volume": 2})", "/volume", "must be from 0 to 1"},
        {R"({"wave": "sine", "duration": 0.1, "pitch": 2})", "/pitch", "unknown key"},
        {R"({"wave": "sine", "duration": 0.1, "envelope": {"attack": 0.05, "release": 0.06}})", "/envelope",
         "attack, decay and release are longer than the duration"},
        {R"({"layers": [{"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1, "envelope": {"hold": 1}}]})",
         "/layers[1]/envelope/hold", "unknown key"},
        {R"({"wave": "sine", "duration": 0.1, "layers": [{"wave": "sine", "duration": 0.1}]})", "/wave",
         "a sound with layers describes its parts in them"},
        {R"({"sampleRate": 100, "wave": "sine", "duration": 0.1})", "/sampleRate", "expected a whole number from 8000 to 48000"},
        {R"({"sampleRate": 4294975296, "wave": "sine", "duration": 0.1})", "/sampleRate",
         "expected a whole number from 8000 to 48000"},  // once wrapped round to 8000
        // Each part is synthesised at load, so a long list would take minutes.
        {R"({"layers": [{"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1},
                        {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1},
                        {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1},
                        {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1},
                        {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1},
                        {"wave": "sine", "duration": 0.1}, {"wave": "sine", "duration": 0.1}]})",
         "/layers", "expected a list of 1 to 16 parts"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an error from an earlier description cannot satisfy a later one.
        engine::SynthDescription d;
        std::vector<std::pair<std::string, std::string>> errors;
        EXPECT_FALSE(engine::ParseSynth(json::parse(c.text), d, errors)) << c.text;
        const std::pair<std::string, std::string> expected{c.where, c.reason};
        // Looks for the expected pair anywhere in the list, so a description may report other
        // mistakes as well.
        EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end()) << c.text;
    }
}

// A RIFF WAV file of 16-bit samples.
std::string Wav16(int channels, int rate, const std::vector<int16_t>& samples) {
    // Writes a header of 44 bytes followed by the samples, with the size of the data chunk at
    // offset 40.
    std::string out;
    // Appends the number's bytes as they lie in memory. WAV is little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field: 44 + dataBytes - 8.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    // Format 1 is integer PCM. WavFloat later overwrites this field.
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame over all channels. Stereo at 11025 Hz gives 44100 and
    // 4.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    out.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return out;
}

TEST(WavTest, AWavFileBecomesFloatSamplesAtItsOwnRate) {
    std::string reason;
    // Left and right alternate, so six values are three frames.
    const std::vector<int16_t> stereo{16384, -16384, 32767, 0, -32768, 8192};
    auto clip = engine::DecodeWav(Wav16(2, 11025, stereo), reason);
    ASSERT_TRUE(clip) << reason;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 11025);
    // Counts frames for one channel, while data() below holds the values of both channels.
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_NEAR(clip->length(), 3.0f / 11025.0f, 1e-7f);
    ASSERT_EQ(clip->data().size(), 6u);
    // 16-bit values are scaled by 32768: 16384 becomes 0.5 and -32768 becomes exactly -1.
    EXPECT_NEAR(clip->data()[0], 0.5f, 1e-4f);
    EXPECT_NEAR(clip->data()[1], -0.5f, 1e-4f);
    EXPECT_NEAR(clip->data()[4], -1.0f, 1e-4f);

    EXPECT_FALSE(engine::DecodeWav("RIFF....not a wave at all", reason));
    // rfind from position 0 matches only at the start, so the reason must begin with these words
    // and may go on with details.
    EXPECT_EQ(reason.rfind("not a readable WAV file", 0), 0u) << reason;
}

// A RIFF WAV file of 32-bit float samples, mono.
std::string WavFloat(const std::vector<float>& samples) {
    // Starts from a file without samples, so the string is just the 44-byte header. The fields
    // that differ for floats are overwritten in place before the samples are added.
    std::string out = Wav16(1, 8000, {});
    // Format 3 is IEEE float. One mono frame is a single 4-byte value, hence the block of 4 and
    // the 8000 * 4 bytes per second.
    const uint16_t floatFormat = 3, bits = 32, block = 4;
    const uint32_t rateBytes = 8000 * 4, dataBytes = static_cast<uint32_t>(samples.size() * 4), riff = 36 + dataBytes;
    std::memcpy(&out[4], &riff, 4);
    std::memcpy(&out[20], &floatFormat, 2);
    std::memcpy(&out[28], &rateBytes, 4);
    std::memcpy(&out[32], &block, 2);
    std::memcpy(&out[34], &bits, 2);
    std::memcpy(&out[40], &dataBytes, 4);
    out.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return out;
}

TEST(WavTest, FloatSamplesPastFullScaleAreClampedAndOnesThatAreNoNumbersRefused) {
    std::string reason;
    auto clip = engine::DecodeWav(WavFloat({0.5f, 1.5f, -2.0f}), reason);
    ASSERT_TRUE(clip) << reason;
    // Values inside the range must come through unchanged. All three are exact in binary, so the
    // comparison needs no tolerance.
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, 1.0f, -1.0f}));
    EXPECT_FALSE(engine::DecodeWav(WavFloat({0.5f, std::nanf(""), 0.0f}), reason));
    // Samples are counted from 0, so the second value is sample 1.
    EXPECT_NE(reason.find("sample 1 is not a number"), std::string::npos) << reason;
}

TEST(WavTest, AChunkThatClaimsMoreThanTheFileHoldsIsRefusedBeforeAnythingIsAllocated) {
    std::string wav = Wav16(2, 22050, {1, 2, 3, 4});
    // The size is a multiple of the 4-byte stereo frame, so it is wrong only in being larger than
    // the file.
    const uint32_t huge = 0xF8000100u;  // almost 4 GiB of samples in a file of 52 bytes
    std::memcpy(&wav[40], &huge, 4);
    std::string reason;
    EXPECT_FALSE(engine::DecodeWav(wav, reason));
    EXPECT_NE(reason.find("the \"data\" chunk claims 4160749824 bytes, more than the file holds"), std::string::npos) << reason;
}

class SoundContentTest : public SceneFixture {};

TEST_F(SoundContentTest, TheGamesSoundsLoadAndAreAudible) {
    for (const char* name : {"Footstep01", "Footstep02", "Landing", "FallDamage", "PackageCollect", "PackageDelivered",
                             "UiClick", "UiReject"}) {
        const std::string path = std::string("assets/sounds/") + name + ".json";
        // The clip is not freed here: the pointer is only borrowed from the content.
        const AudioClip* clip = engine().content().Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length(), 0.02f) << path;
        EXPECT_LT(clip->length(), 1.0f) << path;
        // The peak over the whole clip tells a silent sound from an audible one, and must stay
        // within full scale.
        float peak = 0.0f;
        for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << path;
        EXPECT_LE(peak, 1.0f) << path;
    }
}

TEST_F(SoundContentTest, ABrokenSoundFileIsALoadErrorWithTheFileAndPlace) {
    TempContent content("sounds");
    // 20 s is twice the longest duration allowed. The other two files fail differently: one is cut
    // off after its first tag, the other has a type that does not describe a sound.
    content.Write("assets/sounds/Bad.json", R"({"type": "SynthClip", "wave": "sine", "duration": 20})");
    content.Write("assets/sounds/Broken.wav", "RIFF");
    content.Write("assets/sounds/Plain.json", R"({"type": "AudioClip"})");
    StartEngine(content.dir());
    const engine::LoadErrors errors = engine().content().ValidateAll();
    // Exactly one error for each file: one bad file must neither hide the others nor be reported
    // twice.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "assets/sounds/Bad.json: /duration: must be from 0.005 to 10"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "assets/sounds/Plain.json: /: a sound is a .wav file or a \"SynthClip\" description"),
              errors.end());
    // Only the start is compared, since details of what the decoder found may follow. The other
    // two messages are matched in full.
    const bool wav = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.rfind("assets/sounds/Broken.wav: /: not a readable WAV file", 0) == 0;
    });
    EXPECT_TRUE(wav);
}

}  // namespace
}  // namespace courier::test

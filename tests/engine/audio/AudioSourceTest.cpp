/*
 * Checks sound playback through what can be observed: the record of plays, the number of voices in
 * the mixer and the level of a rendered frame. Most cases load a small scene, start its sources
 * and move time on with Step, so clip lengths and step sizes are chosen to land just before or at
 * a sound's end. Clips hold one constant sample value, which makes the rendered level a plain sum
 * of gains times that value. The last case needs no engine: it gives a mixer to an SDL device and
 * waits on the real clock.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/content/Content.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::AudioClip;
using engine::AudioKind;
using engine::AudioSource;
using engine::AudioSystem;
using engine::SoundManager;

// A clip of `seconds` at 1000 frames per second, every sample `level`.
AudioClip Flat(float seconds, float level = 1.0f) {
    // The added 0.5 makes the cast round instead of cut off, so a product that lands just under
    // 100 still gives 100 frames for 0.1 s. With one channel, samples and frames are the same
    // count.
    return AudioClip(std::vector<float>(static_cast<size_t>(seconds * 1000.0f + 0.5f), level), 1, 1000);
}

class AudioSourceTest : public SceneFixture {
protected:
    // Calls engine() first and drops its result, because Current() is dereferenced with no null
    // check and needs an engine behind it.
    AudioSystem& audio() {
        engine();
        return *AudioSystem::Current();
    }
    // The left channel of one rendered frame: the sum of what every voice adds.
    float RenderedLevel() {
        // Two floats for one frame, a left and a right sample.
        float out[2];
        audio().mixer().Render(out, 1);
        return out[0];
    }
};

TEST_F(AudioSourceTest, SourcesThatPlayOnAwakeStartWhenTheirObjectComesAlive) {
    LoadScene(R"({"objects": [
        {"name": "Click", "components": [{"type": "AudioSource", "clip": "assets/sounds/UiClick.json", "volume": 0.8}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "assets/sounds/Landing.json", "kind": "Music",
                                          "loop": true}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "assets/sounds/UiClick.json", "playOnAwake": false}]},
        {"name": "Later", "active": false, "components": [{"type": "AudioSource", "clip": "assets/sounds/Landing.json"}]}]})");
    EXPECT_TRUE(audio().silent()) << "tests run headless";
    // This is a live view of the record, not a snapshot: the third play below shows up through the
    // same reference.
    const auto& plays = audio().plays();
    // Two of the four sources count: Quiet opts out of playing on awake, and Later sits on an
    // inactive object.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clipPath, "assets/sounds/UiClick.json");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_EQ(plays[0].kind, AudioKind::Effect);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_EQ(plays[1].clipPath, "assets/sounds/Landing.json");
    EXPECT_EQ(plays[1].kind, AudioKind::Music);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_FALSE(Get<AudioSource>("/Quiet").isPlaying());

    // Three frames go by first, so the recorded frame 3 proves that the sound began at activation
    // and not at the load.
    Step(3);
    Find("/Later").SetActive(true);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].frame, 3);
    EXPECT_TRUE(Get<AudioSource>("/Later").isPlaying());
}

TEST_F(AudioSourceTest, TheSilentDeviceLetsEachSoundPlayForItsLength) {
    LoadScene(R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})");
    AudioSource& src = Get<AudioSource>("/S");
    AudioClip clip = Flat(0.1f);
    src.clip = engine::Ref<AudioClip>(clip);
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    Step(4, 0.02f);  // 0.08 s
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.08f, 1e-4f);
    // The fifth step brings the total to 5 * 0.02 = 0.1 s, exactly the clip's length, and reaching
    // the end already counts as finished.
    Step(1, 0.02f);
    EXPECT_FALSE(src.isPlaying()) << "0.1 s have passed";

    // Twice the pitch ends in half the time; a loop goes on; Play starts from the start.
    src.pitch = 2.0f;
    src.Play();
    // At pitch 2, two steps cover 0.04 * 2 = 0.08 s of the clip; the third brings it to 0.12 s,
    // past the end at 0.1 s.
    Step(2, 0.02f);
    EXPECT_TRUE(src.isPlaying());
    Step(1, 0.02f);
    EXPECT_FALSE(src.isPlaying());
    src.pitch = 1.0f;
    src.loop = true;
    src.Play();
    // 12 * 0.02 = 0.24 s, which is two full rounds of the 0.1 s clip and 0.04 s into the third.
    Step(12, 0.02f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.04f, 1e-4f);
    src.Play();
    EXPECT_EQ(src.time(), 0.0f);

    // A pause holds the place; stopping ends it.
    Step(2, 0.02f);
    // Two steps after the restart the place is 0.04 s. A paused source reports that it isn't
    // playing, just as a stopped one does, but UnPause finds the place again.
    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    Step(5, 0.02f);
    src.UnPause();
    EXPECT_NEAR(src.time(), 0.04f, 1e-4f);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(audio().mixer().activeVoices(), 0);
}

TEST_F(AudioSourceTest, OneShotsAndSoundsAtAPointAreTrackedWithWhereTheySounded) {
    LoadScene(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "S", "position": [1, 0, 0], "components": [{"type": "AudioSource", "playOnAwake": false, "volume": 0.5}]}]})");
    AudioSource& src = Get<AudioSource>("/S");
    AudioClip shot = Flat(0.05f);
    // One frame passes before the plays, which is why they are recorded with frame 1.
    Step();
    src.PlayOneShot(shot, 0.6f);
    src.PlayOneShot(shot);
    AudioSource::PlayClipAtPoint(shot, {0, 0, 4}, 0.5f);    // 4 units from the camera
    AudioSource::PlayClipAtPoint(shot, {0.5f, 0, 0}, 0.5f);  // within a unit
    const auto& plays = audio().plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(plays[0].atPoint);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f) << "the source's volume times the scale";
    EXPECT_EQ(plays[0].position, glm::vec3(1, 0, 0));
    EXPECT_EQ(plays[0].frame, 1);
    EXPECT_TRUE(plays[2].atPoint);
    EXPECT_EQ(plays[2].position, glm::vec3(0, 0, 4));
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    // The distance changes only the gain, 0.5 / 4 = 0.125, while the recorded volume stays 0.5. At
    // half a unit the same formula would double the sound, so within one unit the gain stays at
    // the volume.
    EXPECT_FLOAT_EQ(plays[2].gain, 0.5f / 4.0f) << "fades as 1 / distance";
    EXPECT_FLOAT_EQ(plays[3].gain, 0.5f);
    EXPECT_EQ(audio().CountPlays(shot), 4);
    EXPECT_TRUE(src.isPlaying()) << "its one-shots play";
    // 2 * 0.03 = 0.06 s outlasts the 0.05 s clip, so all four voices end, those at a point
    // included.
    Step(2, 0.03f);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(audio().mixer().activeVoices(), 0);
}

TEST_F(AudioSourceTest, TheSoundManagersVolumesReachEverySourceOfTheirKind) {
    LoadScene(R"({"objects": [
        {"name": "Settings", "components": [{"type": "SoundManager"}]},
        {"name": "Fx", "components": [{"type": "AudioSource", "playOnAwake": false, "volume": 0.8, "loop": true}]},
        {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false, "kind": "Music", "loop": true}]}]})");
    AudioClip half = Flat(1.0f, 0.5f);
    Get<AudioSource>("/Fx").clip = engine::Ref<AudioClip>(half);
    Get<AudioSource>("/Music").clip = engine::Ref<AudioClip>(half);
    // Settings screens reach the volumes through a sound manager in the scene.
    const engine::Ref<SoundManager> manager(Get<SoundManager>("/Settings"));
    // The setters work through an instance here and through the class name below; both change the
    // same shared volumes.
    manager->SetEffectsVolume(0.5f);
    manager->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(SoundManager::effectsVolume(), 0.5f);
    Get<AudioSource>("/Fx").Play();
    Get<AudioSource>("/Music").Play();
    // Gain is the source's volume times the volume of its kind: 0.8 * 0.5 = 0.4 for the effect, 1
    // * 0.25 for the music.
    EXPECT_FLOAT_EQ(audio().plays()[0].gain, 0.4f);
    EXPECT_FLOAT_EQ(audio().plays()[1].gain, 0.25f);
    EXPECT_FLOAT_EQ(RenderedLevel(), 0.5f * (0.4f + 0.25f));

    // Changes reach sounds that already play at the end of the frame.
    SoundManager::SetMusicVolume(1.0000001f);  // a stored "10" is a hair above 1
    Get<AudioSource>("/Fx").volume = 0.2f;
    // The frame has to end before the new volumes are heard: the effect's gain becomes 0.2 * 0.5 =
    // 0.1 and the music's about 1, so the level is 0.5 * 1.1 = 0.55.
    Step();
    EXPECT_FLOAT_EQ(RenderedLevel(), 0.5f * (0.2f * 0.5f + 1.0f));
    SoundManager::SetEffectsVolume(1.4901161e-08f);  // a stored "0"
    SoundManager::SetMusicVolume(0.0f);
    Step();
    // The stored "0" isn't exactly zero, so the effect may still add about 1.5e-9, well inside the
    // tolerance.
    EXPECT_NEAR(RenderedLevel(), 0.0f, 1e-7f);
    EXPECT_TRUE(Get<AudioSource>("/Music").isPlaying()) << "silent, still playing";
}

TEST_F(AudioSourceTest, SoundsStopWithTheirSourceOrTheirClip) {
    LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]},
        {"name": "B", "components": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]}]})");
    // Both sources share one looping clip, so the drop from two voices to one shows that a
    // source's end stops its own voice and not the clip's other one.
    AudioClip one = Flat(1.0f);
    Get<AudioSource>("/A").clip = engine::Ref<AudioClip>(one);
    Get<AudioSource>("/B").clip = engine::Ref<AudioClip>(one);
    Get<AudioSource>("/A").Play();
    Get<AudioSource>("/B").Play();
    Find("/A").SetActive(false);
    EXPECT_EQ(audio().mixer().activeVoices(), 1);
    // Unlike SetActive(false), which is checked at once, Destroy is given a Step to take effect
    // before the voices are counted.
    engine::Object::Destroy(Find("/B"));
    Step();
    EXPECT_EQ(audio().mixer().activeVoices(), 0);

    // A disabled source refuses to play.
    Get<AudioSource>("/A").Play();
    EXPECT_EQ(CountLogContaining("Cannot play a disabled audio source: /A", engine::LogLevel::Warning), 1);
    {
        // No time passes in this block, so the 1 s clip can't run out; only its destructor at the
        // closing brace can end the voice.
        AudioClip brief = Flat(1.0f);
        AudioSource::PlayClipAtPoint(brief, {0, 0, 0});
        EXPECT_EQ(audio().mixer().activeVoices(), 1);
    }
    EXPECT_EQ(audio().mixer().activeVoices(), 0) << "a clip that goes stops its sounds";
}

TEST(SdlAudioDeviceTest, AFailingDriverFallsBackToTheDummyOneWhichPlaysInRealTime) {
    // The override priority makes the hint win over an audio driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    // Declared before the device and so destroyed after it, because the device's thread draws on
    // the mixer for as long as the device lives.
    engine::AudioMixer mixer;
    auto device = engine::OpenSdlAudioDevice(mixer);
    ASSERT_TRUE(device);
    EXPECT_STREQ(device->name(), "sdl:dummy");
    EXPECT_FALSE(device->silent());
    AudioClip clip = Flat(0.05f);
    engine::AudioVoice v;
    v.clip = &clip;
    const engine::VoiceId id = mixer.Start(v);
    EXPECT_TRUE(mixer.IsPlaying(id));
    // The clip lasts 50 ms; the five-second limit only keeps a device that never plays from
    // hanging the run, and a steady clock isn't moved by changes of the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.IsPlaying(id) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(mixer.IsPlaying(id)) << "the device's thread played it to its end";
}

}  // namespace
}  // namespace courier::test

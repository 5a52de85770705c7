#include <glm/geometric.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/fx/Feedbacks.h"
#include "engine/fx/Volume.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::Feedbacks;

// A shake from 0 to 0.2 s, a sound at 0.05 s, a flash from 0.1 to 0.3 s and a scale punch
// from 0 to 0.1 s, at 0.05 s per frame.
constexpr const char* kScene = R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "Shot", "components": [{"type": "VirtualCamera"}]},
    {"name": "Flash", "components": [{"type": "Volume", "weight": 0}]},
    {"name": "Hit", "components": [
        {"type": "Feedbacks"},
        {"type": "CameraShakeFeedback", "duration": 0.2, "amplitude": 0.5, "frequency": 7},
        {"type": "SoundFeedback", "delay": 0.05, "clip": "assets/sounds/FallDamage.json", "volume": 0.7},
        {"type": "VolumeFlashFeedback", "delay": 0.1, "duration": 0.2, "volume": "/Flash", "peakWeight": 1},
        {"type": "ScalePunchFeedback", "duration": 0.1, "punch": [1, 1, 1]}]}]})";

class FeedbacksTest : public SceneFixture {
protected:
    static constexpr float kDt = 0.05f;
    float cameraOffset() { return glm::length(Find("/Main").transform().position()); }
    float flash() { return Get<engine::Volume>("/Flash").weight; }
    float scale() { return Find("/Hit").transform().localScale().x; }
    size_t sounds() { return engine::AudioSystem::Current()->plays().size(); }
};

TEST_F(FeedbacksTest, OneCallPlaysEachEffectAtItsTime) {
    LoadScene(kScene);
    Feedbacks& fb = Get<Feedbacks>("/Hit");
    EXPECT_NEAR(fb.totalDuration(), 0.3f, 1e-6f);
    Step(1, kDt);
    ASSERT_EQ(cameraOffset(), 0.0f);

    fb.PlayFeedbacks();  // between frames, at time t = 0 of the sequence
    EXPECT_TRUE(fb.isPlaying());
    EXPECT_EQ(sounds(), 0u) << "the sound waits for its delay";

    // One row per frame: the sequence's time at the end of that frame and what shows.
    struct Row {
        float t;
        bool shaking;
        size_t sounds;
        float flash;  // -1: anything above 0
        bool punched;
        bool playing;
    };
    const Row rows[] = {
        {0.05f, true, 1, 0.0f, true, true},
        {0.10f, true, 1, 1.0f, false, true},   // the flash starts at its peak; the punch is over
        {0.15f, true, 1, 0.75f, false, true},
        {0.20f, false, 1, 0.5f, false, true},  // the shake has faded out
        {0.25f, false, 1, 0.25f, false, true},
        {0.30f, false, 1, 0.0f, false, false},
    };
    for (const Row& r : rows) {
        Step(1, kDt);
        EXPECT_EQ(cameraOffset() > 1e-4f, r.shaking) << "t " << r.t;
        EXPECT_EQ(sounds(), r.sounds) << "t " << r.t;
        EXPECT_NEAR(flash(), r.flash, 1e-4f) << "t " << r.t;
        EXPECT_EQ(scale() > 1.0f + 1e-4f, r.punched) << "t " << r.t;
        EXPECT_EQ(fb.isPlaying(), r.playing) << "t " << r.t;
    }
    EXPECT_EQ(scale(), 1.0f) << "the punch puts the scale back";
    const engine::PlayRecord& played = engine::AudioSystem::Current()->plays()[0];
    EXPECT_EQ(played.clipPath, "assets/sounds/FallDamage.json");
    EXPECT_FLOAT_EQ(played.volume, 0.7f);
    EXPECT_EQ(played.frame, 2);
}

TEST_F(FeedbacksTest, PlayingAgainRestartsAndHidingStopsAndPutsThingsBack) {
    LoadScene(kScene);
    Feedbacks& fb = Get<Feedbacks>("/Hit");
    Get<engine::Volume>("/Flash").weight = 0.2f;
    fb.PlayFeedbacks();
    Step(3, kDt);  // t 0.15: flashing at 0.2 + (1 - 0.2) * 0.75
    EXPECT_NEAR(flash(), 0.8f, 1e-4f);
    fb.PlayFeedbacks();  // from the start: the running flash is finished first
    EXPECT_NEAR(flash(), 0.2f, 1e-6f);
    Step(2, kDt);
    EXPECT_EQ(sounds(), 2u) << "the sound plays again";
    EXPECT_NEAR(flash(), 1.0f, 1e-4f);
    Find("/Hit").SetActive(false);
    EXPECT_FALSE(fb.isPlaying());
    EXPECT_NEAR(flash(), 0.2f, 1e-6f);
    Step(3, kDt);
    EXPECT_EQ(cameraOffset(), 0.0f);
    fb.PlayFeedbacks();
    EXPECT_FALSE(fb.isPlaying()) << "a hidden sequence does not play";
}

TEST_F(FeedbacksTest, ASequenceWhoseObjectGoesMidwayLeavesNothingBehind) {
    LoadScene(kScene);
    Get<Feedbacks>("/Hit").PlayFeedbacks();
    Step(2, kDt);
    engine::Object::Destroy(Find("/Hit"));
    Step(1, kDt);
    EXPECT_EQ(flash(), 0.0f);
    Step(1, kDt);
    EXPECT_EQ(cameraOffset(), 0.0f);
}

}  // namespace
}  // namespace courier::test

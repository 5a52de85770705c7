// The player's health in the yard: what each source costs and shows, the death threshold in
// single precision, the fall guard, pick-ups, the game-over wait and the change text.
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/fx/Volume.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PlayerRecordLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/enemies/HealthSystem.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

constexpr float kExact = 1.0f / 64.0f;

class HealthSystemTest : public YardFixture {
protected:
    void SetUp() override {
        YardFixture::SetUp();
        Step(2);
    }
    // Reloads the yard with a record that says `level` levels are done.
    void LoadAtLevel(int level) {
        PlayerFile record;
        record.levelNumber = level;
        // The stream is a temporary, so the file is closed at the end of this statement and the
        // record is complete on disk before the yard loads.
        std::ofstream(dataDir() / "Player.text", std::ios::binary) << record.Build();
        LoadYard();
        Step(2);
    }
    HealthSystem& health() { return Get<HealthSystem>("/Player"); }
    float Bar() { return Get<engine::Slider>("/HealthHud/HealthBar").value(); }
    void SetBar(float v) { Get<engine::Slider>("/HealthHud/HealthBar").SetValue(v); }
    // Raises the damage event directly, so many hits can be given between two frames with no
    // projectile to fly.
    void Hit() { health().HealthChanged.Raise(health(), engine::EventArgs::Empty); }
    bool Dying() { return Shown("/HealthEffects/TryAgainVolume"); }
    bool Shown(std::string_view path) { return Find(path).activeSelf(); }
    std::string ChangeText() { return Label("/HealthHud/HealthChangeText"); }
    // A trigger with `tag` round the player's middle.
    engine::GameObject& Touch(const std::string& tag, const std::string& name = "Thing") {
        engine::GameObject& g = engine().activeScene().CreateObject(name);
        // Switched off while it is put together, so that it first meets the player with its tag,
        // size and trigger flag in place.
        g.SetActive(false);
        g.SetTag(tag);
        g.transform().SetPosition(Position() + glm::vec3(0, 0.9f, 0));
        auto& box = g.AddComponent<engine::BoxCollider>();
        box.size = glm::vec3(0.5f);
        box.isTrigger = true;
        g.SetActive(true);
        return g;
    }
    // Walks the player off the high platform; returns the frame count until the hard landing.
    int HardLanding() {
        player->transform().SetPosition({30, 7.0f, 0});
        inputs->move = {1, 0};
        int frames = 0;
        // A fall damage of exactly 0.7 marks the hard landing. A result of 400 means that none
        // came in time.
        while (controller->FallDamage() != 0.7f && frames < 400) {
            Step();
            ++frames;
        }
        inputs->move = {0, 0};
        return frames;
    }
};

TEST_F(HealthSystemTest, AProjectileCostsMoreAsThePlayerProgressesAndStopsGrowingAtFifteen) {
    struct Case {
        int level;
        const char* text;
        bool damageScreen;
    };
    // The cost shown is 1 + level / 10: level 9 gives 1.9, 14 gives 2.4, and from 15 on it stays
    // at 2.5. From 15 on the HitVolume is no longer shown either.
    const Case cases[] = {{0, "-1", true},    {1, "-1.1", true},  {9, "-1.9", true},  {10, "-2", true},
                          {14, "-2.4", true}, {15, "-2.5", false}, {40, "-2.5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LoadAtLevel(c.level);
        engine::LoadErrors errors;
        engine::GameObject* shot = engine().content().LoadTemplate("prefabs/EnemyProjectile.json", errors);
        ASSERT_NE(shot, nullptr);
        engine::Object::Instantiate(*shot, Position() + glm::vec3(0, 1, 0), engine::Quat::identity());
        Step();
        EXPECT_EQ(ChangeText(), c.text);
        EXPECT_EQ(Bar(), 1.0f + ProjectileDamageAt(c.level).barChange);
        EXPECT_EQ(Shown("/HealthEffects/HitVolume"), c.damageScreen);
        const auto left = engine().activeScene().FindPath("/EnemyProjectile");
        EXPECT_FALSE(left && left->activeSelf()) << "taken by the player";
    }
}

TEST_F(HealthSystemTest, InSinglePrecisionThe99thHitStartsTheDeathAndFromLevel15The40th) {
    // At level 0 a hit takes 0.01, so after 98 hits the exact bar would be 0.02, right at the
    // threshold; in rounded single-precision steps it stays just above, and the 99th is fatal. At
    // level 15 a hit takes 0.025: 39 leave about 0.025 and the 40th starts the death. Other
    // arithmetic could shift the fatal hit by one.
    for (auto [level, fatal] : {std::pair{0, 99}, std::pair{15, 40}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LoadAtLevel(level);
        for (int i = 1; i < fatal; ++i) Hit();
        Step();
        EXPECT_GT(Bar(), 0.02f);
        EXPECT_FALSE(Dying());
        Hit();
        Step();
        EXPECT_TRUE(Dying());
    }
}

TEST_F(HealthSystemTest, AFenceOrADeathWallEmptiesTheBarAndTheDeathBeginsInThatFrame) {
    for (const char* tag : {"ElectricFence", "DeathWall"}) {
        SCOPED_TRACE(tag);
        // A fresh yard for each tag, since a death leaves the player's mover disabled and the bag
        // hidden.
        LoadYard();
        Step(2);
        Touch(tag);
        Step();
        EXPECT_EQ(Bar(), 0.0f);
        EXPECT_TRUE(Dying());
        EXPECT_FALSE(Get<engine::CharacterMover>("/Player").enabled());
        EXPECT_FALSE(Shown("/Player/Bag"));
        EXPECT_EQ(Get<engine::AudioSource>("/HealthEffects/ElectricShockSound").isPlaying(), std::string(tag) == "ElectricFence");
        // A hit's text goes after a fifth of a second, but these deaths arrange no hiding, so the
        // text is still up 36 frames later.
        Step(36);
        EXPECT_EQ(ChangeText(), "-100") << "no hide was pending";
        EXPECT_TRUE(Shown("/HealthHud/HealthChangeText"));
    }
}

TEST_F(HealthSystemTest, TwoHardLandingsWithinThreeSecondsCostHalfTheBarOnceAndFurtherApartEmptyIt) {
    const int first = HardLanding();
    ASSERT_LT(first, 400);
    EXPECT_EQ(Bar(), 0.5f);
    EXPECT_EQ(ChangeText(), "-50");
    // The first landing took the bar from 1 to 0.5; this one falls inside the guard and costs
    // nothing. After the 108 frames below, the third takes the remaining half.
    const int second = HardLanding();
    ASSERT_LT(second * kFrame, 3.0f) << "the second comes inside the guard";
    EXPECT_EQ(Bar(), 0.5f);
    Step(3 * 36);
    HardLanding();
    EXPECT_EQ(Bar(), 0.0f);
    Step();
    EXPECT_TRUE(Dying());
}

TEST_F(HealthSystemTest, APickUpAtThreeQuartersFillsTheBarAndIsTakenOnlyWhereHealingIsSetUp) {
    SetBar(0.75f);
    Touch("HealthGain", "Pickup");
    Step();
    // 0.75 + 0.5 would be 1.25; the bar stops at 1 while the text shows the full +50.
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(ChangeText(), "+50");
    EXPECT_TRUE(Shown("/HealthEffects/HealthGainVolume"));
    EXPECT_FALSE(static_cast<bool>(engine().activeScene().FindPath("/Pickup")));

    LoadYard();
    Step(2);
    // Healing counts as set up while this object exists. The frame stepped next lets the removal
    // take effect before the pick-up arrives.
    engine::Object::Destroy(Find("/Player/HealthGainFeedback"));
    Step();
    SetBar(0.75f);
    Touch("HealthGain", "Pickup");
    Step(3);
    EXPECT_EQ(Bar(), 0.75f);
    EXPECT_TRUE(static_cast<bool>(engine().activeScene().FindPath("/Pickup"))) << "left where it is";
}

TEST_F(HealthSystemTest, TheGameOverScreenOpensTwoAndAHalfScaledSecondsAfterTheDeathWithTheEffectRising) {
    Touch("DeathWall");
    Step(1, kExact);
    ASSERT_TRUE(Dying());
    auto& tryAgain = Get<engine::Volume>("/HealthEffects/TryAgainVolume");
    EXPECT_FLOAT_EQ(tryAgain.weight, 0.01f);
    Step(49, kExact);
    EXPECT_NEAR(tryAgain.weight, 0.5f, 1e-4f) << "0.01 a frame";
    // 159 frames are 2.484 s; the next makes 160/64 = 2.5 s exactly and opens the screen. The
    // weight needs about 100 frames to reach 1; rounding can leave it a hair under and cost one
    // more step, hence the upper bound of 1.01.
    Step(109, kExact);  // 159 frames since the death
    EXPECT_FALSE(Shown("/GameOverCanvas"));
    EXPECT_GE(tryAgain.weight, 1.0f);
    EXPECT_LT(tryAgain.weight, 1.01f) << "stops once it reaches 1";
    Step(1, kExact);
    EXPECT_TRUE(Shown("/GameOverCanvas"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(engine::EventSystem::Current()->currentSelectedGameObject(), &Find("/GameOverCanvas/PlayAgainButton2"));
}

TEST_F(HealthSystemTest, TheChangeTextGoesAFifthOfASecondAfterAHitAndOneAndAFifthAfterAHeal) {
    Hit();
    // 12/64 = 0.1875 s is short of 0.2 s and 13/64 = 0.203 s is past it.
    Step(12, kExact);
    EXPECT_TRUE(Shown("/HealthHud/HealthChangeText"));
    Step(1, kExact);
    EXPECT_FALSE(Shown("/HealthHud/HealthChangeText"));
    EXPECT_FALSE(Shown("/HealthEffects/HitVolume"));

    SetBar(0.5f);
    Touch("HealthGain");
    // 1.2 s are 76.8 frames, so the text still stands after 76 and is gone after 77, and the
    // volume goes with it.
    Step(76, kExact);
    EXPECT_TRUE(Shown("/HealthHud/HealthChangeText"));
    Step(1, kExact);
    EXPECT_FALSE(Shown("/HealthHud/HealthChangeText"));
    EXPECT_FALSE(Shown("/HealthEffects/HealthGainVolume"));
}

}  // namespace
}  // namespace courier::test

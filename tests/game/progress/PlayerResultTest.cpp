#include "engine/core/Application.h"
#include "engine/math/NumberText.h"
#include <fstream>

#include "engine/storage/PlayerRecordLayout.h"
#include "engine/storage/Prefs.h"
#include "game/mission/MainMission.h"
#include "game/progress/Player.h"
#include "game/progress/SaveSystem.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

class PlayerResultTest : public YardFixture {
protected:
    bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
    std::filesystem::path Record() { return dataDir() / "Player.text"; }
};

TEST_F(PlayerResultTest, PreparationWritesTheEmptyRecordAndLogsItsTotals) {
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate, 36);
    EXPECT_EQ(CountLog("totalLevel = 999"), 1);
    EXPECT_EQ(CountLog("Total money = 0Total xp = 0"), 1);
    EXPECT_EQ(CountLog("Level Number0"), 1);
    PlayerFile zero;
    EXPECT_EQ(ReadText(Record()), zero.Build());
    EXPECT_EQ(ReadText(Record()).size(), 8213u);
}

TEST_F(PlayerResultTest, ADeliveryShowsTheResultAndSavesTotalsAndBests) {
    engine::Prefs::SetInt("EnemyDestroyed", 2);  // kills made after the level began
    Step();
    engine::Prefs::SetInt("EnemyDestroyed", 2);
    Deliver();
    const float left = Get<Movekit::ThirdPersonController>("/Player").GameTimer();
    EXPECT_EQ(Label("/LevelCompleteCanvas/ResultHeading"), "That Was Amazing!!!");
    EXPECT_TRUE(Shown("/LevelCompleteCanvas/NextButton") || !Shown("/LevelCompleteCanvas"));
    EXPECT_TRUE(Find("/LevelCompleteCanvas/NextButton").activeSelf());
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Find("/LevelCompleteCanvas/Stars/Star" + std::to_string(i)).activeSelf());
    EXPECT_EQ(Label("/LevelCompleteCanvas/KillsText"), "2");
    EXPECT_EQ(CountLog("Stars5"), 1);

    const DeliveryEarnings e = EarningsFor(left, 2, 1);
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerXp, e.xp);
    EXPECT_EQ(record->playerMoney, e.money);
    EXPECT_EQ(record->levelStar.size(), 999u);
    EXPECT_EQ(record->levelStar[0], 5);
    EXPECT_EQ(record->levelXp[0], e.xp);
    EXPECT_EQ(record->levelNumber, 1);
    EXPECT_EQ(Label("/LevelCompleteCanvas/XpText"), engine::FloatText(e.xp).str());
    EXPECT_EQ(Label("/LevelCompleteCanvas/MoneyText"), std::to_string(e.money));

    // Later frames change nothing.
    const std::string saved = ReadText(Record());
    Step(10);
    EXPECT_EQ(ReadText(Record()), saved);
}

TEST_F(PlayerResultTest, AReplayKeepsTheBestStarsAndGrowsTheTotals) {
    // A first run that earned 3 stars and 500 XP on level 1, and reached level 4.
    PlayerFile earlier;
    earlier.playerXp = 900;
    earlier.playerMoney = 1000;
    earlier.stars[0] = 3;
    earlier.xp[0] = 5000;
    earlier.levelNumber = 4;
    std::ofstream(Record(), std::ios::binary) << earlier.Build();
    LoadYard();
    Step();
    EXPECT_EQ(CountLog("Total money = 1000Total xp = 900"), 1);
    EXPECT_EQ(CountLog("Level Number4"), 1);
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar[0], 5) << "a better rating replaces the old";
    EXPECT_EQ(record->levelXp[0], 5000.0f) << "a worse XP keeps the old best";
    EXPECT_GT(record->playerXp, 900.0f);
    EXPECT_GT(record->playerMoney, 1000);
    EXPECT_EQ(record->levelNumber, 4) << "the highest level only grows";
}

TEST_F(PlayerResultTest, AnUnreadableRecordCountsAsEmptyAndTheDeliveryWritesAWholeOne) {
    std::ofstream(Record(), std::ios::binary) << "not a record";
    LoadYard();
    Step();
    EXPECT_EQ(CountLog("Total money = 0Total xp = 0"), 1);
    EXPECT_EQ(CountLog("Level Number0"), 1);
    EXPECT_EQ(CountLogContaining("There are no save", engine::LogLevel::Warning), 0);
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar[0], 5);
}

TEST_F(PlayerResultTest, ARecordWithShorterArraysIsExtendedRatherThanOverrun) {
    PlayerFile small;
    small.stars = {2, 1, 0};
    small.xp = {10, 20, 30};
    std::ofstream(Record(), std::ios::binary) << small.Build();
    LoadYard();
    Step();
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar.size(), 3u) << "the stars keep the record's length when the level fits";
    EXPECT_EQ(record->levelStar[0], 5);
    EXPECT_EQ(record->levelStar[1], 1);
}

}  // namespace
}  // namespace courier::test

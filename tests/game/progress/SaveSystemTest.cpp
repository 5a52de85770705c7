#include <fstream>

#include "engine/storage/PlayerRecordLayout.h"
#include "engine/storage/Prefs.h"
#include "game/progress/SaveSystem.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class SaveSystemTest : public SceneFixture {
protected:
    void SetUp() override { engine(); }
    std::filesystem::path Record() { return dataDir() / "Player.text"; }
};

TEST_F(SaveSystemTest, TheRecordOfADeliveryHasTheLayoutsExactBytes) {
    PlayerFile expected;
    expected.playerXp = 185;
    expected.playerMoney = 362;
    expected.stars[0] = 3;
    expected.xp[0] = 185;
    expected.levelNumber = 1;
    auto data = SaveSystem::Deserialize(expected.Build());
    ASSERT_TRUE(data);
    EXPECT_EQ(SaveSystem::Serialize(*data), expected.Build());
    ASSERT_TRUE(SaveSystem::WriteRecord(Record().string(), *data));
    auto back = SaveSystem::LoadPlayer();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->playerXp, 185.0f);
    EXPECT_EQ(back->playerMoney, 362);
    EXPECT_EQ(back->levelStar[0], 3);
    EXPECT_EQ(back->levelXp[0], 185.0f);
    EXPECT_EQ(back->levelNumber, 1);
    EXPECT_EQ(back->levelStar.size(), 999u);
}

TEST_F(SaveSystemTest, NoFileIsNoRecordAfterAWarningAndTheFileIsNotMade) {
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_EQ(CountLogContaining("There are no save", engine::LogLevel::Warning), 1);
    EXPECT_FALSE(std::filesystem::exists(Record()));
}

TEST_F(SaveSystemTest, DamagedAndForeignFilesReadAsNoRecord) {
    PlayerFile renamed;
    renamed.names[1] = "playerMoneys";
    PlayerFile retyped;
    retyped.primitiveTypes[4] = 11;  // levelNumber as a Single
    PlayerFile huge;
    huge.starsLength = 0x7ffffff0;
    PlayerFile other;
    other.className = "EnemyData";
    const std::string valid = PlayerFile{}.Build();
    for (const std::string& bytes : {std::string(), valid.substr(0, valid.size() / 2), renamed.Build(), retyped.Build(),
                                     huge.Build(), other.Build()}) {
        std::ofstream(Record(), std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(SaveSystem::LoadPlayer());
    }
    EXPECT_EQ(CountLogContaining("There are no save", engine::LogLevel::Warning), 0);
}

TEST_F(SaveSystemTest, AWriteThatFailsLeavesTheOldRecordWhole) {
    PlayerFile old;
    old.playerXp = 77;
    std::ofstream(Record(), std::ios::binary) << old.Build();
    // The temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directory(Record().string() + ".tmp-" + std::to_string(::getpid()));
    PlayerFile next;
    next.playerXp = 99;
    EXPECT_FALSE(SaveSystem::WriteRecord(Record().string(), *SaveSystem::Deserialize(next.Build())));
    EXPECT_EQ(ReadText(Record()), old.Build());
    EXPECT_EQ(CountLogContaining("the player record was not saved", engine::LogLevel::Error), 1);
}

TEST_F(SaveSystemTest, TheStartScriptsLeaveAnEmptyFileAndClearThePreferences) {
    engine::Prefs::SetInt("Tips", 3);
    LoadScene(R"({"objects": [{"name": "Boot", "components": [{"type": "PlayerIntialSaveScript"}, {"type": "PlayerPerfDelete"}]}]})");
    Step();
    EXPECT_TRUE(std::filesystem::exists(Record()));
    EXPECT_EQ(std::filesystem::file_size(Record()), 0u);
    EXPECT_FALSE(engine::Prefs::HasKey("Tips"));
    ClearLog();
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_EQ(CountLogContaining("There are no save", engine::LogLevel::Warning), 0);

    // With a record in place the script leaves it byte for byte.
    const std::string record = PlayerFile{}.Build();
    std::ofstream(Record(), std::ios::binary | std::ios::trunc) << record;
    LoadScene(R"({"objects": [{"name": "Boot", "components": [{"type": "PlayerIntialSaveScript"}]}]})");
    Step();
    EXPECT_EQ(ReadText(Record()), record);
}

}  // namespace
}  // namespace courier::test

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/FileAccess.h"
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

// Progress that cannot be read is never dropped without a word: the reason is told at
// warning level, the file stays as it is, and the save that replaces it keeps it beside.
TEST_F(SaveSystemTest, AnUnreadableRecordIsToldAndKeptBesideTheRecordThatReplacesIt) {
    PlayerFile earned;
    earned.playerXp = 4000;
    earned.playerMoney = 9000;
    PlayerFile renamed = earned;
    renamed.names[1] = "playerMoneys";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
        const char* keptAs;
    } cases[] = {
        {"cut short", earned.Build().substr(0, 300), "999 elements need 3996 bytes", "Player.text.damaged"},
        {"another shape", renamed.Build(), "member 2 is playerMoneys, expected playerMoney", "Player.text.damaged-1"},
    };
    PlayerFile next;
    next.playerXp = 12;
    const PlayerData replacement = *SaveSystem::Deserialize(next.Build());
    for (const Case& c : cases) {
        std::ofstream(Record(), std::ios::binary | std::ios::trunc) << c.bytes;
        ClearLog();
        EXPECT_FALSE(SaveSystem::LoadPlayer()) << c.what;
        const auto warnings = LogTexts(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find("the player record " + Record().string() + " cannot be read"), std::string::npos);
        EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
        EXPECT_EQ(ReadText(Record()), c.bytes) << c.what << ": reading leaves the file as it is";

        ASSERT_TRUE(SaveSystem::WriteRecord(Record().string(), replacement)) << c.what;
        EXPECT_EQ(ReadText(dataDir() / c.keptAs), c.bytes) << c.what;
        EXPECT_EQ(ReadText(Record()), next.Build());
        EXPECT_EQ(CountLogContaining(std::string("kept as ") + (dataDir() / c.keptAs).string(), engine::LogLevel::Warning),
                  1);
    }
    // A readable record and the start script's empty file are simply replaced.
    for (const std::string& bytes : {next.Build(), std::string()}) {
        std::ofstream(Record(), std::ios::binary | std::ios::trunc) << bytes;
        ClearLog();
        SaveSystem::LoadPlayer();
        ASSERT_TRUE(SaveSystem::WriteRecord(Record().string(), replacement));
        EXPECT_TRUE(LogTexts(engine::LogLevel::Warning).empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Player.text.damaged-2"));

    // A record its owner may not read (root reads everything, so only as another user).
    if (::geteuid() != 0) {
        std::ofstream(Record(), std::ios::binary | std::ios::trunc) << earned.Build();
        std::filesystem::permissions(Record(), std::filesystem::perms::none);
        ClearLog();
        EXPECT_FALSE(SaveSystem::LoadPlayer());
        EXPECT_EQ(CountLogContaining("Permission denied", engine::LogLevel::Warning), 1);
        ASSERT_TRUE(SaveSystem::WriteRecord(Record().string(), replacement));
        std::filesystem::permissions(dataDir() / "Player.text.damaged-2", std::filesystem::perms::owner_read);
        EXPECT_EQ(ReadText(dataDir() / "Player.text.damaged-2"), earned.Build());
    }
}

// The menu reads the record every frame: a damaged one is told once, not every frame.
TEST_F(SaveSystemTest, TheSameTroubleIsToldOnce) {
    std::ofstream(Record(), std::ios::binary) << "damaged";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_EQ(CountLogContaining("cannot be read", engine::LogLevel::Warning), 1);
}

// Another writer's stream may carry bytes after its end record; the reader stops there.
TEST_F(SaveSystemTest, BytesAfterTheEndOfTheStreamAreIgnored) {
    PlayerFile earned;
    earned.playerMoney = 362;
    std::ofstream(Record(), std::ios::binary) << earned.Build() << std::string(100, '\0');
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerMoney, 362);
}

// A folder or a FIFO where the record belongs once aborted the game or hung before its
// first frame: both read as no record after one clear warning, and a save is refused.
TEST_F(SaveSystemTest, AFolderOrAFifoAtTheRecordPathIsAClearErrorNotAHangOrAnAbort) {
    ::alarm(30);  // a blocking open would stop the test here; the alarm ends it instead
    for (const char* what : {"folder", "FIFO"}) {
        if (std::string(what) == "folder") std::filesystem::create_directory(Record());
        else ASSERT_EQ(::mkfifo(Record().c_str(), 0644), 0);
        ClearLog();
        EXPECT_TRUE(SaveSystem::RecordExists());
        EXPECT_FALSE(SaveSystem::LoadPlayer()) << what;
        EXPECT_EQ(CountLogContaining("the player record " + Record().string() + " cannot be used: it is a",
                                     engine::LogLevel::Warning),
                  1)
            << what;
        EXPECT_FALSE(SaveSystem::WriteRecord(Record().string(), *SaveSystem::Deserialize(PlayerFile{}.Build())));
        EXPECT_EQ(CountLogContaining("the player record was not saved: " + Record().string() + ": it is a",
                                     engine::LogLevel::Error),
                  1)
            << what;
        EXPECT_NE(engine::Examine(Record()).kind, engine::FileKind::Regular) << "left as it stands";
        std::filesystem::remove(Record());
    }
    ::alarm(0);
}

}  // namespace
}  // namespace courier::test

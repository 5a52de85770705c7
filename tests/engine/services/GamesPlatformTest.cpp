// The game services stand-in: results come a frame later on the main thread, committed
// games land in <data>/cloud/ as files a person can read, and each call can be made to fail.
#include <optional>

#include "engine/services/GameServicesSettings.h"
#include "engine/services/GamesPlatform.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::SavedGameMetadata;
using engine::SavedGameRequestStatus;

// What a saved-game callback received. The helpers wrap it in an optional, where empty means that
// the callback has not run.
struct Result {
    SavedGameRequestStatus status;
    SavedGameMetadata game;
};

class GamesPlatformTest : public SceneFixture {
protected:
    void SetUp() override { StartEngine(); }

    // Goes through the whole start in the order the tests use: configuration, Activate(),
    // Authenticate(), then one frame for the answer to reach signedIn. It does not check that
    // answer, so tests with a failing sign-in can use it too. With savedGames false the
    // configuration just lacks EnableSavedGames().
    engine::GamesPlatform& SignIn(bool savedGames = true) {
        auto builder = engine::GamesClientConfiguration::Builder();
        if (savedGames) builder.EnableSavedGames();
        engine::GamesPlatform::InitializeInstance(builder.Build());
        engine::GamesPlatform& platform = *engine::GamesPlatform::Activate();
        platform.Authenticate([this](bool ok) { signedIn = ok; });
        Step();
        return platform;
    }
    // Asks for the game and runs one frame so that the answer can arrive. The callback writes to a
    // local variable by reference, so it has to run within that Step(); after the return the
    // variable is gone. An empty result tells the caller that no answer came in that frame.
    std::optional<Result> Open(engine::GamesPlatform& platform, std::string_view name) {
        std::optional<Result> result;
        platform.SavedGame().OpenWithAutomaticConflictResolution(
            name, engine::DataSource::ReadCacheOrNetwork, engine::ConflictResolutionStrategy::UseLongestPlaytime,
            [&](SavedGameRequestStatus s, const SavedGameMetadata& g) { result = Result{s, g}; });
        EXPECT_FALSE(result) << "an open never completes inside the call";
        Step();
        return result;
    }
    // Works like Open(), with the same limit on when the callback may run. The text is stored as
    // raw bytes, and the description is fixed so that a test can look for it in the returned
    // metadata and in the .info file.
    std::optional<Result> Commit(engine::GamesPlatform& platform, const SavedGameMetadata& game, std::string text) {
        std::optional<Result> result;
        const auto update = engine::SavedGameMetadataUpdate::Builder().WithUpdatedDescription("Updated on : today").Build();
        platform.SavedGame().CommitUpdate(game, update, std::vector<uint8_t>(text.begin(), text.end()),
                                          [&](SavedGameRequestStatus s, const SavedGameMetadata& g) { result = Result{s, g}; });
        EXPECT_FALSE(result) << "a commit never completes inside the call";
        Step();
        return result;
    }
    std::filesystem::path Cloud() const { return dataDir() / "cloud"; }

    // Empty until the sign-in has answered, then true or false, so "no answer yet" can be told
    // from "refused".
    std::optional<bool> signedIn;
};

TEST_F(GamesPlatformTest, ASignedInPlayerOpensAndCommitsASavedGameThatAPersonCanRead) {
    // Repeats the steps of SignIn() by hand, because the checks before Step() need the moment
    // between the request and its answer.
    engine::GamesPlatform::InitializeInstance(engine::GamesClientConfiguration::Builder().EnableSavedGames().Build());
    engine::GamesPlatform& platform = *engine::GamesPlatform::Activate();
    EXPECT_EQ(engine::GamesPlatform::Active(), &platform);
    platform.Authenticate([this](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn) << "the sign-in result comes in a later frame";
    EXPECT_FALSE(platform.IsAuthenticated());
    Step();
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(platform.IsAuthenticated());

    const auto opened = Open(platform, "playerFileName");
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->status, SavedGameRequestStatus::Success);
    EXPECT_TRUE(opened->game.isOpen);
    EXPECT_EQ(opened->game.filename, "playerFileName");

    const auto committed = Commit(platform, opened->game, "185|362|");
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->status, SavedGameRequestStatus::Success);
    EXPECT_EQ(committed->game.description, "Updated on : today");
    // The .data file holds the committed bytes and nothing else. The 8 characters of "185|362|"
    // are the count that the .info file must give below.
    EXPECT_EQ(ReadText(Cloud() / "playerFileName.data"), "185|362|");
    const std::string info = ReadText(Cloud() / "playerFileName.info");
    EXPECT_NE(info.find("description: Updated on : today\n"), std::string::npos) << info;
    EXPECT_NE(info.find("bytes: 8\n"), std::string::npos) << info;

    // A handle commits once: the second commit of the same open is refused and changes nothing.
    const auto again = Commit(platform, opened->game, "other");
    ASSERT_TRUE(again);
    // The copy in opened still has isOpen set, so the refusal must come from what the client
    // itself remembers about the handle.
    EXPECT_EQ(again->status, SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(ReadText(Cloud() / "playerFileName.data"), "185|362|");
}

TEST_F(GamesPlatformTest, EachSwitchedOffStepReportsItsFailureAndWritesNothing) {
    // One row per switch. The setting points at the static flag, so the loop can turn it on
    // without knowing which one it is; commit stays empty where the open fails, since there is
    // then no open game to commit.
    struct Case {
        const char* what;
        bool* setting;
        SavedGameRequestStatus open;
        std::optional<SavedGameRequestStatus> commit;  // only when the open succeeds
    } cases[] = {
        {"sign-in", &engine::GameServicesSettings::failSignIn, SavedGameRequestStatus::AuthenticationError, {}},
        {"open", &engine::GameServicesSettings::failOpen, SavedGameRequestStatus::InternalError, {}},
        {"commit", &engine::GameServicesSettings::failCommit, SavedGameRequestStatus::Success,
         SavedGameRequestStatus::InternalError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The restart has to come before the row's switch is set, because it turns the switches
        // off and would undo the setting.
        StartEngine();  // a fresh process: nobody signed in, every switch off
        *c.setting = true;
        // Drops the answer of the previous row; otherwise a sign-in that never answered would pass
        // with the old value.
        signedIn.reset();
        engine::GamesPlatform& platform = SignIn();
        // Compares addresses, not values: the sign-in must fail in the row that points at
        // failSignIn and succeed in the other two.
        EXPECT_EQ(signedIn, c.setting != &engine::GameServicesSettings::failSignIn);
        // Even when the sign-in has failed, the open still answers through its callback, with
        // AuthenticationError.
        const auto opened = Open(platform, "playerFileName");
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->status, c.open);
        if (c.commit) {
            const auto committed = Commit(platform, opened->game, "0|");
            ASSERT_TRUE(committed);
            EXPECT_EQ(committed->status, *c.commit);
        }
        EXPECT_FALSE(std::filesystem::exists(Cloud() / "playerFileName.data"));
    }
}

TEST_F(GamesPlatformTest, NamesThatAreNotPlainFileNamesAndDisabledSavedGamesAreRefused) {
    engine::GamesPlatform& platform = SignIn();
    // The last name is one character over the limit: 101 is refused here and 100 is accepted
    // below. The others would be hidden files, leave the folder, name a subfolder or contain a
    // space.
    const std::vector<std::string> refused = {"", ".hidden", "../escape", "a/b", "a\\b", "with space", std::string(101, 'x')};
    for (const std::string& name : refused) {
        const auto opened = Open(platform, name);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->status, SavedGameRequestStatus::BadInputError) << name;
    }
    // This is where "../escape" would have ended up if it had been joined to the cloud folder.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "escape.data"));
    EXPECT_EQ(Open(platform, std::string(100, 'x'))->status, SavedGameRequestStatus::Success);
    // A handle the client never gave out is not committed.
    EXPECT_EQ(Commit(platform, SavedGameMetadata{"forged", "", true, 999}, "x")->status,
              SavedGameRequestStatus::BadInputError);

    StartEngine();
    engine::GamesPlatform& plain = SignIn(false);
    // Without EnableSavedGames() an open gives InternalError, not the BadInputError of a bad name,
    // although the name is a valid one.
    EXPECT_EQ(Open(plain, "playerFileName")->status, SavedGameRequestStatus::InternalError);
}

TEST_F(GamesPlatformTest, TheServicesDebugLogTracesEveryRequestOnlyWhenSwitchedOn) {
    engine::GamesPlatform& quiet = SignIn();
    Open(quiet, "playerFileName");
    EXPECT_EQ(CountLogContaining("GameServices: ", engine::LogLevel::Info), 0);

    StartEngine();
    // Switched on before SignIn(), so that the sign-in is traced as well as the open.
    engine::GamesPlatform::DebugLogEnabled = true;
    engine::GamesPlatform& traced = SignIn();
    Open(traced, "playerFileName");
    EXPECT_EQ(CountLog("GameServices: signed in"), 1);
    EXPECT_EQ(CountLog("GameServices: open playerFileName: Success"), 1);
}

}  // namespace
}  // namespace courier::test

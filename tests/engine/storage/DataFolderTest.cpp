#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class DataFolderTest : public SceneFixture {
protected:
    void Touch(const std::string& name) { std::ofstream(dataDir() / name) << "left over"; }
    bool Has(const std::string& name) { return std::filesystem::exists(dataDir() / name); }
};

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// An interrupted save leaves "<file>.tmp-<process id>"; the next start clears those of
// processes that have ended, and nothing else.
TEST_F(DataFolderTest, StartUpClearsTheTemporariesOfInterruptedWritesAndNothingElse) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    for (const std::string& name : {"Player.text.tmp-" + ended, "prefs.txt.tmp-" + ended, "Player.text.tmp-" + running,
                                    std::string("Player.text.tmp-notanid"), std::string("Player.text"),
                                    std::string("notes.tmp-")})
        Touch(name);
    std::filesystem::create_directory(dataDir() / ("kept.tmp-" + ended));
    // The record copy and the cloud saves write one folder down; deeper is not ours.
    std::filesystem::create_directories(dataDir() / "saves" / "deeper");
    std::filesystem::create_directories(dataDir() / "cloud");
    for (const std::string& name : {"saves/playerCopy.bin.tmp-" + ended, "cloud/playerFileName.data.tmp-" + ended,
                                    "saves/deeper/x.tmp-" + ended})
        Touch(name);
    StartEngine();
    EXPECT_FALSE(Has("saves/playerCopy.bin.tmp-" + ended));
    EXPECT_FALSE(Has("cloud/playerFileName.data.tmp-" + ended));
    EXPECT_TRUE(Has("saves/deeper/x.tmp-" + ended));
    EXPECT_FALSE(Has("Player.text.tmp-" + ended));
    EXPECT_FALSE(Has("prefs.txt.tmp-" + ended));
    EXPECT_TRUE(Has("Player.text.tmp-" + running)) << "another game may be saving right now";
    for (const char* kept : {"Player.text.tmp-notanid", "Player.text", "notes.tmp-"}) EXPECT_TRUE(Has(kept)) << kept;
    EXPECT_TRUE(Has("kept.tmp-" + ended)) << "only files are ours";
}

// A data folder the game cannot use (a name too long, a file in its place) stops the start
// with one clear error instead of failing at every save.
TEST_F(DataFolderTest, AFolderThatCannotBeUsedIsOneClearErrorAndTheEngineIsNotReady) {
    const std::filesystem::path asFile = dataDir() / "a-file";
    std::ofstream(asFile) << "x";
    for (const std::filesystem::path& dir : {dataDir() / std::string(300, 'd'), asFile}) {
        ClearLog();
        engine::EngineOptions o;
        o.dataDir = dir;
        o.stderrLevel = engine::LogLevel::Off;
        o.logToFile = false;
        engine::Engine e(o);
        EXPECT_FALSE(e.ready()) << dir;
        const auto errors = LogTexts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << dir;
        EXPECT_NE(errors[0].find("the data folder " + dir.string() + " cannot be used ("), std::string::npos) << errors[0];
    }
}

// A FIFO in place of the preferences file once hung the start.
TEST_F(DataFolderTest, AFifoInPlaceOfThePreferencesIsToldAndLeftAlone) {
    ASSERT_EQ(::mkfifo((dataDir() / "prefs.txt").c_str(), 0644), 0);
    ::alarm(30);
    StartEngine();
    ::alarm(0);
    EXPECT_EQ(CountLogContaining("preferences file " + (dataDir() / "prefs.txt").string() + " is a FIFO",
                                 engine::LogLevel::Warning),
              1);
    EXPECT_FALSE(engine::Prefs::HasKey("anything"));
}

}  // namespace
}  // namespace courier::test

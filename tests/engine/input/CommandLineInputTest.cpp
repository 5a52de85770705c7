// `courier --input FILE`: a script feeds the scene's PlayerInput; a bad script stops the run.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// What one run left behind: its exit code, or -1 if it did not exit normally (a signal, for
// example), and its stdout and stderr together.
struct RunResult {
    int exitCode;
    std::string output;
};

RunResult Courier(const std::filesystem::path& dir, const std::string& args) {
    const auto out = dir / "out.txt";
    // stdout is redirected first and stderr then joined to it, so both land in out.txt; the other
    // order would leave stderr on the test's own output.
    const std::string cmd = std::string(COURIER_BINARY) + " --headless --data-dir " + (dir / "data").string() + " " + args +
                            " >" + out.string() + " 2>&1";
    // system() waits for the process to end, so the output file is complete when it is read. The
    // status is in wait format and must be unpacked with the W macros.
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out)};
}

class CommandLineInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("cli-input");
        // The smallest content folder for a run: a project naming scene "s", that scene with one
        // PlayerInput, and a copy of the real action asset it refers to.
        const auto content = dir_ / "content";
        std::filesystem::create_directories(content / "scenes");
        std::filesystem::create_directories(content / "assets" / "input");
        std::filesystem::copy_file(std::filesystem::path(COURIER_CONTENT_DIR) / "assets" / "input" / "PlayerControls.json",
                                   content / "assets" / "input" / "PlayerControls.json");
        std::ofstream(content / "project.json") << R"({"firstScene": "s"})";
        std::ofstream(content / "scenes" / "s.json") << R"({"objects": [{"name": "Player", "components": [
            {"type": "PlayerInput", "actions": "assets/input/PlayerControls.json"}]}]})";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Args(const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the command starts.
        std::ofstream(dir_ / "script.json") << script;
        return "--content " + (dir_ / "content").string() + " --input " + (dir_ / "script.json").string();
    }
    std::filesystem::path dir_;
};

TEST_F(CommandLineInputTest, AScriptFeedsTheScenesPlayerInput) {
    // The entry's time must fall within the five frames, or the scheme would not change before the
    // run ends.
    const RunResult r = Courier(dir_, Args(R"({"entries": [{"time": 0.05, "device": "Gamepad", "actions": {"Jump": true}}]})") +
                                    " --frames 5 --log-level info");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("/Player/PlayerInput: control scheme Gamepad"), std::string::npos) << r.output;
}

TEST_F(CommandLineInputTest, ABadScriptIsAClearErrorWithExitCodeTwo) {
    // Entry 0 is valid, so the path in the message must count entries from zero and point at the
    // second one.
    const RunResult r = Courier(dir_, Args(R"({"entries": [{"time": 0}, {"time": 1, "keysDown": ["Esc"]}]})") + " --frames 5");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("script.json: /entries[1].keysDown[0]: unknown key \"Esc\""), std::string::npos) << r.output;
    // An unreadable script file ends with the same exit code as a malformed one.
    const RunResult missing = Courier(dir_, "--input " + (dir_ / "nowhere.json").string() + " --frames 1");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find("cannot read the input script"), std::string::npos) << missing.output;
}

}  // namespace
}  // namespace courier::test

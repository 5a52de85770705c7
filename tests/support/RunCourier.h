#pragma once
// Runs the courier program as a player would, for end-to-end tests.
#include <string>
#include <vector>

namespace courier::test {

struct RunResult {
    int exitCode = -1;
    std::string out;  // stdout and stderr together
    // The lines of `out` that contain `part`.
    std::vector<std::string> LinesWith(const std::string& part) const;
};

// Runs the built courier binary with these arguments (quoted for the shell here).
RunResult RunCourier(const std::vector<std::string>& args);
// Plays an input script headless for `frames` frames with data in `dataDir`, printing the
// watched objects; from `scene`, or from the first scene (the menu) when it is empty.
RunResult PlayScript(const std::string& dataDir, const std::string& script, int frames, const std::string& watch,
                     const std::string& scene);

}  // namespace courier::test

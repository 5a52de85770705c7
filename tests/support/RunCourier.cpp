/*
 * Runs the courier binary through the shell, collects its merged output and exit code, and picks
 * out lines for tests to check.
 */
#include "support/RunCourier.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace courier::test {
namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        // Closes the quotes, adds an escaped quote and reopens them, so it's becomes 'it'\''s'.
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

}  // namespace

std::vector<std::string> RunResult::LinesWith(const std::string& part) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        // A last line without a newline still counts; start then passes the end and the loop
        // stops.
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(start, end - start);
        if (line.find(part) != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

RunResult RunCourier(const std::vector<std::string>& args) {
    std::string cmd = Quote(COURIER_BINARY);
    for (const auto& a : args) cmd += " " + Quote(a);
    if (std::getenv("COURIER_TEST_GLES")) cmd += " --gles";
    cmd += " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    // -1 means no normal exit, the same value as when popen fails.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace courier::test

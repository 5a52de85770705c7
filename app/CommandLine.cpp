/*
 * Turns argv into a CommandLine in one pass from left to right and stops at the first mistake,
 * with a message in error and an empty result. Options that take a value fetch it through one
 * shared lambda, and numbers go through a parser that accepts nothing but a whole number text.
 * Rules between options are checked after the loop. Help is only noted as a flag, so a mistake
 * elsewhere on the line still wins over it.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// the end check turns down "12a". In that case out may already hold 12, and callers must drop it
// on false. Leading spaces and a plus sign fail, as does a minus sign for an unsigned type such as
// the seed.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

const char* Usage() {
    return "usage: courier [options]\n"
           "  --scene NAME      start in this scene (default: the project's first scene)\n"
           "  --headless        run without a window, audio device or display (the default\n"
           "                    when there is no display and no SDL_VIDEODRIVER)\n"
           "  --frames N        stop after N frames\n"
           "  --fixed-dt S      use a fixed frame time of S seconds (headless default 1/36)\n"
           "  --seed N          seed of the random generator\n"
           "  --data-dir DIR    persistent data folder (default $XDG_DATA_HOME/courier)\n"
           "  --content DIR     content folder\n"
           "  --input FILE      feed input from a script (JSON timeline)\n"
           "  --watch PATHS     print text changes and showing/hiding of these objects (comma-separated paths)\n"
           "  --screenshot FILE write the last drawn frame to FILE as PNG (after --frames N, or\n"
           "                    when the game stops); without a display it draws offscreen\n"
           "  --window WxH      window size in pixels (default 1280x720)\n"
           "  --gles            draw through OpenGL ES 3.0, as on a phone (default: desktop OpenGL 3.3)\n"
           "  --validate        check all content and exit\n"
           "  --stats           print frame-time percentiles every few seconds\n"
           "  --log-level L     info, warning, error or off (log lines shown on stderr)\n";
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i on by reference, so the loop's own ++i then steps past the value. The next
        // argument is taken whatever it begins with: "--frames -5" reaches the range check instead
        // of being read as an option.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            if (out.empty()) {
                error = std::string(a) + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        std::string_view v;
        if (a == "--headless") cl.headless = true;
        else if (a == "--validate") cl.validate = true;
        else if (a == "--gles") cl.gles = true;
        else if (a == "--stats") cl.stats = true;
        else if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--scene") { if (!value(v)) return {}; cl.scene = v; }
        else if (a == "--data-dir") { if (!value(v)) return {}; cl.dataDir = v; }
        else if (a == "--content") { if (!value(v)) return {}; cl.contentDir = v; }
        else if (a == "--input") { if (!value(v)) return {}; cl.inputScript = v; }
        else if (a == "--watch") { if (!value(v)) return {}; cl.watch = v; }
        else if (a == "--screenshot") { if (!value(v)) return {}; cl.screenshot = v; }
        else if (a == "--window") {
            if (!value(v)) return {};
            const size_t x = v.find('x');
            // "1280x720" splits at index 4 into "1280" and "720". "1280x720x2" is refused, as
            // "720x2" is not wholly a number. The npos test comes first because npos + 1 would
            // wrap to 0.
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), cl.windowWidth) ||
                !ParseNumber(v.substr(x + 1), cl.windowHeight) || cl.windowWidth < 64 || cl.windowHeight < 64 ||
                cl.windowWidth > 8192 || cl.windowHeight > 8192) {
                error = "--window needs a size like 1280x720 (64 to 8192 pixels each way)";
                return {};
            }
        } else if (a == "--frames") {
            if (!value(v)) return {};
            // Zero is allowed and runs no frame. A typed negative is refused, since -1 is the
            // default that stands for no limit.
            if (!ParseNumber(v, cl.frames) || cl.frames < 0) { error = "--frames needs a whole number >= 0"; return {}; }
        } else if (a == "--fixed-dt") {
            if (!value(v)) return {};
            // from_chars also reads "nan", and every comparison with NaN is false; the negated
            // test turns it down where "fixedDt <= 0" would let it through.
            if (!ParseNumber(v, cl.fixedDt) || !(cl.fixedDt > 0.0f) || cl.fixedDt > 1.0f) {
                error = "--fixed-dt needs seconds in (0, 1]";
                return {};
            }
        } else if (a == "--seed") {
            if (!value(v)) return {};
            if (!ParseNumber(v, cl.seed)) { error = "--seed needs a whole number"; return {}; }
        } else if (a == "--log-level") {
            if (!value(v)) return {};
            auto level = engine::Log::ParseLevel(v);
            if (!level) { error = "--log-level is one of info, warning, error, off"; return {}; }
            cl.logLevel = *level;
        } else {
            error = "unknown option " + std::string(a);
            return {};
        }
    }
    // Tested once all options are read, so the two are caught in either order.
    if (cl.headless && !cl.screenshot.empty()) {
        error = "--screenshot needs drawing and cannot go with --headless";
        return {};
    }
    return cl;
}

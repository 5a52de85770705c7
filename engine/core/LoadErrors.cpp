/*
 * Joins the parts of a located load error into one stored line.
 */
#include "engine/core/LoadErrors.h"

namespace engine {

void LoadErrors::Add(std::string_view file, std::string_view where, std::string_view reason) {
    std::string line;
    // The 4 covers two ": " separators.
    line.reserve(file.size() + where.size() + reason.size() + 4);
    line.append(file).append(": ").append(where).append(": ").append(reason);
    lines_.push_back(std::move(line));
}

}  // namespace engine

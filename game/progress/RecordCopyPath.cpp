/*
 * Builds the path of the second copy by plain string joining, so reader and writer agree on it,
 * and vets the names used in it.
 */
#include "game/progress/RecordCopyPath.h"

#include "engine/core/Application.h"

std::string RecordCopyFolder(const std::string& directoryName) {
    return engine::Application::persistentDataPath() + "/" + directoryName;
}

std::string RecordCopyPath(const std::string& directoryName, const std::string& saveFileName) {
    return RecordCopyFolder(directoryName) + "/" + saveFileName + ".bin";
}

std::string PathPartProblem(std::string_view field, std::string_view name) {
    if (name.empty()) return std::string(field) + " must not be empty";
    // Both slash kinds are refused on every platform: "saves" passes, "../saves" does not. A null
    // character would end the path early in C-string file calls.
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return std::string(field) + " must be a plain name, not a path";
    return {};
}

#include "engine/content/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

bool ParseJsonText(std::string_view text, json& out, std::string& reason) {
    bool tooDeep = false;
    // Anything opened at the limit is dropped as it is read, so the deep part never exists.
    const json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if (depth < kMaxJsonDepth ||
            (event != json::parse_event_t::object_start && event != json::parse_event_t::array_start))
            return true;
        tooDeep = true;
        return false;
    };
    try {
        out = json::parse(text, limit, true, true);
    } catch (const json::exception& e) {  // syntax mistakes, and numbers too large for a double
        out = json();
        reason = e.what();
        return false;
    }
    if (tooDeep) {
        out = json();
        reason = "lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    return true;
}

}  // namespace engine

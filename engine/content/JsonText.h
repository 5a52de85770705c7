#pragma once
// Reading JSON text from files (content, input scripts): comments are allowed, and
// nesting is limited, since a deeper document would overflow the stack of the code that
// walks or prints it.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

constexpr int kMaxJsonDepth = 64;  // nested lists and objects

// Parses `text` into `out`; false with the reason (the place of a syntax mistake, or the
// nesting) when it is not JSON that the engine reads.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& reason);

}  // namespace engine
